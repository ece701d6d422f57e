/*
 * Builds two-way tables for single-byte code pages and converts between them and UTF-16 or UTF-8.
 * The constructor fills m_toUnicode with ASCII plus the given upper half and inverts it into
 * m_fromUnicode, one byte for each of the 65536 UTF-16 units, where 0 means absent. decode and
 * encode go through UTF-16; toUtf8WithCrLf and the three UTF-8 readers work on UTF-8 directly, the
 * readers sharing walkUtf8 and differing only in what they do with a code point the page lacks.
 * Each page is built once, on its first request.
 */
#include "common/single_byte.h"

#include <memory>

namespace {

// Windows-1250's upper half. The five undefined bytes (0x81 0x83 0x88 0x90 0x98) map to the C1
// control of the same value so that any byte sequence survives a decode and encode.
constexpr std::array<char16_t, 128> kWindows1250High = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

// ISO-8859-2's upper half: 0x80 to 0x9F are the C1 controls.
constexpr std::array<char16_t, 128> kIso88592High = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087,  // 0x80
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,  // 0x88
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,  // 0x90
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,  // 0x98
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,  // 0xA0
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,  // 0xA8
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,  // 0xB0
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

// Writes a decimal character reference; code 8364 gives "&#8364;".
void appendReference(QByteArray& out, char32_t code) {
  out += "&#";
  out += QByteArray::number(quint32(code));
  out += ';';
}

}  // namespace

SingleByteCodePage::SingleByteCodePage(const std::array<char16_t, 128>& high) {
  // Bytes 0 to 127 decode to the code unit of the same value.
  for (int b = 0; b < 128; ++b) m_toUnicode[b] = char16_t(b);
  for (int b = 128; b < 256; ++b) m_toUnicode[b] = high[b - 128];
  // Byte 0 is left out so that 0 in m_fromUnicode can mean absent; encode still maps U+0000 to
  // byte 0 through its ASCII test.
  for (int b = 1; b < 256; ++b) m_fromUnicode[m_toUnicode[b]] = static_cast<unsigned char>(b);
}

const SingleByteCodePage& windows1250Page() {
  // Built once on the first call and kept on the heap, since a page holds over 64 KiB of tables.
  static const std::unique_ptr<SingleByteCodePage> page =
      std::make_unique<SingleByteCodePage>(kWindows1250High);
  return *page;
}

const SingleByteCodePage& iso88592Page() {
  static const std::unique_ptr<SingleByteCodePage> page =
      std::make_unique<SingleByteCodePage>(kIso88592High);
  return *page;
}

QString SingleByteCodePage::decode(const QByteArray& bytes) const {
  // One UTF-16 unit per byte, so the text is as long as the input and every slot gets written.
  QString text(bytes.size(), Qt::Uninitialized);
  auto* out = reinterpret_cast<char16_t*>(text.data());
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) out[i] = m_toUnicode[in[i]];
  return text;
}

QByteArray SingleByteCodePage::encode(const QString& text) const {
  // Sized for one byte per unit; a surrogate pair gives one '?' for two units, so the result can
  // be shorter and is truncated at the end.
  QByteArray bytes(text.size(), Qt::Uninitialized);
  const auto* in = reinterpret_cast<const char16_t*>(text.constData());
  char* out = bytes.data();
  const qsizetype n = text.size();
  qsizetype o = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = in[i];
    // ASCII is tested before the table, so U+0000 encodes to byte 0 and is not taken as absent.
    if (u < 0x80) {
      out[o++] = char(u);
      continue;
    }
    // Surrogate units have no byte in either table, so a lone surrogate also becomes '?'.
    const unsigned char b = m_fromUnicode[u];
    if (b != 0) {
      out[o++] = char(b);
      continue;
    }
    // One '?' per character: a surrogate pair stands for a single character.
    if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) ++i;
    out[o++] = '?';
  }
  bytes.truncate(o);
  return bytes;
}

QByteArray SingleByteCodePage::toUtf8WithCrLf(const QByteArray& bytes) const {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  // The exact size first: a large page then costs one allocation of its own size.
  qsizetype size = n;
  // A high byte needs two UTF-8 bytes below U+0800 and three above; a lone CR or LF grows by one
  // to CR LF, and a CR LF pair stays two bytes. For "a\rb\r\n", five bytes, the size is 5 + 1 = 6.
  for (qsizetype i = 0; i < n; ++i) {
    const unsigned char b = in[i];
    if (b >= 0x80) size += m_toUnicode[b] < 0x800 ? 1 : 2;
    else if (b == '\r') size += (i + 1 < n && in[i + 1] == '\n') ? 0 : 1;
    else if (b == '\n') size += (i > 0 && in[i - 1] == '\r') ? 0 : 1;
  }
  QByteArray out(size, Qt::Uninitialized);
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  for (qsizetype i = 0; i < n; ++i) {
    const unsigned char b = in[i];
    if (b < 0x80) {
      if (b == '\r' || b == '\n') {
        *o++ = '\r';
        *o++ = '\n';
        // The LF of a CR LF pair is skipped, as in the sizing pass, which counted the pair once.
        if (b == '\r' && i + 1 < n && in[i + 1] == '\n') ++i;
      } else {
        *o++ = b;
      }
      continue;
    }
    const char16_t u = m_toUnicode[b];
    // m_toUnicode holds 16-bit units, so three UTF-8 bytes are the most a high byte can need.
    if (u < 0x800) {
      *o++ = static_cast<unsigned char>(0xC0 | (u >> 6));
      *o++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
    } else {
      *o++ = static_cast<unsigned char>(0xE0 | (u >> 12));
      *o++ = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
      *o++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

// Walks UTF-8 text: `byte` gets every character the code page holds (malformed sequences as one
// '?' per byte), `other` every code point it lacks.
template <typename Byte, typename Other>
void SingleByteCodePage::walkUtf8(const char* data, qsizetype size, Byte byte,
                                  Other other) const {
  const auto* in = reinterpret_cast<const unsigned char*>(data);
  qsizetype i = 0;
  while (i < size) {
    const unsigned char b = in[i];
    if (b < 0x80) {
      byte(char(b));
      ++i;
      continue;
    }
    // The lead byte gives the length: 110xxxxx two bytes, 1110xxxx three, 11110xxx four; a stray
    // continuation byte or 0xF8 and above leaves length 0 and counts as malformed.
    int length = 0;
    char32_t code = 0;
    if ((b & 0xE0) == 0xC0) length = 2, code = b & 0x1F;
    else if ((b & 0xF0) == 0xE0) length = 3, code = b & 0x0F;
    else if ((b & 0xF8) == 0xF0) length = 4, code = b & 0x07;
    // A sequence cut short by the end of the data is malformed as well.
    bool valid = length > 0 && i + length <= size;
    for (int k = 1; valid && k < length; ++k) {
      if ((in[i + k] & 0xC0) != 0x80) valid = false;
      else code = (code << 6) | (in[i + k] & 0x3F);
    }
    // Only the lead byte is consumed: for the bytes C3 41, C3 gives '?' because 41 is no
    // continuation byte, and 41 is then read as 'A'.
    if (!valid) {
      byte('?');
      ++i;
      continue;
    }
    i += length;
    // A code point above U+FFFF cannot be in the table and goes to `other` whole, one call per
    // four-byte sequence.
    const unsigned char mapped = code < 0x10000 ? m_fromUnicode[code] : 0;
    if (mapped) byte(char(mapped));
    else other(code);
  }
}

QByteArray SingleByteCodePage::fromUtf8(const char* data, qsizetype size) const {
  // Each input byte gives at most one output byte, since a sequence of several bytes yields one
  // byte or one '?', so size bytes suffice; the rest is truncated.
  QByteArray out(size, Qt::Uninitialized);
  char* o = out.data();
  walkUtf8(data, size, [&](char c) { *o++ = c; }, [&](char32_t) { *o++ = '?'; });
  out.truncate(o - out.data());
  return out;
}

QByteArray SingleByteCodePage::fromUtf8WithReferences(const char* data, qsizetype size) const {
  QByteArray out;
  // A reference is longer than the sequence it replaces, so the reservation is only a starting
  // size that += grows.
  out.reserve(size);
  walkUtf8(data, size, [&](char c) { out += c; },
           [&](char32_t code) { appendReference(out, code); });
  return out;
}

Unencodable SingleByteCodePage::findUnencodableUtf8(const char* data, qsizetype size) const {
  Unencodable found;
  walkUtf8(data, size, [](char) {}, [&](char32_t code) {
    // first keeps only the first absent code point while count counts each one; text with three
    // absent characters returns the first and 3. Malformed bytes are not counted.
    if (found.count++ == 0) found.first = code;
  });
  return found;
}
