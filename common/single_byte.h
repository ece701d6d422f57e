#pragma once
// A single-byte code page over Unicode: Windows-1250 and ISO-8859-2, the two code pages of
// Polish pages. Lossless: every byte value decodes to exactly one UTF-16 unit and encodes back
// to itself (bytes a code page leaves undefined map to the C1 control of the same value).
#include <QByteArray>
#include <QString>
#include <array>

struct Unencodable {
  char32_t first = 0;   // the first character the code page lacks (a whole code point)
  qsizetype count = 0;  // how many there are
};

class SingleByteCodePage {
public:
  // The upper half (bytes 0x80 to 0xFF); the lower half is ASCII.
  explicit SingleByteCodePage(const std::array<char16_t, 128>& high);

  char16_t toUnicode(unsigned char byte) const { return m_toUnicode[byte]; }
  // The byte for a UTF-16 unit; 0 when the code page lacks it (U+0000 itself is byte 0).
  unsigned char fromUnicode(char16_t unit) const { return m_fromUnicode[unit]; }

  QString decode(const QByteArray& bytes) const;
  // Characters outside the code page become '?'.
  QByteArray encode(const QString& text) const;

  // Straight between the code page and UTF-8 (as an editor control holds text), for large
  // documents without a UTF-16 copy in between. Every line break (CR LF, lone CR, lone LF)
  // becomes CR LF on the way to UTF-8.
  QByteArray toUtf8WithCrLf(const QByteArray& bytes) const;
  // Characters outside the code page become '?', a malformed sequence one '?' per byte.
  QByteArray fromUtf8(const char* data, qsizetype size) const;
  // As fromUtf8, but every code point outside the code page becomes "&#8364;" and the like.
  QByteArray fromUtf8WithReferences(const char* data, qsizetype size) const;
  Unencodable findUnencodableUtf8(const char* data, qsizetype size) const;

private:
  template <typename Byte, typename Other>
  void walkUtf8(const char* data, qsizetype size, Byte byte, Other other) const;

  std::array<char16_t, 256> m_toUnicode{};
  std::array<unsigned char, 65536> m_fromUnicode{};
};

const SingleByteCodePage& windows1250Page();
const SingleByteCodePage& iso88592Page();
