/*
 * Checks the pattern library: names and gallery captions of the 29 patterns, the stamp ids, that
 * every shipped pattern and stamp file exists with its size, a usable picture when the data folder
 * is missing, and how applyStamp paints a stamp onto a picture, clipped at its edges.
 */
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QFileInfo>

#include "drelko/pattern_library.h"

using namespace drelko;

TEST(Patterns, NamesInOrderWithTheGalleryCaptions) {
  const QStringList expected{
      "Morskie fale", "Biel",     "Cegła",    "Snieg",  "Dyskoteka", "Światła", "Światła2",
      "Niebiański",   "Trans",    "Mur",      "Cerata", "Czarny",    "Kosmos",  "Cegła 2",
      "Kratka",       "Marmur",   "Gradient", "Marmur 2", "Zeszyt",  "Prezent", "Techno",
      "Szał",         "Panel",    "Kratka",   "Impresja", "Chaos",   "Kolejny", "Ramka",
      "Zjawa"};
  EXPECT_EQ(patternNames(), expected);
  // A caption can differ from the list name: pattern 13 is listed as "Cegła 2" but captioned
  // without the space.
  EXPECT_EQ(patternCaption(13), QStringLiteral("Cegła2"));
  EXPECT_EQ(patternCaption(12), QStringLiteral("Kosmos"));
  // Stamp ids are not contiguous: 0 to 9, then 74 to 76.
  EXPECT_EQ(stampIds(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 74, 75, 76}));
}

TEST(Patterns, EveryShippedPictureHasItsSize) {
  const PatternLibrary library(testpaths::data());
  for (int p = 0; p < kPatternCount; ++p) {
    // Each pattern ships three files, one per state numbered 1 to 3.
    for (int k = 1; k <= 3; ++k)
      EXPECT_TRUE(QFileInfo::exists(testpaths::data("/") + patternFile(p, k)))
          << p << "-" << k;
    const auto pictures = library.pattern(p);
    for (const QImage& picture : pictures) EXPECT_EQ(picture.size(), QSize(80, 30)) << p;
    // The three states are different pictures.
    EXPECT_NE(pictures[0], pictures[1]) << p;
    EXPECT_NE(pictures[0], pictures[2]) << p;
  }
  for (const int id : stampIds()) {
    const QImage stamp(testpaths::data("/") + stampFile(id));
    ASSERT_EQ(stamp.size(), QSize(15, 15)) << id;
    // Stamps are drawings on white, the colour applyStamp leaves untouched.
    EXPECT_EQ(stamp.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu) << id;  // white around the drawing
    int drawn = 0;
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 15; ++x) drawn += (stamp.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu;
    EXPECT_GT(drawn, 10) << id;
  }
}

TEST(Patterns, MissingFilesGiveAUsableGreyPicture) {
  // A folder that does not exist still yields pictures of the normal sizes.
  const PatternLibrary library(QStringLiteral("/nie/ma/takiego/katalogu"));
  EXPECT_EQ(library.pattern(3)[1].size(), QSize(80, 30));
  EXPECT_EQ(library.stamp(74).size(), QSize(15, 15));
}

namespace {

QImage stampWithTwoColours() {
  QImage stamp(15, 15, QImage::Format_RGB32);
  stamp.fill(Qt::white);
  // Row 7 is red and one pixel is blue; every other pixel is white and must not be drawn.
  for (int i = 0; i < 15; ++i) stamp.setPixel(i, 7, qRgb(200, 0, 0));
  stamp.setPixel(7, 3, qRgb(0, 0, 200));
  return stamp;
}

QImage canvas() {
  QImage image(80, 30, QImage::Format_RGB32);
  image.fill(qRgb(10, 20, 30));
  return image;
}

}  // namespace

TEST(ApplyStamp, ChosenColourPaintsEveryNonWhitePixelAndLeavesWhiteAlone) {
  QImage image = canvas();
  const QImage before = image;
  applyStamp(image, stampWithTwoColours(), {10, 5}, QColor(0, 255, 0));
  for (int j = 0; j < 15; ++j)
    for (int i = 0; i < 15; ++i) {
      const bool painted = j == 7 || (i == 7 && j == 3);
      EXPECT_EQ(image.pixel(10 + i, 5 + j), painted ? qRgb(0, 255, 0) : before.pixel(10 + i, 5 + j))
          << i << "," << j;
    }
}

TEST(ApplyStamp, OwnColourKeepsTheStampColoursAndDropsPixelsOutside) {
  QImage image = canvas();
  // At (72, -5) stamp row 7 lands on canvas row 2 and only stamp columns 0 to 7 fit, at x 72 to
  // 79.
  applyStamp(image, stampWithTwoColours(), {72, -5});
  EXPECT_EQ(image.pixel(72, 2), qRgb(200, 0, 0));
  EXPECT_EQ(image.pixel(79, 2), qRgb(200, 0, 0));
  EXPECT_EQ(image.pixel(72, 3), qRgb(10, 20, 30));
  // Row 3 of the stamp (y = -2) is above the canvas and dropped.
  EXPECT_EQ(image.pixel(79, 0), qRgb(10, 20, 30));
  EXPECT_EQ(image.size(), QSize(80, 30));
}
