// The program as vorna/ wires it: every module over one Services. The menus are compared with
// their captions written out here, as the program's users see them, not with the tables they
// were built from; every placed command is defined or known as not built yet; toolbars made at
// run time follow "&Widok", "Pokaż wszystko" and "Ukryj wszystko".
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/command_registry.h"
#include "app/extension_points.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/widget_lookup.h"
#include "vorna/vorna_modules.h"

namespace {

// Fires aboutToShow first, so a menu that fills in or hides items when it opens is read as the
// user would see it. Only visible actions are then turned into captions, and visible separators
// come out as "-".
QStringList visibleCaptions(QMenu* menu) {
  emit menu->aboutToShow();
  QList<QAction*> shown;
  for (QAction* a : menu->actions())
    if (a->isVisible()) shown << a;
  return captions(shown);
}

// Returns the first action whose submenu caption matches exactly, ampersands included, or nullptr
// when none matches.
QMenu* submenu(QMenu* menu, const QString& caption) {
  for (QAction* a : menu->actions())
    if (a->menu() && a->text() == caption) return a->menu();
  return nullptr;
}

// Members are built in declaration order: the program dir, then the two fakes whose addresses
// Services keeps, then Services, then MainWindow, which is given Services. The constructor body
// installs the modules only after the window already exists. Each test gets all of these fresh.
class ProgramTest : public ::testing::Test {
protected:
  ProgramTest() : services(&prompter, &desktop), window(services) { installModules(services); }

  CommandRegistry& commands() { return services.commands(); }
  // Finds an item of "&Widok" by its exact text, the first match winning, and returns nullptr if
  // there is none.
  QAction* viewItem(const QString& caption) {
    for (QAction* a : window.menu(MainMenu::View)->actions())
      if (a->text() == caption) return a;
    return nullptr;
  }

  // Declared first, so it exists before Services is built and is destroyed after everything else.
  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
};

// ---------------------------------------------------------------------------------------------
// Captions

TEST_F(ProgramTest, MenuBarAndViewMenu) {
  // The whole bar is compared in order, mnemonics included, so adding, moving or renaming a
  // top-level menu breaks this check.
  EXPECT_EQ(captions(window.menuBar()->actions()),
            QStringList({"&Pliki", "&Edycja", "&Widok", "&HTML", "&Strona", "&Narzędzia",
                         "W&tyczki", "P&rojekt", "&Skróty", "Po&moc"}));
  // Twelve toolbar toggles and "Podpowiedzi" come first, then the show/hide, zoom and fold blocks
  // split by separators. Because the fixture creates no toolbars at run time, the list ends at
  // "Rozwiń wszystko".
  EXPECT_EQ(captions(window.menu(MainMenu::View)->actions()),
            QStringList({"Pasek opcji głównych", "Pasek Edycji", "Pasek tekstu",
                         "Pasek ekspertów", "Pasek tabel", "Pasek list", "Pasek formularzy",
                         "Pasek skryptów", "Pasek kolorów", "Pasek struktury", "Pasek fontów",
                         "Pasek wtyczek", "Podpowiedzi", "-", "Pokaż wszystko",
                         "Ukryj wszystko", "-", "Powiększ", "Pomniejsz", "Zwykła wielkość", "-",
                         "Zwiń wszystko", "Rozwiń wszystko"}));
}

TEST_F(ProgramTest, ShortcutGroupsCarryTheirCaptionsInKeyOrder) {
  // section is the key given to groupMenu and groupSize. parent is the expected title of the
  // top-level menu that owns the group menu.
  struct Group {
    const char* section;
    const char* menu;    // the group menu's caption
    const char* parent;
    QStringList items;
  };
  // Captions are compared exactly as written here, with their spacing, e.g. the four spaces in
  // "Nowy    [zwykły]" and the two in "Lista  wartości". A "-" inside items, as at the end of
  // "Eksperci", stands for a separator counted among the group's entries.
  const Group groups[] = {
      {"Podstawowe", "Podstawowe", "&Skróty",
       {"Nowy    [zwykły]", "Nowy    [ekspert strony]", "Otwórz plik", "Otwórz z sieci...",
        "Zapisz plik", "Zapisz jako", "Zapisz wszystkie", "Zamknij", "Zamknij wszystkie",
        "Zakończ program", "Importuj RTF", "&Drukuj", "Zamień na duże litery",
        "Zamień na małe litery"}},
      {"Edycja", "Edycyjne", "&Skróty",
       {"Cofnij", "Powtórz", "Kopiuj", "Wklej", "Wytnij", "Znajdź", "Znajdź i zastąp",
        "Zaznacz w&szystko", "Kopiuj do Vivezevorka", "Wstaw z Vivezevorka", "Wstaw godzinę",
        "Wstaw datę", "Reedycja znaczników", "Kolorowanie składni", "Idź na dół dokumentu",
        "Idź na górę dokumentu", "Dodawaj <BR> do entera", "Usuń znaczniki",
        "Konwertuj do ISO", "Konwertuj do Windows CP-1250", "Znajdź w plikach",
        "Zamień w plikach", "Zwiń wszystko", "Rozwiń wszystko", "Przejdź do pary znacznika",
        "Zaznacz element"}},
      {"Eksperci", "Eksperci", "&HTML",
       {"Klepko!", "Obraz", "Strona", "Tekst", "O&dnośnik", "Linia HR", "Kolor", "Font",
        "Aplet", "Obiekt", "Tabele", "Ramki", "Marquee", "Styl", "Formularze", "JavaScript",
        "-"}},
      {"Tekst", "Tekst", "&HTML",
       {"Ekspert tekstu", "Znaki specjalne", "Komentarz", "Nagłówek", "Wstaw adres e-mail", "B",
        "BIG", "BLINK", "BR", "CENTER", "COMMENT", "DIV", "I", "NOBR", "P", "PRE", "S", "SMALL",
        "STRIKE", "STRONG", "SUB", "SUP", "U", "WBR"}},
      {"Fonty", "Fonty", "&HTML",
       {"Ekspert fontów", "Kolor czcionki", "Wielkość czcionki", "Nazwa czcionki",
        "Zwiększ czcionkę", "Zmniejsz czcionkę"}},
      {"Wyrównanie", "Wyrównanie", "&HTML",
       {"Nowy akapit", "Do lewej <P>", "Centruj <P>", "Do prawej <P>", "Do lewej <DIV>",
        "Do prawej <DIV>", "Centruj <DIV>"}},
      {"Skrypty", "Skrypty", "&HTML",
       {"Ekspert Klepko!", "Edytor skryptów", "Deklaracją JavaScript", "Deklaracja VBScript",
        "Szablony JavaScript", "Szablony VBScript"}},
      {"Tabele", "Tabele", "&HTML",
       {"Ekspert tabel", "Generuj tabelę", "<TABLE>", "<TR>", "<TH>", "<TD>"}},
      {"Ramki", "Ramki", "&HTML",
       {"Ekspert ramek", "Znacznik <FRAMESET>", "Znacznik <FRAME>", "Znacznik <IFRAME>"}},
      {"Listy", "Listy", "&HTML",
       {"Generuj listę", "<DD>", "<DT>", "<OL>", "<LI>", "<UL>", "kwadracik", "Kółeczko",
        "Okrąg"}},
      {"Struktura", "Struktura", "&HTML",
       {"Wstaw szkielet strony", "Wstaw deklarację ISO", "Wstaw deklarację CP-1250",
        "Wstaw słowa kluczowe", "Wstaw informacje o autorze", "Wstaw adres przekierowania"}},
      {"Formularze", "Formularze", "&HTML",
       {"Ekspert formularzy", "<FORM>", "Pole wpisywania tekstu [TEXT]", "Lista rozwijana",
        "Pole zaznaczenia", "Pole wpisywaia hasła", "Pole grupowe (RADIO)",
        "Pole wpisywania tekstu (TEXTAREA)", "Przycisk RESET", "Przycisk WYŚLIJ"}},
      {"Widok", "Widok", "&Skróty",
       {"Podgląd wewnętrzny [IE]", "Podgląd domyślną przeglądarką", "Podgląd przeglądarką #1",
        "Podgląd przeglądarką #2", "Podgląd przeglądarką #3", "Pasek opcji głównych",
        "Pasek Edycji", "Pasek tekstu", "Pasek ekspertów", "Pasek tabel", "Pasek list",
        "Pasek formularzy", "Pasek skryptów", "Pasek kolorów", "Pasek struktury",
        "Pasek fontów", "Pasek wtyczek", "Podpowiedzi", "Pokaż wszystko", "Ukryj wszystko",
        "Powiększ", "Pomniejsz", "Zwykła wielkość"}},
      {"Narzędzia", "Narzędziowe", "&Skróty",
       {"Drelko", "Kalkulator", "Kalendarz", "Znaki specjalne", "Sendrik", "ostrel",
        "Lista szablonów", "Lista znaczników", "Lista parametrów", "Lista  wartości",
        "Sprawdzaj pisownię"}},
      {"Zakładki", "Zakładki", "&Skróty",
       {"Edycja", "Projekt", "Podgląd", "Statystyki", "Skrypty", "Pliki", "Snippety",
        "Otwarte", "Listy", "Tagi", "Wtyczki"}},
  };
  for (const Group& g : groups) {
    SCOPED_TRACE(g.section);
    // The menu is looked up by section, not by its title: section "Edycja" gives the menu titled
    // "Edycyjne".
    QMenu* menu = window.groupMenu(g.section);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), QString::fromUtf8(g.menu));
    // qobject_cast yields null unless the group menu's Qt parent is a QMenu, so the ASSERT also
    // checks that it hangs under a menu.
    const QMenu* parent = qobject_cast<QMenu*>(menu->parent());
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->title(), QString::fromUtf8(g.parent));
    // Items 1 .. m-2 are the group's commands in key order, framed by separators.
    const QStringList shown = captions(menu->actions());
    // Index 0 is the leading separator, so mid(1, n) takes exactly the n commands. For "Fonty", n
    // is 6, so entries 1..6 are compared and whatever follows is not checked here.
    EXPECT_EQ(shown.first(), "-");
    EXPECT_EQ(shown.mid(1, g.items.size()), g.items);
    // The registry's count for the section must equal the number of captions, so the menu and the
    // registry agree on the group's size.
    EXPECT_EQ(commands().groupSize(g.section), g.items.size());
  }
}

TEST_F(ProgramTest, BuiltInShortcutsStandBeforeAnyConfiguration) {
  // Row i of expected, keys and values describes the same command: its group section, its caption,
  // its key as text, and the integer the registry stores.
  const QList<QPair<QString, QString>> expected = {
      {"Edycja", "Kopiuj do Vivezevorka"}, {"Edycja", "Wstaw z Vivezevorka"},
      {"Edycja", "Kolorowanie składni"},   {"Narzędzia", "Lista szablonów"},
      {"Narzędzia", "Lista parametrów"},   {"Narzędzia", "Lista  wartości"},
      {"Narzędzia", "Sprawdzaj pisownię"}, {"Widok", "Powiększ"},
      {"Widok", "Pomniejsz"},              {"Widok", "Zwykła wielkość"},
      {"Edycja", "Znajdź w plikach"},      {"Edycja", "Zamień w plikach"},
      {"Edycja", "Zwiń wszystko"},         {"Edycja", "Rozwiń wszystko"},
      {"Edycja", "Przejdź do pary znacznika"}, {"Edycja", "Zaznacz element"}};
  const QStringList keys = {"Ctrl+Shift+C", "Ctrl+Shift+V", "Ctrl+W",     "Ctrl+Space",
                            "Shift+Space",  "Alt+Space",    "F7",         "Ctrl++",
                            "Ctrl+-",       "Ctrl+0",       "Ctrl+Alt+F", "Ctrl+Alt+H",
                            "Ctrl+Alt+W",   "Ctrl+Alt+R",   "Ctrl+Alt+P", "Ctrl+Alt+M"};
  // These are compared with the registry's stored values exactly as they stand.
  const int values[] = {24643, 24662, 16471, 16416, 8224,  32800, 118,   16491,
                        16573, 16432, 49222, 49224, 49239, 49234, 49232, 49229};
  for (int i = 0; i < expected.size(); ++i) {
    QAction* found = nullptr;
    int index = -1;
    // The group menu is searched by caption. Duplicate captions in one group would resolve to the
    // last match.
    const QList<QAction*> items = window.groupMenu(expected[i].first)->actions();
    // index is k - 1 because item 0 is the leading separator. For "Kopiuj do Vivezevorka", k is 9
    // in the Edycja group menu, so the registry is asked for entry 8.
    for (int k = 0; k < items.size(); ++k)
      if (items[k]->text() == expected[i].second) found = items[k], index = k - 1;
    ASSERT_TRUE(found) << expected[i].second.toStdString();
    EXPECT_EQ(found->shortcut().toString(QKeySequence::PortableText), keys[i]);
    // The registry holds the key; the menu item only shows it.
    EXPECT_EQ(commands().shortcut(expected[i].first, index), values[i]);
  }
  // Only the group item carries the key: a second holder would make it ambiguous.
  int holders = 0;
  // mega.copy is placed both in "&Edycja" and in its shortcut group, so this count covers both
  // menu items.
  for (QAction* a : commands().placements("mega.copy")) holders += !a->shortcut().isEmpty();
  EXPECT_EQ(holders, 1);
}

TEST_F(ProgramTest, EditorContextMenu) {
  // One new document is open before the context menu is read.
  services.workspace().newDocumentTab(Workspace::kNewDocument);
  // The context menu is published under the extension name "Edit".
  QMenu* menu = services.extensions().menu("Edit");
  ASSERT_TRUE(menu);
  // Only the first nine visible captions are fixed. Later items are reached through the submenus
  // below.
  const QStringList top = visibleCaptions(menu);
  EXPECT_EQ(top.mid(0, 9), QStringList({"Cofnij", "Powtórz", "-", "Wytnij", "Kopiuj", "Wklej",
                                         "-", "Do Vivezevorka...", "Z Vivezevorka..."}));
  EXPECT_EQ(visibleCaptions(submenu(menu, "Plik")),
            QStringList({"Nowy", "Zapisz", "Zapisz jako...", "Otwórz", "Zamknij"}));
  // These captions differ from the same commands in "&Edycja": here it is "Obramowanie" without a
  // mnemonic, and "&Litery Jak W Tytule" instead of "&Jak W Tytule".
  EXPECT_EQ(visibleCaptions(submenu(menu, "Zaznaczony tekst na")),
            QStringList({"&małe litery", "&DUŻE LITERY", "&Litery Jak W Tytule", "Obramowanie",
                         "&Odnośnik", "&Przycisk"}));
  EXPECT_EQ(visibleCaptions(submenu(menu, "Wstaw...")), QStringList({"Datę", "Godzinę"}));
  // The menu is built once: opening it again makes no new items.
  const QList<QAction*> before = menu->actions();
  emit menu->aboutToShow();
  EXPECT_EQ(menu->actions(), before);
}

TEST_F(ProgramTest, EditToolbarHelpAndToolsMenus) {
  const QList<QAction*> edit = window.toolbar(Toolbar::Edit)->actions();
  // The first six actions are checked by their text and the rest by tooltip, because their
  // captions are not what is checked. Comparing edit.mid(6) with six hints fixes the toolbar at
  // twelve actions.
  EXPECT_EQ(captions(edit.mid(0, 6)),
            QStringList({"reedycja", "</", ">", "wklej", "kopuj", "wytnij"}));
  QStringList hints;
  for (QAction* a : edit.mid(6)) hints << a->toolTip();
  EXPECT_EQ(hints, QStringList({"Cofnij", "Idź na dół", "Idź do góry", "Wstaw z Vivezevorka",
                                "Kopiuj do Vivezevorka", "Włącz/wyłącz kolorowanie składni"}));

  const QStringList help = captions(window.menu(MainMenu::Help)->actions());
  // Only membership is checked for these, so their order in "Po&moc" may change.
  for (const char* item : {"&Pomoc", "Kurs &HTML", "&Kurs JavaScript", "Wyślij pocz&tę",
                           "Vorna &WWW"})
    EXPECT_TRUE(help.contains(QString::fromUtf8(item))) << item;
  const QList<QAction*> helpItems = window.menu(MainMenu::Help)->actions();
  // These checks are by position: the first three actions of "Po&moc" must be the items with F1,
  // F2 and F3, so a leading separator or a new first item would break them.
  EXPECT_EQ(helpItems[0]->shortcut().toString(QKeySequence::PortableText), "F1");
  EXPECT_EQ(helpItems[1]->shortcut().toString(QKeySequence::PortableText), "F2");
  EXPECT_EQ(helpItems[2]->shortcut().toString(QKeySequence::PortableText), "F3");

  const QStringList tools = captions(window.menu(MainMenu::Tools)->actions());
  // Only the first four Tools items are fixed. The rest are covered by the placement test below.
  EXPECT_EQ(tools.mid(0, 4), QStringList({"&Drelko", "ostrel", "Sendrik", "Ka&lkulator"}));
  EXPECT_TRUE(captions(window.menu(MainMenu::Files)->actions()).contains("&Koniec pracy"));
  // The "Dir" extension menu is compared in full and in order.
  EXPECT_EQ(captions(services.extensions().menu("Dir")->actions()),
            QStringList({"Nowy", "Eksploruj", "Wstaw ścieżkę"}));
}

// Every place of the main menu where a command is meant to stand: the caption path from the
// menu bar down, and the command the item runs. The shortcut groups under "&Skróty" and
// "&HTML" are compared above by their captions; here stand the other menus, and the items of
// "&HTML" › "Eksperci" that other menus' commands share.
TEST_F(ProgramTest, EveryNamedMenuPlacementRunsItsCommand) {
  // Each path uses captions with their ampersands. One id may appear more than once, as
  // "text.link" does under "&Edycja" and "&HTML", and each such place is checked on its own.
  const QList<QPair<QStringList, const char*>> placements = {
      {{"&Pliki", "&Nowy    [zwykły]"}, "file.new"},
      {{"&Pliki", "Nowy    [ekspert strony]"}, "file.newWithExpert"},
      {{"&Pliki", "&Otwórz"}, "file.open"},
      {{"&Pliki", "Otwórz z sieci..."}, "file.openFromWeb"},
      {{"&Pliki", "Importuj RTF"}, "file.importRtf"},
      {{"&Pliki", "&Zapisz"}, "file.save"},
      {{"&Pliki", "Zapisz &jako..."}, "file.saveAs"},
      {{"&Pliki", "Z&apisz wszystkie"}, "file.saveAll"},
      {{"&Pliki", "Za&mknij"}, "file.close"},
      {{"&Pliki", "Zam&knij wszystkie"}, "file.closeAll"},
      {{"&Pliki", "&Drukuj"}, "file.print"},
      {{"&Pliki", "&Koniec pracy"}, "file.exit"},
      {{"&Edycja", "&Cofnij"}, "edit.undo"},
      {{"&Edycja", "&Powtórz"}, "edit.redo"},
      {{"&Edycja", "W&ytnij"}, "edit.cut"},
      {{"&Edycja", "&Kopiuj"}, "edit.copy"},
      {{"&Edycja", "&Wklej"}, "edit.paste"},
      {{"&Edycja", "Zaznacz w&szystko"}, "edit.selectAll"},
      {{"&Edycja", "&Znajdź"}, "edit.find"},
      {{"&Edycja", "Znajdź i zastą&p"}, "edit.replace"},
      {{"&Edycja", "Zaznaczony tekst na", "&DUŻE LITERY"}, "text.upperCase"},
      {{"&Edycja", "Zaznaczony tekst na", "&małe litery"}, "text.lowerCase"},
      {{"&Edycja", "Zaznaczony tekst na", "O&bramowanie"}, "text.frame"},
      {{"&Edycja", "Zaznaczony tekst na", "&Odnośnik"}, "text.link"},
      {{"&Edycja", "Zaznaczony tekst na", "&Przycisk"}, "text.button"},
      {{"&Edycja", "&Jak W Tytule"}, "text.titleCase"},
      {{"&Edycja", "Wstaw godzinę"}, "edit.insertTime"},
      {{"&Edycja", "Wstaw datę"}, "edit.insertDate"},
      {{"&Edycja", "Dodawaj <BR> do entera"}, "tags.brAfterEnter"},
      {{"&Edycja", "Wstaw z Vivezevorka"}, "mega.paste"},
      {{"&Edycja", "Kopiuj do Vivezevorka"}, "mega.copy"},
      {{"&Widok", "Podpowiedzi"}, "view.tlb12"},
      {{"&Widok", "Pokaż wszystko"}, "view.showAll"},
      {{"&Widok", "Ukryj wszystko"}, "view.hideAll"},
      {{"&Widok", "Powiększ"}, "view.zoomIn"},
      {{"&Widok", "Zwykła wielkość"}, "view.zoomReset"},
      {{"&HTML", "Eksperci", "O&dnośnik"}, "text.link"},
      {{"&HTML", "Eksperci", "JavaScript"}, "scripts.editor"},
      {{"&HTML", "Eksperci", "Klepko!"}, "expert.klepko"},
      {{"&Strona", "&Usuń znaczniki"}, "tags.removeTags"},
      {{"&Strona", "Konwertuj do ISO"}, "convert.toIso"},
      {{"&Strona", "Konwertuj do Windows CP-1250"}, "convert.toWindows"},
      {{"&Strona", "&Podgląd domyślną przeglądarką"}, "preview.defaultBrowser"},
      {{"&Strona", "Podgląd przeglądarką #1"}, "preview.browser1"},
      {{"&Strona", "Podgląd przeglądarką #2"}, "preview.browser2"},
      {{"&Strona", "Podgląd przeglądarką #3"}, "preview.browser3"},
      {{"&Strona", "Podgląd wewnętrzny [IE]"}, "preview.internal"},
      {{"&Narzędzia", "&Drelko"}, "tools.drelko"},
      {{"&Narzędzia", "ostrel"}, "tools.ostrel"},
      {{"&Narzędzia", "Sendrik"}, "tools.sendrik"},
      {{"&Narzędzia", "Ka&lkulator"}, "tools.calculator"},
      {{"&Narzędzia", "&Kalendarz"}, "expert.calendar"},
      {{"&Narzędzia", "&Znaki specjalne"}, "expert.specialChars"},
      {{"&Narzędzia", "Lista szablonów"}, "tags.templateList"},
      {{"&Narzędzia", "Lista znaczników"}, "tags.tagList"},
      {{"&Narzędzia", "Lista parametrów"}, "tags.attributeList"},
      {{"&Narzędzia", "Lista  wartości"}, "tags.valueList"},
      {{"&Narzędzia", "&Konfiguracja"}, "config.dialog"},
      {{"P&rojekt", "&Nowy"}, "project.new"},
      {{"P&rojekt", "&Otwórz"}, "project.open"},
      {{"P&rojekt", "&Zapisz"}, "project.save"},
      {{"P&rojekt", "&Umieść w katalogu"}, "project.gather"},
      {{"Po&moc", "&Pomoc"}, "help.help"},
      {{"Po&moc", "Kurs &HTML"}, "help.htmlCourse"},
      {{"Po&moc", "&Kurs JavaScript"}, "help.jsCourse"},
      {{"Po&moc", "Wyślij pocz&tę"}, "help.mail"},
      {{"Po&moc", "Vorna &WWW"}, "help.www"},
      {{"Po&moc", "Pokaż poradę &dnia"}, "help.tip"},
      {{"Po&moc", "&O Programie"}, "help.about"},
  };
  // The item at the end of a caption path, walking down from the menu bar.
  const auto itemAt = [this](const QStringList& path) -> QAction* {
    // The walk starts at the menu bar's top-level actions.
    QList<QAction*> level = window.menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
      found = nullptr;
      for (QAction* a : level)
        if (!a->isSeparator() && a->text() == caption) found = a;
      if (!found) return nullptr;
      // When an item has no submenu, the next level is empty, so any further caption in the path
      // fails and itemAt returns nullptr.
      level = found->menu() ? found->menu()->actions() : QList<QAction*>();
    }
    return found;
  };
  for (const auto& [path, id] : placements) {
    // The path is joined with " › " so a failure names the whole route. fromUtf8 is used because
    // the separator is not ASCII.
    SCOPED_TRACE(path.join(QString::fromUtf8(" › ")).toStdString());
    QAction* item = itemAt(path);
    // A missing item records one failure and the loop goes on, so all placements are still
    // reported in one run.
    if (!item) {
      ADD_FAILURE() << "no such item";
      continue;
    }
    // The check is by pointer: the very action reached by the path must be one of the command's
    // registered placements, not merely an item with the same caption.
    EXPECT_TRUE(commands().placements(QString::fromLatin1(id)).contains(item)) << id;
  }
}

// ---------------------------------------------------------------------------------------------
// Commands

TEST_F(ProgramTest, EveryPlacedCommandIsDefined) {
  // On failure, the undefined ids are joined into the message so each one can be seen.
  EXPECT_TRUE(commands().undefinedPlacements().isEmpty())
      << commands().undefinedPlacements().join(' ').toStdString();
  // A mistyped id is caught.
  commands().place("markup.bold");
  // Placing one unknown id makes it the only entry. This shows the empty result above comes from a
  // check that works, not from one that ignores everything.
  EXPECT_EQ(commands().undefinedPlacements(), QStringList({"markup.bold"}));
}

TEST_F(ProgramTest, TriggerReportsWhatHappened) {
  // An id the registry does not know gives Unknown rather than an error.
  EXPECT_EQ(commands().trigger("no.such.command"), CommandRegistry::Status::Unknown);
  // No document is open yet, since the workspace count only becomes 1 after file.new, so saving
  // reports Disabled.
  EXPECT_EQ(commands().trigger("file.save"), CommandRegistry::Status::Disabled);
  EXPECT_EQ(commands().trigger("file.new"), CommandRegistry::Status::Done);
  EXPECT_EQ(services.workspace().count(), 1);
  // markup.b writes into the active document, i.e. the one file.new just opened. The expected text
  // ends in CRLF.
  EXPECT_EQ(commands().trigger("markup.b"), CommandRegistry::Status::Done);
  EXPECT_EQ(services.workspace().active().text(), "<B></B>\r\n");
  // ids() lists defined commands, checked here for two that other tests rely on.
  EXPECT_TRUE(commands().ids().contains("tags.reedit"));
  EXPECT_TRUE(commands().ids().contains("mega.copy"));
}

TEST_F(ProgramTest, ModulesPublishTheirServicesAndPlaces) {
  // fromUtf8 is needed because "Własne" is not ASCII. Each name must give a menu.
  for (const char* name : {"Main", "Dir", "File", "Edit", "List", "Opens", "Mega", "Szablony",
                           "Własne"})
    EXPECT_NE(services.extensions().menu(QString::fromUtf8(name)), nullptr) << name;
  // Lookup is by exact name, case included: "main" does not find "Main".
  EXPECT_EQ(services.extensions().menu("main"), nullptr);  // names are exact
  // At start the only extension toolbar is "PlugBar", and it is the same object as the window's
  // plugin toolbar.
  EXPECT_EQ(services.extensions().toolbarNames(), QStringList({"PlugBar"}));
  EXPECT_EQ(services.extensions().toolbar("PlugBar"), window.toolbar(Toolbar::Plugins));
}

// ---------------------------------------------------------------------------------------------
// Toolbars made at run time

TEST_F(ProgramTest, ToolbarMadeAtRunTimeFollowsViewShowAllAndHideAll) {
  // The window is shown because QWidget::isVisible is false for any child while its top-level
  // window is hidden, which would make the visibility checks meaningless.
  window.show();
  // "Moje" is the name the extensions registry uses, and "Moje narzędzia" is the caption that
  // appears in "&Widok".
  QToolBar* bar = services.shell().createToolbar("Moje", "Moje narzędzia",
                                                 int(ToolbarPosition::Top));
  ASSERT_TRUE(bar);
  bar->addAction("x");
  // A new toolbar is appended after "PlugBar", so it is reached at index 1.
  EXPECT_EQ(services.extensions().toolbarNames(), QStringList({"PlugBar", "Moje"}));
  EXPECT_EQ(services.extensions().toolbarAt(1), bar);
  // The bar sits inside a QDockWidget, and that dock is what gets shown and hidden.
  auto* dock = qobject_cast<QDockWidget*>(bar->parent());
  ASSERT_TRUE(dock);
  EXPECT_TRUE(dock->isVisible());

  // "&Widok" offers it after the built-in items, ticked.
  const QStringList view = captions(window.menu(MainMenu::View)->actions());
  // The new item goes right after "Podpowiedzi", so it lands before the separator above "Pokaż
  // wszystko".
  EXPECT_EQ(view.indexOf("Moje narzędzia"), view.indexOf("Podpowiedzi") + 1);
  QAction* item = viewItem("Moje narzędzia");
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->isChecked());

  // Hide-all reaches the run-time dock as well as the built-in panels, and it clears the dock's
  // tick.
  viewItem("Ukryj wszystko")->trigger();
  EXPECT_FALSE(dock->isVisible());
  EXPECT_FALSE(item->isChecked());
  // Every built-in panel key from 0 to kPanelCount - 1 is checked.
  for (int key = 0; key < kPanelCount; ++key) EXPECT_FALSE(window.isPanelShown(key)) << key;

  // Show-all restores both the run-time dock and its tick.
  viewItem("Pokaż wszystko")->trigger();
  EXPECT_TRUE(dock->isVisible());
  EXPECT_TRUE(item->isChecked());
  for (int key = 0; key < kPanelCount; ++key) EXPECT_TRUE(window.isPanelShown(key)) << key;

  // Its own item flips it like the built-in ones.
  item->trigger();
  // A single trigger hides the dock and clears its tick, the same as for built-in toolbars.
  EXPECT_FALSE(dock->isVisible());
  EXPECT_FALSE(item->isChecked());
  // A second trigger brings the dock back and ticks the item again.
  item->trigger();
  EXPECT_TRUE(dock->isVisible());
  EXPECT_TRUE(item->isChecked());
}

TEST_F(ProgramTest, ToolbarWithAnUnknownPositionIsMadeButNotShown) {
  window.show();
  // 9 is a position the shell does not place, per this test's name. The bar is still created and
  // registered.
  QToolBar* bar = services.shell().createToolbar("Ukryty", "Ukryty", 9);
  ASSERT_TRUE(bar);
  // The parent is the widget holding the bar, and it stays hidden even though the window is shown.
  EXPECT_FALSE(static_cast<QWidget*>(bar->parent())->isVisible());
  // The count is two: "PlugBar" plus the hidden bar.
  EXPECT_EQ(services.extensions().toolbarCount(), 2);
}

}  // namespace

namespace {

// "Sprawdzaj pisownię" is kept in the configuration: the start-up sets its check mark from it.
TEST(ProgramSpelling, TheConfigurationSwitchesSpellingOnAtStartUp) {
  // This test needs a copy of the program data instead of the fixture's empty dir, so it builds
  // its own objects.
  TempProgramDir program(TempProgramDir::CopyOfData);
  // The leading CRLF starts the new section on a fresh line even if the file does not end with
  // one.
  program.writeFile("dane/konfig.ini",
                    program.readFile("dane/konfig.ini") + "\r\n[PISOWNIA]\r\nsprawdzaj=T\r\n");
  FakePrompter prompter;
  FakeDesktopServices desktop;
  // The same build order as the fixture: the fakes, then Services, the window, and finally the
  // modules.
  Services services(&prompter, &desktop);
  MainWindow window(services);
  installModules(services);
  // Building and installing alone does not read the configuration, so the check mark starts off.
  EXPECT_FALSE(services.commands().isChecked("spell.check"));
  // Only the configuration step runs, and it alone switches the command on.
  services.runStartupStep(StartupStep::Configuration);
  EXPECT_TRUE(services.commands().isChecked("spell.check"));
  // Every menu item placed for spell.check must show the tick, not just the registry.
  for (QAction* item : services.commands().placements("spell.check")) EXPECT_TRUE(item->isChecked());
}

}  // namespace
