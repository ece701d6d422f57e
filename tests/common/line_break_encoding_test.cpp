/*
 * Tests EncodeLineBreaks and DecodeLineBreaks, which swap CR for the character of Windows-1250
 * byte 0xFE and LF for that of 0xFF. Both the QString and QByteArray forms are tested, along with
 * how they relate to each other.
 */
#include "common/line_break_encoding.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"

TEST(LineBreakEncoding, EncodesCrAndLfAsFeAndFfBytes) {
  const QString encoded = EncodeLineBreaks(QStringLiteral("<B>\r\nx\n\ry"));
  EXPECT_EQ(cp1250::encode(encoded), QByteArray("<B>\xFE\xFFx\xFF\xFEy"));
  EXPECT_FALSE(encoded.contains(u'\r'));
  EXPECT_FALSE(encoded.contains(u'\n'));
}

TEST(LineBreakEncoding, RoundTripKeepsOtherCharacters) {
  const QString text = QStringLiteral("zażółć\r\ngęślą jaźń\r\n\r\nkoniec");
  EXPECT_EQ(DecodeLineBreaks(EncodeLineBreaks(text)), text);
}

TEST(LineBreakEncoding, FeAndFfInTheTextComeBackAsLineBreaks) {
  // 0xFE is 'ţ' and 0xFF is '˙' in Windows-1250.
  const QString text = cp1250::decode(QByteArray("a\xFE" "b\xFF" "c"));
  // Because 0xFE and 0xFF stand for CR and LF, those characters already in the text are not kept:
  // they decode back as line breaks.
  EXPECT_EQ(DecodeLineBreaks(EncodeLineBreaks(text)), QStringLiteral("a\rb\nc"));
}

TEST(LineBreakEncoding, ByteFormsMatchTextForms) {
  const QByteArray bytes("x\r\ny\xFE");
  // The byte form maps raw bytes directly: CR LF becomes FE FF, and an FE already present is left
  // as it is.
  EXPECT_EQ(EncodeLineBreaks(bytes), QByteArray("x\xFE\xFFy\xFE"));
  EXPECT_EQ(DecodeLineBreaks(QByteArray("x\xFE\xFFy")), QByteArray("x\r\ny"));
  // Encoding as text and then converting to bytes must give the same result as encoding the bytes.
  EXPECT_EQ(cp1250::encode(EncodeLineBreaks(cp1250::decode(bytes))), EncodeLineBreaks(bytes));
}
