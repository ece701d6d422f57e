// The tag panels, the key-up handling, the completion list and the re-edit dialog driven
// through the real widgets of a main window.
#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <Qsci/qsciscintilla.h>

#include "app/command_registry.h"
#include "tags/completion_list.h"
#include "app/editor_operations.h"
#include "app/html_lexer.h"
#include "tests/support/fake_prompter.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/script_editor_service.h"
#include "app/style_editor_service.h"
#include "app/tag_names.h"
#include "app/text_templates.h"
#include "tests/tags/qstring_printer.h"
#include "tags/reedit_dialog.h"
#include "tags/tag_dictionary.h"
#include "tags/tags_controller.h"
#include "tags/tags_module.h"
#include "tags/tags_panel.h"
#include "tests/support/temp_program_dir.h"
#include "common/text_file.h"
#include "app/workspace.h"

namespace {

// Returns the texts of a list widget's rows in order, so panel and completion contents compare
// directly with QStringList expectations.
QStringList entries(const QListWidget* list) {
  QStringList all;
  for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
  return all;
}

// Builds a real main window with the tags module installed, one new document tab and the editor
// focused; each test drives keys and commands through it and reads the panels back. The data files
// live in a temporary program directory that tests may rewrite.
class TagsWindowTest : public testing::Test {
protected:
  // The body runs after every member is built, so templates can be provided here although it is
  // declared after window. The module is installed and the tag list loaded before the tab exists,
  // and the final processEvents lets exposure and focus settle before a test types.
  TagsWindowTest() : services(&prompter, &desktop), window(services) {
    services.provide<TextTemplates>(&templates);
    installTagsModule(services);
    tags = services.find<TagsController>();
    tags->loadTagList();
    window.workspace().newDocumentTab(Workspace::kNewDocument);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    editor = window.workspace().activeEditor();
    editor->setFocus();
    QApplication::processEvents();
  }

  EditorOperations ops() const { return EditorOperations(editor); }
  QListWidget* obiekty() const { return tags->panel()->tags(); }
  QListWidget* props() const { return tags->panel()->attributes(); }
  QListWidget* values() const { return tags->panel()->values(); }
  CompletionList* speedlista() const { return tags->completionList(); }
  QString helpText() const { return tags->quickHelp()->toPlainText(); }
  // Reads a data file of the temporary program directory as lines, so expectations follow the
  // shipped files rather than fixed lists.
  QStringList shippedLines(const QString& relative) const {
    return textfile::readLines(program.file(relative));
  }
  // Sends real key events so the controller's key-up handling runs as it does for a user.
  void type(const QString& text) { QTest::keyClicks(editor, text); }
  void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(editor, k, m); }
  // Replaces the whole text and then places the caret without any selection.
  void setText(const QString& text, int caret) {
    ops().setText(text);
    ops().setCaretPosition(caret);
  }

  // Declared first, so the temporary program directory exists before anything else is built and is
  // destroyed last.
  TempProgramDir program;
  FakePrompter prompter;
  FakeDesktopServices desktop;
  // Built over the fake prompter and desktop, so questions, colours and file names are answered
  // from queues the tests fill.
  Services services;
  MainWindow window;
  TextTemplates templates;
  TagsController* tags = nullptr;
  QsciScintilla* editor = nullptr;
};

// With no tag list file written, the panel shows the built-in names. The completion list starts
// hidden at a fixed 177 by 97 size.
TEST_F(TagsWindowTest, PanelsStartWithTheTagListAndTheFirstHelpText) {
  EXPECT_EQ(entries(obiekty()), tagdict::builtInTags());
  EXPECT_EQ(helpText(), "Tutaj wyświetlana będzie pomoc do edytowanego znacznika.");
  EXPECT_EQ(obiekty()->objectName(), "obiekty");
  EXPECT_EQ(speedlista()->size(), QSize(177, 97));
  EXPECT_TRUE(speedlista()->isHidden());
}

TEST_F(TagsWindowTest, TagListFileIsShownSortedAndLowerCaseNamesFindTheirFiles) {
  // A tag list file replaces the built-in names after reloading. The order A, img, ZZZ shows
  // sorting without regard to case, and typing "<Img" selects the img entry while its attributes
  // still come from IMG.par.
  program.writeFile("dane/tagi.dat", "ZZZ\r\nA\r\nimg\r\n");
  tags->loadTagList();
  EXPECT_EQ(entries(obiekty()), QStringList({"A", "img", "ZZZ"}));
  type("<Img ");
  EXPECT_EQ(obiekty()->currentItem()->text(), "img");
  EXPECT_EQ(entries(props()), shippedLines("dane/IMG.par"));
}

TEST_F(TagsWindowTest, AltSpaceOpensTheValuesOfTheLastAttribute) {
  emit tags->panel()->attributeClicked(-1);
  type("<P ");
  emit tags->panel()->attributeClicked(entries(props()).indexOf("ALIGN"));
  editor->setFocus();
  // Alt+Space opens the values of the attribute clicked last, ALIGN here, although the caret
  // stands after "<P ".
  key(Qt::Key_Space, Qt::AltModifier);
  ASSERT_TRUE(speedlista()->isVisible());
  EXPECT_EQ(speedlista()->mode(), CompletionList::Values);
  EXPECT_EQ(entries(speedlista()), shippedLines("dane/ALIGN.val"));
}

TEST_F(TagsWindowTest, TypingAnImgTagSelectsItAndLoadsAttributesAndDescription) {
  type("<IMG ");
  EXPECT_EQ(tags->lastTag(), "IMG");
  ASSERT_NE(obiekty()->currentItem(), nullptr);
  EXPECT_EQ(obiekty()->currentItem()->text(), "IMG");
  EXPECT_EQ(entries(props()), shippedLines("dane/IMG.par"));
  EXPECT_EQ(helpText(), shippedLines("dane/IMG.ops").join('\n'));
  EXPECT_EQ(window.statusText(0), "Wiersz :1");
  EXPECT_EQ(window.statusText(1), "Znak: 6");
}

TEST_F(TagsWindowTest, HiddenQuickHelpKeepsItsTextWhileAttributesLoad) {
  // While the quick help is hidden, its text stays the starting one even though attributes still
  // load.
  window.setPanelShown(kQuickHelpPanelKey, false);
  type("<B ");
  EXPECT_EQ(entries(props()), shippedLines("dane/B.par"));
  EXPECT_EQ(helpText(), "Tutaj wyświetlana będzie pomoc do edytowanego znacznika.");
}

TEST_F(TagsWindowTest, MovingInsideTheSameTagLoadsNothingAgain) {
  // Typing leaves the caret after the '>'; one Left puts it before the '>', inside IMG, which
  // loads IMG's files.
  type("<IMG SRC=a>");
  key(Qt::Key_Left);
  const QStringList shipped = shippedLines("dane/IMG.par");
  EXPECT_EQ(entries(props()), shipped);
  // Changed files show whether anything is read again.
  program.writeFile("dane/IMG.par", "CHANGED\r\n");
  program.writeFile("dane/IMG.ops", "zmieniony opis\r\n");
  // Two more Left moves stay inside the same tag, so the rewritten files must not show up.
  key(Qt::Key_Left);
  key(Qt::Key_Left);
  EXPECT_EQ(entries(props()), shipped);
  EXPECT_NE(helpText(), "zmieniony opis");
  // Leaving every tag clears the selection and keeps the lists.
  key(Qt::Key_End);
  EXPECT_EQ(obiekty()->currentItem(), nullptr);
  EXPECT_EQ(entries(props()), shipped);
  // Coming back into IMG after leaving it reads the files again.
  key(Qt::Key_Left);
  EXPECT_EQ(entries(props()), QStringList{"CHANGED"});
  EXPECT_EQ(helpText(), "zmieniony opis");
}

TEST_F(TagsWindowTest, EndTagSelectsNothing) {
  // "</" completes the end tag ("Domykaj znaczniki"); the caret goes back inside it.
  type("<B>x</");
  EXPECT_EQ(ops().text(), "<B>x</B>\r\n");
  key(Qt::Key_Left);
  // lastTag reports the end tag with its slash, no list entry is selected, and the attribute list
  // still holds B's attributes.
  EXPECT_EQ(tags->lastTag(), "/B");
  EXPECT_EQ(obiekty()->currentItem(), nullptr);
  EXPECT_EQ(entries(props()), shippedLines("dane/B.par"));
}

TEST_F(TagsWindowTest, BrAfterEnterLandsOnTheNewLine) {
  // Triggering the command flips its checked state; while it is checked, Enter puts "<BR>" at the
  // start of the new line.
  window.commands().trigger("tags.brAfterEnter");
  EXPECT_TRUE(window.commands().isChecked("tags.brAfterEnter"));
  type("abc");
  // Reads the buffer from position 1 to its end through textRange, so the expectations see exactly
  // what each Enter added.
  auto buffer = [this] { return ops().textRange(1, ops().length() + 1); };
  key(Qt::Key_Return);
  EXPECT_EQ(buffer(), "abc\r\n<BR>");
  window.commands().trigger("tags.brAfterEnter");
  EXPECT_FALSE(window.commands().isChecked("tags.brAfterEnter"));
  // With the option unchecked again, Enter adds only the line break.
  key(Qt::Key_Return);
  EXPECT_EQ(buffer(), "abc\r\n<BR>\r\n");
}

TEST_F(TagsWindowTest, ShiftSpaceAfterAnATagOpensItsAttributesAndHrefLeadsToValues) {
  // A value file for HREF is written so the value list has known entries.
  program.writeFile("dane/HREF.val", "index.html\r\nhttp://\r\n");
  type("<A ");
  // Shift+Space opens A's attributes with the first row current and the list focused, and types no
  // space.
  key(Qt::Key_Space, Qt::ShiftModifier);
  ASSERT_TRUE(speedlista()->isVisible());
  EXPECT_EQ(speedlista()->mode(), CompletionList::Attributes);
  EXPECT_EQ(entries(speedlista()), shippedLines("dane/A.par"));
  EXPECT_EQ(speedlista()->currentRow(), 0);
  EXPECT_EQ(ops().text(), "<A \r\n") << "Shift+Space must not type a space";
  EXPECT_TRUE(speedlista()->hasFocus());

  speedlista()->setCurrentRow(entries(speedlista()).indexOf("HREF"));
  // Return on HREF inserts "HREF=" and chains straight into HREF's values, which the value panel
  // shows as well.
  QTest::keyClick(speedlista(), Qt::Key_Return);
  EXPECT_EQ(ops().text(), "<A HREF=\r\n");
  ASSERT_TRUE(speedlista()->isVisible());
  EXPECT_EQ(speedlista()->mode(), CompletionList::Values);
  EXPECT_EQ(entries(speedlista()), QStringList({"index.html", "http://"}));
  EXPECT_EQ(entries(values()), QStringList({"index.html", "http://"}));

  // Return on the first value inserts it after the '=', closes the list and hands the focus back
  // to the editor.
  QTest::keyClick(speedlista(), Qt::Key_Return);
  EXPECT_EQ(ops().text(), "<A HREF=index.html\r\n");
  EXPECT_FALSE(speedlista()->isVisible());
  EXPECT_TRUE(editor->hasFocus());
}

TEST_F(TagsWindowTest, ChoosingATagChainsToItsAttributesOrBackToTheEditor) {
  // Without B.par, choosing B has no attributes to chain to, so the list closes after inserting
  // "<B " and the attribute panel is empty.
  QFile::remove(program.file("dane/B.par"));
  window.commands().trigger("tags.tagList");
  ASSERT_TRUE(speedlista()->isVisible());
  EXPECT_EQ(entries(speedlista()), tagdict::builtInTags());
  speedlista()->setCurrentRow(tagdict::builtInTags().indexOf("B"));
  QTest::keyClick(speedlista(), Qt::Key_Return);
  EXPECT_EQ(ops().text(), "<B \r\n");
  EXPECT_FALSE(speedlista()->isVisible());
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(obiekty()->currentItem()->text(), "B");
  EXPECT_TRUE(entries(props()).isEmpty());

  window.commands().trigger("tags.tagList");
  // P has an attribute file, so choosing it opens the attribute list straight away.
  speedlista()->setCurrentRow(tagdict::builtInTags().indexOf("P"));
  QTest::keyClick(speedlista(), Qt::Key_Return);
  EXPECT_EQ(ops().text(), "<B <P \r\n");
  ASSERT_TRUE(speedlista()->isVisible());
  EXPECT_EQ(speedlista()->mode(), CompletionList::Attributes);
}

TEST_F(TagsWindowTest, CtrlSpaceWithoutTemplatesShowsAnEmptyListThatEscCloses) {
  type("ab");
  // Ctrl+Space opens the template list even when there are no templates. Esc closes it, returns
  // the focus and leaves the text as typed.
  key(Qt::Key_Space, Qt::ControlModifier);
  ASSERT_TRUE(speedlista()->isVisible());
  EXPECT_EQ(speedlista()->mode(), CompletionList::Templates);
  EXPECT_EQ(speedlista()->count(), 0);
  QTest::keyClick(speedlista(), Qt::Key_Escape);
  EXPECT_FALSE(speedlista()->isVisible());
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(ops().text(), "ab\r\n");
}

TEST_F(TagsWindowTest, TemplatesComeFromTheTemplateStore) {
  // The list shows the template's name, and Return inserts its text.
  templates.setEntries({{QStringLiteral("Nagłówek"), QStringLiteral("<H1></H1>\r\n")}});
  window.commands().trigger("tags.templateList");
  EXPECT_EQ(entries(speedlista()), QStringList{"Nagłówek"});
  QTest::keyClick(speedlista(), Qt::Key_Return);
  EXPECT_EQ(ops().text(), "<H1></H1>\r\n");
}

TEST_F(TagsWindowTest, NothingSelectedOrFocusLostInsertsNothing) {
  // Return with no current row closes the list and inserts nothing.
  window.commands().trigger("tags.valueList");
  ASSERT_TRUE(speedlista()->isVisible());
  QTest::keyClick(speedlista(), Qt::Key_Return);
  EXPECT_FALSE(speedlista()->isVisible());

  window.commands().trigger("tags.tagList");
  ASSERT_TRUE(speedlista()->isVisible());
  // Moving the focus to another widget also closes the list; the text stays empty through both
  // steps.
  obiekty()->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(speedlista()->isVisible());
  EXPECT_EQ(ops().text(), "");
}

TEST_F(TagsWindowTest, CompletionListOpensBelowAndRightOfTheCaretInsideTheEditor) {
  type("<TABLE ");
  window.commands().trigger("tags.attributeList");
  QWidget* area = speedlista()->parentWidget();
  const QRect editorRect(editor->mapTo(area, QPoint(0, 0)), editor->size());
  EXPECT_TRUE(editorRect.contains(speedlista()->geometry())) << "inside the editor";
  // Scintilla gives the caret's pixel position in viewport coordinates; it is mapped to the list's
  // parent, where the list must stand 5 pixels right of and 30 below it.
  const long pos = editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
  const QPoint caret = editor->viewport()->mapTo(
      area, QPoint(int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L, pos)),
                   int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0L, pos))));
  EXPECT_EQ(speedlista()->pos(), caret + QPoint(5, 30));
}

TEST_F(TagsWindowTest, PanelClicksInsertAndLoad) {
  const int img = tagdict::builtInTags().indexOf("IMG");
  // A single click on a tag loads its attributes without touching the text, while activating a tag
  // inserts "<P ".
  emit tags->panel()->tagClicked(img);
  EXPECT_EQ(entries(props()), shippedLines("dane/IMG.par"));
  EXPECT_EQ(ops().text(), "");

  emit tags->panel()->tagActivated(tagdict::builtInTags().indexOf("P"));
  EXPECT_EQ(ops().text(), "<P \r\n");
  EXPECT_EQ(entries(props()), shippedLines("dane/P.par"));
  EXPECT_EQ(helpText(), shippedLines("dane/P.ops").join('\n'));

  // An attribute click inserts the bare name, without '=', and loads its values; a value click
  // inserts the file's line exactly as it stands.
  emit tags->panel()->attributeClicked(entries(props()).indexOf("ALIGN"));
  EXPECT_EQ(ops().text(), "<P ALIGN\r\n");
  EXPECT_EQ(entries(values()), shippedLines("dane/ALIGN.val"));
  emit tags->panel()->valueClicked(0);
  EXPECT_EQ(ops().text(), "<P ALIGN" + shippedLines("dane/ALIGN.val").first() + "\r\n");

  // An attribute without values empties the value list.
  emit tags->panel()->attributeClicked(entries(props()).indexOf("ID"));
  EXPECT_TRUE(entries(values()).isEmpty());
}

TEST_F(TagsWindowTest, EnterReleasedInTheTagListInsertsTheTag) {
  obiekty()->setFocus();
  obiekty()->setCurrentRow(tagdict::builtInTags().indexOf("HR"));
  // Down moves from HR to the next built-in entry, HTML, and loads its attributes at once; Return
  // then inserts the tag and returns the focus to the editor.
  QTest::keyClick(obiekty(), Qt::Key_Down);
  EXPECT_EQ(entries(props()), shippedLines("dane/HTML.par")) << "a key moves and loads";
  QTest::keyClick(obiekty(), Qt::Key_Return);
  EXPECT_EQ(ops().text(), "<HTML \r\n");
  EXPECT_TRUE(editor->hasFocus());
}

// An element of current HTML is offered like the HTML 4 ones: in the tag panel and the tag
// completion, with its attributes (global and ARIA ones included), their values and the quick
// help.
TEST_F(TagsWindowTest, SectionIsOfferedWithItsAttributesValuesAndDescription) {
  EXPECT_TRUE(entries(obiekty()).contains("SECTION"));
  window.commands().trigger("tags.tagList");
  EXPECT_TRUE(entries(speedlista()).contains("SECTION"));
  QTest::keyClick(speedlista(), Qt::Key_Escape);

  type("<section ");
  // The colourer knows it as a tag.
  QTRY_COMPARE(editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 1L), long(HtmlKnownTag));
  ASSERT_NE(obiekty()->currentItem(), nullptr);
  EXPECT_EQ(obiekty()->currentItem()->text(), "SECTION");
  const QStringList attributes = shippedLines("dane/SECTION.par");
  // The shipped SECTION.par must include these global and ARIA names, and the panel must then list
  // that file exactly.
  for (const char* name : {"ID", "CLASS", "ROLE", "ARIA-LABEL", "ARIA-LABELLEDBY", "HIDDEN"})
    EXPECT_TRUE(attributes.contains(name)) << name;
  EXPECT_EQ(entries(props()), attributes);
  EXPECT_EQ(helpText(), shippedLines("dane/SECTION.ops").join('\n'));
  EXPECT_TRUE(helpText().startsWith("<SECTION> - The section element"));

  key(Qt::Key_Space, Qt::ShiftModifier);
  ASSERT_TRUE(speedlista()->isVisible());
  EXPECT_EQ(speedlista()->mode(), CompletionList::Attributes);
  EXPECT_EQ(entries(speedlista()), attributes);
  speedlista()->setCurrentRow(attributes.indexOf("ROLE"));
  // Choosing ROLE chains into ROLE.val, which offers region.
  QTest::keyClick(speedlista(), Qt::Key_Return);
  EXPECT_EQ(ops().text(), "<section ROLE=\r\n");
  ASSERT_TRUE(speedlista()->isVisible());
  EXPECT_EQ(speedlista()->mode(), CompletionList::Values);
  EXPECT_EQ(entries(speedlista()), shippedLines("dane/ROLE.val"));
  EXPECT_TRUE(entries(speedlista()).contains("region"));
}

// The shipped description of an obsolete tag stays as it is; the quick help adds the note.
TEST_F(TagsWindowTest, QuickHelpOfAnObsoleteTagSaysSo) {
  type("<FONT ");
  // The note is one extra line after the shipped description; DIV, typed next, gets no note.
  EXPECT_EQ(helpText(), (shippedLines("dane/FONT.ops") << TagDictionary::kObsoleteNote).join('\n'));
  type("><DIV ");
  EXPECT_EQ(helpText(), shippedLines("dane/DIV.ops").join('\n'));
}

TEST_F(TagsWindowTest, UnreadableAttributeFileIsReportedAndTheListKept) {
  type("<P ");
  const QStringList before = entries(props());
  // A directory in place of B.par makes the read fail: exactly one message naming the file
  // appears, and P's attribute list stays.
  QFile::remove(program.file("dane/B.par"));
  QDir().mkpath(program.file("dane/B.par"));
  type("<B ");
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_TRUE(prompter.messages.first().contains("B.par"));
  EXPECT_EQ(entries(props()), before);
}

// ---------------------------------------------------------------------------------------------
// Re-edit

class ReeditCommandTest : public TagsWindowTest {
protected:
  // Runs the command; `work` sees the dialog and says whether "&Wstaw" is pressed.
  bool reedit(const std::function<bool(ReeditDialog&)>& work) {
    bool shown = false;
    // Replaces the dialog's modal run, so work inspects and edits the live dialog and its return
    // value decides Accepted or Rejected.
    tags->setDialogRunner([&](ReeditDialog& dialog) {
      shown = true;
      return work(dialog) ? QDialog::Accepted : QDialog::Rejected;
    });
    window.commands().trigger("tags.reedit");
    // False when the command ends without showing a dialog.
    return shown;
  }
  // Returns the row whose first column holds the attribute name, or -1 when no row does.
  static int rowOf(QTableWidget* grid, const QString& name) {
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->item(row, 0)->text() == name) return row;
    return -1;
  }
};

TEST_F(ReeditCommandTest, UnchangedTagComesBackAsItWas) {
  const QString text = "x <IMG SRC=a.gif BORDER=0> y\r\n";
  // Caret 8 stands inside the IMG tag; with no edits, rebuilding must reproduce the whole text,
  // including what lies around the tag.
  setText(text, 8);
  ASSERT_TRUE(reedit([&](ReeditDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Reedycja znaczników");
    EXPECT_EQ(d.tagField()->text(), "IMG");
    QTableWidget* grid = d.grid();
    // There is one grid row per line of IMG.par, and ALT, absent from the tag, gets an empty
    // value.
    EXPECT_EQ(grid->rowCount(), shippedLines("dane/IMG.par").size());
    EXPECT_EQ(grid->item(rowOf(grid, "SRC"), 1)->text(), "=a.gif");
    EXPECT_EQ(grid->item(rowOf(grid, "BORDER"), 1)->text(), "=0");
    EXPECT_EQ(grid->item(rowOf(grid, "ALT"), 1)->text(), "");
    EXPECT_EQ(d.styleEditor()->toPlainText(), "");
    EXPECT_EQ(d.restEditor()->toPlainText(), " ");
    EXPECT_EQ(d.valueList()->count(), 0);
    return true;
  }));
  EXPECT_EQ(ops().text(), text);
}

TEST_F(ReeditCommandTest, EditedCellsAndListValuesAreWrittenBackInFileOrder) {
  setText("<img src=a.gif>", 3);
  ASSERT_TRUE(reedit([&](ReeditDialog& d) {
    QTableWidget* grid = d.grid();
    // Choosing a value cell of ALIGN loads ALIGN.val, and chooseValue then writes a bare "=left".
    grid->setCurrentCell(rowOf(grid, "ALIGN"), 1);
    EXPECT_EQ(entries(d.valueList()), shippedLines("dane/ALIGN.val"));
    d.chooseValue(entries(d.valueList()).indexOf("left"));
    // The current cell is in column 0, yet the colour still lands in ALT's value, quoted because
    // of the '#': 255, 0, 16 gives #FF0010.
    grid->setCurrentCell(rowOf(grid, "ALT"), 0);
    prompter.colorAnswers.enqueue(QColor(255, 0, 16));
    d.chooseColor();
    grid->setCurrentCell(rowOf(grid, "LONGDESC"), 1);
    // The chosen file name holds a space, so it comes back quoted.
    prompter.openAnswers.enqueue("opis obrazka.html");
    d.chooseFile();
    return true;
  }));
  // The lower-case img is kept, while the attribute names and their order come from IMG.par and
  // empty rows are left out.
  EXPECT_EQ(ops().text(),
            "<img SRC=a.gif ALT=\"#FF0010\" ALIGN=left LONGDESC=\"opis obrazka.html\">\r\n");
}

TEST_F(ReeditCommandTest, StyleAndRestEndWithLineBreaks) {
  setText("<P STYLE=\"color: red\" ALIGN=left onZoom=\"x()\">t", 2);
  ASSERT_TRUE(reedit([&](ReeditDialog& d) {
    EXPECT_EQ(d.styleEditor()->toPlainText(), "style=\"color: red\"");
    EXPECT_EQ(d.restEditor()->toPlainText(), "  onZoom=\"x()\"");
    return true;
  }));
  // The rest, two spaces and onZoom, follows the style after one added space, so three spaces
  // stand before onZoom. Both the style and the rest end with CRLF, and the '>' starts its own
  // line.
  EXPECT_EQ(ops().text(), "<P ALIGN=left style=\"color: red\"\r\n   onZoom=\"x()\"\r\n>t\r\n");
}

// What is left of a P with a style before ALIGN is the one space between them: "Skrypt" shows
// it and the rebuilt tag keeps it on a line of its own after the style.
TEST_F(ReeditCommandTest, OneSpaceOfTheRestStaysAfterTheStyle) {
  setText("<P STYLE=\"color:red\" ALIGN=left>", 2);
  ASSERT_TRUE(reedit([&](ReeditDialog& d) {
    EXPECT_EQ(d.styleEditor()->toPlainText(), "style=\"color:red\"");
    EXPECT_EQ(d.grid()->item(rowOf(d.grid(), "ALIGN"), 1)->text(), "=left");
    EXPECT_EQ(d.restEditor()->toPlainText(), " ");
    return true;
  }));
  EXPECT_EQ(ops().text(), "<P ALIGN=left style=\"color:red\"\r\n  \r\n>\r\n");
}

// "Edytor" on "Styl" opens the style editor that another module publishes; its text replaces
// the style, an empty text (nothing chosen) leaves it, and without an editor the button waits.
TEST_F(ReeditCommandTest, StyleEditorResultReplacesTheStyle) {
  setText("<P ALIGN=left>t", 2);
  ASSERT_TRUE(reedit([](ReeditDialog& d) {
    EXPECT_FALSE(d.styleEditorButton()->isEnabled());
    return false;
  }));
  // Each button click takes one queued answer; parents records the widget each editor run was
  // opened from.
  QStringList answers{"", " style=\" color: #FF0000;\r\n \"\r\n"};
  QList<QWidget*> parents;
  services.provide<StyleEditorService>(new StyleEditorService(
      [&](QWidget* parent) {
        parents << parent;
        return answers.takeFirst();
      },
      &services));
  setText("<P ALIGN=left>t", 2);
  ASSERT_TRUE(reedit([&](ReeditDialog& d) {
    EXPECT_EQ(d.styleEditorButton()->text(), "Edytor");
    EXPECT_TRUE(d.styleEditorButton()->isEnabled());
    d.styleEditor()->setPlainText("style=\"x\"");
    d.styleEditorButton()->click();
    EXPECT_EQ(d.styleEditor()->toPlainText(), "style=\"x\"");
    d.styleEditorButton()->click();
    // The plain-text box shows the answer with LF and without its final line break; writing back
    // restores CRLF, as the final text shows.
    EXPECT_EQ(d.styleEditor()->toPlainText(), " style=\" color: #FF0000;\n \"");
    EXPECT_EQ(parents.value(1), &d);
    return true;
  }));
  // There are two spaces before style: the one rebuildTag adds and the one the editor's answer
  // starts with.
  EXPECT_EQ(ops().text(), "<P ALIGN=left  style=\" color: #FF0000;\r\n \"\r\n>t\r\n");
}

// "Edytor" on "Skrypt" opens the script editor that another module publishes with the tab's
// text; a non-empty result replaces the text, an empty one leaves it.
TEST_F(ReeditCommandTest, ScriptEditorResultReplacesTheRest) {
  setText("<P onClick=\"a()\">t", 2);
  ASSERT_TRUE(reedit([](ReeditDialog& d) {
    EXPECT_FALSE(d.scriptEditorButton()->isEnabled());
    return false;
  }));
  QStringList answers{"", " onClick=\"b()\"\r\n"};
  // Records the text each run of the script editor received.
  QStringList started;
  services.provide<ScriptEditorService>(new ScriptEditorService(
      [&](const QString& text, QWidget*) {
        started << text;
        return answers.takeFirst();
      },
      &services));
  setText("<P onClick=\"a()\">t", 2);
  ASSERT_TRUE(reedit([&](ReeditDialog& d) {
    EXPECT_EQ(d.scriptEditorButton()->text(), "Edytor");
    EXPECT_TRUE(d.scriptEditorButton()->isEnabled());
    const QString before = d.restEditor()->toPlainText();
    d.scriptEditorButton()->click();
    // The first, empty answer leaves the rest as it was.
    EXPECT_EQ(d.restEditor()->toPlainText(), before);
    d.scriptEditorButton()->click();
    EXPECT_EQ(d.restEditor()->toPlainText(), " onClick=\"b()\"");
    // The script editor received the rest exactly as the dialog showed it at the time of the
    // click.
    EXPECT_EQ(started.value(0), before);
    // Rejected, so nothing is written back and the text is not checked.
    return false;
  }));
}

// The tag list is offered to the other modules under its own type.
TEST_F(TagsWindowTest, TagNamesArePublished) {
  const TagNames* names = services.find<TagNames>();
  ASSERT_TRUE(names);
  EXPECT_EQ(names->names(), tags->dictionary().tags());
  EXPECT_FALSE(names->names().isEmpty());
}

// The grid of a SECTION lists its attributes; each, ARIA ones included, gets its own value
// though ID stands before HIDDEN and LABEL-like names in the file.
TEST_F(ReeditCommandTest, SectionGridTakesEachAttributeUnderItsOwnName) {
  // The attributes are in lower case; hidden stands last with no value, so it goes to the rest
  // instead of the HIDDEN row.
  setText("<section id=a aria-label=x role=region hidden>", 3);
  ASSERT_TRUE(reedit([&](ReeditDialog& d) {
    QTableWidget* grid = d.grid();
    EXPECT_EQ(d.tagField()->text(), "section");
    EXPECT_EQ(grid->rowCount(), shippedLines("dane/SECTION.par").size());
    EXPECT_EQ(grid->item(rowOf(grid, "ID"), 1)->text(), "=a");
    EXPECT_EQ(grid->item(rowOf(grid, "ARIA-LABEL"), 1)->text(), "=x");
    EXPECT_EQ(grid->item(rowOf(grid, "ROLE"), 1)->text(), "=region");
    EXPECT_EQ(grid->item(rowOf(grid, "ARIA-HIDDEN"), 1)->text(), "");
    EXPECT_EQ(grid->item(rowOf(grid, "HIDDEN"), 1)->text(), "");
    // The rest holds three spaces and the trailing hidden.
    EXPECT_EQ(d.restEditor()->toPlainText(), "   hidden");
    grid->setCurrentCell(rowOf(grid, "ROLE"), 1);
    EXPECT_EQ(entries(d.valueList()), shippedLines("dane/ROLE.val"));
    return true;
  }));
  // ID, ROLE and ARIA-LABEL come out in SECTION.par order. One added space plus the rest's three
  // spaces give four before hidden.
  EXPECT_EQ(ops().text(), "<section ID=a ROLE=region ARIA-LABEL=x    hidden\r\n>\r\n");
}

TEST_F(ReeditCommandTest, CancelLeavesTheTextWithTheNameSelected) {
  setText("<TABLE BORDER=1>", 4);
  ASSERT_TRUE(reedit([](ReeditDialog& d) {
    // Editing the name field and then rejecting writes nothing, and the command leaves the tag
    // name selected.
    d.tagField()->setText("X");
    return false;
  }));
  EXPECT_EQ(ops().text(), "<TABLE BORDER=1>\r\n");
  EXPECT_EQ(ops().selText(), "TABLE");
}

TEST_F(ReeditCommandTest, ClearingAnEditorAsksFirst) {
  setText("<A HREF=x onZoom=y>", 3);
  ASSERT_TRUE(reedit([&](ReeditDialog& d) {
    // An answer is queued before each clear: No keeps the rest text, and Yes empties it.
    prompter.questionAnswers.enqueue(Prompter::No);
    d.clearEditor(d.restEditor());
    EXPECT_FALSE(d.restEditor()->toPlainText().isEmpty());
    prompter.questionAnswers.enqueue(Prompter::Yes);
    d.clearEditor(d.restEditor());
    EXPECT_TRUE(d.restEditor()->toPlainText().isEmpty());
    return true;
  }));
  ASSERT_EQ(prompter.questions.size(), 2);
  EXPECT_EQ(prompter.questions[0].message, "Czy na pewno chcesz usunąć ten skrypt?");
  // With the rest cleared, onZoom=y is gone and the tag closes right after HREF=x.
  EXPECT_EQ(ops().text(), "<A HREF=x>\r\n");
}

// nameSelected says whether the command is expected to post a message; only the unclosed-tag case
// sets it.
struct NoDialogCase {
  const char* what;
  QString text;
  int selStart;
  int selEnd;
  bool nameSelected;
};

class ReeditWithoutDialogTest : public ReeditCommandTest,
                                public testing::WithParamInterface<NoDialogCase> {};

TEST_P(ReeditWithoutDialogTest, LeavesTheTextAlone) {
  const NoDialogCase& c = GetParam();
  ops().setText(c.text);
  ops().select(c.selStart, c.selEnd);
  // For none of these selections may the dialog appear, and the text must stay as it was.
  EXPECT_FALSE(reedit([](ReeditDialog&) { return true; })) << c.what;
  EXPECT_EQ(ops().text(), c.text) << c.what;
  EXPECT_EQ(!prompter.messages.isEmpty(), c.nameSelected) << c.what;
}

// In "a<IMG>", the selection from 2 to 7 starts on the '<' and covers the whole tag; ZZZ has no
// attribute file.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReeditWithoutDialogTest,
    testing::Values(NoDialogCase{"end tag", "<B>x</B>\r\n", 7, 7, false},
                    NoDialogCase{"caret after >", "<B>x\r\n", 4, 4, false},
                    NoDialogCase{"whole tag selected", "a<IMG>\r\n", 2, 7, false},
                    NoDialogCase{"tag without attribute file", "<ZZZ a>\r\n", 4, 4, false},
                    NoDialogCase{"unclosed tag", "<IMG SRC=a <B>\r\n", 4, 4, true}));

TEST_F(ReeditCommandTest, OnlyTheNameSelectedWorks) {
  setText("<IMG SRC=a>", 2);
  // The selection covers exactly IMG, which still counts as being inside the tag.
  ops().select(2, 5);
  EXPECT_TRUE(reedit([](ReeditDialog&) { return true; }));
}

// ---------------------------------------------------------------------------------------------
// Tag removal

TEST_F(TagsWindowTest, RemovingTagsAsksAndRemovesOnlyOnYes) {
  ops().setText("<B>bold</B> text\r\n");
  // The first answer is No, so the text stays; the question offers Yes and No without Cancel.
  prompter.questionAnswers.enqueue(Prompter::No);
  window.commands().trigger("tags.removeTags");
  EXPECT_EQ(ops().text(), "<B>bold</B> text\r\n");
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(prompter.questions[0].caption, "Usuwanie tagów");
  EXPECT_EQ(prompter.questions[0].message,
            "Czy na pewno chcesz usunąć wszystkie tagi?\r\nTa operacja będzie nieodwracalna!");
  EXPECT_TRUE(prompter.questions[0].yes);
  EXPECT_TRUE(prompter.questions[0].no);
  EXPECT_FALSE(prompter.questions[0].cancel);

  // Yes removes every tag, keeping the text and its line ending.
  prompter.questionAnswers.enqueue(Prompter::Yes);
  window.commands().trigger("tags.removeTags");
  EXPECT_EQ(ops().text(), "bold text\r\n");
}

TEST_F(TagsWindowTest, CommandsArePlacedInTheirMenus) {
  auto captionsOf = [](QMenu* menu) {
    QStringList list;
    for (QAction* a : menu->actions()) list << a->text();
    return list;
  };
  EXPECT_TRUE(captionsOf(window.menu(MainMenu::Edit)).contains("Dodawaj <BR> do entera"));
  EXPECT_TRUE(captionsOf(window.menu(MainMenu::Page)).contains("&Usuń znaczniki"));
  const QStringList tools = captionsOf(window.menu(MainMenu::Tools));
  // Captions are compared exactly as written, the double space of the values entry included;
  // fromUtf8 decodes the non-ASCII letters.
  for (const char* c : {"Lista szablonów", "Lista znaczników", "Lista parametrów",
                        "Lista  wartości"})
    EXPECT_TRUE(tools.contains(QString::fromUtf8(c))) << c;
  // The re-edit command is the first action of the edit toolbar.
  EXPECT_EQ(window.toolbar(Toolbar::Edit)->actions().first()->text(), "reedycja");
}

// Typing at the end of a large page (over the size at which the editor once stopped reporting
// changes) keeps the text, the status panels, the change reports and the colours right.
TEST_F(TagsWindowTest, TypingAtTheEndOfALargePageKeepsTextPanelsAndColours) {
  // A block of non-ASCII bytes in which every line starts with '<'; it is repeated to page size
  // and loaded from a file.
  const QByteArray block =
      "<TABLE BORDER=1><TR><TD>Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1</TD></TR></TABLE>\r\n"
      "<P>Zwyk\xb3y akapit z <B>pogrubieniem</B>.</P>\r\n";
  // The loop stops at the first size of 5 MiB or more, so the page holds only whole blocks.
  QByteArray page;
  while (page.size() < 5 * 1024 * 1024) page += block;
  const QString file = program.file("duza.html");
  ASSERT_TRUE(textfile::writeBytes(file, page));
  QString error;
  ASSERT_TRUE(window.workspace().loadFile(window.workspace().activeIndex(), file, &error))
      << error.toStdString();
  const QString original = ops().text();
  // Counting LF gives the number of lines. After Ctrl+End the caret is on the empty line after the
  // last CRLF, which the status bar shows as lines + 1.
  const int lines = int(page.count('\n'));
  // The spy starts only after loading, so it counts changes from typing alone.
  QSignalSpy changed(editor, &QsciScintilla::textChanged);

  key(Qt::Key_End, Qt::ControlModifier);
  type(QStringLiteral("<B>"));
  // Letters without a key of their own on the test keyboard come as key events with text.
  for (const QChar c : QStringLiteral("\u017c\u00f3\u0142")) {
    // Each letter is sent as a press and a release carrying its text, so the key-up handling sees
    // it as typed.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(editor, &press);
    QApplication::sendEvent(editor, &release);
  }
  // "</" completes the end tag of B.
  type(QStringLiteral("w</"));
  const QString typed = QStringLiteral("<B>\u017c\u00f3\u0142w</B>");
  EXPECT_EQ(ops().text(), original + typed + QStringLiteral("\r\n"));
  EXPECT_EQ(window.statusText(0), QStringLiteral("Wiersz :") + QString::number(lines + 1));
  // The typed text has 11 characters, so the caret after it shows "Znak: 12".
  EXPECT_EQ(window.statusText(1), QStringLiteral("Znak: ") + QString::number(typed.size() + 1));
  QTRY_VERIFY(changed.count() > 0);

  // The end of the page is coloured once shown ("B" of the typed tag is a known tag) ...
  const long bName = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) - 13;
  // In UTF-8 the typed tag takes 14 bytes, two for each of the three non-ASCII letters, so length
  // minus 13 is the byte after the '<'.
  QTRY_COMPARE(editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, bName),
               long(HtmlKnownTag));

  // ... and so is the middle of the page when the view comes back to it.
  const int middle = ops().length() / 2;
  // Length is counted in characters while Scintilla works in bytes, so the middle is converted
  // with bytePosition before its line is found.
  ops().setCaretPosition(middle);
  editor->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
  const long lineStart = editor->SendScintilla(
      QsciScintillaBase::SCI_POSITIONFROMLINE,
      editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, ops().bytePosition(middle)));
  // Styling may run only after the scroll; the wait ends once the line's first byte has any style,
  // and that style must then be the symbol style of the '<' that starts every line.
  QTRY_VERIFY(editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, lineStart) !=
              HtmlLexer::kUncoloured);
  EXPECT_EQ(editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, lineStart),
            long(HtmlSymbol));

  // Ctrl+Home and two Right moves check that the status panels follow the caret back to the top:
  // "Znak: 1", then "Znak: 3".
  key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(window.statusText(0), QStringLiteral("Wiersz :1"));
  EXPECT_EQ(window.statusText(1), QStringLiteral("Znak: 1"));
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  EXPECT_EQ(window.statusText(1), QStringLiteral("Znak: 3"));
}

// The window deletes its child widgets only after its own members are gone; whatever the
// completion list sends then (it loses the focus as it dies) must not reach the controller, which
// would ask the half-destroyed window for its active editor.
TEST(TagsWindowClosingTest, ControllerStopsListeningBeforeTheWindowsWidgetsDie) {
  // The window is held in a unique_ptr, so it can be destroyed mid-test while services, built
  // before it, lives on and can be watched.
  TempProgramDir program;
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services(&prompter, &desktop);
  auto window = std::make_unique<MainWindow>(services);
  installTagsModule(services);
  auto* tags = services.find<TagsController>();
  window->workspace().newDocumentTab(Workspace::kNewDocument);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->activateWindow();
  window->workspace().activeEditor()->setFocus();
  // Opening the tag list moves the focus to it; the wait makes sure the list has the focus before
  // the window goes.
  tags->openCompletion(CompletionList::Tags);
  CompletionList* list = tags->completionList();
  ASSERT_TRUE(QTest::qWaitFor([list] { return list->hasFocus(); }, 5000));

  int closings = 0;
  bool focusStayed = false;
  // windowClosing fires during destruction. Emitting left there imitates the list losing the
  // focus, and the list keeping the focus shows the controller no longer reacts.
  QObject::connect(&services, &Services::windowClosing, [&] {
    ++closings;
    emit list->left();  // as on losing the focus: the controller would move it to the editor
    focusStayed = list->hasFocus();
  });
  window.reset();
  EXPECT_EQ(closings, 1);
  EXPECT_TRUE(focusStayed);
  // Once the window is gone, services reports no shell.
  EXPECT_FALSE(services.hasShell());
}

}  // namespace
