/*
 * Tests the routes between Windows-1250 bytes and UTF-8. toUtf8WithCrLf decodes and turns every
 * line break into CR LF, and fromUtf8 encodes back with '?' for characters the page lacks. The
 * reference variants write those characters as decimal numeric references and report how many
 * there were and which came first.
 */
#include <gtest/gtest.h>

#include "common/cp1250.h"

namespace {

TEST(Cp1250Utf8, EveryByteSurvivesTheWayThroughUtf8) {
  QByteArray all;
  // CR and LF are left out because toUtf8WithCrLf rewrites them, which would stop the bytes from
  // coming back unchanged.
  for (int i = 0; i < 256; ++i)
    if (i != '\r' && i != '\n') all.append(char(i));
  const QByteArray utf8 = cp1250::toUtf8WithCrLf(all);
  EXPECT_EQ(QString::fromUtf8(utf8), cp1250::decode(all));
  EXPECT_EQ(cp1250::fromUtf8(utf8.constData(), utf8.size()), all);
}

TEST(Cp1250Utf8, LineBreaksBecomeCrLf) {
  struct Case {
    QByteArray in;
    QByteArray out;
  } cases[] = {
      {"a\nb", "a\r\nb"},        {"a\rb", "a\r\nb"},     {"a\r\nb", "a\r\nb"},
      {"\n\r", "\r\n\r\n"},      {"a\r", "a\r\n"},       {"\r\n\r\n", "\r\n\r\n"},
      {"\n\n", "\r\n\r\n"},      {"", ""},
  };
  // Each lone CR, each lone LF and each CR LF pair becomes one CR LF, so "\n\r" is two breaks and
  // "\r\n\r\n" stays two.
  for (const Case& c : cases) EXPECT_EQ(cp1250::toUtf8WithCrLf(c.in), c.out) << c.in.toStdString();
}

TEST(Cp1250Utf8, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  const QByteArray utf8 = QString::fromUtf8("ż€中😀").toUtf8();
  EXPECT_EQ(cp1250::fromUtf8(utf8.constData(), utf8.size()), QByteArray("\xbf\x80??"));
  // A lead byte whose continuation is missing turns into one '?', and the following b is kept.
  const QByteArray broken("a\xc5" "b", 3);
  EXPECT_EQ(cp1250::fromUtf8(broken.constData(), broken.size()), "a?b");
}

}  // namespace

namespace {

// € and the quotation marks “ ” are in the code page (0x80, 0x93, 0x94); an emoji, a CJK
// letter or a Cyrillic one are not, and become one numeric reference per code point.
TEST(Cp1250Utf8, CharactersOutsideTheCodePageAreFoundAndWrittenAsReferences) {
  // first is the first unencodable code point, 0 when there is none. count counts code points, so
  // two emoji count 2, and CR LF passes through unchanged.
  struct Case {
    const char* text;
    char32_t first;
    qsizetype count;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"€ “x” „y”", 0, 0, "\x80 \x93x\x94 \x84y\x94"},
      {"a😀b", 0x1F600, 1, "a&#128512;b"},
      {"中文", 0x4E2D, 2, "&#20013;&#25991;"},
      {"Жук €", 0x416, 3, "&#1046;&#1091;&#1082; \x80"},
      {"ż\r\n😀😀", 0x1F600, 2, "\xbf\r\n&#128512;&#128512;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QByteArray utf8(c.text);
    const cp1250::Unencodable found = cp1250::findUnencodableUtf8(utf8.constData(), utf8.size());
    EXPECT_EQ(found.count, c.count);
    EXPECT_EQ(found.first, c.first);
    EXPECT_EQ(cp1250::fromUtf8WithReferences(utf8.constData(), utf8.size()), c.bytes);
    // The QString forms must agree with the UTF-8 forms on the same text.
    EXPECT_EQ(cp1250::encodeWithReferences(QString::fromUtf8(utf8)), c.bytes);
    EXPECT_EQ(cp1250::findUnencodable(QString::fromUtf8(utf8)).count, c.count);
  }
  EXPECT_EQ(cp1250::reference(0x20AC), "&#8364;");
}

}  // namespace
