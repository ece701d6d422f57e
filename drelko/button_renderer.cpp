/*
 * Draws one button. The measurer gives the text's size, textOrigin turns it and the state's
 * alignment into the top-left corner, and renderButton paints the text on a copy of the
 * background.
 */
#include "drelko/button_renderer.h"

#include <QFontMetrics>
#include <QPainter>

namespace drelko {

QSize QtTextMeasurer::measure(const QString& text, const StateFont& font) const {
  const QFontMetrics metrics(toQFont(font));
  return {metrics.horizontalAdvance(text), metrics.height()};
}

QPoint textOrigin(QSize background, QSize text, HAlign hAlign, VAlign vAlign) {
  // For example, a background 100 wide and a text 31 wide give 69 / 2 = 34; a text 121 wide gives
  // -21 / 2 = -10.
  int x = (background.width() - text.width()) / 2;  // C++ division truncates toward zero
  if (hAlign == HAlign::Left) x = 1;
  if (hAlign == HAlign::Right) x = background.width() - text.width() - 1;
  int y = (background.height() - text.height()) / 2;
  if (vAlign == VAlign::Top) y = 1;
  if (vAlign == VAlign::Bottom) y = background.height() - text.height() - 1;
  return {x, y};
}

QImage renderButton(const QImage& background, const QString& text, const StateFont& font,
                    const TextMeasurer& measurer) {
  // The conversion yields a separate picture to paint on, leaving the caller's background
  // unchanged.
  QImage picture = background.convertToFormat(QImage::Format_RGB32);
  const QPoint origin =
      textOrigin(picture.size(), measurer.measure(text, font), font.hAlign, font.vAlign);
  QPainter painter(&picture);
  const QFont qfont = toQFont(font);
  painter.setFont(qfont);
  painter.setPen(font.color);
  painter.setBackgroundMode(Qt::TransparentMode);
  const QFontMetrics metrics(qfont, &picture);
  // drawText places text by its baseline, so the ascent is added to the top edge given by
  // textOrigin.
  painter.drawText(QPoint(origin.x(), origin.y() + metrics.ascent()), text);
  return picture;
}

}  // namespace drelko
