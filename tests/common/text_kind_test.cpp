// What a page's bytes hold: single-byte text, UTF-16 (with or without a byte-order mark) or
// no text at all, and the text of UTF-16 bytes.
#include <gtest/gtest.h>

#include "common/text_kind.h"

namespace {

using TextKind = textkind::Kind;

// Builds the UTF-16 bytes by hand from each QChar's 16-bit code unit, so the expected input does
// not depend on the code under test. The optional mark is FF FE for little-endian and FE FF for
// big-endian. For example, 'A' (0x0041) gives 41 00 little-endian and 00 41 big-endian. A
// character outside the 16-bit range is already a surrogate pair in a QString, so each half is
// written as its own unit.
QByteArray utf16(const QString& text, bool little, bool bom) {
  QByteArray out;
  if (bom) out += little ? "\xFF\xFE" : "\xFE\xFF";
  for (const QChar c : text) {
    const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
    out += little ? low : high;
    out += little ? high : low;
  }
  return out;
}

TEST(TextKind, TellsSingleByteTextUtf16AndBinaryApart) {
  const QString page = QString::fromUtf8("<HTML><BODY>Zażółć gęślą jaźń</BODY></HTML>\r\n");
  const char pngStart[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10";
  // sizeof minus one keeps the embedded zero bytes and drops only the literal's terminator.
  // Building from a plain char* would stop at the first zero.
  QByteArray png(pngStart, sizeof pngStart - 1);
  // The table pins the edge cases: empty bytes count as single-byte text, a single zero byte turns
  // text into binary, and a run of control bytes does too.
  const struct {
    const char* name;
    QByteArray bytes;
    TextKind kind;
  } cases[] = {
      {"Windows-1250", "<P>Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9</P>\r\n\t\x0C\x1B", TextKind::SingleByte},
      {"empty", "", TextKind::SingleByte},
      {"UTF-8", page.toUtf8(), TextKind::SingleByte},
      {"UTF-16LE with mark", utf16(page, true, true), TextKind::Utf16LittleEndian},
      {"UTF-16BE with mark", utf16(page, false, true), TextKind::Utf16BigEndian},
      {"UTF-16LE without mark", utf16(page, true, false), TextKind::Utf16LittleEndian},
      {"UTF-16BE without mark", utf16(page, false, false), TextKind::Utf16BigEndian},
      {"a picture", png, TextKind::Binary},
      {"one zero byte in text", QByteArray("<P>a\0b</P>\r\n", 11), TextKind::Binary},
      {"control characters", QByteArray(100, '\x01') + "abc", TextKind::Binary},
  };
  for (const auto& c : cases) EXPECT_EQ(textkind::detect(c.bytes), c.kind) << c.name;
}

TEST(TextKind, Utf16DecodesOnlyWhenValid) {
  const QString text = QString::fromUtf8("Ąę € 😀 <P>");
  for (const bool little : {true, false}) {
    const TextKind kind = little ? TextKind::Utf16LittleEndian : TextKind::Utf16BigEndian;
    // With and without a mark, decoding must give exactly the text. A leading mark must therefore
    // be skipped, not returned as a character.
    for (const bool bom : {true, false})
      EXPECT_EQ(textkind::decodeUtf16(utf16(text, little, bom), kind), text) << little << bom;
    const QByteArray good = utf16(text, little, true);
    EXPECT_EQ(textkind::decodeUtf16(good + "x", kind), std::nullopt);  // odd length
    // A lone high surrogate, and a low one with none before it.
    EXPECT_EQ(textkind::decodeUtf16(utf16(QString(QChar(0xD83D)) + "a", little, true), kind),
              std::nullopt);
    // A low surrogate with no high one before it must also be rejected.
    EXPECT_EQ(textkind::decodeUtf16(utf16(QString(QChar(0xDE00)), little, true), kind),
              std::nullopt);
  }
}

}  // namespace
