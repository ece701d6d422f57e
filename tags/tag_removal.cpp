/*
 * Copies the input in one pass into a buffer sized to the input, using read index i and write
 * index k, then truncates the buffer to k.
 */
#include "tags/tag_removal.h"

QString removeTags(const QString& text) {
  QString out(text.size(), Qt::Uninitialized);
  QChar* o = out.data();
  qsizetype k = 0;
  const QChar* in = text.constData();
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    if (in[i] != u'<') {
      o[k++] = in[i++];
      continue;
    }
    qsizetype close = i + 1;
    while (close < n && in[close] != u'>') ++close;
    if (close == n) {
      // An unclosed "<": keep the rest untouched.
      while (i < n) o[k++] = in[i++];
      break;
    }
    // For "a<b>c", close stops at 3, i jumps to 4 and the result is "ac".
    i = close + 1;
  }
  out.truncate(k);
  return out;
}
