// The script editor window on the offscreen platform.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include "app/editor_operations.h"
#include "app/find_dialog.h"
#include "app/html_lexer.h"
#include "app/replace_dialog.h"
#include "common/cp1250.h"
#include "scripts/mega_clipboard.h"
#include "scripts/mega_slot_menu.h"
#include "scripts/script_editor.h"
#include "scripts/snippet_panel.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/utf8_text.h"
#include "tests/tags/qstring_printer.h"

namespace {

// Node A holds child B, so the panel path {0, 0} reaches B and {1} reaches C. The same tree is
// both given to the window and expected back in its result.
SnippetTree twoSnippets() {
  return {SnippetNode{"A", "tekst A", {SnippetNode{"B", "tekst B", {}}}},
          SnippetNode{"C", "tekst C", {}}};
}

// Each test gets an empty program folder with one script, a.js under Skrypty/Formularze, and an
// ini that names that category. The Skrypty page therefore has exactly one category with one
// script. The fake prompter records every dialog and message and serves queued answers.
class ScriptEditorWindowTest : public ::testing::Test {
protected:
  ScriptEditorWindowTest() : program(TempProgramDir::Empty) {
    program.writeFile("Skrypty/Formularze/a.js", "x\r\ny\r\n");
    program.writeFile("skrypty.ini", "[KATEGORIE]\r\nFormularze=Obs\xB3uga formularzy\r\n");
    window = std::make_unique<ScriptEditorWindow>(
        prompter, mega, ScriptEditorSetup::forProgramFolder(twoSnippets()));
  }
  EditorOperations ops() { return window->ops(); }
  // Positions are 1-based with an exclusive end, so load("abcd", 2, 4) selects "bc". The defaults
  // leave the caret at the start with nothing selected.
  void load(const QString& text, int from = 1, int to = 1) {
    EditorOperations o = ops();
    o.setText(text);
    o.select(from, to);
  }
  template <typename T = QWidget>
  T* child(const char* name) {
    // A missing object records a failure naming it, but the null pointer is still returned.
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
  }
  QAction* action(const char* name) { return child<QAction>(name); }
  void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
  static QStringList captions(const QMenu* menu) {
    QStringList out;
    // Separators show as "-" so a whole menu layout compares as one list.
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? "-" : a->text());
    return out;
  }

  // Members are destroyed in reverse order, so the window goes before the mega clipboard, prompter
  // and folder it was built with.
  TempProgramDir program;
  FakePrompter prompter;
  MegaClipboard mega;
  std::unique_ptr<ScriptEditorWindow> window;
};

TEST_F(ScriptEditorWindowTest, TitlePagesMenusAndButtons) {
  EXPECT_EQ(window->objectName(), "TForm7");
  EXPECT_EQ(window->windowTitle(), u8("Edytor skryptów:  Nowy skrypt"));
  EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(window->editor()->objectName(), "memo1");
  EXPECT_EQ(window->editor()->tabWidth(), 4);

  auto* pages = child<QTabWidget>("strony");
  QStringList tabs;
  for (int i = 0; i < pages->count(); ++i) tabs << pages->tabText(i);
  EXPECT_EQ(tabs, QStringList({"Obiekty", "Skrypty", "Snippety", "Listy"}));
  EXPECT_EQ(pages->tabPosition(), QTabWidget::West);

  auto* bar = child<QMenuBar>("menuGlowne");
  QStringList menus;
  for (QAction* a : bar->actions()) menus << a->text();
  EXPECT_EQ(menus, QStringList({"&Plik", "&Edycja", "&Wyszukiwanie", "&Ustawienia"}));
  EXPECT_EQ(captions(child<QMenu>("menuPlik")),
            QStringList({"&Nowy", u8("&Otwórz"), "&Zapisz", "Zapisz jako...", "-", "Koniec"}));
  EXPECT_EQ(captions(child<QMenu>("menuEdycja")),
            QStringList({u8("&Powtórz"), "&Cofnij", "-", "&Wytnij", "&Kopiuj", "&Wklej", "-",
                         "Z Vivezevorka...", "Do Vivezevorka...", "-", "Zaznaczony tekst na...",
                         "Wstaw..."}));
  EXPECT_EQ(captions(child<QMenu>("menuWyszukiwanie")), QStringList({u8("Znajdź"), u8("Znajdź i zastąp")}));
  EXPECT_EQ(action("actNowy")->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(action("actKoniec")->shortcut(), QKeySequence("Ctrl+W"));
  EXPECT_EQ(action("actCofnij")->shortcut(), QKeySequence("Ctrl+U"));
  EXPECT_EQ(action("actZnajdz")->shortcut(), QKeySequence("Ctrl+F"));
  EXPECT_EQ(action("actZastap")->shortcut(), QKeySequence("Ctrl+R"));
  EXPECT_EQ(action("actNowy")->toolTip(), "Tworzy nowy skrypt");
  EXPECT_EQ(action("actOtworz")->toolTip(), "Wczytaj skrypt z dysku");
  EXPECT_EQ(action("actZapisz")->toolTip(), "Zapis skrypt na dysku");
  EXPECT_EQ(action("actZapiszJako")->toolTip(), u8("Zapisz skrypt pod nową nazwą"));
  EXPECT_EQ(action("actKoniec")->toolTip(), u8("Zakończ edycję skryptu"));
  EXPECT_EQ(action("actSkladniaHtml")->toolTip(), u8("Koloruj według reguł HTML"));
  EXPECT_EQ(action("actSkladniaSkryptow")->toolTip(), u8("Koloruj według reguł skryptów"));

  QStringList selected, insert;
  for (QAction* a : child<QMenu>("menuEdycja")->actions()) {
    // The submenus are reached through their parent's actions by caption.
    if (a->text() == u8("Zaznaczony tekst na...")) selected = captions(a->menu());
    if (a->text() == u8("Wstaw...")) insert = captions(a->menu());
  }
  EXPECT_EQ(selected, QStringList({u8("Zamień na duże &litery"), u8("Zamień na &male litery"),
                                   "Litery Jak W &Tytule", u8("Odnośnik"), "Obramowanie", "Przycisk"}));
  EXPECT_EQ(insert, QStringList({u8("Wstaw &godzinę"), u8("Wstaw &datę")}));

  QStringList context, contextSelected, contextInsert;
  for (QAction* a : child<QMenu>("menuKontekstowe")->actions()) {
    context << (a->isSeparator() ? "-" : a->text());
    if (a->menu() && a->text() == u8("Zaznaczony tekst na...")) contextSelected = captions(a->menu());
    if (a->menu() && a->text() == u8("Wstaw...")) contextInsert = captions(a->menu());
  }
  // The context menu has its own captions and order: Przycisk comes before Obramowanie and Datę
  // before Godzinę, unlike the Edycja submenus.
  EXPECT_EQ(context, QStringList({"Cofnij", u8("Powtórz"), "-", "Wytnij", "Kopiuj", "Wklej", "-",
                                  "Z Vivezevorka", "Do Vivezevorka", "-", "Zaznaczony tekst na...",
                                  "Wstaw..."}));
  EXPECT_EQ(contextSelected, QStringList({u8("Duże litery"), u8("Małe litery"), "Litery jak w tytule",
                                          u8("Odnośnik"), "Przycisk", "Obramowanie"}));
  EXPECT_EQ(contextInsert, QStringList({u8("Datę"), u8("Godzinę")}));

  QStringList buttons;
  for (const char* name : {"wczytaj", "zapisz", "kopiuj", "cofnij", "wstaw"})
    buttons << child<QPushButton>(name)->text();
  EXPECT_EQ(buttons, QStringList({"Wczyt&aj", "&Zapisz", "&Kopiuj", "&Cofnij", "&Wstaw"}));
  EXPECT_EQ(child<QPushButton>("wczytaj")->toolTip(), "Wczytaj z pliku");
  EXPECT_EQ(child<QPushButton>("kopiuj")->toolTip(), "Kopiuj do schowka");

  QStringList toolbar, hints;
  // Actions from all four toolbars are joined in order without separators. Index 5 is therefore
  // "wstaw plik" and index 11 is the "F" button, whose hint is "funkcja".
  for (const char* name : {"pasekEdycja", "pasekNarzedzia", "pasekBloki", "pasekWywolania"})
    for (QAction* a : child<QToolBar>(name)->actions())
      if (!a->isSeparator()) {
        toolbar << a->text();
        hints << a->toolTip();
      }
  EXPECT_EQ(toolbar, QStringList({"Cofnij", u8("Powtórz"), "Wytnij", "Kopiuj", "Wklej", "wstaw plik",
                                  "JS", "Klepko!", "if", "z", "for", "F", "Nowe okno",
                                  "document.write", "alert", "confirm", "prompt"}));
  EXPECT_EQ(hints.mid(5, 3), QStringList({u8("wstaw nazwę pliku"), "Wstaw szablon skryptu", "Klepko!"}));
  EXPECT_EQ(hints.at(11), "funkcja");
  // Without a new-window expert to open, its button waits disabled.
  EXPECT_FALSE(action("tbNoweOkno")->isEnabled());
}

TEST_F(ScriptEditorWindowTest, ObjectTreeHas23ObjectsAndInsertsLowerCase) {
  auto* tree = child<QTreeWidget>("obiekty");
  ASSERT_EQ(tree->topLevelItemCount(), 23);
  QStringList names;
  for (int i = 0; i < 23; ++i) names << tree->topLevelItem(i)->text(0);
  EXPECT_EQ(names, QStringList({"ANCHOR", "BUTTON", "CHECKBOX", "DATE", "DOCUMENT", "ARRAY", "FORM",
                                "FRAME", "HIDDEN", "HISTORY", "LINK", "LOCATION", "MATH",
                                "NAWIGATOR", "PASSWORD", "RADIO", "RESET", "SELECT", "STRING",
                                "SUBMIT", "TEXT", "TEXTAREA", "WINDOW"}));
  // Child counts per object, in the order above; for example DATE (index 3) has 16 members and
  // STRING 21.
  const int members[23] = {0, 0, 0, 16, 19, 0, 7, 10, 0, 4, 9, 10, 10, 6, 0, 0, 0, 0, 21, 0, 0, 0, 19};
  for (int i = 0; i < 23; ++i) EXPECT_EQ(tree->topLevelItem(i)->childCount(), members[i]) << i;
  EXPECT_EQ(tree->topLevelItem(13)->child(4)->text(0), "NAVIGATOR.,mimetypes");

  // The caret sits after "ab", so double-clicking DATE's getMinutes appends its name lower-cased:
  // "abgetminutes".
  load("ab", 3, 3);
  QTreeWidgetItem* minutes = tree->topLevelItem(3)->child(3);
  ASSERT_EQ(minutes->text(0), "getMinutes");
  tree->setCurrentItem(minutes);
  emit tree->itemDoubleClicked(minutes, 0);
  EXPECT_EQ(ops().text(), "abgetminutes\r\n");
}

// Each case loads "[S]" with S selected, so the brackets show that the text outside the selection
// stays put. if, with, for, function, prompt and the JS block go after the selection; write,
// alert, confirm, the border and the button wrap it. The case actions change only ASCII letters,
// leaving ż, ó and ł as typed. The title action leaves a one-letter selection as it was.
TEST_F(ScriptEditorWindowTest, TemplatesAfterAndAroundTheSelection) {
  struct Case {
    const char* action;
    const char* selected;
    const char* result;
  } cases[] = {
      {"szablonIf", "S", "Sif ( ) {\r\n}\r\nelse {\r\n}"},
      {"szablonWith", "S", "Swith ( Objekt ) {\r\n}"},
      {"szablonFor", "S", "Sfor ( ; ; ) {\r\n}"},
      {"szablonFunkcja", "S", "Sfunction nazwa_funkcji() { \r\n } "},
      {"szablonWrite", "S", "document.write('S')"},
      {"szablonAlert", "hello", "alert('hello');"},
      {"szablonAlert", "", "alert('');"},
      {"szablonConfirm", "S", "confirm('S');"},
      {"szablonPrompt", "S", "Sprompt('pytanie','odp.domyślna')"},
      {"szablonJS", "S", "S<SCRIPT LANGUAGE=\"JavaScipt\">\r\n<!--\r\n\r\n\r\n\r\n-->\r\n</SCRIPT>"},
      {"actObramowanie", "S", "<TABLE border=2><TR><TD>S</TD></TR></TABLE>"},
      {"actPrzycisk", "S", "<BUTTON>S</BUTTON>"},
      {"ctxPrzycisk", "S", "<BUTTON>S</BUTTON>"},
      {"actDuze", "żółw ab", "żółW AB"},
      {"ctxMale", "ŻÓŁW AB", "ŻÓŁw ab"},
      {"actTytul", "ala MA kota", "Ala Ma Kota"},
      {"ctxTytul", "a", "a"},
  };
  for (const Case& c : cases) {
    const QString selected = u8(c.selected);
    // The end is 2 plus the QString length, so "żółw ab" is selected as 7 characters.
    load("[" + selected + "]", 2, 2 + selected.size());
    action(c.action)->trigger();
    EXPECT_EQ(ops().text(), "[" + u8(c.result) + "]\r\n") << c.action;
  }

  // "&Nowy" replaces the whole text, undoably.
  load("stary");
  action("actNowy")->trigger();
  EXPECT_EQ(ops().text(), "<SCRIPT LANGUAGE=\"JavaScipt\">\r\n<!--\r\n\r\n\r\n-->\r\n</SCRIPT>\r\n");
  ops().undo();
  EXPECT_EQ(ops().text(), "stary\r\n");
}

TEST_F(ScriptEditorWindowTest, LinkAsksForTheAddress) {
  // The address comes from the queued prompter answer, and the dialog's caption, prompt and
  // offered default are recorded for checking.
  load("tu", 1, 3);
  prompter.inputAnswers << QString("x.pl");
  action("ctxOdnosnik")->trigger();
  EXPECT_EQ(ops().text(), "<A href=\"x.pl\">tu</A>\r\n");
  ASSERT_EQ(prompter.inputs.size(), 1);
  EXPECT_EQ(prompter.inputs[0].caption, u8("Zaznaczony tekst zamień na odnośnik"));
  EXPECT_EQ(prompter.inputs[0].prompt, "Podaj adres:");
  EXPECT_EQ(prompter.inputs[0].defaultValue, "www.adres");
  // Cancelling gives the offered address.
  load("tu", 1, 3);
  action("actOdnosnik")->trigger();
  EXPECT_EQ(ops().text(), "<A href=\"www.adres\">tu</A>\r\n");
}

TEST_F(ScriptEditorWindowTest, CutAndPasteOfTheMenuWorkLikeTheToolbar) {
  // The menu, toolbar and context versions of cut and paste are checked alike. Cutting "bc" from
  // "abcd" leaves "ad", and pasting at position 3, after "ad", gives "adbc".
  for (const auto& names : {std::pair{"actWytnij", "actWklej"}, std::pair{"tbWytnij", "tbWklej"},
                            std::pair{"ctxWytnij", "ctxWklej"}}) {
    load("abcd", 2, 4);
    action(names.first)->trigger();
    EXPECT_EQ(ops().text(), "ad\r\n");
    EXPECT_EQ(QApplication::clipboard()->text(), "bc");
    ops().setCaretPosition(3);
    action(names.second)->trigger();
    EXPECT_EQ(ops().text(), "adbc\r\n");
  }
}

// The Kopiuj button puts the whole script on the system clipboard, without the final line break
// that text() shows. It leaves the selection 3..5 as it was.
TEST_F(ScriptEditorWindowTest, CopyWholeScriptKeepsTheSelection) {
  load("jeden\r\ndwa", 3, 5);
  click("kopiuj");
  EXPECT_EQ(QApplication::clipboard()->text(), "jeden\r\ndwa");
  EXPECT_EQ(ops().selStart(), 3);
  EXPECT_EQ(ops().selEnd(), 5);
}

// Wstaw hides the window and hands back the script and the unchanged snippet tree.
TEST_F(ScriptEditorWindowTest, InsertReturnsTheScriptAndTheSnippets) {
  load("alert(2)");
  click("wstaw");
  EXPECT_FALSE(window->isVisible());
  const ScriptEditorResult r = window->result();
  EXPECT_EQ(r.text, "alert(2)\r\n");
  ASSERT_TRUE(r.snippets);
  EXPECT_EQ(*r.snippets, twoSnippets());
}

TEST_F(ScriptEditorWindowTest, CancelKeepsSnippetChangesAndEmptiesTheResult) {
  // A snippet changed in the window's copy of the tree...
  SnippetPanel* panel = window->snippetPanel();
  // Path {1} selects snippet C, whose text appears in snipview; typing at its end changes the
  // window's tree.
  panel->select({1});
  auto* view = child<QPlainTextEdit>("snipview");
  EXPECT_EQ(view->toPlainText(), "tekst C");
  view->moveCursor(QTextCursor::End);
  QTest::keyClicks(view, " nowy");
  load("alert(2)");
  // ...comes back with "&Cofnij", while the script does not.
  window->show();
  click("cofnij");
  EXPECT_FALSE(window->isVisible());
  ScriptEditorResult r = window->result();
  EXPECT_EQ(r.text, "");
  ASSERT_TRUE(r.snippets);
  SnippetTree expected = twoSnippets();
  expected[1].text = "tekst C nowy";
  EXPECT_EQ(*r.snippets, expected);
}

// Esc and the Koniec action behave like Cofnij and keep the snippet tree, while closing the window
// directly leaves no snippets and an empty script. The "!" is typed with the cursor at the start
// of "tekst A".
TEST_F(ScriptEditorWindowTest, EscAndKoniecCancelTheCloseBoxDropsEverything) {
  window->snippetPanel()->select({0});
  QTest::keyClicks(child<QPlainTextEdit>("snipview"), "!");
  window->show();
  QTest::keyClick(window->editor(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(window->result().snippets);
  EXPECT_EQ(window->result().snippets->at(0).text, "!tekst A");

  // Fresh windows keep each case's result apart from the first window's.
  auto second = std::make_unique<ScriptEditorWindow>(
      prompter, mega, ScriptEditorSetup::forProgramFolder(twoSnippets()));
  second->show();
  second->findChild<QAction*>("actKoniec")->trigger();
  EXPECT_FALSE(second->isVisible());
  EXPECT_TRUE(second->result().snippets);
  EXPECT_EQ(second->result().text, "");

  auto third = std::make_unique<ScriptEditorWindow>(
      prompter, mega, ScriptEditorSetup::forProgramFolder(twoSnippets()));
  third->show();
  third->ops().setText("abc");
  third->close();
  EXPECT_FALSE(third->isVisible());
  EXPECT_FALSE(third->result().snippets);
  EXPECT_EQ(third->result().text, "");
}

// The window is found as the active modal widget, so the zero-delay timer runs inside its modal
// event loop. The starting text comes back with a trailing CRLF, and even an empty snippet tree is
// returned.
TEST_F(ScriptEditorWindowTest, RunScriptEditorStartsWithTheTextAndReturnsTheResult) {
  QTimer::singleShot(0, [] {
    auto* w = qobject_cast<ScriptEditorWindow*>(QApplication::activeModalWidget());
    // ASSERT_TRUE inside the lambda can only return from the lambda, not from the test.
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ops().text(), "alert(1)\r\n");
    w->ops().setText("alert(2)");
    w->insertAndClose();
  });
  const ScriptEditorResult r =
      RunScriptEditor(prompter, mega, ScriptEditorSetup::forProgramFolder({}), "alert(1)");
  EXPECT_EQ(r.text, "alert(2)\r\n");
  EXPECT_TRUE(r.snippets);
}

TEST_F(ScriptEditorWindowTest, MegaClipboardModesTwoAndThree) {
  mega.setSlot(3, "abc");
  // Selection 1..3 is "xy", so slot 3's "abc" gives "abc-z".
  load("xy-z", 1, 3);
  // Mode 2: the slot replaces the selection.
  action("actZVivezevorka")->trigger();
  // The slot menu is hidden by hand after each choice, before it is opened again.
  MegaSlotMenu* menu = window->megaMenu();
  EXPECT_EQ(menu->objectName(), "Megapopup1");
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(mega.mode(), MegaClipboard::InsertIntoScript);
  EXPECT_EQ(menu->slotAction(3)->text(), "3:abc");
  menu->slotAction(3)->trigger();
  menu->hide();
  EXPECT_EQ(ops().text(), "abc-z\r\n");

  // Mode 3: the slot takes the selection; the captions follow at the next opening.
  load("abcdefghijkl", 1, 13);
  action("ctxDoVivezevorka")->trigger();
  EXPECT_EQ(mega.mode(), MegaClipboard::CopyFromScript);
  menu->slotAction(5)->trigger();
  menu->hide();
  EXPECT_EQ(mega.slot(5), "abcdefghijkl");
  EXPECT_EQ(ops().text(), "abcdefghijkl\r\n");
  // Captions are rebuilt when the menu opens, so slot 5's new caption is checked after reopening:
  // twelve letters become nine plus "...".
  action("ctxZVivezevorka")->trigger();
  EXPECT_EQ(menu->slotAction(5)->text(), "5:abcdefghi...");
  menu->hide();
}

TEST_F(ScriptEditorWindowTest, FindAndReplaceKeepTheirOwnPositions) {
  // Match case makes the search skip "ABC". The first find selects 1..4 and stores 4, the end of
  // the match, as the next start. The second finds the match at 9, and the third finds nothing,
  // shows "Nie ma!" and keeps the selection.
  load("abc ABC abc");
  FindDialog* find = window->findDialog();
  find->setText("abc");
  find->setMatchCase(true);
  window->findNext();
  EXPECT_EQ(ops().selStart(), 1);
  EXPECT_EQ(ops().selEnd(), 4);
  EXPECT_EQ(window->searchState().findPosition, 4);
  window->findNext();
  EXPECT_EQ(ops().selStart(), 9);
  window->findNext();
  EXPECT_EQ(prompter.messages, QStringList({"Nie ma!"}));
  EXPECT_EQ(ops().selStart(), 9);
  // Closing the dialog starts the next search from the top again.
  find->show();
  find->hide();
  EXPECT_EQ(window->searchState().findPosition, 1);

  // The replace dialog has its own position.
  ReplaceDialog* replace = window->replaceDialog();
  replace->setText("abc");
  replace->setReplacement("x");
  window->findNextForReplace();
  EXPECT_EQ(ops().selStart(), 1);
  window->replace();
  EXPECT_EQ(ops().text(), "x ABC abc\r\n");
  // The find position of 1 is untouched by the replace steps.
  EXPECT_EQ(window->searchState().findPosition, 1);
  load("aaa");
  replace->setText("a");
  replace->setReplacement("aa");
  // Replace all changes each of the three original "a"s once and does not rescan the inserted
  // text: "aaa" becomes "aaaaaa".
  window->replaceAll();
  EXPECT_EQ(ops().text(), "aaaaaa\r\n");
  EXPECT_EQ(prompter.messages.last(), u8("Skończyłem zamianę."));
}

TEST_F(ScriptEditorWindowTest, SaveAsksOnceThenWritesToTheSameFile) {
  load("alert(1)");
  // The first save has no file name yet, so it asks, starting in the folder's skrypt directory.
  // Paths are compared canonically so symlinks in the temporary path don't matter. The title then
  // uses one space before the name instead of the two shown for a new script.
  prompter.saveAnswers << program.file("skrypt/moj.js");
  click("zapisz");
  ASSERT_EQ(prompter.saveRequests.size(), 1);
  EXPECT_EQ(prompter.saveRequests[0].title, "Zapisz plik");
  EXPECT_EQ(QDir(prompter.saveRequests[0].directory).canonicalPath(),
            QDir(program.file("skrypt")).canonicalPath());
  EXPECT_EQ(program.readFile("skrypt/moj.js"), "alert(1)\r\n");
  EXPECT_EQ(window->windowTitle(), u8("Edytor skryptów: ") + program.file("skrypt/moj.js"));

  // "Zapisz jako..." to another file; "&Zapisz" then writes there without asking.
  prompter.saveAnswers << program.file("inny.js");
  // Zapisz jako saves the old text to inny.js before the new text is loaded. The following Zapisz
  // then overwrites inny.js without a third request, in Windows-1250 with CRLF.
  action("actZapiszJako")->trigger();
  load(u8("zółć"));
  action("actZapisz")->trigger();
  EXPECT_EQ(prompter.saveRequests.size(), 2);
  EXPECT_EQ(program.readFile("inny.js"), cp1250::encode(u8("zółć\r\n")));
  EXPECT_TRUE(window->windowTitle().endsWith(program.file("inny.js")));
}

TEST_F(ScriptEditorWindowTest, LoadingAndFileErrors) {
  program.writeFile("skrypt/zegar.js", "a\r\nb\r\n");
  load("stary");
  // Opening replaces the text, remembers the file name and puts it in the title.
  prompter.openAnswers << program.file("skrypt/zegar.js");
  click("wczytaj");
  ASSERT_EQ(prompter.openRequests.size(), 1);
  EXPECT_EQ(prompter.openRequests[0].title, u8("Otwórz plik"));
  EXPECT_EQ(ops().text(), "a\r\nb\r\n");
  EXPECT_EQ(window->fileName(), program.file("skrypt/zegar.js"));
  EXPECT_EQ(window->windowTitle(), u8("Edytor skryptów: ") + program.file("skrypt/zegar.js"));

  // A file that cannot be read leaves the script as it was; a cancelled dialog does nothing.
  prompter.openAnswers << program.file("skrypt/brak.js") << QString();
  action("actOtworz")->trigger();
  action("actOtworz")->trigger();
  EXPECT_EQ(prompter.messages.size(), 1);
  EXPECT_EQ(ops().text(), "a\r\nb\r\n");

  // A save that fails shows the message and keeps the old name.
  QDir().mkpath(program.file("zablokowany"));
  // A directory without write permission makes the save fail. The check is skipped if the file was
  // written anyway, and write permission is restored afterwards so the temporary folder can be
  // removed.
  QFile::setPermissions(program.file("zablokowany"), QFile::ReadOwner | QFile::ExeOwner);
  prompter.saveAnswers << program.file("zablokowany/x.js");
  action("actZapiszJako")->trigger();
  if (!QFileInfo::exists(program.file("zablokowany/x.js"))) {  // root may write anywhere
    EXPECT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(window->fileName(), program.file("skrypt/zegar.js"));
  }
  QFile::setPermissions(program.file("zablokowany"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ScriptEditorWindowTest, FileNameScriptExpertAndNewWindow) {
  load("ab", 3, 3);
  prompter.openAnswers << "/tmp/obrazek.gif";
  // The chosen path is inserted at the caret after "ab" as plain text.
  action("tbWstawPlik")->trigger();
  EXPECT_EQ(ops().text(), "ab/tmp/obrazek.gif\r\n");
  EXPECT_EQ(prompter.openRequests.last().title, u8("Otwórz plik"));

  ScriptEditorSetup setup = ScriptEditorSetup::forProgramFolder({});
  // Each expert callback returns text that the window inserts after the selection. Giving
  // newWindowExpert enables tbNoweOkno, which stays disabled without it.
  setup.scriptExpert = [](QWidget*) { return QString("<B>x</B>"); };
  setup.newWindowExpert = [](QWidget*) { return QString("window.open()"); };
  ScriptEditorWindow w(prompter, mega, setup);
  EditorOperations o = w.ops();
  o.setText("sel");
  o.select(1, 4);
  w.findChild<QAction*>("tbKlepko")->trigger();
  EXPECT_EQ(o.text(), "sel<B>x</B>\r\n");
  ASSERT_TRUE(w.findChild<QAction*>("tbNoweOkno")->isEnabled());
  w.findChild<QAction*>("tbNoweOkno")->trigger();
  EXPECT_EQ(o.text(), "sel<B>x</B>window.open()\r\n");
}

TEST_F(ScriptEditorWindowTest, ListsPage) {
  auto* choice = child<QComboBox>("Listy");
  // The combo offers three lists. Choosing 0 or 1 fills listaSlow from built-in words (18 and 53
  // entries), and clicking a word inserts it at the caret.
  EXPECT_EQ(choice->count(), 3);
  EXPECT_EQ(choice->itemText(1), u8("Słowa zarezerwowane"));
  auto* list = child<QListWidget>("listaSlow");
  window->chooseList(0);
  ASSERT_EQ(list->count(), 18);
  EXPECT_EQ(list->item(6)->text(), "OnKeyPres");
  window->chooseList(1);
  ASSERT_EQ(list->count(), 53);
  EXPECT_EQ(list->item(52)->text(), "with");
  load("x", 2, 2);
  emit list->itemClicked(list->item(0));
  EXPECT_EQ(ops().text(), "xabstract\r\n");

  program.writeFile("moje.txt", "jeden\r\ndwa\r\n");
  prompter.openAnswers << program.file("moje.txt") << program.file("brak.txt");
  // Choice 2 asks for a file every time: moje.txt gives two lines, then the missing brak.txt shows
  // one message and leaves the previous two entries in place.
  window->chooseList(2);
  EXPECT_EQ(list->count(), 2);
  window->chooseList(2);
  EXPECT_EQ(prompter.messages.size(), 1);
  EXPECT_EQ(list->count(), 2);
}

TEST_F(ScriptEditorWindowTest, ScriptPageInsertsTheLinesWithoutAnExtraLine) {
  // The category caption comes from skrypty.ini, not from the folder name Formularze.
  auto* tree = window->findChild<QTreeWidget*>("TreeView1");
  ASSERT_TRUE(tree);
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), u8("Obsługa formularzy"));
  load("abc", 1, 4);
  QTreeWidgetItem* script = tree->topLevelItem(0)->child(0);
  tree->setCurrentItem(script);
  // The script file already ends in CRLF, and inserting it after "abc" adds no line of its own:
  // "abcx\r\ny\r\n".
  emit tree->itemDoubleClicked(script, 0);
  EXPECT_EQ(ops().text(), "abcx\r\ny\r\n");
  // A category inserts nothing.
  tree->setCurrentItem(tree->topLevelItem(0));
  emit tree->itemDoubleClicked(tree->topLevelItem(0), 0);
  EXPECT_EQ(ops().text(), "abcx\r\ny\r\n");
}

TEST_F(ScriptEditorWindowTest, SnippetPageInsertsIntoTheScript) {
  load("[]", 2, 2);
  // Path {0, 0} is snippet B; the caret between the brackets receives its text.
  window->snippetPanel()->select({0, 0});
  QTest::mouseClick(child<QPushButton>("snipWstaw"), Qt::LeftButton);
  EXPECT_EQ(ops().text(), "[tekst B]\r\n");
  // Enter in the tree does not insert here.
  QTest::keyClick(child<QTreeWidget>("snippety"), Qt::Key_Return);
  EXPECT_EQ(ops().text(), "[tekst B]\r\n");
}

TEST_F(ScriptEditorWindowTest, ColouringSwitchesBetweenScriptAndHtml) {
  // New windows colour as script with the JavaScript lexer. The two colouring actions switch the
  // lexer, and the HTML action's check mark follows.
  EXPECT_EQ(window->colouring(), ScriptEditorWindow::Colouring::Script);
  EXPECT_STREQ(window->editor()->lexer()->language(), "JavaScript");
  action("actSkladniaHtml")->trigger();
  EXPECT_TRUE(qobject_cast<HtmlLexer*>(window->editor()->lexer()));
  EXPECT_TRUE(action("actSkladniaHtml")->isChecked());
  action("actSkladniaSkryptow")->trigger();
  EXPECT_STREQ(window->editor()->lexer()->language(), "JavaScript");
  EXPECT_FALSE(action("actSkladniaHtml")->isChecked());
}

// "Składnia HTML" takes the program's colours when the window is given them.
TEST_F(ScriptEditorWindowTest, HtmlColouringFollowsTheProgramsColours) {
  // The window's HTML lexer must report the same foreground, background and style bits for the
  // known-tag class as the lexer passed in htmlColours.
  HtmlLexer programColours;
  programColours.setClassStyle(HtmlKnownTag, QColor(200, 0, 0), QColor(255, 255, 200), 1);
  ScriptEditorSetup setup = ScriptEditorSetup::forProgramFolder({});
  setup.htmlColours = &programColours;
  ScriptEditorWindow coloured(prompter, mega, setup);
  coloured.setColouring(ScriptEditorWindow::Colouring::Html);
  auto* lexer = qobject_cast<HtmlLexer*>(coloured.editor()->lexer());
  ASSERT_TRUE(lexer);
  EXPECT_EQ(lexer->classForeground(HtmlKnownTag), QColor(200, 0, 0));
  EXPECT_EQ(lexer->classBackground(HtmlKnownTag), QColor(255, 255, 200));
  EXPECT_EQ(lexer->classStyleBits(HtmlKnownTag), 1);
}

TEST_F(ScriptEditorWindowTest, CtrlUUndoesInTheEditor) {
  window->show();
  // The window is made active and the editor focused so the key presses reach it. One Ctrl+U
  // removes both typed letters, leaving the text empty.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->editor()->setFocus();
  QTest::keyClicks(window->editor(), "ab");
  QTest::keyClick(window->editor(), Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(ops().text(), "");
}

}  // namespace
