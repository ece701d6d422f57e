#include <gtest/gtest.h>

#include "app/html_colour.h"

namespace {

TEST(HtmlColour, HashAndSixUpperCaseDigitsRedGreenBlue) {
  const struct {
    QColor colour;
    const char* text;
  } cases[] = {
      {QColor(255, 0, 0), "#FF0000"},
      {QColor(0, 0, 0), "#000000"},
      {QColor(10, 171, 205), "#0AABCD"},
      {QColor(255, 255, 255, 0), "#FFFFFF"},        // transparency is not written
      {QColor::fromHsv(120, 255, 255), "#00FF00"},  // held another way: resolved to RGB first
      {QColor::fromCmyk(0, 0, 255, 0), "#FFFF00"},
  };
  for (const auto& c : cases) EXPECT_EQ(htmlColourText(c.colour), QString(c.text)) << c.text;
}

}  // namespace
