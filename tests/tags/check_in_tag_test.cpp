#include "tags/check_in_tag.h"

#include <gtest/gtest.h>

#include "tests/tags/qstring_printer.h"

namespace {

struct Case {
  const char* what;
  QString text;
  int start;
  bool inTag;
  QString name;
  int nameStart;
};

class CheckInTagTest : public testing::TestWithParam<Case> {};

TEST_P(CheckInTagTest, FindsTagAndName) {
  const Case& c = GetParam();
  const TagAtPosition found = checkInTag(c.start, c.text);
  EXPECT_EQ(found.inTag, c.inTag) << c.what;
  EXPECT_EQ(found.name, c.name) << c.what;
  EXPECT_EQ(found.nameStart, c.nameStart) << c.what;
}

const QString longRun(100000, u'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckInTagTest,
    testing::Values(
        Case{"in a tag after the name", "<IMG SRC=a.gif>", 5, true, "IMG", 2},
        Case{"at the end of an open tag", "ab<IMG SRC", 10, true, "IMG", 4},
        Case{"on the < itself", "<B>", 1, true, "B", 2},
        Case{"text after >", "<B>x", 4, false, "", 4},
        Case{"on the > itself", "<B>", 3, false, "", 4},
        Case{"end tag", "x</B>", 4, true, "/B", 3},
        Case{"empty-element form", "<BR/>", 4, true, "BR/", 2},
        Case{"comment", "<!-- c -->", 3, true, "!--", 2},
        Case{"no bracket before", "abc", 3, false, "", 1},
        Case{"start of text", "<B>", 0, false, "", 1},
        Case{"name ends at CR", "<P\r\nALIGN=x>", 5, true, "P", 2},
        Case{"CR LF counts two", "ab\r\n<I>", 5, true, "I", 6},
        Case{"CR LF counts two, before the <", "ab\r\n<I>", 4, false, "", 1},
        Case{"tab does not end the name", "<A\tHREF", 2, true, "A\tHREF", 2},
        Case{"lone < at the end", "ab<", 3, true, "", 4},
        Case{"empty name", "< B>", 2, true, "", 2},
        Case{"start past the end is clamped", "<B", 10, true, "B", 2},
        Case{"far from the <", "<P " + longRun, 100003, true, "P", 2},
        Case{"no bracket in a long text", longRun, 100000, false, "", 1},
        Case{"name read across pieces", "<" + longRun + " ", 1, true, longRun, 2}));

}  // namespace
