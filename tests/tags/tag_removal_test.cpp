#include "tags/tag_removal.h"

#include <gtest/gtest.h>

#include "tests/tags/qstring_printer.h"

namespace {

struct Case {
  const char* what;
  QString text;
  QString expected;
};

class TagRemovalTest : public testing::TestWithParam<Case> {};

TEST_P(TagRemovalTest, RemovesEveryTag) {
  EXPECT_EQ(removeTags(GetParam().text), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TagRemovalTest,
    testing::Values(
        Case{"tags around text", "<B>bold</B> text", "bold text"},
        Case{"line breaks and references stay", "<P>a&amp;b\r\n<BR>c\r\n", "a&amp;b\r\nc\r\n"},
        Case{"comment goes whole", "a<!-- note -->b", "ab"},
        Case{"a > in a script ends a skip early", "<SCRIPT>if (a < b && c > d) x</SCRIPT>",
             "if (a  d) x"},
        Case{"no tags", "plain text", "plain text"},
        Case{"empty text", "", ""},
        Case{"lone < is kept with the rest", "a < b", "a < b"},
        Case{"unclosed < after tags", "<B>x</B> y <I", "x y <I"},
        Case{"a < inside a tag belongs to it", "<A <B>c", "c"},
        Case{"lone > stays", "a > b", "a > b"}));

}  // namespace
