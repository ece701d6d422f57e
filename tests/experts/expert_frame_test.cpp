// The expert frame in a real main window: inserting and returning dialogs run through a
// scripted dialog runner, the modeless horizontal-line expert, the shared controls.
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/command_registry.h"
#include "app/main_window.h"
#include "app/markup_module.h"
#include "app/services.h"
#include "app/workspace.h"
#include "common/colour_swatch_button.h"
#include "experts/expert_controls.h"
#include "experts/expert_frame.h"
#include "experts/experts_module.h"
#include "experts/horizontal_line_dialog.h"
#include "tests/experts/experts_window_test.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"

namespace {

using ExpertFrameTest = ExpertsWindowTest;

// A returning dialog for the frame's own tests: its text is fixed.
class PickerDialog : public QDialog {
  Q_OBJECT
public:
  // This is what the result callback reads. An `answer` step may overwrite it while the dialog is
  // open.
  QString chosen = QStringLiteral("wynik");
};

// `open` counts positions from 1, so (1, 3) selects "ab" in "ab cd". The first run is cancelled
// and leaves the text alone; the confirmed run wraps only the selection.
TEST_F(ExpertFrameTest, InsertingExpertReplacesTheSelectionOnlyWhenConfirmed) {
  open("ab cd", 1, 3);
  const experts::Replacement bold = [](const QString& s) { return experts::wrapping("<B>", s, "</B>"); };
  QDialog dialog;
  runner.cancel();
  EXPECT_FALSE(experts::runInsertingExpert(*host, dialog, bold));
  // The document reads back with a CR LF line end, even though the text was set without one.
  EXPECT_EQ(text(0), "ab cd\r\n");
  runner.confirm();
  EXPECT_TRUE(experts::runInsertingExpert(*host, dialog, bold));
  EXPECT_EQ(text(0), "<B>ab</B> cd\r\n");
  // No step left: the runner cancels, as Escape would.
  EXPECT_FALSE(experts::runInsertingExpert(*host, dialog, bold));
  // All three runs show the dialog, the unscripted one included, and the inserting expert shows it
  // modally.
  EXPECT_EQ(runner.shown.size(), 3);
  EXPECT_TRUE(runner.shown[0].modal);
}

// No document is open, so both calls return false, even though the step confirms.
TEST_F(ExpertFrameTest, WithoutADocumentNothingIsInserted) {
  QDialog dialog;
  runner.confirm();
  EXPECT_FALSE(experts::runInsertingExpert(*host, dialog, [](const QString& s) { return s + "x"; }));
  EXPECT_FALSE(experts::insertAfterSelection(*host, "x"));
}

// `runReturningDialog` empties the shared result on entry. It fills the result only when the
// dialog is confirmed, and returns the same text it stores.
TEST_F(ExpertFrameTest, ReturningDialogEmptiesTheResultAndFillsItOnlyOnConfirmation) {
  open("ab", 1, 3);
  PickerDialog picker;
  services.dialogResult().text = "stary";
  runner.cancel();
  EXPECT_EQ(experts::runReturningDialog(*host, picker, [&] { return picker.chosen; }), "");
  EXPECT_EQ(services.dialogResult().text, "");
  // An `answer` step receives the shown dialog, may change it, and returns true to confirm it.
  runner.answer<PickerDialog>([](PickerDialog& d) {
    d.chosen = "<STYLE>";
    return true;
  });
  const QString result = experts::runReturningDialog(*host, picker, [&] { return picker.chosen; });
  EXPECT_EQ(result, "<STYLE>");
  EXPECT_EQ(services.dialogResult().text, "<STYLE>");
  EXPECT_EQ(text(0), "ab\r\n");  // the dialog itself never touches the document
  // The opener: the selection followed by the result; an empty result changes nothing.
  EXPECT_TRUE(experts::insertAfterSelection(*host, result));
  EXPECT_EQ(text(0), "ab<STYLE>\r\n");
  EXPECT_FALSE(experts::insertAfterSelection(*host, QString()));
  EXPECT_EQ(text(0), "ab<STYLE>\r\n");
}

// The step presses the dialog's own Insert button and then confirms. "<HR> " must still appear
// only once.
TEST_F(ExpertFrameTest, AStepThatPressesInsertItselfInsertsOnce) {
  open("", 1, 1);
  runner.answer<HorizontalLineDialog>([](HorizontalLineDialog& d) {
    d.insertButton()->click();
    return true;
  });
  window.commands().trigger("expert.hr");
  EXPECT_EQ(text(0), "<HR> \r\n");
}

// Every placement of the command stays disabled until a document is open.
TEST_F(ExpertFrameTest, HorizontalLineCommandComesAliveInItsPlacesAndNeedsADocument) {
  QList<QAction*> placements = window.commands().placements("expert.hr");
  ASSERT_GE(placements.size(), 2);  // "HR" on "Tekst", "Linia HR" on "Eksperci", the group menu
  for (QAction* a : placements) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  open("", 1, 1);
  for (QAction* a : placements) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  runner.cancel();
  placements[0]->trigger();
  ASSERT_EQ(runner.shown.size(), 1);
  // The horizontal-line window is recorded as not modal, unlike the inserting expert's dialog
  // above.
  EXPECT_EQ(runner.shown[0].objectName, "TForm8");
  EXPECT_EQ(runner.shown[0].title, "Linia <HR>");
  EXPECT_FALSE(runner.shown[0].modal);
  // The run was cancelled, so the empty document stays empty.
  EXPECT_EQ(text(0), "");
}

// Each run opens a window of its own; "&Wstaw" writes into the document active at that moment.
TEST_F(ExpertFrameTest, HorizontalLineWindowsStayOpenAndInsertIntoTheActiveDocument) {
  // Each modeless window shown is kept in `runner.modeless` as a guarded pointer, which turns null
  // once the window is deleted.
  open("pierwszy", 1, 9);
  window.commands().trigger("expert.hr");
  window.commands().trigger("expert.hr");
  ASSERT_EQ(runner.modeless.size(), 2);
  auto* first = qobject_cast<HorizontalLineDialog*>(runner.modeless[0].data());
  auto* second = qobject_cast<HorizontalLineDialog*>(runner.modeless[1].data());
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // The window's parent is the main window.
  EXPECT_EQ(first->parentWidget(), &window);

  // (6, 6) puts the caret right after the five letters of "drugi", so the line is inserted at the
  // end.
  open("drugi", 6, 6);  // a second document, now the active one
  HorizontalLineSettings s;
  s.sizeOn = true;
  s.size = 3;
  // With `sizeOn` ticked and `size` 3, the tag comes out as "<HR size=3> ".
  second->setSettings(s);
  second->insertButton()->click();
  EXPECT_EQ(text(0), "pierwszy\r\n");
  EXPECT_EQ(text(1), "drugi<HR size=3> \r\n");
  QTest::qWait(0);  // the closed window is deleted from the event loop
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The window that inserted has closed and been deleted. The other window is still alive.
  EXPECT_TRUE(runner.modeless[1].isNull());
  ASSERT_FALSE(runner.modeless[0].isNull());

  // Cancelling in the first window, with its own document active again, writes nothing.
  ws().setActive(0);
  first->cancelButton()->click();
  EXPECT_EQ(text(0), "pierwszy\r\n");
}

// Alignment ticked as "center" with `shade` off yields align="center" followed by noshade.
TEST_F(ExpertFrameTest, HorizontalLineFollowsTheSelection) {
  open("tekst", 1, 6);
  runner.answer<HorizontalLineDialog>([](HorizontalLineDialog& d) {
    HorizontalLineSettings s;
    s.alignOn = true;
    s.align = "center";
    s.shade = false;
    d.setSettings(s);
    return true;
  });
  window.commands().trigger("expert.hr");
  EXPECT_EQ(text(0), "tekst<HR align=\"center\" noshade> \r\n");
}

// The dialog's controls: settings in and out, boxes that tick, the colour button, Escape.
class HorizontalLineDialogTest : public ::testing::Test {
protected:
  // Looks up a control by object name and records a failure, naming the control, when none is
  // found.
  template <class T>
  T* child(const char* name) {
    T* found = dialog.findChild<T*>(name);
    EXPECT_TRUE(found) << name;
    return found;
  }
  // Of the shipped data only the description file, before the dialog reads it.
  static bool describe(const TempProgramDir& dir) {
    QFile shipped(testpaths::data("/dane/opisy/liniaHR.txt"));
    if (!shipped.open(QIODevice::ReadOnly)) return false;
    dir.writeFile("dane/opisy/liniaHR.txt", shipped.readAll());
    return true;
  }
  TempProgramDir program{TempProgramDir::Empty};
  // This field is declared after `program` and before `dialog`, so the file is already in place
  // when the dialog is constructed.
  bool described = describe(program);
  FakePrompter prompter;
  HorizontalLineDialog dialog{prompter};
};

// A fresh dialog equals the default settings. Its colour list holds 16 entries, running from
// "aqua" to "yellow", with nothing selected.
TEST_F(HorizontalLineDialogTest, StartsAtTheDesignValuesAndMapsSettingsBothWays) {
  EXPECT_EQ(dialog.settings(), HorizontalLineSettings());
  EXPECT_EQ(child<QComboBox>("wyrownanie")->currentText(), "");
  EXPECT_EQ(child<QComboBox>("pole")->count(), 16);
  EXPECT_EQ(child<QComboBox>("pole")->itemText(0), "aqua");
  EXPECT_EQ(child<QComboBox>("pole")->itemText(15), "yellow");
  EXPECT_EQ(child<QComboBox>("pole")->currentText(), "");

  // The cases include free text as a colour, a negative size and a width of 99999. Each one must
  // survive `setSettings` followed by `settings()` unchanged.
  const HorizontalLineSettings cases[] = {
      {true, "right", true, "#00FF00", false, true, 7, true, 50, true},
      {false, "left", false, "teal", true, false, -2, false, 0, true},
      {false, "", true, "coś wpisanego", true, true, 0, true, 99999, false},
  };
  for (const HorizontalLineSettings& s : cases) {
    dialog.setSettings(s);
    EXPECT_EQ(dialog.settings(), s) << s.colour.toStdString();
  }
}

TEST_F(HorizontalLineDialogTest, ChangingAValueTicksItsBoxButNotTheOthers) {
  auto* align = child<QComboBox>("wyrownanie");
  align->setFocus();
  QTest::keyClick(align, Qt::Key_Down);  // picks "center"
  QComboBox* colour = child<QComboBox>("pole");
  QTest::keyClicks(colour->lineEdit(), "olive");
  // The spin box goes up one step, from 0 to 1.
  QTest::keyClick(child<QSpinBox>("grubosc"), Qt::Key_Up);
  HorizontalLineSettings s = dialog.settings();
  EXPECT_TRUE(s.alignOn);
  EXPECT_EQ(s.align, "center");
  EXPECT_TRUE(s.colourOn);
  EXPECT_EQ(s.colour, "olive");
  EXPECT_TRUE(s.sizeOn);
  EXPECT_EQ(s.size, 1);
  // "%" is not the width's value: it leaves "Szerokość" alone, and alone writes nothing.
  child<QCheckBox>("procent")->click();
  EXPECT_FALSE(dialog.settings().widthOn);
  // The alignment is written in quotes, the colour after "color= " with a space, and the size
  // bare.
  EXPECT_EQ(buildHorizontalLine(dialog.settings()), "<HR align=\"center\" color= olive size=1> ");
  // Unticking keeps the value for later.
  child<QCheckBox>("chKolor")->click();
  EXPECT_FALSE(dialog.settings().colourOn);
  EXPECT_EQ(dialog.settings().colour, "olive");
}

// The first answer is a cancel: it still ticks the colour box but leaves the colour empty. After
// unticking, the second answer, (10, 171, 205), is written as upper-case hex, giving 0A, AB and
// CD.
TEST_F(HorizontalLineDialogTest, ColourButtonWritesTheNumberAndTicksEvenWhenCancelled) {
  auto* button = child<QToolButton>("przycisk");
  prompter.colorAnswers << std::nullopt << QColor(10, 171, 205);
  button->click();
  EXPECT_TRUE(dialog.settings().colourOn);
  EXPECT_EQ(dialog.settings().colour, "");
  child<QCheckBox>("chKolor")->click();
  button->click();
  EXPECT_TRUE(dialog.settings().colourOn);
  EXPECT_EQ(dialog.settings().colour, "#0AABCD");
}

// The "Opis" tab shows the shipped description read-only, with every CR removed.
TEST_F(HorizontalLineDialogTest, DescriptionTabShowsTheShippedFileUnchanged) {
  ASSERT_TRUE(described);
  auto* tabs = child<QTabWidget>("strony");
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "Linia <HR>");
  EXPECT_EQ(tabs->tabText(1), "Opis");
  auto* opis = child<QPlainTextEdit>("opis");
  EXPECT_TRUE(opis->isReadOnly());
  const QStringList lines = opis->toPlainText().split('\n');
  EXPECT_EQ(lines.first(), "Linia pozioma <HR>");
  EXPECT_TRUE(opis->toPlainText().contains("Cień - linia wypukła"));
  EXPECT_FALSE(opis->toPlainText().contains('\r'));
}

// With no file, the description is empty. The file is found despite its differently cased name,
// and its CR LF, lone CR and LF breaks all become LF, with the final break dropped.
TEST(ExpertControls, MissingDescriptionLeavesThePageEmpty) {
  TempProgramDir program(TempProgramDir::Empty);
  EXPECT_EQ(experts::descriptionText("liniaHR.txt"), "");
  program.writeFile("dane/opisy/LINIAhr.TXT", "Jeden\r\nDwa \xb9\rTrzy\n");
  EXPECT_EQ(experts::descriptionText("liniaHR.txt"), QString::fromUtf8("Jeden\nDwa ą\nTrzy"));
}

// Escape cancels wherever the focus stands, before the control sees the key.
TEST_F(HorizontalLineDialogTest, EscapeCancelsFromAnyControl) {
  // A fresh dialog is shown for each control. An editable combo hands focus to its line edit,
  // because that is where the keys land. "opis" lives on the second tab, so that tab is made
  // current first.
  for (const char* name : {"pole", "grubosc", "wyrownanie", "opis"}) {
    SCOPED_TRACE(name);
    HorizontalLineDialog d(prompter);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QWidget* control = d.findChild<QWidget*>(name);
    ASSERT_TRUE(control);
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
      control = combo->lineEdit();
    d.findChild<QTabWidget*>("strony")->setCurrentIndex(QString(name) == "opis" ? 1 : 0);
    d.activateWindow();
    control->setFocus();
    // Focus arrives only once the window has been activated, so the test waits for it before
    // pressing Escape.
    ASSERT_TRUE(QTest::qWaitFor([&] { return control->hasFocus(); }));
    QTest::keyClick(control, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
  }
}

// A control that keeps Escape to itself (as a code editor does) does not stop the window.
TEST(ExpertControls, EscapeReachesTheWindowBeforeAControlThatKeepsIt) {
  // KeepsEscape accepts every key and counts each Escape. A count of 0 after the key press shows
  // the window closed before the control ever saw it.
  struct KeepsEscape : QLineEdit {
    int escapes = 0;
    void keyPressEvent(QKeyEvent* event) override {
      if (event->key() == Qt::Key_Escape) ++escapes;
      event->accept();
    }
  };
  experts::ExpertWindow window("TFormTest", "Próba");
  auto* keeper = new KeepsEscape;
  window.addPage("Strona", "strona")->addWidget(keeper);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  keeper->setFocus();
  QTest::keyClick(keeper, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Rejected);
  EXPECT_EQ(keeper->escapes, 0);
}

// After `ignoreEscape`, Escape pressed in a child line edit leaves the dialog open.
TEST(ExpertControls, IgnoredEscapeLeavesTheDialogOpen) {
  QDialog dialog;
  auto* line = new QLineEdit(&dialog);
  experts::ignoreEscape(&dialog);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTest::keyClick(line, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
}

// `tickOnChange` links each box to its control. A cancelled colour choice does not tick the box,
// unlike the horizontal-line dialog's colour button. A chosen colour and a plain button click do
// tick theirs.
TEST(ExpertControls, SwatchAndButtonControlsTickTheirBoxes) {
  FakePrompter prompter;
  QCheckBox box, other;
  ColourSwatchButton swatch(&prompter);
  QPushButton radio;
  experts::tickOnChange(&box, &swatch);
  experts::tickOnChange(&other, &radio);
  prompter.colorAnswers << std::nullopt << QColor(Qt::red);
  swatch.click();
  EXPECT_FALSE(box.isChecked());  // cancelled: nothing chosen, nothing ticked
  swatch.click();
  EXPECT_TRUE(box.isChecked());
  radio.click();
  EXPECT_TRUE(other.isChecked());
}

}  // namespace

#include "expert_frame_test.moc"
