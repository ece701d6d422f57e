/*
 * Shows a picture at its own size and reports, in widget coordinates, each point where a mouse
 * button is pressed on it. The image is converted to 32-bit RGB, and the widget's size is fixed to
 * the image's size.
 */
#include "drelko/stamp_canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace drelko {

StampCanvas::StampCanvas(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::CrossCursor);
}

void StampCanvas::setImage(const QImage& image) {
  m_image = image.convertToFormat(QImage::Format_RGB32);
  // expandedTo keeps the fixed size at least 1×1, so a null image still gives the widget a usable
  // size.
  setFixedSize(m_image.size().expandedTo(QSize(1, 1)));
  update();
}

QSize StampCanvas::sizeHint() const { return m_image.size(); }

void StampCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, m_image);
}

void StampCanvas::mousePressEvent(QMouseEvent* event) {
  // The position is rounded to whole pixels, so it can be used directly as a pixel of image().
  emit pressedAt(event->position().toPoint());
}

}  // namespace drelko
