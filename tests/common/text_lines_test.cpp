/*
 * Checks the line splitting and CRLF normalizing helpers against one table. Each case gives the
 * input, the lines split must return, and the text normalize must return. joinCrLf of those lines
 * must give the same normalized text. CRLF, a lone CR and a lone LF each end one line. A final
 * break adds no empty line, and non-empty normalized text always ends with CRLF.
 */
#include <gtest/gtest.h>

#include "common/text_lines.h"

namespace {

struct LineCase {
  const char* name;
  QString text;
  QStringList lines;
  QString normalized;
};

// Only CR directly followed by LF forms a single break. So "\n\r" is two breaks, and "\r\r\n" is a
// lone CR and then a CRLF, each giving an empty line.
const LineCase kCases[] = {
    {"empty", "", {}, ""},
    {"one line without break", "a", {"a"}, "a\r\n"},
    {"crlf", "a\r\nb", {"a", "b"}, "a\r\nb\r\n"},
    {"lone cr", "a\rb", {"a", "b"}, "a\r\nb\r\n"},
    {"lone lf", "a\nb", {"a", "b"}, "a\r\nb\r\n"},
    {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd\r\n"},
    {"trailing crlf", "a\r\n", {"a"}, "a\r\n"},
    {"trailing lf", "a\n", {"a"}, "a\r\n"},
    {"trailing cr", "a\r", {"a"}, "a\r\n"},
    {"only a break", "\r\n", {""}, "\r\n"},
    {"empty lines kept", "a\r\n\r\nb\r\n\r\n", {"a", "", "b", ""}, "a\r\n\r\nb\r\n\r\n"},
    {"lf cr is two breaks", "a\n\rb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
    {"cr cr lf", "a\r\r\nb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
    {"lone breaks only", "\n\r", {"", ""}, "\r\n\r\n"},
    {"spaces stay", " a \t\r\n b ", {" a \t", " b "}, " a \t\r\n b \r\n"},
};

TEST(TextLines, SplitJoinAndNormalize) {
  for (const LineCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(textlines::split(c.text), c.lines);
    EXPECT_EQ(textlines::normalize(c.text), c.normalized);
    EXPECT_EQ(textlines::joinCrLf(c.lines), c.normalized);
    // Normalized text is a fixed point.
    EXPECT_EQ(textlines::normalize(c.normalized), c.normalized);
  }
}

TEST(TextLines, JoinEndsEveryLine) {
  // An empty list joins to an empty string, but a list holding one empty line still gets its CRLF.
  EXPECT_EQ(textlines::joinCrLf({}), QString());
  EXPECT_EQ(textlines::joinCrLf({""}), QStringLiteral("\r\n"));
  EXPECT_EQ(textlines::joinCrLf({"ą", "", "ż"}), QStringLiteral("ą\r\n\r\nż\r\n"));
}

}  // namespace
