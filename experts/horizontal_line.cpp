/*
 * Writes an HR element from its settings, adding each attribute only when it is switched on;
 * shading works the other way round, writing noshade when it is off.
 */
#include "experts/horizontal_line.h"

QString buildHorizontalLine(const HorizontalLineSettings& s) {
  QString text = QStringLiteral("<HR");
  if (s.alignOn) text += QStringLiteral(" align=\"") + s.align + QLatin1Char('"');
  // A blank after "=", as the expert has always written it.
  if (s.colourOn) text += QStringLiteral(" color= ") + s.colour;
  if (!s.shade) text += QStringLiteral(" noshade");
  if (s.sizeOn) text += QStringLiteral(" size=") + QString::number(s.size);
  if (s.widthOn) {
    text += QStringLiteral(" width=") + QString::number(s.width);
    // The percent sign only follows a written width: width 50 with percent gives width=50%.
    if (s.widthPercent) text += QLatin1Char('%');
  }
  return text + QStringLiteral("> ");
}
