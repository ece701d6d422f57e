/*
 * Joins description lines, splitting each overlong line into pieces at spaces.
 */
#include "tags/quick_help_text.h"

namespace quickhelp {

QString textOf(const QStringList& lines) {
  QString out;
  qsizetype total = 0;
  for (const QString& line : lines) total += line.size() + 1;
  // Room for one extra break per kPieceLength characters.
  out.reserve(total + total / kPieceLength);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) out += u'\n';
    QStringView rest(lines.at(i));
    while (rest.size() > kPieceLength) {
      // With 2500 characters and the last space of the first 2000 at index 1500, the piece has
      // 1501 characters; without a space it is cut at 2000.
      qsizetype cut = rest.first(kPieceLength).lastIndexOf(u' ') + 1;
      if (cut <= 0) cut = kPieceLength;
      // A surrogate pair stays whole.
      if (rest.at(cut - 1).isHighSurrogate()) --cut;
      out += rest.first(cut);
      out += u'\n';
      rest = rest.sliced(cut);
    }
    out += rest;
  }
  return out;
}

}  // namespace quickhelp
