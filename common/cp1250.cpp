/*
 * Thin wrappers over the shared Windows-1250 SingleByteCodePage. The QString helpers convert to
 * UTF-8 first, so the page's UTF-8 routines do all the finding and replacing of characters the
 * code page lacks.
 */
#include "common/cp1250.h"

namespace cp1250 {

QChar toUnicode(unsigned char byte) { return QChar(windows1250Page().toUnicode(byte)); }

bool fromUnicode(QChar ch, unsigned char* byte) {
  const char16_t u = ch.unicode();
  // Byte 0 is also the page's answer for "no such character", so U+0000 is handled apart: it maps
  // to byte 0 and succeeds, while any other character that yields 0 fails.
  const unsigned char b = u == 0 ? 0 : windows1250Page().fromUnicode(u);
  if (u != 0 && b == 0) return false;
  if (byte) *byte = b;
  return true;
}

QString decode(const QByteArray& bytes) { return windows1250Page().decode(bytes); }

QByteArray encode(const QString& text) { return windows1250Page().encode(text); }

bool canEncode(const QString& text) {
  const SingleByteCodePage& page = windows1250Page();
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    // Characters below 0x80 pass without a lookup; above that, a zero byte from fromUnicode means
    // the code page lacks the character.
    if (u >= 0x80 && page.fromUnicode(u) == 0) return false;
  }
  return true;
}

QByteArray toUtf8WithCrLf(const QByteArray& bytes) {
  return windows1250Page().toUtf8WithCrLf(bytes);
}

QByteArray fromUtf8(const char* data, qsizetype size) {
  return windows1250Page().fromUtf8(data, size);
}

QByteArray fromUtf8WithReferences(const char* data, qsizetype size) {
  return windows1250Page().fromUtf8WithReferences(data, size);
}

Unencodable findUnencodableUtf8(const char* data, qsizetype size) {
  return windows1250Page().findUnencodableUtf8(data, size);
}

Unencodable findUnencodable(const QString& text) {
  // Going through UTF-8 makes a surrogate pair such as an emoji count as one character, not two.
  const QByteArray utf8 = text.toUtf8();
  return findUnencodableUtf8(utf8.constData(), utf8.size());
}

QByteArray encodeWithReferences(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return fromUtf8WithReferences(utf8.constData(), utf8.size());
}

// The number is decimal, not hexadecimal: U+20AC gives 8364.
QString reference(char32_t code) {
  return QStringLiteral("&#%1;").arg(quint32(code));
}

}  // namespace cp1250
