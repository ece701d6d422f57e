/*
 * Checks QuestionDialog: its title, a centred message with CR-LF shown as a newline, which buttons
 * appear, and window flags with a title but no close, min-max or help buttons. Answers are 1, 2
 * and 3, with 3 before anything is chosen. Keys choose only on release of a key pressed while the
 * box is up. T, N and C choose Yes, No and Cancel when that button is shown, and Escape or closing
 * gives 3. A box built from its own captions answers by each caption's mnemonic letter, and Escape
 * or closing gives its last button.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/question_dialog.h"

namespace {

// Hidden buttons are skipped, so the list holds only the buttons asked for, in child order.
QStringList visibleButtons(const QuestionDialog& dialog) {
  QStringList texts;
  for (const QPushButton* b : dialog.findChildren<QPushButton*>())
    if (!b->isHidden()) texts << b->text();
  return texts;
}

TEST(QuestionDialog, ShowsCaptionMessageAndAskedButtons) {
  const struct {
    bool yes, no, cancel;
    QStringList buttons;
  } cases[] = {
      {true, true, true, {"&Tak", "&Nie", "&Cofnij"}},
      {true, true, false, {"&Tak", "&Nie"}},
      {false, true, true, {"&Nie", "&Cofnij"}},
      {true, false, false, {"&Tak"}},
  };
  for (const auto& c : cases) {
    // The message is passed with "\r\n"; the label is expected to show it with a plain "\n".
    QuestionDialog dialog("Usuwanie tagów", "Czy na pewno?\r\nTa operacja", c.yes, c.no, c.cancel);
    EXPECT_EQ(dialog.objectName(), "TForm21");
    EXPECT_EQ(dialog.windowTitle(), "Usuwanie tagów");
    EXPECT_EQ(visibleButtons(dialog), c.buttons);
    const QLabel* label = dialog.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Czy na pewno?\nTa operacja");
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowContextHelpButtonHint));
    // Before any choice the answer is already 3, the Cancel value.
    EXPECT_EQ(dialog.answer(), 3);
  }
}

struct KeyCase {
  const char* name;
  bool yes, no, cancel;
  Qt::Key key;
  bool closes;
  int answer;
};

// Cancel stays reachable by Escape or C even when its button is hidden. T or N for a hidden button
// leaves the box open with answer 3, as does an unmapped letter.
const KeyCase kKeyCases[] = {
    {"T", true, true, true, Qt::Key_T, true, 1},
    {"N", true, true, true, Qt::Key_N, true, 2},
    {"C", true, true, true, Qt::Key_C, true, 3},
    {"Esc", true, true, true, Qt::Key_Escape, true, 3},
    {"Esc with Cancel hidden", true, true, false, Qt::Key_Escape, true, 3},
    {"C with Cancel hidden", true, true, false, Qt::Key_C, true, 3},
    {"T with Yes hidden", false, true, true, Qt::Key_T, false, 3},
    {"N with No hidden", true, false, true, Qt::Key_N, false, 3},
    {"other letter", true, true, true, Qt::Key_X, false, 3},
};

TEST(QuestionDialog, KeysChooseOnRelease) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    QuestionDialog dialog("", "Pytanie", c.yes, c.no, c.cancel);
    dialog.show();
    QTest::keyPress(&dialog, c.key);
    EXPECT_TRUE(dialog.isVisible()) << "a press alone must not choose";
    QTest::keyRelease(&dialog, c.key);
    EXPECT_EQ(dialog.isVisible(), !c.closes);
    EXPECT_EQ(dialog.answer(), c.answer);
    // The dialog's result matches the answer, so a caller of exec gets the same number.
    if (c.closes) EXPECT_EQ(dialog.result(), c.answer);
  }
}

TEST(QuestionDialog, KeysReachTheBoxThroughTheFocusedButton) {
  QuestionDialog dialog("", "Pytanie", true, true, true);
  dialog.show();
  // Child index 1 is the No button, as in the mouse test below. A key sent to it still reaches the
  // box, which closes with 2.
  QWidget* focused = dialog.findChildren<QPushButton*>().value(1);
  ASSERT_NE(focused, nullptr);
  QTest::keyClick(focused, Qt::Key_N);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.answer(), 2);
}

TEST(QuestionDialog, ReleaseOfAKeyPressedBeforeTheBoxIsIgnored) {
  QuestionDialog dialog("", "Pytanie", true, true, true);
  dialog.show();
  // A release with no press seen while the box was up is ignored, so a key held when the box
  // opened cannot answer it.
  QTest::keyRelease(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClick(&dialog, Qt::Key_T);
  EXPECT_EQ(dialog.answer(), 1);
}

TEST(QuestionDialog, ButtonsAndClosingAnswer) {
  const struct {
    int index;
    int answer;
  } cases[] = {{0, 1}, {1, 2}, {2, 3}};
  for (const auto& c : cases) {
    QuestionDialog dialog("", "Pytanie", true, true, true);
    dialog.show();
    // The buttons in child order 0, 1 and 2 give answers 1, 2 and 3.
    QTest::mouseClick(dialog.findChildren<QPushButton*>().at(c.index), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.answer(), c.answer);
  }
  // Closing the window in any other way is Cancel.
  QuestionDialog dialog("", "Pytanie", true, true, false);
  dialog.show();
  // Closing with Cancel hidden still answers 3.
  dialog.close();
  EXPECT_EQ(dialog.answer(), 3);
}

}  // namespace

// A box with buttons of its own: each caption's letter answers its number; Esc and closing
// give the last button, so a box whose last button keeps things as they are loses nothing.
TEST(QuestionDialog, OwnButtonsAnswerOnTheirLettersAndEscapeGivesTheLast) {
  const QStringList captions = {"&Tak", "&Usuń", "&Nie"};
  const struct {
    Qt::Key key;
    int answer;
  } cases[] = {{Qt::Key_T, 1}, {Qt::Key_U, 2}, {Qt::Key_N, 3}, {Qt::Key_Escape, 3}};
  for (const auto& c : cases) {
    // Three captions make three buttons, and the answer starts at 3, the number of the last one.
    QuestionDialog dialog("Odzyskiwanie", "Pytanie", captions);
    EXPECT_EQ(dialog.answer(), 3);
    QStringList shown;
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) shown << b->text();
    EXPECT_EQ(shown, captions);
    dialog.show();
    // keyClick sends both press and release, so the choice on release happens inside this call.
    QTest::keyClick(&dialog, c.key);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.answer(), c.answer);
  }
  QuestionDialog closed("", "Pytanie", captions);
  closed.show();
  closed.close();
  EXPECT_EQ(closed.answer(), 3);
}
