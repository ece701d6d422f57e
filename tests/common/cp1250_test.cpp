/*
 * Tests the cp1250 tables. Every one of the 256 bytes decodes to a character that encodes back to
 * the same byte, and ASCII maps to itself. The listed letters map both ways, and characters
 * missing from the page become '?' on encode and fail fromUnicode.
 */
#include <gtest/gtest.h>

#include "common/cp1250.h"

namespace {

TEST(Cp1250, EveryByteSurvivesDecodeAndEncode) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  const QString text = cp1250::decode(all);
  // One character per byte; the undefined bytes such as 0x81 decode to the control character of
  // the same value (see kLetters), which lets every byte come back.
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(cp1250::encode(text), all);
  EXPECT_TRUE(cp1250::canEncode(text));
  for (int b = 0; b < 256; ++b) {
    unsigned char back = 0;
    // fromUnicode reports whether the character is in the page and writes its byte through the
    // pointer.
    ASSERT_TRUE(cp1250::fromUnicode(cp1250::toUnicode(b), &back)) << b;
    EXPECT_EQ(back, b);
  }
}

TEST(Cp1250, AsciiIsItself) {
  for (int b = 0; b < 128; ++b) EXPECT_EQ(cp1250::toUnicode(b).unicode(), b);
}

struct Letter {
  char16_t unicode;
  unsigned char byte;
};

// The Polish letters, the undefined bytes and a few typographic characters.
constexpr Letter kLetters[] = {
    {u'ą', 0xB9}, {u'ć', 0xE6}, {u'ę', 0xEA}, {u'ł', 0xB3}, {u'ń', 0xF1}, {u'ó', 0xF3},
    {u'ś', 0x9C}, {u'ź', 0x9F}, {u'ż', 0xBF}, {u'Ą', 0xA5}, {u'Ć', 0xC6}, {u'Ę', 0xCA},
    {u'Ł', 0xA3}, {u'Ń', 0xD1}, {u'Ó', 0xD3}, {u'Ś', 0x8C}, {u'Ź', 0x8F}, {u'Ż', 0xAF},
    {u'€', 0x80}, {u'„', 0x84}, {u'”', 0x94}, {u'–', 0x96}, {u'—', 0x97}, {u'™', 0x99},
    {0x00A0, 0xA0}, {u'§', 0xA7}, {u'©', 0xA9}, {u'˙', 0xFF}, {u'ß', 0xDF},
    {0x0081, 0x81}, {0x0083, 0x83}, {0x0088, 0x88}, {0x0090, 0x90}, {0x0098, 0x98},
};

TEST(Cp1250, LettersMapBothWays) {
  for (const Letter& l : kLetters) {
    EXPECT_EQ(cp1250::toUnicode(l.byte).unicode(), l.unicode) << int(l.byte);
    unsigned char byte = 0;
    EXPECT_TRUE(cp1250::fromUnicode(QChar(l.unicode), &byte));
    EXPECT_EQ(byte, l.byte) << int(l.byte);
  }
}

TEST(Cp1250, PolishTextEncodesToItsBytes) {
  const QString text = QStringLiteral("Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
  const QByteArray bytes("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1 ZA\xAF\xD3\xA3\xC6 G\xCA\x8CL\xA5 JA\x8F\xD1");
  EXPECT_EQ(cp1250::encode(text), bytes);
  EXPECT_EQ(cp1250::decode(bytes), text);
}

TEST(Cp1250, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // Cyrillic, a CJK character, a character outside the BMP (one '?' for the pair), Latin-1 ñ.
  const QString text = QStringLiteral("a\u0416b\u4E2Dc") + QString::fromUcs4(U"\U0001F600") +
                       QStringLiteral("d\u00F1");
  // A surrogate pair gives a single '?', so the output has one byte per code point: nine UTF-16
  // units give eight bytes.
  EXPECT_EQ(cp1250::encode(text), QByteArray("a?b?c?d?"));
  EXPECT_FALSE(cp1250::canEncode(text));
  // The byte starts at 7, so the later check proves that fromUnicode wrote 0 for QChar(0).
  unsigned char byte = 7;
  EXPECT_FALSE(cp1250::fromUnicode(QChar(0x0416), &byte));
  EXPECT_TRUE(cp1250::fromUnicode(QChar(0), &byte));
  EXPECT_EQ(byte, 0);
}

TEST(Cp1250, EmptyInput) {
  EXPECT_TRUE(cp1250::decode(QByteArray()).isEmpty());
  EXPECT_TRUE(cp1250::encode(QString()).isEmpty());
  EXPECT_TRUE(cp1250::canEncode(QString()));
}

}  // namespace
