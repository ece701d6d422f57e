// The horizontal line's text for a table of settings, each against its expected output file.
#include <gtest/gtest.h>

#include "experts/horizontal_line.h"
#include "tests/support/golden_file.h"

namespace {

struct Case {
  const char* name;  // tests/fixtures/experts/<name>/expected.html
  HorizontalLineSettings settings;
};

HorizontalLineSettings with(const std::function<void(HorizontalLineSettings&)>& change) {
  HorizontalLineSettings s;
  change(s);
  return s;
}

TEST(HorizontalLine, MatchesItsExpectedOutputs) {
  const Case cases[] = {
      // The design values: the tag name and "> ".
      {"hr_design", {}},
      {"hr_every_attribute", with([](HorizontalLineSettings& s) {
         s.alignOn = true, s.align = "center";
         s.colourOn = true, s.colour = "#FF0000";
         s.shade = false;
         s.sizeOn = true, s.size = 4;
         s.widthOn = true, s.width = 80, s.widthPercent = true;
       })},
      // "%" without "Szerokość": no width and no "%".
      {"hr_percent_without_width", with([](HorizontalLineSettings& s) {
         s.widthPercent = true, s.width = 50;
       })},
      // Unticked attributes leave no trace even with values set; a name is written as typed.
      {"hr_colour_name_only", with([](HorizontalLineSettings& s) {
         s.align = "left", s.size = 9;
         s.colourOn = true, s.colour = "navy";
       })},
      {"hr_noshade_width_in_pixels", with([](HorizontalLineSettings& s) {
         s.shade = false;
         s.widthOn = true, s.width = 300;
       })},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(golden::matches(buildHorizontalLine(c.settings),
                                QStringLiteral("experts/%1/expected.html").arg(c.name)));
}

TEST(GoldenFile, DifferenceNamesTheLineAndShowsLineEnds) {
  const QString report = golden::describeDifference("a\r\nb\r\nc\r\n", "a\r\nb\nc\r\n");
  EXPECT_TRUE(report.contains("first difference in line 2")) << report.toStdString();
  EXPECT_TRUE(report.contains("  - b\\r\\n\n")) << report.toStdString();
  EXPECT_TRUE(report.contains("  + b\\n\n")) << report.toStdString();
  EXPECT_TRUE(golden::describeDifference("a", "").contains("+ (no more lines)"));
}

TEST(GoldenFile, MissingFileFails) {
  EXPECT_FALSE(golden::matches("x", "experts/no_such_case/expected.html"));
}

}  // namespace
