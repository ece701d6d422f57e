#pragma once
// A work canvas of the page "Extra": shows a picture and reports mouse presses on it.
#include <QImage>
#include <QWidget>

namespace drelko {

class StampCanvas : public QWidget {
  Q_OBJECT
public:
  explicit StampCanvas(QWidget* parent = nullptr);
  void setImage(const QImage& image);
  const QImage& image() const { return m_image; }
  QImage& image() { return m_image; }
  QSize sizeHint() const override;

signals:
  void pressedAt(QPoint point);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  QImage m_image;
};

}  // namespace drelko
