/*
 * Checks removeTags on plain strings: text from a '<' to the next '>' goes together with both
 * brackets. Character references, line breaks, a '>' with no '<' before it and a '<' that is never
 * closed all stay as they are.
 */
#include "tags/tag_removal.h"

#include <gtest/gtest.h>

#include "tests/tags/qstring_printer.h"

namespace {

struct RemovalCase {
  const char* what;
  QString text;
  QString expected;
};

class TagRemovalTest : public testing::TestWithParam<RemovalCase> {};

TEST_P(TagRemovalTest, RemovesEveryTag) {
  EXPECT_EQ(removeTags(GetParam().text), GetParam().expected) << GetParam().what;
}

// In the script case, the '<' of "a < b" starts a skip that runs to the first '>', the one in "c >
// d", so "< b && c >" disappears along with both SCRIPT tags, leaving "if (a  d) x".
INSTANTIATE_TEST_SUITE_P(
    Cases, TagRemovalTest,
    testing::Values(
        RemovalCase{"tags around text", "<B>bold</B> text", "bold text"},
        RemovalCase{"line breaks and references stay", "<P>a&amp;b\r\n<BR>c\r\n", "a&amp;b\r\nc\r\n"},
        RemovalCase{"comment goes whole", "a<!-- note -->b", "ab"},
        RemovalCase{"a > in a script ends a skip early", "<SCRIPT>if (a < b && c > d) x</SCRIPT>",
             "if (a  d) x"},
        RemovalCase{"no tags", "plain text", "plain text"},
        RemovalCase{"empty text", "", ""},
        RemovalCase{"lone < is kept with the rest", "a < b", "a < b"},
        RemovalCase{"unclosed < after tags", "<B>x</B> y <I", "x y <I"},
        RemovalCase{"a < inside a tag belongs to it", "<A <B>c", "c"},
        RemovalCase{"lone > stays", "a > b", "a > b"}));

}  // namespace
