#pragma once
// A label that acts as a button: one colour under the mouse, another when it leaves, and a
// click signal. Keyboard users reach it with Tab and press Space or Enter.
#include <QLabel>

class HoverLabel : public QLabel {
  Q_OBJECT
public:
  HoverLabel(const QString& text, const QColor& hover, const QColor& normal, QWidget* parent = nullptr);
  QColor currentColor() const;

signals:
  void clicked();

protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void paintWith(const QColor& colour);
  QColor m_hover;
  QColor m_normal;
};
