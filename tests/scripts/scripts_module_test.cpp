// The mega-clipboard menu and the side tab "Listy" in a real main window.
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "app/command_registry.h"
#include "app/editor_operations.h"
#include "tests/support/fake_prompter.h"
#include "app/main_window.h"
#include "app/services.h"
#include "scripts/quick_list_panel.h"
#include "scripts/scripts_module.h"
#include "app/shortcut_groups.h"
#include "tests/support/temp_program_dir.h"
#include "app/workspace.h"

namespace {

class ScriptsModuleTest : public ::testing::Test {
protected:
  // services needs prompter and desktop, and window needs services, so declaration order matters.
  // lists runs in the member initializers, so the list files exist before this body installs the
  // module.
  ScriptsModuleTest() : services(&prompter, &desktop), window(services) {
    installScriptsModule(services);
    window.workspace().newDocumentTab(Workspace::kNewDocument);
    // Marks a document as open so commands that need one can be triggered.
    window.commands().setDocumentOpen(true);
  }
  ScriptsModule& module() { return *services.find<ScriptsModule>(); }
  EditorOperations ops() { return window.workspace().active(); }
  void load(const QString& text, int from = 1, int to = 1) {
    EditorOperations o = ops();
    o.setText(text);
    o.select(from, to);
  }
  // Reads the raw document from position 0 to its full length, bypassing what ops().text()
  // returns.
  QString buffer() {
    QsciScintilla* e = window.workspace().activeEditor();
    return EditorOperations::byteRangeText(e, 0, e->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  }
  QStringList menuCaptions() {
    QStringList list;
    // Separators are recorded as "-".
    for (QAction* a : module().megaMenu()->actions()) list << (a->isSeparator() ? "-" : a->text());
    return list;
  }
  QAction* slotAction(int k) {
    // Slot actions are found by object names "mega0" to "mega9".
    return module().megaMenu()->findChild<QAction*>(QStringLiteral("mega%1").arg(k));
  }

  // Only the list files of the shipped data are needed.
  static TempProgramDir* withLists(TempProgramDir* dir) {
    // Copies only the three list files the tests load from the shipped test data into the
    // temporary program folder.
    for (const char* name : {"listy/smiles.txt", "listy/Asp.txt", "listy/Cf.txt"}) {
      QFile f(testpaths::data("/") + name);
      f.open(QIODevice::ReadOnly);
      dir->writeFile(name, f.readAll());
    }
    return dir;
  }

  TempProgramDir program{TempProgramDir::Empty};
  TempProgramDir* lists = withLists(&program);
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
};

TEST_F(ScriptsModuleTest, SlotMenuLayoutAndCaptionsAtEachOpening) {
  // Opening the menu places it at the mouse pointer. The layout is a separator, the title, a
  // separator, the ten slots 0 to 9, then a separator.
  window.commands().trigger("mega.paste");
  QMenu* menu = module().megaMenu();
  EXPECT_EQ(menu->objectName(), "Megapopup1");
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->pos(), QCursor::pos());
  EXPECT_EQ(menuCaptions(), QStringList({"-", "Vivezevorek", "-", "0:", "1:", "2:", "3:", "4:",
                                         "5:", "6:", "7:", "8:", "9:", "-"}));
  menu->hide();

  load("abc", 1, 4);
  window.commands().trigger("mega.copy");
  // "mega.copy" sets Copy mode, so triggering slot 3 stores the selected "abc".
  EXPECT_EQ(module().megaSlots().mode(), MegaClipboard::Copy);
  slotAction(3)->trigger();
  menu->hide();
  window.commands().trigger("mega.copy");
  // Captions are refreshed on each opening, so "3:abc" shows the next time.
  EXPECT_EQ(slotAction(3)->text(), "3:abc");
  menu->hide();

  // Slots set from outside show at the next opening.
  module().megaSlots().setSlot(3, "abcdefghijkl");
  window.commands().trigger("mega.paste");
  // Long slot text is cut in the caption: of 12 characters the first 9 are kept and "..." is
  // added.
  EXPECT_EQ(slotAction(3)->text(), "3:abcdefghi...");
  menu->hide();
}

TEST_F(ScriptsModuleTest, InsertModeAppendsTheSlotToTheSelection) {
  module().megaSlots().setSlot(3, "abc");
  load("xy", 1, 3);
  window.commands().trigger("mega.paste");
  slotAction(3)->trigger();
  // Insert mode puts the slot text after the selected "xy".
  EXPECT_EQ(buffer(), "xyabc");
}

TEST_F(ScriptsModuleTest, BuiltInShortcutsAreCtrlShiftCAndV) {
  const CommandRegistry& commands = window.commands();
  EXPECT_EQ(shortcutValueToText(commands.shortcutsOf("mega.copy").value(0)), "Ctrl+Shift+C");
  EXPECT_EQ(shortcutValueToText(commands.shortcutsOf("mega.paste").value(0)), "Ctrl+Shift+V");
}

TEST_F(ScriptsModuleTest, ShortcutKeysInTheEditorOpenTheSlotMenu) {
  // Real key events need a shown, exposed, active window with focus in the editor.
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  QsciScintilla* editor = window.workspace().activeEditor();
  editor->setFocus();
  QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(module().megaMenu()->isVisible());
  EXPECT_EQ(module().megaSlots().mode(), MegaClipboard::Copy);
  module().megaMenu()->hide();
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(module().megaMenu()->isVisible());
  EXPECT_EQ(module().megaSlots().mode(), MegaClipboard::Insert);
  module().megaMenu()->hide();
}

TEST_F(ScriptsModuleTest, EditMenuItems) {
  QMap<QString, QString> hints;
  // Items are matched by caption, and their status-bar tips are collected.
  for (QAction* a : window.menu(MainMenu::Edit)->actions()) hints[a->text()] = a->statusTip();
  EXPECT_EQ(hints["Wstaw z Vivezevorka"], "Wstaw tekst z Vivezevorka");
  EXPECT_EQ(hints["Kopiuj do Vivezevorka"], "Kopiuj zaznaczony tekst do Vivezevorka");
}

TEST_F(ScriptsModuleTest, QuickListStartsWithTheEmoticonsAndInsertsOnClick) {
  QuickListPanel* panel = module().quickLists();
  ASSERT_NE(panel, nullptr);
  // The panel lives in the Lists side page, beside the combo named ComboEdit1.
  EXPECT_EQ(panel->parentWidget(), window.sidePage(SideTab::Lists));
  EXPECT_NE(window.findChild<QWidget*>("ComboEdit1"), nullptr);
  EXPECT_EQ(panel->title(), "Uśmieszki");
  // The initial list holds 67 items.
  EXPECT_EQ(panel->items().size(), 67);

  load("tekst", 1, 6);
  QListWidget* list = panel->list();
  window.show();
  // The Lists tab must be current and the window exposed for item rectangles to be valid click
  // targets.
  window.sidePanel()->setCurrentIndex(int(SideTab::Lists));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect second = list->visualItemRect(list->item(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  // Clicking the second item inserts its text after the selected "tekst".
  EXPECT_EQ(buffer(), "tekst;-)");
}

TEST_F(ScriptsModuleTest, ListsMenuLoadsFilesAndKeepsTheListOnErrors) {
  QuickListPanel* panel = module().quickLists();
  QStringList captions;
  for (QAction* a : panel->listsMenu()->actions()) captions << a->text();
  EXPECT_EQ(captions, QStringList({"Uśmieszki", "ASP", "Cold Fusion", "Wczytaj z pliku..."}));
  // The list's full name is shown as the tooltip of its menu entry.
  EXPECT_EQ(panel->listsMenu()->actions()[1]->toolTip(), "Active Serwer Page");

  panel->listsMenu()->actions()[1]->trigger();
  EXPECT_EQ(panel->title(), "ASP");
  EXPECT_TRUE(panel->items().contains("<% %>"));

  QFile::remove(program.file("listy/Cf.txt"));
  // Loading a missing file shows one message naming it and keeps the ASP list.
  panel->listsMenu()->actions()[2]->trigger();
  EXPECT_EQ(panel->title(), "ASP");
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_TRUE(prompter.messages[0].contains("Cf.txt"));

  // An empty answer cancels the open dialog, leaving the list unchanged.
  prompter.openAnswers.enqueue(QString());
  panel->listsMenu()->actions()[3]->trigger();
  EXPECT_EQ(panel->title(), "ASP");
  ASSERT_EQ(prompter.openRequests.size(), 1);
  EXPECT_EQ(prompter.openRequests[0].title, "Otwórz plik");

  program.writeFile("moja/lista.txt", "jeden\r\ndwa\r\n");
  prompter.openAnswers.enqueue(program.file("moja/lista.txt"));
  panel->listsMenu()->actions()[3]->trigger();
  // A loaded file's title is its file name and its items are its lines, CRLF removed.
  EXPECT_EQ(panel->title(), "lista.txt");
  EXPECT_EQ(panel->items(), QStringList({"jeden", "dwa"}));

  panel->listsMenu()->actions()[0]->trigger();
  EXPECT_EQ(panel->title(), "Uśmieszki");
  EXPECT_EQ(panel->items().size(), 67);
}

TEST_F(ScriptsModuleTest, ListsButtonOpensTheMenuAtThePointer) {
  QuickListPanel* panel = module().quickLists();
  // The button opens the lists menu at the pointer, like the slot menu.
  QTest::mouseClick(panel->menuButton(), Qt::LeftButton);
  EXPECT_TRUE(panel->listsMenu()->isVisible());
  EXPECT_EQ(panel->listsMenu()->pos(), QCursor::pos());
  panel->listsMenu()->hide();
}

}  // namespace
