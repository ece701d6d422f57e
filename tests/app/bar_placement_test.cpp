// Where floating toolbars go: beside the window at first start, back onto the screen after.
#include <gtest/gtest.h>

#include "app/bar_placement.h"

namespace {

// Three bars of different widths and one height, placed with 6 pixels between them.
const QList<QSize> kBars = {{280, 60}, {190, 60}, {370, 60}};
constexpr int kGap = 6;

struct BesideCase {
  const char* what;
  QRect screen;
  QRect window;
  std::optional<QList<QPoint>> corners;
};

TEST(BarPlacement, BesideTheWindowWhereTheScreenHasRoom) {
  // In the first case the window ends at x 1238 and y 944. The row is 280+190+370 plus two gaps,
  // 852 wide, so it starts at 1238-852=386, 6 pixels below the window at y 950. The next bars
  // start at 386+286=672 and 672+196=868.
  const BesideCase cases[] = {
      {"a row under the window, ending at its right edge", {0, 0, 1280, 1024},
       {50, 112, 1188, 832}, QList<QPoint>{{386, 950}, {672, 950}, {868, 950}}},
      {"above when the window reaches the bottom", {0, 0, 1280, 1024}, {50, 100, 1188, 924},
       QList<QPoint>{{386, 34}, {672, 34}, {868, 34}}},
      {"a column on the right when no row fits", {0, 0, 800, 600}, {10, 10, 408, 340},
       QList<QPoint>{{424, 10}, {424, 76}, {424, 142}}},
      {"a column on the left", {0, 0, 800, 600}, {400, 0, 400, 600},
       QList<QPoint>{{24, 0}, {24, 66}, {24, 132}}},
      {"no side has room", {0, 0, 800, 600}, {-190, -100, 1188, 832}, std::nullopt},
  };
  for (const BesideCase& c : cases)
    EXPECT_EQ(barplacement::besideWindow(c.screen, c.window, kBars, kGap), c.corners) << c.what;
  // With no bars the result is an empty list, not nullopt.
  EXPECT_EQ(barplacement::besideWindow({0, 0, 800, 600}, {0, 0, 10, 10}, {}, kGap),
            QList<QPoint>());
}

TEST(BarPlacement, InsideTheScreenMovedAsLittleAsItTakes) {
  const QRect screen(0, 0, 1280, 1024);
  const struct {
    const char* what;
    QRect bar;
    QRect placed;
  } cases[] = {
      {"inside already", {100, 100, 300, 60}, {100, 100, 300, 60}},
      {"beyond the right and bottom edges", {2200, 1300, 300, 60}, {980, 964, 300, 60}},
      {"partly off the left and top edges", {-50, -20, 300, 60}, {0, 0, 300, 60}},
      {"wider than the screen: its title stays on it", {-100, 10, 1500, 60}, {0, 10, 1500, 60}},
  };
  // Off-screen bars move to the nearest fit, e.g. 1280-300=980 and 1024-60=964. A bar wider than
  // the screen keeps its left edge at 0.
  for (const auto& c : cases) EXPECT_EQ(barplacement::insideScreen(c.bar, screen), c.placed) << c.what;
}

}  // namespace
