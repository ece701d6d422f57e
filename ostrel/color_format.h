#pragma once
// Colour texts of the colour dialog: named colours, "r:g:b" / "r,g,b", and colour
// identifiers ("clRed") or "$00BBGGRR" for colours without one.
#include <QColor>
#include <QList>
#include <QString>

namespace ostrel {

struct NamedColor {
  QString polish;   // shown in the list
  QString english;  // written into the field
  QColor color;
};

// The seven colours of the list "Nazwa koloru", in list order.
const QList<NamedColor>& namedColors();

// 255, 0, 128 and ':' -> "255:0:128".
QString rgbText(int red, int green, int blue, QChar separator);

// "clRed" for the standard colours, otherwise "$" and eight upper-case hexadecimal digits of
// 0x00BBGGRR.
QString colorIdentifier(const QColor& color);

}  // namespace ostrel
