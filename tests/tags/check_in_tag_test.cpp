/*
 * Table-driven test of checkInTag. Each case gives a text and a start position, and expects
 * whether that position lies inside a tag, the tag's name and where the name starts. The cases
 * cover positions on the brackets, end and comment tags, CR LF, positions past the end, and
 * 100000-character texts that put the bracket far from the position asked about.
 */
#include "tags/check_in_tag.h"

#include <gtest/gtest.h>

#include "tests/tags/qstring_printer.h"

namespace {

// what labels the case in failure messages; start is the position asked about; name and nameStart
// are the expected tag name and its 1-based start, for example IMG at 2 in "<IMG SRC=a.gif>".
struct InTagCase {
  const char* what;
  QString text;
  int start;
  bool inTag;
  QString name;
  int nameStart;
};

class CheckInTagTest : public testing::TestWithParam<InTagCase> {};

TEST_P(CheckInTagTest, FindsTagAndName) {
  const InTagCase& c = GetParam();
  const TagAtPosition found = checkInTag(c.start, c.text);
  EXPECT_EQ(found.inTag, c.inTag) << c.what;
  EXPECT_EQ(found.name, c.name) << c.what;
  EXPECT_EQ(found.nameStart, c.nameStart) << c.what;
}

// 100000 characters, used as a long tail after a tag name, as a text with no bracket at all, and
// as a very long tag name.
const QString longRun(100000, u'x');

// In the clamping case, start 10 in the two-character "<B" must give the same result as a position
// at the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckInTagTest,
    testing::Values(
        InTagCase{"in a tag after the name", "<IMG SRC=a.gif>", 5, true, "IMG", 2},
        InTagCase{"at the end of an open tag", "ab<IMG SRC", 10, true, "IMG", 4},
        InTagCase{"on the < itself", "<B>", 1, true, "B", 2},
        InTagCase{"text after >", "<B>x", 4, false, "", 4},
        InTagCase{"on the > itself", "<B>", 3, false, "", 4},
        InTagCase{"end tag", "x</B>", 4, true, "/B", 3},
        InTagCase{"empty-element form", "<BR/>", 4, true, "BR/", 2},
        InTagCase{"comment", "<!-- c -->", 3, true, "!--", 2},
        InTagCase{"no bracket before", "abc", 3, false, "", 1},
        InTagCase{"start of text", "<B>", 0, false, "", 1},
        InTagCase{"name ends at CR", "<P\r\nALIGN=x>", 5, true, "P", 2},
        InTagCase{"CR LF counts two", "ab\r\n<I>", 5, true, "I", 6},
        InTagCase{"CR LF counts two, before the <", "ab\r\n<I>", 4, false, "", 1},
        InTagCase{"tab does not end the name", "<A\tHREF", 2, true, "A\tHREF", 2},
        InTagCase{"lone < at the end", "ab<", 3, true, "", 4},
        InTagCase{"empty name", "< B>", 2, true, "", 2},
        InTagCase{"start past the end is clamped", "<B", 10, true, "B", 2},
        InTagCase{"far from the <", "<P " + longRun, 100003, true, "P", 2},
        InTagCase{"no bracket in a long text", longRun, 100000, false, "", 1},
        InTagCase{"name read across pieces", "<" + longRun + " ", 1, true, longRun, 2}));

}  // namespace
