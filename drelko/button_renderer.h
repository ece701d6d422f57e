#pragma once
// Drawing one button: the state's background with the text placed by the state's alignment.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include "drelko/button_design.h"

namespace drelko {

// Measures a text in a font. The renderer asks through this seam so that placement can be
// checked with exact sizes, independent of the fonts installed.
class TextMeasurer {
public:
  virtual ~TextMeasurer() = default;
  virtual QSize measure(const QString& text, const StateFont& font) const = 0;
};

// Width = the advance of the text, height = the font's line height.
class QtTextMeasurer : public TextMeasurer {
public:
  QSize measure(const QString& text, const StateFont& font) const override;
};

// Top-left corner of the text: 1 pixel from the near edge for left/top, 1 pixel from the far
// edge for right/bottom, (room - size) / 2 truncated toward zero for centre. Negative when the
// text is larger than the background.
QPoint textOrigin(QSize background, QSize text, HAlign hAlign, VAlign vAlign);

// A copy of the background with the text drawn at its origin, letters only (nothing filled
// behind them); parts outside the picture are cut off.
QImage renderButton(const QImage& background, const QString& text, const StateFont& font,
                    const TextMeasurer& measurer);

}  // namespace drelko
