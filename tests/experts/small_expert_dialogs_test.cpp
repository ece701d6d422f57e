// The small experts in a real main window, driven through the scripted dialog runner: each
// command opens its dialog, the dialogs start at their design values, their controls tick their
// boxes, and what they insert reaches the active document.
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "app/command_registry.h"
#include "app/main_window.h"
#include "app/markup_module.h"
#include "app/services.h"
#include "app/workspace.h"
#include "experts/calendar_dialog.h"
#include "experts/code_panel.h"
#include "experts/experts_module.h"
#include "experts/marquee_dialog.h"
#include "experts/new_window_dialog.h"
#include "experts/special_chars.h"
#include "experts/special_chars_dialog.h"
#include "experts/text_dialog.h"
#include "tests/experts/experts_window_test.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/widget_lookup.h"

namespace {

class SmallExpertsTest : public ExpertsWindowTest {
protected:
  // Every test sees the same fixed today, so the calendar dialog opens on a known date and the six
  // date forms compared below stay constant.
  SmallExpertsTest() { module->setToday([] { return QDate(2001, 3, 5); }); }
  // Reads the whole active document; the editor keeps a CRLF line ending, so every expected text
  // below ends in "\r\n".
  QString text() { return ws().active().text(); }
  // Dispatches by id through the window's command registry, so no menu or toolbar action has to be
  // found and clicked.
  void trigger(const char* id) { window.commands().trigger(QString::fromLatin1(id)); }
};

TEST_F(SmallExpertsTest, EveryCommandOpensItsDialogAndCancellingChangesNothing) {
  // Each row pairs a command id with the object name and UTF-8 title of the dialog it must open;
  // text and font share one dialog, and calendar and date insert share another.
  const struct {
    const char* id;
    const char* objectName;
    const char* title;
  } cases[] = {
      {"expert.marquee", "TForm4", "Marquee"},
      {"expert.text", "TForm16_text", "Tekst"},
      {"expert.font", "TForm16_text", "Tekst"},
      {"expert.newWindow", "TForm16win", "Nowe okno"},
      {"expert.specialChars", "Tznaki_sp", "Znaki specjalne"},
      {"expert.calendar", "Tkalendarz", "kalendarz"},
      {"edit.insertDate", "Tkalendarz", "kalendarz"},
  };
  // With no document open, each command must still have at least one placement (a QAction), and
  // every placement must be disabled.
  for (const auto& c : cases) {
    const QList<QAction*> placements = window.commands().placements(c.id);
    EXPECT_FALSE(placements.isEmpty()) << c.id;
    for (QAction* a : placements) EXPECT_FALSE(a->isEnabled()) << c.id << " without a document";
  }
  open("ab", 1, 3);
  // Once a document is open every placement is enabled, and each command opens exactly one modal
  // dialog.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    for (QAction* a : window.commands().placements(c.id)) EXPECT_TRUE(a->isEnabled());
    // Clearing the record keeps each iteration to its own dialog; cancel() makes the next shown
    // dialog come back rejected.
    runner.shown.clear();
    runner.cancel();
    trigger(c.id);
    // ASSERT rather than EXPECT, so shown[0] below is never read from an empty list.
    ASSERT_EQ(runner.shown.size(), 1);
    EXPECT_EQ(runner.shown[0].objectName, c.objectName);
    EXPECT_EQ(runner.shown[0].title, QString::fromUtf8(c.title));
    EXPECT_TRUE(runner.shown[0].modal);
    // A cancelled dialog must leave the document as it was opened.
    EXPECT_EQ(text(), "ab\r\n");
  }
}

TEST_F(SmallExpertsTest, MarqueeWrapsTheSelection) {
  open("Witaj!", 1, 7);
  // The callback gets the live dialog before it would run; it first checks the design values, then
  // hands over new settings, and returning true accepts.
  runner.answer<MarqueeDialog>([](MarqueeDialog& d) {
    EXPECT_EQ(d.settings(), MarqueeSettings());
    MarqueeSettings s;
    s.loopOn = false;
    s.colourOn = true;
    s.colour = "red";
    d.setSettings(s);
    return true;
  });
  trigger("expert.marquee");
  // With loop unticked no loop attribute is written, and the colour name goes in as typed, with a
  // blank on each side.
  EXPECT_EQ(text(), "<Marquee BGcolor= red >Witaj!</MARQUEE>\r\n");
  // Nothing selected: the empty element at the caret, with the design values.
  open("", 1, 1);
  // Accepting untouched design values.
  runner.confirm();
  trigger("expert.marquee");
  // With an empty selection, only the empty element with the design loop of -1 is inserted.
  EXPECT_EQ(text(), "<Marquee  loop=-1  ></MARQUEE>\r\n");
}

TEST_F(SmallExpertsTest, TextAndFontCommandsStartOnTheirModes) {
  open("tytuł", 1, 6);
  runner.answer<TextDialog>([](TextDialog& d) {
    EXPECT_EQ(d.settings(), TextSettings());
    // The text command opens in Paragraph mode, so the stacked widget shows the paragraph page.
    EXPECT_EQ(d.mode(), TextMode::Paragraph);
    EXPECT_EQ(d.pages()->currentWidget()->objectName(), "stronaAkapit");
    EXPECT_EQ(d.insertButton()->text(), "Wstaw");
    EXPECT_EQ(d.cancelButton()->text(), "Cofnij  [Esc]");
    TextSettings s;
    // Switching to Heading level 1 in the settings is enough to produce H1 tags around the
    // selection.
    s.mode = TextMode::Heading;
    s.headingLevel = 1;
    d.setSettings(s);
    return true;
  });
  trigger("expert.text");
  EXPECT_EQ(text(), "<H1>tytuł</H1>\r\n");

  open("mały", 1, 5);
  runner.answer<TextDialog>([](TextDialog& d) {
    // The font command opens the same dialog in Font mode with the "font" radio button already
    // checked.
    EXPECT_EQ(d.mode(), TextMode::Font);
    EXPECT_EQ(d.pages()->currentWidget()->objectName(), "stronaFont");
    EXPECT_TRUE(child<QRadioButton>(d, "font")->isChecked());
    // Ticking the size box alone writes the design size of 4.
    child<QCheckBox>(d, "chWielkosc")->click();
    return true;
  });
  trigger("expert.font");
  EXPECT_EQ(text(), "<FONT size=4>mały</FONT>\r\n");
}

TEST_F(SmallExpertsTest, NewWindowWithNothingTickedFollowsTheSelection) {
  open("x;", 1, 2);
  runner.answer<NewWindowDialog>([](NewWindowDialog& d) {
    EXPECT_EQ(d.settings(), NewWindowSettings());
    // The name box is ticked by design; this click unticks it, so the call has three empty
    // arguments.
    child<QCheckBox>(d, "chTytul")->click();
    return true;
  });
  trigger("expert.newWindow");
  // The call goes in at the caret, between the x and the semicolon, and the selection is not
  // wrapped.
  EXPECT_EQ(text(), "xwindow.open('','','');\r\n");
}

TEST_F(SmallExpertsTest, SpecialCharacterInsertsTheReferenceOfItsCodePoint) {
  open("a", 2, 2);
  // The position in the entry list of byte 185, which is what choose() takes; the expected
  // reference below is code point 261, not 185.
  const int aOgonek = int(specialchars::entries().indexOf(185));
  runner.answer<SpecialCharsDialog>([aOgonek](SpecialCharsDialog& d) {
    // The dialog has no visible insert button: a choice is made by choosing a cell.
    EXPECT_FALSE(d.insertButton()->isVisible());
    d.choose(aOgonek);  // a click closes the window
    return true;
  });
  trigger("expert.specialChars");
  EXPECT_EQ(text(), "a&#261;\r\n");
  // An apostrophe and a double quote of the list.
  for (const auto& [index, reference] : {std::pair{43, "&#39;"}, std::pair{46, "&#34;"}}) {
    open("", 1, 1);
    runner.answer<SpecialCharsDialog>([index](SpecialCharsDialog& d) {
      d.choose(index);
      return true;
    });
    trigger("expert.specialChars");
    EXPECT_EQ(text(), QString::fromLatin1(reference) + "\r\n");
  }
}

TEST_F(SmallExpertsTest, CalendarInsertsTheChosenFormOfTheDate) {
  const QStringList forms = {"5.3.2001",
                             "2001.3.5",
                             "5 Marzec 2001",
                             "Poniedziałek, 5.3.2001",
                             "5 Marzec 2001, Poniedziałek",
                             "Poniedziałek, 5 Marzec 2001"};
  // Each of the six format indices is run once, each time on a fresh document with the caret after
  // "Dziś: " (six characters, so column 7).
  for (int format = 0; format < 6; ++format) {
    open("Dziś: ", 7, 7);
    runner.answer<CalendarDialog>([&forms, format](CalendarDialog& d) {
      // Whichever command opened it, the dialog starts on the fixed today, format 0, and a year
      // label matching it.
      EXPECT_EQ(d.date(), QDate(2001, 3, 5));
      EXPECT_EQ(d.format(), 0);
      EXPECT_EQ(d.yearLabel()->text(), "2001");
      for (int i = 0; i < 6; ++i) EXPECT_EQ(d.formatButton(i)->text(), forms[i]);
      d.formatButton(format)->click();
      return true;
    });
    // Odd formats go through the date insert command and even ones through the calendar command,
    // so both are checked to insert the chosen form.
    trigger(format % 2 ? "edit.insertDate" : "expert.calendar");
    EXPECT_EQ(text(), "Dziś: " + forms[format] + "\r\n");
  }
}

// ---------------------------------------------------------------------------------------------
// The dialogs' own controls.

class SmallExpertDialogsTest : public ::testing::Test {
protected:
  // A bare ExpertHost for building dialogs directly, without a main window: it has no active
  // document and no parent window, and it routes prompts and nested dialogs to fakes the tests can
  // script.
  class Host : public ExpertHost {
  public:
    std::optional<EditorOperations> activeDocument() override { return std::nullopt; }
    Prompter& prompter() override { return fake; }
    DialogRunner& dialogs() override { return runner; }
    QString& dialogResult() override { return result; }
    QWidget* window() override { return nullptr; }
    FakePrompter fake;
    FakeDialogRunner runner;
    QString result;
  };
  // An empty program directory; the description test writes the shipped description files into it
  // before building the dialogs.
  TempProgramDir program{TempProgramDir::Empty};
  Host host;
};

// Every field is set away from its design value, so a control that drops or mixes up a value
// breaks equality.
TEST_F(SmallExpertDialogsTest, SettingsMapBothWays) {
  MarqueeDialog marquee(host);
  MarqueeSettings m;
  m.alignOn = true, m.align = "right";
  m.behaviorOn = true, m.behavior = "slide";
  m.directionOn = true, m.directionLeft = true;
  m.amountOn = true, m.amount = 5;
  m.marginsOn = true, m.hspace = 3, m.vspace = 4;
  m.colourOn = true, m.colour = "#123456";
  m.loopOn = false, m.loop = 2;
  m.delayOn = true, m.delay = 90;
  m.heightOn = true, m.height = 30, m.heightPercent = true;
  m.widthOn = true, m.width = 70, m.widthPercent = true;
  // Panel texts include their trailing CRLF and must come back unchanged.
  m.styleOn = true, m.style = "style=\"color:red\"\r\n";
  m.scriptOn = true, m.script = "onclick=\"a()\"\r\nonblur=\"b()\"\r\n";
  marquee.setSettings(m);
  EXPECT_EQ(marquee.settings(), m);

  TextDialog text(host);
  TextSettings t;
  t.mode = TextMode::Other;
  t.paragraphAlignOn = true, t.paragraphAlign = "center";
  t.fontNameOn = true, t.fontName = "Courier New";
  t.fontSizeOn = true, t.fontSize = 2;
  t.fontColourOn = true, t.fontColour = "navy";
  t.headingLevel = 3, t.headingAlignOn = true, t.headingAlign = "left";
  t.otherTags = {"B", "SUB", "WBR"};
  t.styleOn = true, t.style = "style=\"x\"\r\n";
  text.setSettings(t);
  EXPECT_EQ(text.settings(), t);
  // Setting mode Other also switches the stacked widget to that mode's page.
  EXPECT_EQ(text.pages()->currentWidget()->objectName(), "stronaInne");

  // This dialog takes only the prompter, which it uses for the file dialog behind its browse
  // button.
  NewWindowDialog window(host.fake);
  NewWindowSettings w;
  w.addressOn = true, w.address = "a b.html";
  // Name off while a name is held: the flag and the value are kept separately.
  w.nameOn = false, w.name = "okno";
  w.status = w.menubar = true;
  w.widthOn = true, w.width = 640;
  w.height = 480;
  window.setSettings(w);
  EXPECT_EQ(window.settings(), w);
}

TEST_F(SmallExpertDialogsTest, DescriptionTabsShowTheShippedLessons) {
  // Of the shipped data only the description files, before the dialogs read them.
  for (const char* name : {"marquee.txt", "text.txt"}) {
    // testpaths::data points at the source data tree, not at the temporary program directory.
    QFile shipped(testpaths::data("/dane/opisy/") + QString::fromLatin1(name));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << name;
    program.writeFile(QStringLiteral("dane/opisy/") + QString::fromLatin1(name), shipped.readAll());
  }
  MarqueeDialog marquee(host);
  TextDialog text(host);
  for (QDialog* d : {static_cast<QDialog*>(&marquee), static_cast<QDialog*>(&text)}) {
    auto* page = child<QPlainTextEdit>(*d, "opis");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isReadOnly());
    // More than 200 characters shows that a real description file was loaded into the read-only
    // page.
    EXPECT_GT(page->toPlainText().size(), 200) << d->objectName().toStdString();
  }
  EXPECT_TRUE(child<QPlainTextEdit>(marquee, "opis")->toPlainText().startsWith("Napis przesuwany"));
  EXPECT_TRUE(child<QPlainTextEdit>(text, "opis")->toPlainText().contains("Nagłówek"));
}

TEST_F(SmallExpertDialogsTest, MarqueeControlsTickTheirBoxes) {
  MarqueeDialog d(host);
  // Each control sets its own value and ticks its own box; the unticked width and align boxes show
  // that no other box is touched.
  child<QRadioButton>(d, "wLewo")->click();
  QTest::keyClick(child<QSpinBox>(d, "odleglosc"), Qt::Key_Up);
  QTest::keyClick(child<QSpinBox>(d, "gorny"), Qt::Key_Up);
  QTest::keyClick(child<QSpinBox>(d, "wysokosc"), Qt::Key_Up);
  MarqueeSettings s = d.settings();
  EXPECT_TRUE(s.directionOn && s.directionLeft);
  EXPECT_TRUE(s.amountOn);
  EXPECT_TRUE(s.marginsOn);
  // One Up step on the top margin from its design value of 0 gives 1.
  EXPECT_EQ(s.vspace, 1);
  EXPECT_TRUE(s.heightOn);
  EXPECT_FALSE(s.widthOn);
  EXPECT_FALSE(s.alignOn);
  // "liczba powtórzeń" goes no lower than -1.
  QTest::keyClick(child<QSpinBox>(d, "powtorzenia"), Qt::Key_Down);
  // The loop spin box's minimum is its design value of -1, so Down leaves it there.
  EXPECT_EQ(d.settings().loop, -1);
  // Typing in the style panel ticks "styl".
  d.stylePanel()->editor()->setFocus();
  QTest::keyClicks(d.stylePanel()->editor(), "a");
  EXPECT_TRUE(d.settings().styleOn);
  EXPECT_FALSE(d.settings().scriptOn);
}

TEST_F(SmallExpertDialogsTest, MarqueeColourButtonTicksTheBoxEvenWhenCancelled) {
  MarqueeDialog d(host);
  // The fake colour prompter answers in queue order: first a cancel, then red.
  host.fake.colorAnswers << std::nullopt << QColor(255, 0, 0);
  d.colourField()->button()->click();
  // Even the cancelled pick ticks the box, and the design text "kolor" stays as the colour.
  EXPECT_TRUE(d.settings().colourOn);
  EXPECT_EQ(d.settings().colour, "kolor");
  // No colour was chosen yet: the field keeps its look.
  EXPECT_TRUE(d.colourField()->field()->styleSheet().isEmpty());
  // Unticking the box first shows that the second, accepted pick ticks it again.
  child<QCheckBox>(d, "chKolorTla")->click();
  d.colourField()->button()->click();
  EXPECT_TRUE(d.settings().colourOn);
  // Settings hold upper-case hex, while the field's style sheet uses the lower-case form of
  // QColor::name().
  EXPECT_EQ(d.settings().colour, "#FF0000");
  EXPECT_TRUE(d.colourField()->field()->styleSheet().contains("#ff0000"));
  // A later cancelled dialog leaves the colour it last held.
  host.fake.colorAnswers << std::nullopt;
  d.colourField()->button()->click();
  EXPECT_EQ(d.settings().colour, "#FF0000");
  EXPECT_TRUE(d.colourField()->field()->styleSheet().contains("#ff0000"));
}

TEST_F(SmallExpertDialogsTest, FontColourButtonTicksColourOnlyAndColoursTheSample) {
  // Built straight into Font mode through the constructor's second argument.
  TextDialog d(host, TextMode::Font);
  host.fake.colorAnswers << QColor(0, 128, 0);
  d.fontColourField()->button()->click();
  const TextSettings s = d.settings();
  EXPECT_TRUE(s.fontColourOn);
  EXPECT_EQ(s.fontColour, "#008000");
  // The colour button ticks only the colour box; size and name stay unticked.
  EXPECT_FALSE(s.fontSizeOn);
  EXPECT_FALSE(s.fontNameOn);
  EXPECT_EQ(d.sample()->palette().color(QPalette::WindowText), QColor(0, 128, 0));
  EXPECT_TRUE(d.fontColourField()->field()->styleSheet().contains("#008000"));
  // The sample follows the size: 1 to 7 show at 7 to 36 points.
  auto* size = child<QSpinBox>(d, "wielkosc");
  size->setValue(7);
  // Setting the size spin box also ticks the size box; the mapping from size to points is checked
  // in full elsewhere.
  EXPECT_EQ(d.sample()->font().pointSize(), 36);
  EXPECT_TRUE(d.settings().fontSizeOn);
  size->setValue(1);
  EXPECT_EQ(d.sample()->font().pointSize(), 7);
}

TEST_F(SmallExpertDialogsTest, HeadingLevelStaysWithinOneToSix) {
  TextDialog d(host);
  auto* level = child<QSpinBox>(d, "stopien");
  // QSpinBox::setValue clamps to the spin box's range, so 9 becomes 6 and 0 becomes 1.
  level->setValue(9);
  EXPECT_EQ(d.settings().headingLevel, 6);
  level->setValue(0);
  EXPECT_EQ(d.settings().headingLevel, 1);
}

TEST_F(SmallExpertDialogsTest, OtherListTogglesOnAClick) {
  TextDialog d(host);
  child<QRadioButton>(d, "inne")->click();
  EXPECT_EQ(d.mode(), TextMode::Other);
  // The list must be shown and exposed, or visualItemRect gives no real geometry for the mouse
  // clicks.
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QListWidget* list = d.otherList();
  const auto click = [list](const char* name) {
    QListWidgetItem* item = list->findItems(QString::fromLatin1(name), Qt::MatchExactly).value(0);
    ASSERT_TRUE(item);
    // Clicks the centre of the item's cell in the viewport, the widget that receives the list's
    // mouse events.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  };
  click("I");
  click("B");
  click("U");
  click("U");  // a second click takes the mark away
  // Tags come out in the list's own order, B before I, not in the order of the clicks; the U that
  // was clicked twice is gone.
  EXPECT_EQ(d.settings().otherTags, QStringList({"B", "I"}));
  // End tags repeat the start tags' order rather than nesting in reverse.
  EXPECT_EQ(buildText(d.settings()).around("x"), "<B><I>x</B></I>");
  // From the keyboard: Space toggles the current item.
  list->setCurrentItem(list->findItems("WBR", Qt::MatchExactly).value(0));
  // WBR is the list's last entry, so it joins at the end.
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(d.settings().otherTags, QStringList({"B", "I", "WBR"}));
}

TEST_F(SmallExpertDialogsTest, NewWindowFileButtonFillsTheAddressAndEscapeDoesNothing) {
  NewWindowDialog d(host.fake);
  // The open-file fake gives a path first, then an empty string, which stands for a cancelled file
  // dialog.
  host.fake.openAnswers << "/strony/okno.html" << "";
  d.browseButton()->click();
  EXPECT_TRUE(d.settings().addressOn);
  EXPECT_EQ(d.settings().address, "/strony/okno.html");
  // Cancelling the file dialog keeps the address.
  child<QCheckBox>(d, "chZawartosc")->click();
  d.browseButton()->click();
  EXPECT_FALSE(d.settings().addressOn);
  EXPECT_EQ(d.settings().address, "/strony/okno.html");
  // Typing a name or a size ticks its box.
  child<QCheckBox>(d, "chTytul")->click();
  QTest::keyClicks(child<QLineEdit>(d, "tytul"), "x");
  QTest::keyClick(child<QSpinBox>(d, "szerokosc"), Qt::Key_Up);
  EXPECT_TRUE(d.settings().nameOn);
  // The typed x is added at the end of the design name.
  EXPECT_EQ(d.settings().name, "Tytuł oknax");
  EXPECT_TRUE(d.settings().widthOn);
  // The width starts at its design value of 100, so one Up step of ten gives 110.
  EXPECT_EQ(d.settings().width, 110);  // steps of ten

  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  auto* name = child<QLineEdit>(d, "tytul");
  d.activateWindow();
  name->setFocus();
  // Key events reach the field only once the shown window really has focus, so the test waits for
  // it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }));
  QTest::keyClick(name, Qt::Key_Escape);
  // Escape in this dialog's name field does not close it, unlike in the other dialogs.
  EXPECT_TRUE(d.isVisible());
}

TEST_F(SmallExpertDialogsTest, SpecialCharsTableAndPreview) {
  SpecialCharsDialog d;
  QTableWidget* table = d.table();
  // The table lays the entries out row by row, 11 to a row, so entry i sits at row i / 11, column
  // i % 11.
  EXPECT_EQ(table->columnCount(), 11);
  int choosable = 0;
  for (int r = 0; r < table->rowCount(); ++r)
    for (int c = 0; c < table->columnCount(); ++c)
      if (table->item(r, c)->flags() & Qt::ItemIsEnabled) ++choosable;
  EXPECT_EQ(choosable, 152);
  // The preview starts at "a" before any cell is chosen.
  EXPECT_EQ(d.previewLabel()->text(), "a");
  EXPECT_EQ(table->item(0, 0)->text(), "\"");
  // The pointer over a cell previews it; nothing closes.
  const int index = int(specialchars::entries().indexOf(0xA3));  // Ł
  // Emitting cellEntered stands in for the pointer moving over the cell, which updates the preview
  // and the reference but does not accept.
  emit table->cellEntered(index / 11, index % 11);
  EXPECT_EQ(d.previewLabel()->text(), "Ł");
  EXPECT_EQ(d.reference(), "&#321;");
  EXPECT_EQ(d.result(), QDialog::Rejected);
  // Escape closes without choosing.
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  d.activateWindow();
  table->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return table->hasFocus(); }));
  QTest::keyClick(table, Qt::Key_Escape);
  // Escape hides the dialog and leaves the result Rejected, so nothing is chosen.
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(SmallExpertDialogsTest, SpecialCharsEnterChoosesTheCurrentCell) {
  SpecialCharsDialog d;
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  d.activateWindow();
  QTableWidget* table = d.table();
  table->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return table->hasFocus(); }));
  const int index = int(specialchars::entries().indexOf(185));
  // Making the cell current from code updates the preview the same way hovering does.
  table->setCurrentCell(index / 11, index % 11);
  EXPECT_EQ(d.previewLabel()->text(), "ą");
  // Right then Left returns to the same cell, so Return accepts the character that was first
  // picked.
  QTest::keyClick(table, Qt::Key_Right);  // ş, the next one
  QTest::keyClick(table, Qt::Key_Left);
  QTest::keyClick(table, Qt::Key_Return);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.reference(), "&#261;");
}

TEST_F(SmallExpertDialogsTest, CalendarYearAndMonthButtons) {
  // Starts on the 31st of a month, so month and year changes have to shorten the day.
  CalendarDialog d(QDate(2004, 1, 31));
  EXPECT_EQ(d.calendarWidget()->firstDayOfWeek(), Qt::Monday);
  EXPECT_EQ(d.cancelButton()->text(), "&Anuluj");
  EXPECT_TRUE(child<QToolButton>(d, "miesiac1")->isChecked());
  child<QToolButton>(d, "miesiac2")->click();
  // The 31st has no place in February of a leap year and becomes the 29th; the month buttons act
  // as one exclusive group.
  EXPECT_EQ(d.date(), QDate(2004, 2, 29));
  EXPECT_TRUE(child<QToolButton>(d, "miesiac2")->isChecked());
  EXPECT_FALSE(child<QToolButton>(d, "miesiac1")->isChecked());
  EXPECT_EQ(d.formatButton(2)->text(), "29 Luty 2004");
  child<QToolButton>(d, "rokDalej")->click();
  // A year on, February has 28 days, so the 29th becomes the 28th.
  EXPECT_EQ(d.date(), QDate(2005, 2, 28));
  EXPECT_EQ(d.yearLabel()->text(), "2005");
  child<QToolButton>(d, "rokWstecz")->click();
  child<QToolButton>(d, "rokWstecz")->click();
  EXPECT_EQ(d.yearLabel()->text(), "2003");
  // Two steps back reach a year whose February also has 28 days, and the format buttons are
  // relabelled from the new date.
  EXPECT_EQ(d.formatButton(0)->text(), "28.2.2003");
  // A click on a day.
  d.calendarWidget()->setSelectedDate(QDate(2003, 2, 14));
  EXPECT_EQ(d.formatButton(3)->text(), "Piątek, 14.2.2003");
  // The calendar's own paging moves the year label with it.
  d.calendarWidget()->showNextMonth();
  EXPECT_EQ(d.date(), QDate(2003, 3, 14));
  d.calendarWidget()->setCurrentPage(2002, 12);
  EXPECT_EQ(d.yearLabel()->text(), "2002");
  // text() gives the date in form 0, the dotted day-month-year form.
  EXPECT_EQ(d.text(), "14.12.2002");
  // No year before 1.
  CalendarDialog early(QDate(1, 5, 6));
  // In year 1 the back button changes neither the date nor the label.
  child<QToolButton>(early, "rokWstecz")->click();
  EXPECT_EQ(early.date(), QDate(1, 5, 6));
  EXPECT_EQ(early.yearLabel()->text(), "1");
}

// Escape cancels from the controls that handle keys of their own.
TEST_F(SmallExpertDialogsTest, EscapeCancelsFromAnyControl) {
  MarqueeDialog marquee(host);
  TextDialog text(host, TextMode::Other);
  CalendarDialog calendar(QDate(2001, 3, 5));
  // Each row gives a dialog and a control that could take Escape itself: the editable combo's line
  // edit, the tag list, and the calendar's focus proxy when it has one.
  const struct {
    QDialog* dialog;
    QWidget* control;
  } cases[] = {
      {&marquee, marquee.findChild<QComboBox*>("ruch")->lineEdit()},
      {&text, text.otherList()},
      {&calendar, calendar.calendarWidget()->focusProxy() ? calendar.calendarWidget()->focusProxy()
                                                          : calendar.calendarWidget()},
  };
  // Each dialog is shown, exposed and focused on its control, so the key goes through that
  // control's own handling before it can reach the dialog.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog->objectName().toStdString());
    c.dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.dialog));
    c.dialog->activateWindow();
    c.control->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.control->hasFocus(); }));
    QTest::keyClick(c.control, Qt::Key_Escape);
    EXPECT_FALSE(c.dialog->isVisible());
    // Hidden with a Rejected result means the Escape cancelled the dialog.
    EXPECT_EQ(c.dialog->result(), QDialog::Rejected);
  }
}

}  // namespace
