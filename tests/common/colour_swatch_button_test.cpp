/*
 * Tests ColourSwatchButton with a FakePrompter that answers colour requests from a queue. A click
 * asks for a colour starting from the one shown, a chosen colour becomes the button's colour and
 * style sheet, a cancel keeps the old colour, and without a prompter a click opens nothing.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "common/colour_swatch_button.h"
#include "tests/support/fake_prompter.h"

namespace {

TEST(ColourSwatchButton, ClickChoosesFromTheShownColourAndCancelKeepsIt) {
  FakePrompter prompter;
  ColourSwatchButton swatch(&prompter);
  swatch.setColour(QColor(1, 2, 3));
  QSignalSpy chosen(&swatch, &ColourSwatchButton::colourChosen);
  QSignalSpy closed(&swatch, &ColourSwatchButton::dialogClosed);

  // The second queued answer, nullopt, is a cancel. dialogClosed fires for both clicks with true
  // and then false, but colourChosen fires only for the first.
  prompter.colorAnswers << QColor(255, 0, 0) << std::nullopt;
  swatch.click();
  EXPECT_EQ(swatch.colour(), QColor(255, 0, 0));
  EXPECT_TRUE(swatch.styleSheet().contains("#ff0000"));
  swatch.click();  // cancelled: the colour stays
  EXPECT_EQ(swatch.colour(), QColor(255, 0, 0));

  // The second request starts from the colour the first click chose, not from the colour set at
  // the start.
  EXPECT_EQ(prompter.colorInitials, QList<QColor>({QColor(1, 2, 3), QColor(255, 0, 0)}));
  ASSERT_EQ(chosen.size(), 1);
  EXPECT_EQ(chosen[0][0].value<QColor>(), QColor(255, 0, 0));
  ASSERT_EQ(closed.size(), 2);
  EXPECT_TRUE(closed[0][0].toBool());
  EXPECT_FALSE(closed[1][0].toBool());
}

TEST(ColourSwatchButton, WithoutAPrompterItOnlyShowsItsColour) {
  ColourSwatchButton swatch;
  QSignalSpy closed(&swatch, &ColourSwatchButton::dialogClosed);
  QSignalSpy clicked(&swatch, &QPushButton::clicked);
  swatch.setColour(QColor(0, 0, 255));
  swatch.click();
  // Without a prompter the plain clicked signal is still emitted, but no dialog closes and choose
  // returns false.
  EXPECT_EQ(clicked.size(), 1);  // the owner may act on it
  EXPECT_TRUE(closed.isEmpty());
  EXPECT_FALSE(swatch.choose());
  EXPECT_EQ(swatch.colour(), QColor(0, 0, 255));
}

}  // namespace
