/*
 * Holds the fixed colour data and text forms the colour dialog uses. namedColors holds the list in
 * display order and builds it once. rgbText joins decimal channels with a separator.
 * colorIdentifier packs a colour into 0x00BBGGRR and returns either a standard identifier or a "$"
 * hexadecimal form.
 */
#include "ostrel/color_format.h"

namespace ostrel {

const QList<NamedColor>& namedColors() {
  // A function-local static is built on the first call, so the returned reference stays valid for
  // the program's lifetime.
  static const QList<NamedColor> colors = {
      {QStringLiteral("Czarny"), QStringLiteral("Black"), QColor(0, 0, 0)},
      {QStringLiteral("Biały"), QStringLiteral("White"), QColor(255, 255, 255)},
      {QStringLiteral("Zielony"), QStringLiteral("Green"), QColor(0, 128, 0)},
      {QStringLiteral("Jasnozielony"), QStringLiteral("Lime"), QColor(0, 255, 0)},
      {QStringLiteral("Granatowy"), QStringLiteral("Navy"), QColor(0, 0, 128)},
      {QStringLiteral("Niebieski"), QStringLiteral("Blue"), QColor(0, 0, 255)},
      {QStringLiteral("Jasnoniebieski"), QStringLiteral("Aqua"), QColor(0, 255, 255)}};
  return colors;
}

QString rgbText(int red, int green, int blue, QChar separator) {
  return QString::number(red) + separator + QString::number(green) + separator +
         QString::number(blue);
}

QString colorIdentifier(const QColor& color) {
  struct Ident {
    quint32 bgr;
    const char* name;
  };
  // The sixteen standard colours, by their 0x00BBGGRR value.
  static const Ident idents[] = {
      {0x000000, "clBlack"}, {0x000080, "clMaroon"}, {0x008000, "clGreen"},
      {0x008080, "clOlive"}, {0x800000, "clNavy"},   {0x800080, "clPurple"},
      {0x808000, "clTeal"},  {0x808080, "clGray"},   {0xC0C0C0, "clSilver"},
      {0x0000FF, "clRed"},   {0x00FF00, "clLime"},   {0x00FFFF, "clYellow"},
      {0xFF0000, "clBlue"},  {0xFF00FF, "clFuchsia"}, {0xFFFF00, "clAqua"},
      {0xFFFFFF, "clWhite"}};
  // Red goes in the low byte and blue in the high one, and alpha is ignored: QColor(255, 0, 128)
  // gives 0x8000FF.
  const quint32 bgr = (quint32(color.blue()) << 16) | (quint32(color.green()) << 8) |
                      quint32(color.red());
  // Only exact matches get a name; a near colour such as (254, 0, 0) gets the hexadecimal form.
  for (const Ident& i : idents)
    if (i.bgr == bgr) return QLatin1String(i.name);
  // Zero-padded to eight digits, then upper-cased, which leaves "$" as it is: 0x8000FF gives
  // "$008000FF".
  return QStringLiteral("$%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace ostrel
