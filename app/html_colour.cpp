#include "app/html_colour.h"

QString htmlColourText(const QColor& colour) {
  // A colour held another way (HSV, CMYK) is first resolved to red, green and blue.
  const QColor rgb = colour.toRgb();
  return QStringLiteral("#%1%2%3")
      .arg(rgb.red(), 2, 16, QLatin1Char('0'))
      .arg(rgb.green(), 2, 16, QLatin1Char('0'))
      .arg(rgb.blue(), 2, 16, QLatin1Char('0'))
      .toUpper();
}
