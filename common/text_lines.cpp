#include "common/text_lines.h"

namespace textlines {

QStringList split(const QString& text) {
  QStringList lines;
  const QChar* data = text.constData();
  const qsizetype n = text.size();
  // Counting first lets the list be allocated once, which matters for pages of millions of lines.
  qsizetype breaks = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = data[i].unicode();
    breaks += (c == u'\n') | (c == u'\r');
  }
  lines.reserve(breaks + 1);
  qsizetype start = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = data[i].unicode();
    if (c != u'\r' && c != u'\n') continue;
    lines.append(QString(data + start, i - start));
    if (c == u'\r' && i + 1 < n && data[i + 1].unicode() == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.append(QString(data + start, n - start));
  return lines;
}

QString joinCrLf(const QStringList& lines) {
  qsizetype total = 0;
  for (const QString& line : lines) total += line.size() + 2;
  QString text;
  text.reserve(total);
  for (const QString& line : lines) {
    text.append(line);
    text.append(kCrLf);
  }
  return text;
}

QString normalize(const QString& text) {
  const QChar* in = text.constData();
  const qsizetype n = text.size();
  if (n == 0) return QString();
  // First pass: how much the text grows (each lone CR or LF becomes two characters, and a
  // missing final break is added), so the result is allocated once at its exact size.
  qsizetype grow = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = in[i].unicode();
    if (c == u'\r') {
      if (i + 1 < n && in[i + 1].unicode() == u'\n') ++i;
      else ++grow;
    } else if (c == u'\n') {
      ++grow;
    }
  }
  const char16_t last = in[n - 1].unicode();
  const bool endsWithBreak = last == u'\r' || last == u'\n';
  if (!endsWithBreak) grow += 2;
  if (grow == 0) return text;

  QString out(n + grow, Qt::Uninitialized);
  QChar* o = out.data();
  qsizetype k = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = in[i].unicode();
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < n && in[i + 1].unicode() == u'\n') ++i;
      o[k++] = QLatin1Char('\r');
      o[k++] = QLatin1Char('\n');
    } else {
      o[k++] = in[i];
    }
  }
  if (!endsWithBreak) {
    o[k++] = QLatin1Char('\r');
    o[k++] = QLatin1Char('\n');
  }
  return out;
}

}  // namespace textlines
