#include "common/text_kind.h"


namespace textkind {
namespace {

// Control characters no text file holds (tab, line breaks, form feed and escape are text).
bool isStrayControl(unsigned char c) {
  return c < 0x20 && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r' && c != 0x1B;
}

}  // namespace

Kind detect(const QByteArray& bytes) {
  if (bytes.startsWith("\xFF\xFE")) return Kind::Utf16LittleEndian;
  if (bytes.startsWith("\xFE\xFF")) return Kind::Utf16BigEndian;
  const qsizetype n = qMin(bytes.size(), kSample);
  qsizetype evenZeros = 0, oddZeros = 0, controls = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == 0) ++(i % 2 == 0 ? evenZeros : oddZeros);
    else if (isStrayControl(c)) ++controls;
  }
  const qsizetype pairs = n / 2;
  // Latin text in UTF-16 has a zero in every pair on one side and none on the other.
  if (pairs > 0 && evenZeros == 0 && oddZeros * 4 >= pairs) return Kind::Utf16LittleEndian;
  if (pairs > 0 && oddZeros == 0 && evenZeros * 4 >= pairs) return Kind::Utf16BigEndian;
  if (evenZeros + oddZeros > 0 || controls * 10 > n) return Kind::Binary;
  return Kind::SingleByte;
}

std::optional<QString> decodeUtf16(const QByteArray& bytes, Kind kind) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  const bool little = kind == Kind::Utf16LittleEndian;
  const qsizetype from = bytes.startsWith(little ? "\xFF\xFE" : "\xFE\xFF") ? 2 : 0;
  QString text((bytes.size() - from) / 2, Qt::Uninitialized);
  QChar* out = text.data();
  bool expectLow = false;
  for (qsizetype i = from; i < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    const QChar unit(char16_t(little ? (b << 8 | a) : (a << 8 | b)));
    // Surrogates only in pairs, a high one before a low one.
    if (unit.isLowSurrogate() != expectLow) return std::nullopt;
    expectLow = unit.isHighSurrogate();
    *out++ = unit;
  }
  if (expectLow) return std::nullopt;
  return text;
}

}  // namespace textkind
