/*
 * Checks where textOrigin puts a text box inside a background for each alignment, then renders
 * real text to see that only pixels near the measured box change, that no background is filled
 * behind the letters, and that overwide right-aligned text is cut at the left. Last it pins the
 * point and pixel conversions of the font size field.
 */
#include <gtest/gtest.h>

#include "drelko/button_renderer.h"
#include "tests/drelko/fake_measurer.h"

using namespace drelko;

namespace {

struct PlacementCase {
  const char* name;
  QSize background, text;
  HAlign h;
  VAlign v;
  QPoint expected;
};

// Centre gives (80 - 31) / 2 = 24 and (30 - 13) / 2 = 8; left and top keep a 1-pixel margin; right
// and bottom too, 80 - 31 - 1 = 48 and 30 - 13 - 1 = 16; an overwide box goes negative unclamped,
// 80 - 100 - 1 = -21; 120 by 40 centres at (44, 13).
const PlacementCase kCases[] = {
    {"centre 80 with 31 wide", {80, 30}, {31, 13}, HAlign::Centre, VAlign::Centre, {24, 8}},
    {"left top", {80, 30}, {31, 13}, HAlign::Left, VAlign::Top, {1, 1}},
    {"right bottom", {80, 30}, {31, 13}, HAlign::Right, VAlign::Bottom, {48, 16}},
    {"right too wide is negative", {80, 30}, {100, 13}, HAlign::Right, VAlign::Centre, {-21, 8}},
    // (80 - 101) / 2 = -10.5 truncates toward zero to -10, not down to -11
    {"centre too wide truncates toward zero", {80, 30}, {101, 35}, HAlign::Centre, VAlign::Centre,
     {-10, -2}},
    {"custom 120 x 40 centres in it", {120, 40}, {31, 13}, HAlign::Centre, VAlign::Centre, {44, 13}},
};

}  // namespace

TEST(TextOrigin, FollowsAlignmentRules) {
  for (const PlacementCase& c : kCases)
    EXPECT_EQ(textOrigin(c.background, c.text, c.h, c.v), c.expected) << c.name;
}

namespace {

QImage plain(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// The smallest rectangle holding every pixel that differs between a and b.
QRect changedArea(const QImage& a, const QImage& b) {
  QRect area;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) area |= QRect(x, y, 1, 1);
  return area;
}

}  // namespace

TEST(RenderButton, DrawsLettersOnlyInsideTheMeasuredBoxWithoutFilling) {
  StateFont font;
  font.family = QStringLiteral("DejaVu Sans");
  font.color = QColor(255, 255, 255);
  const QImage background = plain({120, 40}, QColor(0, 0, 128));
  const QtTextMeasurer measurer;
  const QImage picture = renderButton(background, QStringLiteral("Kontakt"), font, measurer);
  ASSERT_EQ(picture.size(), QSize(120, 40));

  const QSize box = measurer.measure(QStringLiteral("Kontakt"), font);
  const QRect expected(textOrigin({120, 40}, box, font.hAlign, font.vAlign), box);
  const QRect changed = changedArea(background, picture);
  ASSERT_FALSE(changed.isNull());
  // The changed area may extend one pixel past the measured box on each side.
  EXPECT_TRUE(expected.adjusted(-1, -1, 1, 1).contains(changed))
      << "changed " << changed.x() << "," << changed.y() << " " << changed.width() << "x"
      << changed.height();
  // Between the letters the background shows through.
  int untouched = 0;
  for (int y = expected.top(); y <= expected.bottom(); ++y)
    for (int x = expected.left(); x <= expected.right(); ++x)
      untouched += picture.pixel(x, y) == background.pixel(x, y);
  // More than a third of the box keeping the background shows only glyphs were drawn, with no
  // filled rectangle behind them.
  EXPECT_GT(untouched, box.width() * box.height() / 3);
}

TEST(RenderButton, TextWiderThanTheBackgroundIsCutAtTheLeftWhenRightAligned) {
  StateFont font;
  font.family = QStringLiteral("DejaVu Sans");
  font.pixelSize = 20;
  font.color = Qt::white;
  font.hAlign = HAlign::Right;
  const QImage background = plain({80, 30}, Qt::black);
  const QString text = QStringLiteral("Bardzo długi napis przycisku");
  const QtTextMeasurer measurer;
  ASSERT_GT(measurer.measure(text, font).width(), 80);
  const QImage picture = renderButton(background, text, font, measurer);
  EXPECT_EQ(picture.size(), QSize(80, 30));
  // Letters reach both edges: the start of the text is cut off on the left.
  const QRect changed = changedArea(background, picture);
  EXPECT_LE(changed.left(), 2);
  // Changes spanning x ≤ 2 to x ≥ 70 show the text covers the picture with its start beyond the
  // left edge.
  EXPECT_GE(changed.right(), 70);
}

TEST(FontSize, PointsToPixelsRoundsLikeTheSizeField) {
  // The values match points times 4/3 rounded to nearest: 8 gives 10.67, so 11; 12 gives 16; and
  // 11 pixels back gives 8.25, so 8.
  EXPECT_EQ(pointsToPixels(8), 11);
  EXPECT_EQ(pointsToPixels(10), 13);
  EXPECT_EQ(pointsToPixels(12), 16);
  EXPECT_EQ(pixelsToPoints(11), 8);
}
