// The markup module in a real main window: toolbars and their hints, pop-up menus at the
// pointer, the search dialogs, the syntax switch and the "&Edycja" menu.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "app/command_registry.h"
#include "tests/support/fake_prompter.h"
#include "app/find_dialog.h"
#include "app/html_lexer.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/markup_module.h"
#include "app/markup_table.h"
#include "app/replace_dialog.h"
#include "app/shortcut_groups.h"
#include "tests/support/temp_program_dir.h"
#include "app/workspace.h"

namespace {

// Each test gets a fresh fixture. Members are built in declaration order, so the prompter and
// desktop exist before services takes their addresses, and services exists before the window is
// built from it.
class MarkupModuleTest : public ::testing::Test {
protected:
  // The module is installed before the first tab is opened. The registry is then told a document
  // is open, so every test starts with one active editor and can trigger document commands at
  // once.
  MarkupModuleTest() : services(&prompter, &desktop), window(services) {
    installMarkupModule(services);
    window.workspace().newDocumentTab(Workspace::kNewDocument);
    window.commands().setDocumentOpen(true);
  }
  EditorOperations ops() { return window.workspace().active(); }
  // Positions count from 1 and the range is [from, to), so load("hello", 1, 6) selects all five
  // letters and load("abc", 4, 4) leaves only a caret after "c".
  void load(const QString& text, int from = 1, int to = 1) {
    EditorOperations o = ops();
    o.setText(text);
    o.select(from, to);
  }
  // Reads the raw bytes from 0 to SCI_GETLENGTH, so line ends appear exactly as the editor stores
  // them, for example CR LF.
  QString buffer() {
    QsciScintilla* e = window.workspace().activeEditor();
    return EditorOperations::byteRangeText(e, 0, e->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  }
  // The hints of a toolbar's buttons, in order ("caption" where a button has no hint).
  QStringList hints(Toolbar which) {
    QStringList list;
    for (QAction* a : window.toolbar(which)->actions())
      if (!a->isSeparator()) list << (a->statusTip().isEmpty() ? "[" + a->text() + "]" : a->statusTip());
    return list;
  }
  // Returns the instance that installMarkupModule registered in services during construction.
  MarkupModule& module() { return *services.find<MarkupModule>(); }

  // Declared first, so it is constructed before, and destroyed after, every other member of the
  // fixture.
  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
};

// Buttons without a status tip show as their bracketed caption, such as "[TR]". The strings are
// compared exactly, including the double space in "Znacznik  FORM".
TEST_F(MarkupModuleTest, ToolbarsShowTheirButtonsWithHints) {
  EXPECT_EQ(hints(Toolbar::Text),
            QStringList({"Paragraf", "Pogrubienie", "Kursywa", "Podkreślenie", "Przekreślenie",
                         "Równaj do lewej", "Centruj", "Równaj do prawej", "Komentarz",
                         "Odnośnik do poczty", "Wstaw nagłówek wybranego stopnia",
                         "Znaczniki tekstowe", "Linia pozioma", "Ekspert tekstu",
                         "Tablica znaków"}));
  EXPECT_EQ(hints(Toolbar::Fonts),
            QStringList({"nazwa czcionki", "kolor czcionki", "Wielkość czcionki",
                         "zwiększ rozmiar czcionki o 1", "Zmniejsz rozmiar czcionki o 1",
                         "Ekspert fontów"}));
  EXPECT_EQ(hints(Toolbar::Tables), QStringList({"Wstaw znacznik table", "[TR]", "[TH]", "[TD]",
                                                 "Generuj tabelę", "Ekspert tabel"}));
  EXPECT_EQ(hints(Toolbar::Lists),
            QStringList({"Wstaw znacznik DD", "[DT]", "[OL]", "[UL]", "[LI]", "[kwadracik]",
                         "[Kółeczko]", "[Okrąg]", "Generuj listę"}));
  // For the larger toolbars only the first hint and the counts are checked; separators are not
  // counted.
  EXPECT_EQ(hints(Toolbar::Forms).first(), "Znacznik  FORM");
  EXPECT_EQ(hints(Toolbar::Forms).size(), 10);
  EXPECT_EQ(hints(Toolbar::Structure).size(), 6);
  EXPECT_EQ(hints(Toolbar::Scripts),
            QStringList({"Wstaw skrypt Javy", "Wstaw skrtypt VB", "[JS]", "[VB]",
                         "Edytor Javascript", "Klepko!"}));
  // All sixteen colour buttons share one hint, so only the count tells them apart here.
  EXPECT_EQ(hints(Toolbar::Colors), QStringList(16, "Wstaw kolor"));
  EXPECT_EQ(hints(Toolbar::Experts).size(), 16);
  EXPECT_TRUE(hints(Toolbar::Edit).contains("Zamknij znacznik"));
  EXPECT_TRUE(hints(Toolbar::Main).contains("Drukuj"));
  // Buttons of other modules' experts are there, disabled until their command exists.
  for (QAction* a : window.toolbar(Toolbar::Experts)->actions())
    if (a->statusTip() == "Kolory") EXPECT_TRUE(a->isEnabled());
    else if (a->statusTip() == "Właściwości strony") EXPECT_FALSE(a->isEnabled());
}

// The centre pixel of each 20×20 icon must match the colour the table lists for that swatch, in
// the same order as the buttons.
TEST_F(MarkupModuleTest, SwatchesShowTheirColours) {
  const QList<QAction*> swatches = window.toolbar(Toolbar::Colors)->actions();
  ASSERT_EQ(swatches.size(), 16);
  for (int i = 0; i < 16; ++i) {
    const QImage image = swatches[i]->icon().pixmap(20, 20).toImage();
    EXPECT_EQ(QColor(image.pixel(10, 10)), markup::colourSwatches()[i].shown) << i;
  }
  load("c", 1, 2);
  // Swatch 11 puts its word after the selection in quotes, so the selected "c" stays and
  // "\"#00FFFF\"" follows it.
  swatches[11]->trigger();
  EXPECT_EQ(buffer(), "c\"#00FFFF\"");
}

// The Bold button is found by its status tip, and its insertion wraps the selection in the tags.
TEST_F(MarkupModuleTest, ButtonsInsertThroughTheTable) {
  load("hello", 1, 6);
  for (QAction* a : window.toolbar(Toolbar::Text)->actions())
    if (a->statusTip() == "Pogrubienie") a->trigger();
  EXPECT_EQ(buffer(), "<B>hello</B>");
  // After the wrap the caret sits after "</B>", so the ">" is appended at the end rather than
  // replacing text.
  window.commands().trigger("markup.greaterThan");
  EXPECT_EQ(buffer(), "<B>hello</B>>");
}

// Each case names the command, the object name of the pop-up it opens, and the number of items it
// holds. These are 6 headings, 19 text tags, 3 list kinds, 8 JavaScript templates and 2 VBScript
// templates.
TEST_F(MarkupModuleTest, PopupMenusOpenAtThePointer) {
  struct C {
    const char* command;
    const char* menu;
    int items;
  };
  const C cases[] = {{"markup.heading", "menuNaglowki", 6},
                     {"markup.textTags", "menuZnaczniki", 19},
                     {"markup.generateList", "menuListy", 3},
                     {"markup.jsTemplates", "menuSzablonyJS", 8},
                     {"markup.vbsTemplates", "menuSzablonyVBS", 2}};
  for (const C& c : cases) {
    SCOPED_TRACE(c.command);
    const QPoint pointer(200, 150);
    // The pointer is moved before each trigger, so the menu must follow it. The menu's position is
    // then compared with the position read back from QCursor, not with the point requested.
    QCursor::setPos(pointer);
    window.commands().trigger(c.command);
    QMenu* menu = module().popup(c.menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->actions().size(), c.items);
    EXPECT_EQ(menu->pos(), QCursor::pos());
    // Hiding each menu means the next case starts with no pop-up open.
    menu->hide();
  }
  // The chosen item inserts; "H3" wraps the selection.
  load("t", 1, 2);
  for (QAction* a : module().popup("menuNaglowki")->actions())
    if (a->text() == "H3") a->trigger();
  EXPECT_EQ(buffer(), "<H3>t</H3>");
}

// "ABC" finds "abc", so the search ignores case unless asked otherwise. A second click past the
// last match reports "Nie ma!" and sets the search position back to 1. After reopening, the next
// click therefore finds "abc" at position 3 again without a second message.
TEST_F(MarkupModuleTest, FindDialogFindsThenSaysNieMaAndStartsOverWhenReopened) {
  load("x abc y", 1, 1);
  window.commands().trigger("edit.find");
  FindDialog* dialog = module().findDialog();
  ASSERT_TRUE(dialog->isVisible());
  // The dialog is not modal, so the editor stays usable while it is open.
  EXPECT_FALSE(dialog->isModal());
  dialog->findChild<QLineEdit*>("szukany")->setText("ABC");
  QPushButton* next = dialog->findChild<QPushButton*>("znajdzNastepny");
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(ops().selText(), "abc");
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(prompter.messages, QStringList({"Nie ma!"}));
  dialog->close();
  EXPECT_EQ(module().searchState().findPosition, 1);
  window.commands().trigger("edit.find");
  ops().select(1, 1);
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(ops().selStart(), 3);
  EXPECT_EQ(prompter.messages.size(), 1);
}

// The search and replacement fields are shared between three checks that reuse one open dialog, so
// each check changes only what it needs.
TEST_F(MarkupModuleTest, ReplaceDialogReplacesAndReplacesAll) {
  load("aaa", 1, 1);
  window.commands().trigger("edit.replace");
  ReplaceDialog* dialog = module().replaceDialog();
  ASSERT_TRUE(dialog->isVisible());
  dialog->findChild<QLineEdit*>("szukany")->setText("a");
  dialog->findChild<QLineEdit*>("zamiennik")->setText("aa");
  QTest::mouseClick(dialog->findChild<QPushButton*>("zamienWszystko"), Qt::LeftButton);
  // Replacing "a" with "aa" in "aaa" gives exactly six letters. Text that was just inserted is not
  // searched again.
  EXPECT_EQ(buffer(), "aaaaaa");
  EXPECT_EQ(prompter.messages, QStringList({"Skończyłem zamianę."}));
  // The search text typed into the replace dialog is also the find dialog's text.
  EXPECT_EQ(module().findDialog()->text(), "a");

  // With "two" selected (positions 5 to 8), "zamien" puts "2" in place of the selection.
  load("one two", 5, 8);
  dialog->findChild<QLineEdit*>("zamiennik")->setText("2");
  QTest::mouseClick(dialog->findChild<QPushButton*>("zamien"), Qt::LeftButton);
  EXPECT_EQ(buffer(), "one 2");

  // With case matching checked, "AB" does not match "ab", so the search reports "Nie ma!".
  load("ab ab", 1, 1);
  dialog->findChild<QLineEdit*>("szukany")->setText("AB");
  dialog->findChild<QCheckBox*>("wielkoscLiter")->setChecked(true);
  QTest::mouseClick(dialog->findChild<QPushButton*>("znajdzNastepny"), Qt::LeftButton);
  EXPECT_EQ(prompter.messages.last(), "Nie ma!");
}

// With an empty selection, "markup.b" inserts an empty tag pair. After an undo, the Edit toolbar
// button captioned "</" redoes it.
TEST_F(MarkupModuleTest, RedoButtonRedoesAndNavigationMovesTheCaret) {
  load("abc", 4, 4);
  window.commands().trigger("markup.b");
  EXPECT_EQ(buffer(), "abc<B></B>");
  window.commands().trigger("edit.undo");
  EXPECT_EQ(buffer(), "abc");
  for (QAction* a : window.toolbar(Toolbar::Edit)->actions())
    if (a->text() == "</") a->trigger();
  EXPECT_EQ(buffer(), "abc<B></B>");

  // "ab\r\ncd" holds six characters, so the bottom is caret position 7, one past the last
  // character. Going to the bottom drops the selection made by load.
  load("ab\r\ncd", 2, 3);
  window.commands().trigger("edit.gotoBottom");
  EXPECT_EQ(ops().caretPosition(), 7);
  EXPECT_EQ(ops().selText(), "");
  window.commands().trigger("edit.gotoTop");
  EXPECT_EQ(ops().caretPosition(), 1);
}

// Each editor owns its own colourer. The toggle detaches or reattaches only the active editor's
// lexer, and reattaching restores the same object rather than a new one.
TEST_F(MarkupModuleTest, SyntaxSwitchIsPerDocument) {
  QsciScintilla* first = window.workspace().activeEditor();
  QsciLexer* own = static_cast<QsciLexer*>(Workspace::colourerOf(first));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(first->lexer(), own);
  window.commands().trigger("edit.toggleSyntax");
  EXPECT_EQ(first->lexer(), nullptr);
  // A new tab gets its own colourer, attached from the start, whatever the state of the first tab.
  window.workspace().newDocumentTab(Workspace::kNewDocument);
  QsciScintilla* second = window.workspace().activeEditor();
  EXPECT_EQ(second->lexer(), static_cast<QsciLexer*>(Workspace::colourerOf(second)));
  // The first tab is made active again, so the toggle acts on it and not on the second tab.
  window.workspace().setActive(0);
  window.commands().trigger("edit.toggleSyntax");
  EXPECT_EQ(first->lexer(), own);
}

// The window must be shown, exposed and active, and the editor focused, for the key click to reach
// the Ctrl+W shortcut. Pressing it twice returns the editor to its own colourer.
TEST_F(MarkupModuleTest, CtrlWInTheEditorSwitchesTheColouring) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  QsciScintilla* editor = window.workspace().activeEditor();
  editor->setFocus();
  QTest::keyClick(editor, Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(editor->lexer(), nullptr);
  QTest::keyClick(editor, Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(editor->lexer(), static_cast<QsciLexer*>(Workspace::colourerOf(editor)));
}

// Captions keep their "&" accelerators and are compared as UTF-8 strings.
TEST_F(MarkupModuleTest, EditMenuHoldsTheTextCommands) {
  QStringList captions;
  for (QAction* a : window.menu(MainMenu::Edit)->actions())
    if (!a->isSeparator()) captions << a->text();
  for (const char* c : {"&Cofnij", "&Powtórz", "W&ytnij", "&Kopiuj", "&Wklej", "Zaznacz w&szystko",
                        "&Znajdź", "Znajdź i zastą&p", "Zaznaczony tekst na", "&Jak W Tytule",
                        "Wstaw godzinę", "Wstaw datę"})
    EXPECT_TRUE(captions.contains(QString::fromUtf8(c))) << c;
  // Title case capitalizes the first letter of each word and lowers the rest, so "MA" becomes
  // "Ma".
  load("ala MA kota", 1, 12);
  window.commands().trigger("text.titleCase");
  EXPECT_EQ(buffer(), "Ala Ma Kota");
  bool print = false;
  for (QAction* a : window.menu(MainMenu::Files)->actions())
    print = print || (a->text() == "&Drukuj" && a->statusTip() == "Drukuj aktywny dokument");
  EXPECT_TRUE(print);
}

// Prompter answers are queued and used one per prompt. "x" is not a whole number, so the table
// generator inserts nothing and only shows the error.
TEST_F(MarkupModuleTest, GeneratorsAndPromptsInTheWindow) {
  load("", 1, 1);
  prompter.inputAnswers.enqueue(QString("x"));
  window.commands().trigger("markup.generateTable");
  EXPECT_EQ(buffer(), "");
  EXPECT_EQ(prompter.messages, QStringList({"„x” nie jest liczbą całkowitą."}));
  prompter.inputAnswers.enqueue(QString("2"));
  // With an empty selection, the answer "2" gives two items. The expected text uses CR LF line
  // ends, as this window's editor stores them.
  window.commands().trigger("markup.listUnordered");
  EXPECT_EQ(buffer(), "<UL><LI>\r\n<LI>\r\n</UL>");
}

// Each shortcut-group item whose id starts with one of the prefixes must name a defined command.
// "edit.goto" covers both gotoTop and gotoBottom.
TEST_F(MarkupModuleTest, EveryGroupItemOfThisModuleHasItsCommand) {
  // The "&HTML" groups and the text, search and navigation items of the other groups.
  const QStringList prefixes{"markup.", "text.", "edit.find", "edit.replace", "edit.insertTime",
                             "edit.toggleSyntax", "edit.goto", "file.print", "expert.color"};
  for (const ShortcutGroup& group : shortcutGroups())
    for (const ShortcutGroupItem& item : group.items)
      for (const QString& prefix : prefixes)
        if (item.commandId.startsWith(prefix))
          EXPECT_TRUE(window.commands().isDefined(item.commandId)) << item.commandId.toStdString();
  // These four ids are checked by name as well as through the groups.
  for (const char* id : {"text.frame", "text.link", "text.button", "text.titleCase"})
    EXPECT_TRUE(window.commands().isDefined(id)) << id;
}

// The expected message applies only when no default printer exists, so the test skips itself on a
// machine that has one.
TEST_F(MarkupModuleTest, PrintWithoutAPrinterSaysSo) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  load("x", 1, 1);
  window.commands().trigger("file.print");
  EXPECT_EQ(prompter.messages,
            QStringList({"Nie można drukować: w systemie nie ma drukarki domyślnej lub jest ona "
                         "niedostępna."}));
}

}  // namespace
