/*
 * Replaces CR and LF with two other characters and back, once on decoded text and once on raw
 * Windows-1250 bytes. Each function copies its input and rewrites it one unit at a time, so
 * lengths never change, and both forms agree because 0xFE and 0xFF decode to exactly the two
 * characters used here.
 */
#include "common/line_break_encoding.h"

namespace {
constexpr char16_t kCrStandIn = u'\u0163';  // byte 0xFE in Windows-1250
constexpr char16_t kLfStandIn = u'\u02D9';  // byte 0xFF in Windows-1250
}  // namespace

QString EncodeLineBreaks(const QString& text) {
  QString out = text;
  for (QChar& ch : out) {
    if (ch == u'\r') ch = QChar(kCrStandIn);
    else if (ch == u'\n') ch = QChar(kLfStandIn);
  }
  return out;
}

QString DecodeLineBreaks(const QString& text) {
  QString out = text;
  for (QChar& ch : out) {
    if (ch == QChar(kCrStandIn)) ch = u'\r';
    else if (ch == QChar(kLfStandIn)) ch = u'\n';
  }
  return out;
}

QByteArray EncodeLineBreaks(const QByteArray& bytes) {
  QByteArray out = bytes;
  for (char& b : out) {
    if (b == '\r') b = char(0xFE);
    else if (b == '\n') b = char(0xFF);
  }
  return out;
}

QByteArray DecodeLineBreaks(const QByteArray& bytes) {
  QByteArray out = bytes;
  for (char& b : out) {
    // Every 0xFE and 0xFF becomes a line break, including ones that were already in the text
    // before encoding.
    if (b == char(0xFE)) b = '\r';
    else if (b == char(0xFF)) b = '\n';
  }
  return out;
}
