// The frames expert in a real main window: the command, the three tabs and what "&Wstaw"
// inserts, the frame list and how its controls write into the records.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "app/command_registry.h"
#include "app/main_window.h"
#include "app/markup_module.h"
#include "app/services.h"
#include "app/workspace.h"
#include "common/colour_swatch_button.h"
#include "experts/experts_module.h"
#include "experts/frame_dialog.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"

namespace {

// The line that follows the frameset's closing tag in the inserted text, ending in CR LF like the
// document.
const QString kNoFramesLine =
    QStringLiteral("<NOFRAMES>Twoja przeglądarka nie obsługuje ramek</NOFRAMES>\r\n");

// Runs a full main window with the experts module. Members are built in declaration order, so the
// prompter and desktop exist before services, and services before the window.
class FramesExpertTest : public ::testing::Test {
protected:
  FramesExpertTest() : services(&prompter, &desktop), window(services) {
    installMarkupModule(services);
    module = installExpertsModule(services);
    // Points the experts host at the fake runner, so dialogs are handed to the test's steps
    // instead of being shown.
    static_cast<WorkspaceExpertHost*>(&module->host())->setDialogRunner(&runner);
  }
  // Opens a new unsaved document with the text and selects from..to.
  void open(const QString& text, int from, int to) {
    window.workspace().newDocumentTab(Workspace::kNewDocument);
    EditorOperations ops = window.workspace().active();
    ops.setText(text);
    ops.select(from, to);
  }
  QString text() { return window.workspace().active().text(); }
  // Runs the command with a step over the dialog.
  void run(std::function<bool(FramesDialog&)> step) {
    // The step's result decides whether the runner confirms a dialog still open afterwards. The
    // last run of the unreadable-template test returns true without pressing "&Wstaw".
    runner.answer<FramesDialog>(std::move(step));
    window.commands().trigger("expert.frames");
  }
  template <class T>
  static T* child(FramesDialog& d, const char* name) {
    // A missing child records a failure without stopping the test, and nullptr is returned.
    T* found = d.findChild<T*>(name);
    EXPECT_TRUE(found) << name;
    return found;
  }

  TempProgramDir program;
  FakePrompter prompter;
  FakeDesktopServices desktop;
  FakeDialogRunner runner;
  Services services;
  MainWindow window;
  ExpertsModule* module = nullptr;
};

// The dialog alone, for what happens inside it.
class FramesDialogTest : public ::testing::Test {
protected:
  // Starts the program folder without shipped data; the dialog is built directly on the fake
  // prompter, with no window.
  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
};

TEST_F(FramesExpertTest, TheCommandOpensTheModalExpertWithItsTabs) {
  open("", 1, 1);
  run([&](FramesDialog& d) {
    EXPECT_EQ(d.tabs()->count(), 4);
    const QStringList captions{"Szablony", "FRAMESET", "IFRAME", "Opis"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.tabs()->tabText(i), captions[i]);
    EXPECT_EQ(d.cancelButton()->text(), "&Cofnij  [Esc]");
    EXPECT_EQ(d.insertButton()->text(), "&Wstaw");
    // The template list holds as many names as the program folder has .sbl files.
    EXPECT_EQ(d.templateNames().size(), QDir(program.file("szablony/ramki")).entryList({"*.sbl"}).size());
    EXPECT_FALSE(child<QPlainTextEdit>(d, "opis")->toPlainText().isEmpty());
    EXPECT_EQ(child<QLineEdit>(d, "liczba")->text(), "2");
    // Returning false leaves the dialog unconfirmed, so the document stays empty.
    return false;
  });
  ASSERT_EQ(runner.shown.size(), 1);
  EXPECT_EQ(runner.shown[0].objectName, "TForm12");
  EXPECT_EQ(runner.shown[0].title, "Ekspert ramek");
  EXPECT_TRUE(runner.shown[0].modal);
  EXPECT_EQ(text(), "");
}

TEST_F(FramesExpertTest, TheDefaultFramesetFollowsTheSelection) {
  open("ab cd", 1, 3);
  run([](FramesDialog& d) {
    // On the FRAMESET tab the defaults are two frames with empty sizes, hence cols=",".
    d.setCurrentTab(FramesDialog::Frameset);
    d.insertButton()->click();
    return true;
  });
  // The editor keeps CR LF: the two CRs after </FRAMESET> become two line ends.
  EXPECT_EQ(text(), "ab<FRAMESET cols=\",\">\r\n<FRAME src=\"\">\r\n<FRAME src=\"\">\r\n"
                    "</FRAMESET>\r\n\r\n" + kNoFramesLine + " cd\r\n");
}

TEST_F(FramesExpertTest, ATemplateIsInsertedWhole) {
  program.writeFile("szablony/ramki/moj.sbl", "<FRAMESET rows=\"*,*\">\r\n\xb3\xb9ka\r\n</FRAMESET>\r\n");
  // The caret sits after "x", at 2..2, and the template is inserted there.
  open("x", 2, 2);
  run([](FramesDialog& d) {
    EXPECT_TRUE(d.templateNames().contains("moj.sbl"));
    EXPECT_TRUE(d.selectTemplate("moj.sbl"));
    d.insertButton()->click();
    return true;
  });
  EXPECT_EQ(text(), QString::fromUtf8("x<FRAMESET rows=\"*,*\">\r\nłąka\r\n</FRAMESET>\r\n"));
  EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(FramesExpertTest, DoubleClickOnATemplateInserts) {
  open("", 1, 1);
  run([](FramesDialog& d) {
    auto* list = d.findChild<QListWidget*>("szablony");
    // The shipped template must appear exactly once in the list.
    const QList<QListWidgetItem*> found = list->findItems("trzy_kolumny.sbl", Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1);
    list->setCurrentItem(found.first());
    // The double-click signal is emitted directly. It alone must accept the dialog and insert the
    // selected template.
    emit list->itemDoubleClicked(found.first());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    return true;
  });
  EXPECT_TRUE(text().startsWith("<!-- Trzy kolumny")) << text().toStdString();
  EXPECT_TRUE(text().contains("<FRAMESET cols=\"20%,60%,20%\">\r\n"));
}

TEST_F(FramesExpertTest, NoTemplateSelectedInsertsNothing) {
  // The templates tab is current and nothing in it is selected, so "&Wstaw" inserts nothing and
  // reports nothing.
  open("ab", 1, 3);
  run([](FramesDialog& d) {
    d.insertButton()->click();
    return true;
  });
  EXPECT_EQ(text(), "ab\r\n");
  EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(FramesExpertTest, AnUnreadableTemplateIsReportedAndTheExpertStaysOpen) {
  // A folder with a template's name is made, to check that listing skips it.
  ASSERT_TRUE(QDir(program.file("szablony/ramki")).mkdir("zepsuty.sbl"));
  open("ab", 1, 3);
  run([&](FramesDialog& d) {
    // A folder named like a template is listed as a file would not be: make one that is.
    EXPECT_FALSE(d.templateNames().contains("zepsuty.sbl"));
    return false;
  });
  program.writeFile("szablony/ramki/znika.sbl", "<FRAMESET>");
  run([&](FramesDialog& d) {
    EXPECT_TRUE(d.selectTemplate("znika.sbl"));
    // The file goes away between listing and inserting.
    EXPECT_TRUE(QFile::remove(program.file("szablony/ramki/znika.sbl")));
    // finished fires only when the dialog closes, which tells refusal from acceptance.
    bool closed = false;
    QObject::connect(&d, &QDialog::finished, [&closed] { closed = true; });
    d.insertButton()->click();
    EXPECT_FALSE(closed);
    // The failed read is reported once, with the file name in the message.
    EXPECT_EQ(prompter.messages.size(), 1);
    if (!prompter.messages.isEmpty())
      EXPECT_TRUE(prompter.messages[0].contains("znika.sbl")) << prompter.messages[0].toStdString();
    // Nothing of the other tabs was lost: the expert is still there to switch tabs.
    d.setCurrentTab(FramesDialog::InlineFrame);
    d.insertButton()->click();
    EXPECT_TRUE(closed);
    return true;
  });
  // Only the inline frame from the second attempt reached the document, after "ab".
  EXPECT_EQ(text(), "ab<IFRAME></IFRAME>\r\n");
  // A runner that confirms without "&Wstaw" meets the same check: a message, nothing inserted.
  program.writeFile("szablony/ramki/znika.sbl", "<FRAMESET>");
  run([&](FramesDialog& d) {
    d.selectTemplate("znika.sbl");
    QFile::remove(program.file("szablony/ramki/znika.sbl"));
    return true;
  });
  EXPECT_EQ(prompter.messages.size(), 2);
  EXPECT_EQ(text(), "ab<IFRAME></IFRAME>\r\n");
}

// The sources chosen with the "..." buttons are written relative to the folder of the
// document the frames go into; a document never saved gets the full paths.
TEST_F(FramesExpertTest, ChosenSourcesAreRelativeToTheDocumentsFolder) {
  // A site folder inside the program folder. Its sibling "ramki" is reached from it as "../ramki".
  const QString site = program.file("witryna/");
  struct Case {
    QString document;
    QString frame;    // the frameset's second frame
    QString inline_;  // the inline frame
  };
  // A saved index.html in the site folder gets relative sources. An unsaved document gets the full
  // paths as chosen.
  const Case cases[] = {
      {site + "index.html", "strony/menu.htm", "../ramki/okno.htm"},
      {Workspace::kNewDocument, site + "strony/menu.htm", program.file("ramki/okno.htm")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document.toStdString());
    window.workspace().newDocumentTab(c.document);
    // Queues the file the "..." button's open dialog will answer with.
    prompter.openAnswers << site + "strony/menu.htm";
    run([](FramesDialog& d) {
      d.setCurrentTab(FramesDialog::Frameset);
      // The second frame is selected so the button has a record to write into.
      d.selectFrame(1);
      d.findChild<QToolButton*>("wybierzZrodlo")->click();
      return true;
    });
    EXPECT_TRUE(text().contains("<FRAME src=\"" + c.frame + "\">")) << text().toStdString();
    // Clears the text so the inline frame's check can test the start of the document.
    window.workspace().active().setText(QString());
    prompter.openAnswers << program.file("ramki/okno.htm");
    run([](FramesDialog& d) {
      d.setCurrentTab(FramesDialog::InlineFrame);
      d.findChild<QToolButton*>("ifWybierzZrodlo")->click();
      return true;
    });
    EXPECT_TRUE(text().startsWith("<IFRAME src=\"" + c.inline_ + "\"")) << text().toStdString();
  }
}

TEST_F(FramesExpertTest, EscapeInsertsNothing) {
  open("ab", 1, 3);
  run([](FramesDialog& d) {
    d.setCurrentTab(FramesDialog::Frameset);
    // Escape in a field rejects the dialog. Returning true afterwards inserts nothing.
    QTest::keyClick(d.findChild<QLineEdit*>("zrodlo"), Qt::Key_Escape);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    return true;
  });
  EXPECT_EQ(text(), "ab\r\n");
}

TEST_F(FramesDialogTest, FrameListCommandsAndTheShownRecord) {
  FramesDialog d(prompter);
  auto* tree = d.findChild<QTreeWidget*>("Ramki");
  auto* caption = d.findChild<QLabel*>("ramka");
  auto* count = d.findChild<QLineEdit*>("liczba");
  // Two frames by default, named Ramka1 and Ramka2, with none selected. The caption then reads
  // "Ramki".
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "Ramka1");
  EXPECT_EQ(caption->text(), "Ramki");
  EXPECT_EQ(d.selectedFrame(), -1);
  // Adding names the entry after the new count, selects it, and updates the count field to "3".
  d.findChild<QPushButton*>("dodaj")->click();
  ASSERT_EQ(tree->topLevelItemCount(), 3);
  EXPECT_EQ(tree->topLevelItem(2)->text(0), "Ramka3");
  EXPECT_EQ(d.selectedFrame(), 2);
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(2));
  EXPECT_EQ(caption->text(), "Ramka3");
  EXPECT_EQ(count->text(), "3");
  // Removing selects the first entry.
  d.selectFrame(1);
  // Removing the second entry does not rename the others: Ramka3 keeps its name.
  d.findChild<QPushButton*>("usun")->click();
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(1)->text(0), "Ramka3");
  EXPECT_EQ(d.selectedFrame(), 0);
  EXPECT_EQ(caption->text(), "Ramka1");
  EXPECT_EQ(d.framesetSettings().frames.size(), 2);
  d.findChild<QPushButton*>("usun")->click();
  // Each removal selects the first entry. Once the last is gone nothing is selected and the count
  // is "0".
  d.findChild<QPushButton*>("usun")->click();
  EXPECT_EQ(d.selectedFrame(), -1);
  EXPECT_EQ(count->text(), "0");
  d.findChild<QPushButton*>("usun")->click();  // nothing selected: nothing happens
  // An empty frameset is refused with a message, the expert staying open.
  d.setCurrentTab(FramesDialog::Frameset);
  bool closed = false;
  QObject::connect(&d, &QDialog::finished, [&closed] { closed = true; });
  // The frameset tab with no frames refuses to insert and keeps the dialog open.
  d.insertButton()->click();
  EXPECT_FALSE(closed);
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_TRUE(prompter.messages[0].contains("co najmniej jedną ramkę"));
}

TEST_F(FramesDialogTest, ControlsWriteIntoTheSelectedRecord) {
  FramesDialog d(prompter);
  auto* source = d.findChild<QLineEdit*>("zrodlo");
  auto* name = d.findChild<QLineEdit*>("nazwa");
  auto* size = d.findChild<QLineEdit*>("rozmiar");
  auto* spacing = d.findChild<QSpinBox*>("odstep");
  auto* hMargin = d.findChild<QSpinBox*>("poziome");
  auto* vMargin = d.findChild<QSpinBox*>("pionowe");
  auto* scrolling = d.findChild<QComboBox*>("przewijanie");
  // With no entry selected nothing is stored.
  QTest::keyClicks(name, "x");
  vMargin->setValue(4);
  EXPECT_EQ(d.framesetSettings().frames[0].record, FrameRecord{});
  EXPECT_EQ(d.framesetSettings().frames[1].record, FrameRecord{});

  d.selectFrame(0);
  // Typing or setting a value ticks that attribute's box. The horizontal margin is the exception:
  // it stores its value but stays unticked.
  QTest::keyClicks(source, "a.htm");
  QTest::keyClicks(name, "lewa");
  QTest::keyClicks(size, "30%");
  spacing->setValue(2);
  hMargin->setValue(5);
  vMargin->setValue(6);
  scrolling->setCurrentIndex(1);
  // setCurrentIndex alone does not emit activated, so the signal is emitted to stand in for the
  // user's choice.
  emit scrolling->activated(1);
  FrameRecord expected;
  expected.source = "a.htm";
  expected.nameOn = true;
  expected.name = "lewa";
  expected.size = "30%";
  expected.spacingOn = true;
  expected.spacing = 2;
  expected.horizontalMargin = 5;  // its value only
  expected.verticalMarginOn = true;
  expected.verticalMargin = 6;
  expected.scrollingOn = true;
  expected.scrolling = "no";
  EXPECT_EQ(d.framesetSettings().frames[0].record, expected);
  EXPECT_TRUE(d.findChild<QCheckBox*>("chNazwa")->isChecked());
  EXPECT_FALSE(d.findChild<QCheckBox*>("chPoziome")->isChecked());

  // A click on a box stores its state.
  d.findChild<QCheckBox*>("chZrodlo")->click();
  d.findChild<QCheckBox*>("chPoziome")->click();
  d.findChild<QCheckBox*>("chStalaWielkosc")->click();
  d.findChild<QCheckBox*>("chBrakObramowania")->click();
  expected.sourceOn = false;
  expected.horizontalMarginOn = true;
  expected.fixedSize = true;
  expected.noBorder = true;
  EXPECT_EQ(d.framesetSettings().frames[0].record, expected);
  // Typing the source switches it on again.
  QTest::keyClicks(source, "x");
  expected.sourceOn = true;
  expected.source = "a.htmx";
  EXPECT_EQ(d.framesetSettings().frames[0].record, expected);
  // The size does not appear in the FRAME line. noBorder writes frameborder=0 and fixedSize writes
  // noresize.
  EXPECT_EQ(buildFrameLine(expected),
            "<FRAME src=\"a.htmx\" name=\"lewa\" marginheight=6 marginwidth=5 scrolling=\"no\" "
            "frameborder=0 noresize framespacing=2>");

  // Clicking frames one after another shows each record and switches nothing on.
  const FramesetSettings before = d.framesetSettings();
  for (int i : {1, 0, 1, 0, 1}) {
    d.selectFrame(i);
    EXPECT_EQ(d.findChild<QLabel*>("ramka")->text(), QString("Ramka%1").arg(i + 1));
  }
  EXPECT_EQ(d.framesetSettings(), before);
  // The untouched second record shows an empty source with its source box ticked.
  EXPECT_EQ(source->text(), "");
  EXPECT_TRUE(d.findChild<QCheckBox*>("chZrodlo")->isChecked());
  EXPECT_FALSE(d.findChild<QCheckBox*>("chNazwa")->isChecked());
  EXPECT_EQ(vMargin->value(), 0);
  d.selectFrame(0);
  EXPECT_EQ(source->text(), "a.htmx");
  EXPECT_EQ(vMargin->value(), 6);
  EXPECT_EQ(scrolling->currentText(), "no");
  EXPECT_EQ(d.framesetSettings(), before);
}

TEST_F(FramesDialogTest, SourceButtonAndFrameColourNeedASelectedEntry) {
  FramesDialog d(prompter);
  // The document path makes a chosen "/strony/menu.htm" become "menu.htm".
  d.setDocumentPath("/strony/index.html");
  auto* dots = d.findChild<QToolButton*>("wybierzZrodlo");
  auto* colour = d.findChild<ColourSwatchButton*>("kolorRamki");
  prompter.openAnswers.enqueue("/strony/menu.htm");
  prompter.colorAnswers.enqueue(QColor(0, 128, 0));
  dots->click();
  colour->click();
  // With no frame selected, neither the open dialog nor the colour dialog is opened; the queued
  // answers stay for later.
  EXPECT_TRUE(prompter.openRequests.isEmpty());
  EXPECT_EQ(prompter.colorDialogs, 0);

  d.selectFrame(1);
  dots->click();
  colour->click();
  EXPECT_EQ(d.findChild<QLineEdit*>("zrodlo")->text(), "menu.htm");
  const FrameRecord r = d.framesetSettings().frames[1].record;
  EXPECT_EQ(r.source, "menu.htm");
  EXPECT_EQ(r.borderColour, QColor(0, 128, 0));
  EXPECT_TRUE(r.borderColourOn);
  EXPECT_TRUE(d.findChild<QCheckBox*>("chKolorRamki")->isChecked());
  // QColor(0, 128, 0) is written as the hex #008000.
  EXPECT_EQ(buildFrameLine(r), "<FRAME src=\"menu.htm\" bordercolor=#008000>");
  // A cancelled colour dialog changes nothing.
  d.findChild<QCheckBox*>("chKolorRamki")->click();
  // The colour queue is now empty, so this dialog is cancelled. The box stays off and the old
  // colour is kept.
  colour->click();
  EXPECT_FALSE(d.framesetSettings().frames[1].record.borderColourOn);
  EXPECT_EQ(d.framesetSettings().frames[1].record.borderColour, QColor(0, 128, 0));
}

TEST_F(FramesDialogTest, FramesetSettingsTickTheirBoxesAndDivisionSwapsTheLabels) {
  FramesDialog d(prompter);
  prompter.colorAnswers.enqueue(QColor(255, 255, 0));
  d.findChild<ColourSwatchButton*>("kolorObramowania")->click();
  EXPECT_TRUE(d.findChild<QCheckBox*>("chKolorObramowania")->isChecked());
  d.findChild<QSpinBox*>("grubosc")->setValue(3);
  EXPECT_TRUE(d.findChild<QCheckBox*>("chGrubosc")->isChecked());
  auto* frameBorder = d.findChild<QComboBox*>("obramowanie");
  EXPECT_EQ(frameBorder->currentText(), "yes");
  // Index 2 of the border list is written as frameborder="0" in the expected line below.
  frameBorder->setCurrentIndex(2);
  emit frameBorder->activated(2);
  EXPECT_TRUE(d.findChild<QCheckBox*>("chObramowanie")->isChecked());
  FramesetSettings s = d.framesetSettings();
  // Only the first line, the FRAMESET tag, is compared.
  EXPECT_EQ(buildFrameset(s).section("\r\n", 0, 0),
            "<FRAMESET cols=\",\" bordercolor=#FFFF00 border=3 frameborder=\"0\">");
  // The colour is written only while its box is ticked.
  d.findChild<QCheckBox*>("chKolorObramowania")->click();
  EXPECT_EQ(buildFrameset(d.framesetSettings()).section("\r\n", 0, 0),
            "<FRAMESET cols=\",\" border=3 frameborder=\"0\">");

  auto* countLabel = d.findChild<QLabel*>("etykietaLiczby");
  auto* sizeLabel = d.findChild<QLabel*>("etykietaRozmiaru");
  EXPECT_EQ(countLabel->text(), "Liczba kolumn:");
  EXPECT_EQ(sizeLabel->text(), "Szerokość:");
  // Choosing rows swaps both labels and sets rows in the settings. Choosing columns swaps them
  // back.
  d.findChild<QRadioButton*>("wiersze")->click();
  EXPECT_EQ(countLabel->text(), "Liczba wierszy:");
  EXPECT_EQ(sizeLabel->text(), "Wysokość");
  EXPECT_TRUE(d.framesetSettings().rows);
  d.findChild<QRadioButton*>("kolumny")->click();
  EXPECT_EQ(countLabel->text(), "Liczba kolumn:");
  EXPECT_EQ(sizeLabel->text(), "Szerokość:");
}

TEST_F(FramesDialogTest, InlineFrameControlsTickTheirBoxes) {
  FramesDialog d(prompter);
  // Neither scrolling radio is checked at first, so no scrolling attribute is chosen.
  EXPECT_FALSE(d.findChild<QRadioButton*>("ifTak")->isChecked());
  EXPECT_FALSE(d.findChild<QRadioButton*>("ifNie")->isChecked());
  prompter.openAnswers.enqueue("/strony/okno.htm");
  // No document path is set, so the chosen source stays absolute.
  d.findChild<QToolButton*>("ifWybierzZrodlo")->click();
  QTest::keyClicks(d.findChild<QLineEdit*>("ifNazwa"), "okno");
  d.findChild<QSpinBox*>("ifMarginesPionowy")->setValue(1);
  d.findChild<QSpinBox*>("ifMarginesPoziomy")->setValue(2);
  d.findChild<QRadioButton*>("ifNie")->click();
  d.findChild<QSpinBox*>("ifWysokosc")->setValue(100);
  auto* align = d.findChild<QComboBox*>("ifWyrownanie");
  align->setCurrentIndex(1);
  emit align->activated(1);
  EXPECT_EQ(buildInlineFrame(d.inlineFrameSettings()),
            "<IFRAME src=\"/strony/okno.htm\" name=\"okno\" marginheight=1  marginwidth=2  "
            "scrolling=\"no\" height=100 align=\"center\"></IFRAME>");
  // "ifTak" switches scrolling to "yes". The typed text goes between the IFRAME tags.
  d.findChild<QRadioButton*>("ifTak")->click();
  QTest::keyClicks(d.findChild<QLineEdit*>("ifTekst"), "Brak ramek");
  EXPECT_EQ(buildInlineFrame(d.inlineFrameSettings()),
            "<IFRAME src=\"/strony/okno.htm\" name=\"okno\" marginheight=1  marginwidth=2  "
            "scrolling=\"yes\" height=100 align=\"center\">Brak ramek</IFRAME>");
  // setSettings() leaves the boxes as the settings say.
  InlineFrameSettings s;
  s.width = 40;
  s.scrollingOn = true;
  // The settings carry scrollingOn with the default scrolling value, and after loading them
  // "ifNie" is the radio that is checked.
  d.setInlineFrameSettings(s);
  EXPECT_EQ(d.inlineFrameSettings(), s);
  EXPECT_TRUE(d.findChild<QRadioButton*>("ifNie")->isChecked());
}

}  // namespace
