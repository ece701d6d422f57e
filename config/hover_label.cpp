/*
 * Keeps the label's text colour in the WindowText role of its own palette: the constructor and a
 * mouse leave paint m_normal, and an enter paints m_hover. A left-button release inside the label,
 * or Space, Return or Enter, emits clicked().
 */
#include "config/hover_label.h"

#include <QKeyEvent>
#include <QMouseEvent>

HoverLabel::HoverLabel(const QString& text, const QColor& hover, const QColor& normal,
                       QWidget* parent)
    : QLabel(text, parent), m_hover(hover), m_normal(normal) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  paintWith(m_normal);
}

QColor HoverLabel::currentColor() const { return palette().color(QPalette::WindowText); }

void HoverLabel::paintWith(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, colour);
  setPalette(p);
}

void HoverLabel::enterEvent(QEnterEvent* event) {
  paintWith(m_hover);
  QLabel::enterEvent(event);
}

void HoverLabel::leaveEvent(QEvent* event) {
  paintWith(m_normal);
  QLabel::leaveEvent(event);
}

void HoverLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Only a release that is still inside the label counts, so pressing and then dragging off
  // cancels the click. The event is not passed on to QLabel.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void HoverLabel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    emit clicked();
  else
    QLabel::keyPressEvent(event);
}
