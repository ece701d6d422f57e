/*
 * Tests colorvalue's conversions between colour text, 32-bit values and QColor. Text is either a
 * "cl" identifier, matched regardless of case and with surrounding spaces ignored, or a number
 * written with "$" hex, "0x" hex or signed decimal. Plain colours keep red in the low byte, then
 * green, then blue. Values in the 0x80000000 range are system colours read from a QPalette, and
 * kNone gives an invalid QColor.
 */
#include "config/color_value.h"

#include <gtest/gtest.h>

struct ParseCase {
  const char* text;
  std::optional<quint32> expected;
};

// A parameterized fixture; each ParseCase becomes one test instance.
class ColorParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ColorParse, ReadsIdentifiersAndIntegers) {
  EXPECT_EQ(colorvalue::parse(QString::fromUtf8(GetParam().text)), GetParam().expected)
      << GetParam().text;
}

// A negative decimal is read as its 32-bit two's-complement pattern: 2^32 − 2147483643 =
// 2147483653 = 0x80000005, the same value clWindow gives. Unknown names, bad hex digits and
// trailing characters ("12abc") all give nullopt.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorParse,
    ::testing::Values(ParseCase{"clBlack", 0x000000u}, ParseCase{"clNavy", 0x800000u},
                      ParseCase{"clRED", 0x0000FFu}, ParseCase{"clwhite", 0xFFFFFFu},
                      ParseCase{"clScrollBar", 0x80000000u}, ParseCase{"clWindow", 0x80000005u},
                      ParseCase{"clInfoBk", 0x80000018u}, ParseCase{"clNone", 0x1FFFFFFFu},
                      ParseCase{"$00C0DCC0", 0xC0DCC0u}, ParseCase{"$80000005", 0x80000005u},
                      ParseCase{"0xFF", 0xFFu}, ParseCase{"255", 255u},
                      ParseCase{"-2147483643", 0x80000005u}, ParseCase{" clTeal ", 0x808000u},
                      ParseCase{"", std::nullopt}, ParseCase{"czerwony", std::nullopt},
                      ParseCase{"clRedd", std::nullopt}, ParseCase{"$GG", std::nullopt},
                      ParseCase{"12abc", std::nullopt}));

TEST(ColorText, UsesIdentifiersWhereTheyExist) {
  const struct {
    quint32 value;
    const char* text;
  } cases[] = {{0x000000, "clBlack"},     {0x008080, "clOlive"},    {0xFF0000, "clBlue"},
               {0xFFFF00, "clAqua"},      {0x80000005, "clWindow"}, {0x80000015, "cl3DDkShadow"},
               {0x1FFFFFFF, "clNone"},    {0xC0DCC0, "$00C0DCC0"},  {0x123456, "$00123456"},
               {0x800000AB, "$800000AB"}};
  // toText prefers the identifier where one exists. Otherwise it writes "$" and eight hex digits.
  // Parsing that text must give back the value.
  for (const auto& c : cases) {
    EXPECT_EQ(colorvalue::toText(c.value), QString::fromLatin1(c.text));
    EXPECT_EQ(colorvalue::parse(colorvalue::toText(c.value)), c.value);
  }
}

TEST(ColorQColor, PlainColoursAreBlueGreenRed) {
  const QPalette palette;
  // 0x0000FF has its set byte in the red position, so it is pure red.
  EXPECT_EQ(colorvalue::toQColor(0x0000FF, palette), QColor(255, 0, 0));
  EXPECT_EQ(colorvalue::toQColor(0x00C0DCC0, palette), QColor(0xC0, 0xDC, 0xC0));
  // Red 0x12, green 0x34 and blue 0x56 pack as 0x563412.
  EXPECT_EQ(colorvalue::fromQColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
  EXPECT_FALSE(colorvalue::toQColor(colorvalue::kNone, palette).isValid());
}

TEST(ColorQColor, SystemColoursFollowThePalette) {
  QPalette palette;
  palette.setColor(QPalette::Active, QPalette::Base, QColor(1, 2, 3));
  palette.setColor(QPalette::Active, QPalette::Highlight, QColor(4, 5, 6));
  palette.setColor(QPalette::Active, QPalette::ToolTipBase, QColor(7, 8, 9));
  // System colours come from the active group of the given palette, so the colours set above come
  // back.
  EXPECT_EQ(colorvalue::toQColor(*colorvalue::parse("clWindow"), palette), QColor(1, 2, 3));
  EXPECT_EQ(colorvalue::toQColor(*colorvalue::parse("clHighlight"), palette), QColor(4, 5, 6));
  EXPECT_EQ(colorvalue::toQColor(*colorvalue::parse("clInfoBk"), palette), QColor(7, 8, 9));
  EXPECT_TRUE(colorvalue::isSystemColor(0x80000018));
  // 0x80000018 (clInfoBk) is inside the system range accepted, and 0x80000019 is just past it.
  EXPECT_FALSE(colorvalue::isSystemColor(0x80000019));
}
