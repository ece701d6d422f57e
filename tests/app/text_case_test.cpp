/*
 * Checks textcase's upper, lower and title against a table in which only ASCII letters change
 * case, while Polish letters stay as given. Title raises a letter after spaces, tabs and line
 * breaks but not after a hyphen, a digit or an apostrophe, and lowers the rest.
 */
#include <gtest/gtest.h>

#include "app/text_case.h"

namespace {

struct CaseChange {
  const char* in;
  const char* upper;
  const char* lower;
  const char* title;
};

const CaseChange kCaseChanges[] = {
    {"żółw", "żółW", "żółw", "żółw"},
    {"ŻÓŁW", "ŻÓŁW", "ŻÓŁw", "ŻÓŁw"},
    {"ala MA kota", "ALA MA KOTA", "ala ma kota", "Ala Ma Kota"},
    {"jan-PAWEŁ", "JAN-PAWEŁ", "jan-paweŁ", "Jan-paweŁ"},
    {"x1Y'Z", "X1Y'Z", "x1y'z", "X1y'z"},
    {"a\tb\r\nc  d", "A\tB\r\nC  D", "a\tb\r\nc  d", "A\tB\r\nC  D"},
    {"ąĘ śĆ", "ąĘ śĆ", "ąĘ śĆ", "ąĘ śĆ"},
    {"", "", "", ""},
};

TEST(TextCase, OnlyAsciiLettersChange) {
  for (const CaseChange& c : kCaseChanges) {
    const QString in = QString::fromUtf8(c.in);
    SCOPED_TRACE(c.in);
    EXPECT_EQ(textcase::upper(in), QString::fromUtf8(c.upper));
    EXPECT_EQ(textcase::lower(in), QString::fromUtf8(c.lower));
    EXPECT_EQ(textcase::title(in), QString::fromUtf8(c.title));
  }
}

}  // namespace
