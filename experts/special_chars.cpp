/*
 * Holds the character list of "Znaki specjalne" as Windows-1250 bytes and turns a byte into its
 * character or into a decimal numeric reference. The list is built once, on the first call, and
 * kept in a function-local static. Each range is inclusive: range(130, 130) adds a single byte.
 */
#include "experts/special_chars.h"

#include "common/cp1250.h"

namespace specialchars {

const QList<unsigned char>& entries() {
  static const QList<unsigned char> list = [] {
    QList<unsigned char> out;
    const auto range = [&out](int from, int to) {
      for (int b = from; b <= to; ++b) out << static_cast<unsigned char>(b);
    };
    range(34, 47);
    range(58, 64);
    range(91, 96);
    range(123, 126);
    range(130, 130);
    range(132, 135);
    range(137, 143);
    // Two apostrophes and two double quotes.
    out << '\'' << '\'' << '"' << '"';
    range(149, 151);
    range(153, 159);
    range(161, 255);
    return out;
  }();
  return list;
}

QChar character(unsigned char byte) { return cp1250::toUnicode(byte); }

QString reference(unsigned char byte) {
  // The number written is the Unicode code point after Windows-1250 decoding, not the byte itself.
  return QStringLiteral("&#") + QString::number(character(byte).unicode()) + QLatin1Char(';');
}

}  // namespace specialchars
