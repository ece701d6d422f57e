/*
 * Drives the main window through its command registry, menus, toolbars and status panels, with a
 * fake prompter, fake desktop services and an empty temporary program directory. The tests check
 * the menu bar, the side and main tabs, and the View menu whose ticks follow each panel's shown
 * state. They also cover toolbars wrapped in dock widgets that float beside the window or dock
 * when there is no room, the shortcut group menus, hints routed to a status panel, commands that
 * depend on open documents, the editor context menu and the close sequence. Every test builds its
 * services before the window. Tests that need real geometry or visibility show the window, and
 * floating-bar tests shrink it first so the test screen leaves room to float.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "app/command_registry.h"
#include "tests/support/fake_prompter.h"
#include "app/main_window.h"
#include "app/panel_dock.h"
#include "app/services.h"
#include "app/shortcut_groups.h"
#include "tests/support/temp_program_dir.h"
#include "app/workspace.h"

#include <Qsci/qsciscintilla.h>

namespace {

// The test screen (800 x 600) has no room beside a window of the default size, where the bars
// that float at start would be docked instead: a smaller window leaves them room to float.
void leaveRoomForFloatingBars(MainWindow& window) {
  // Moved to the top-left corner so the rest of the 800 x 600 screen, to the right of and below
  // the window, is free.
  window.resize(400, 300);
  window.move(10, 10);
}

class MainWindowTest : public ::testing::Test {
protected:
  // Members are built in declaration order, so the temporary program directory, the fakes and the
  // services all exist before the window that takes the services.
  MainWindowTest() : services(&prompter, &desktop), window(services) {}

  // Finds a View menu item by its exact caption, ampersands included, or returns null.
  QAction* viewItem(const QString& caption) {
    for (QAction* a : window.menu(MainMenu::View)->actions())
      if (a->text() == caption) return a;
    return nullptr;
  }
  // Separators render as "-" so a whole menu layout compares as one list.
  QStringList captions(const QList<QAction*>& actions) {
    QStringList list;
    for (QAction* a : actions) list << (a->isSeparator() ? QString("-") : a->text());
    return list;
  }

  // Declared first, so it is built before and destroyed after everything else in the fixture.
  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
};

TEST_F(MainWindowTest, MenuBarHoldsTheTenMenus) {
  EXPECT_EQ(window.windowTitle(), "VORNA wersja 3.2");
  EXPECT_EQ(captions(window.menuBar()->actions()),
            QStringList({"&Pliki", "&Edycja", "&Widok", "&HTML", "&Strona", "&Narzędzia",
                         "W&tyczki", "P&rojekt", "&Skróty", "Po&moc"}));
}

TEST_F(MainWindowTest, TabsAreInTheirOrderWithPlikiAndEdytorInFront) {
  QStringList side;
  for (int i = 0; i < window.sidePanel()->count(); ++i) side << window.sidePanel()->tabText(i);
  EXPECT_EQ(side, QStringList({"Skrypty", "Otwarte", "Listy", "Pliki", "Tagi", "Wtyczki",
                               "Snippety"}));
  // The side panel opens on the files tab although it is the fourth tab, and the main tabs open on
  // the first. The tab.* commands switch either widget by id.
  EXPECT_EQ(window.sidePanel()->currentIndex(), int(SideTab::Files));
  QStringList main;
  for (int i = 0; i < window.mainTabs()->count(); ++i) main << window.mainTabs()->tabText(i);
  EXPECT_EQ(main, QStringList({"Edytor", "Projekt", "Podgląd", "Statystyki"}));
  EXPECT_EQ(window.mainTabs()->currentIndex(), 0);
  window.commands().trigger("tab.tags");
  EXPECT_EQ(window.sidePanel()->currentIndex(), int(SideTab::Tags));
  window.commands().trigger("tab.statistics");
  EXPECT_EQ(window.mainTabs()->currentIndex(), 3);
}

TEST_F(MainWindowTest, ViewMenuListsEveryPanelTicked) {
  const QStringList expected = {
      "Pasek opcji głównych", "Pasek Edycji", "Pasek tekstu",    "Pasek ekspertów",
      "Pasek tabel",          "Pasek list",   "Pasek formularzy", "Pasek skryptów",
      "Pasek kolorów",        "Pasek struktury", "Pasek fontów", "Pasek wtyczek",
      "Podpowiedzi",          "-",            "Pokaż wszystko",  "Ukryj wszystko"};
  EXPECT_EQ(captions(window.menu(MainMenu::View)->actions()), expected);
  // Only the 13 panel items before the separator are checked here; the show-all and hide-all items
  // are left out.
  for (int i = 0; i < 13; ++i) EXPECT_TRUE(window.menu(MainMenu::View)->actions()[i]->isChecked());
}

TEST_F(MainWindowTest, HideAllAndShowAllCoverEveryPanel) {
  window.show();
  window.commands().trigger("view.hideAll");
  // Panel keys run from 0 to kPanelCount - 1. Each key has a command id "view.tlb" followed by the
  // key, and its check mark must follow the panel's state.
  for (int key = 0; key < kPanelCount; ++key) {
    EXPECT_FALSE(window.isPanelShown(key)) << key;
    EXPECT_FALSE(window.commands().isChecked("view.tlb" + QString::number(key))) << key;
  }
  window.commands().trigger("view.showAll");
  for (int key = 0; key < kPanelCount; ++key) {
    EXPECT_TRUE(window.isPanelShown(key)) << key;
    EXPECT_TRUE(window.commands().isChecked("view.tlb" + QString::number(key))) << key;
  }
  // Checked by caption as well, since show all must leave the hints item ticked.
  EXPECT_TRUE(viewItem("Podpowiedzi")->isChecked());
}

TEST_F(MainWindowTest, ClosingAFloatingToolbarUnticksItsItem) {
  leaveRoomForFloatingBars(window);
  window.show();
  // Each toolbar sits inside a dock widget, its parent. The cast gives null otherwise, which the
  // assert catches.
  auto* lists = qobject_cast<QDockWidget*>(window.toolbar(Toolbar::Lists)->parent());
  ASSERT_TRUE(lists);
  EXPECT_TRUE(lists->isFloating());
  // Closed directly on the dock, not through the menu, and the tick must still clear.
  lists->close();
  EXPECT_FALSE(viewItem("Pasek list")->isChecked());
  viewItem("Pasek list")->trigger();
  EXPECT_TRUE(lists->isVisible());
  EXPECT_TRUE(viewItem("Pasek list")->isChecked());
  // The "&Widok" item flips the visibility and its own check mark.
  viewItem("Pasek list")->trigger();
  EXPECT_FALSE(lists->isVisible());
  EXPECT_FALSE(viewItem("Pasek list")->isChecked());
}

TEST_F(MainWindowTest, ShortcutGroupsAreMenusFramedBySeparators) {
  for (const ShortcutGroup& group : shortcutGroups()) {
    QMenu* menu = window.groupMenu(group.section);
    ASSERT_TRUE(menu) << group.section.toStdString();
    const QList<QAction*> actions = menu->actions();
    EXPECT_TRUE(actions.first()->isSeparator());
    // Items 1 .. m-2 are the group's commands in key order.
    for (int i = 0; i < group.items.size(); ++i)
      if (!group.items[i].commandId.isEmpty())
        EXPECT_EQ(actions[i + 1]->text(), group.items[i].caption) << group.section.toStdString();
    // Each menu holds its items between a leading and a trailing separator, so its size is the
    // item count plus 2. The "Eksperci" group is held to a fixed 19 instead. Items with no command
    // id are not checked by caption but still count.
    EXPECT_EQ(actions.size(), group.section == "Eksperci" ? 19 : group.items.size() + 2);
  }
  // Group menus are submenus of the shortcuts menu.
  EXPECT_EQ(window.groupMenu("Widok")->parent(), window.menu(MainMenu::Shortcuts));
}

TEST_F(MainWindowTest, ShortcutValuesConvertBothWays) {
  struct Case {
    int value;
    const char* text;
  } cases[] = {{24643, "Ctrl+Shift+C"}, {16416, "Ctrl+Space"}, {8224, "Shift+Space"},
               {32800, "Alt+Space"},    {16471, "Ctrl+W"},     {112, "F1"},
               {0, ""}};
  // Each pair is checked in both directions. The three Space cases leave 32 over 16384, 8192 and
  // 32768, so the modifier is a separate part of the value, and 0 pairs with empty text.
  for (const Case& c : cases) {
    EXPECT_EQ(shortcutValueToText(c.value), QString(c.text)) << c.value;
    EXPECT_EQ(shortcutValueFromText(c.text), c.value) << c.text;
  }
}

TEST_F(MainWindowTest, StatusBarPanelsAndHintRouting) {
  EXPECT_EQ(window.statusText(0), "Wiersz:");
  EXPECT_EQ(window.statusText(1), "Znak:");
  EXPECT_EQ(window.statusBar()->toolTip(), "To jest pasek podpowiedzi");
  window.show();
  QToolBar* main = window.toolbar(Toolbar::Main);
  // Action 3 of the main toolbar is the button whose hint is "Zapisz plik", as the toolbar hints
  // test shows. Entering it writes that hint to panel 2.
  QWidget* button = main->widgetForAction(main->actions().at(3));
  ASSERT_TRUE(button);
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(button, &enter);
  EXPECT_EQ(window.statusText(2), "Zapisz plik");
  // A hint that comes as a status tip goes to the panel too, and the line and column panels
  // stay in view (no passing message of the status bar over them).
  QStatusTipEvent tip("Otwórz plik");
  QApplication::sendEvent(button, &tip);
  EXPECT_EQ(window.statusText(2), "Otwórz plik");
  EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
  EXPECT_TRUE(window.findChild<QLabel*>("panel0")->isVisible());
}

// Hints are plain text: the hint of "Dodawaj <BR> do entera" shows its "<BR>" on the one line of
// the panel instead of breaking the line there.
TEST_F(MainWindowTest, HintPanelShowsMarkupInHintsAsText) {
  window.show();
  QWidget* button = window.toolbar(Toolbar::Main)->widgetForAction(
      window.toolbar(Toolbar::Main)->actions().at(0));
  ASSERT_TRUE(button);
  auto* panel = window.findChild<QLabel*>("panel2");
  ASSERT_TRUE(panel);
  QStatusTipEvent plain("Otwórz plik");
  QApplication::sendEvent(button, &plain);
  // Height of one line in panel 2, the reference every hint below must keep.
  const int oneLine = panel->sizeHint().height();
  for (const QString hint : {QStringLiteral("Dodawaj <BR> po naxciśnięciu entera."),
                             QStringLiteral("<b>Pogrubienie</b><p>akapit")}) {
    QStatusTipEvent tip(hint);
    QApplication::sendEvent(button, &tip);
    EXPECT_EQ(window.statusText(2), hint);
    EXPECT_EQ(panel->sizeHint().height(), oneLine) << hint.toStdString();
    // The first 8 characters still carry the markup literally, and this check holds even when the
    // rest is cut to fit.
    EXPECT_TRUE(panel->text().startsWith(hint.left(8))) << panel->text().toStdString();
  }
}

TEST_F(MainWindowTest, MainToolbarButtonsCarryTheirHints) {
  QStringList hints;
  for (QAction* a : window.toolbar(Toolbar::Main)->actions()) hints << a->toolTip();
  EXPECT_EQ(hints.mid(0, 5), QStringList({"Nowy plik", "Nowy dokument", "Otwórz plik",
                                          "Zapisz plik", "Zapisz wszystkie otwarte dokumenty"}));
}

TEST_F(MainWindowTest, DocumentCommandsFollowTheOpenDocuments) {
  // Save stays disabled until a document is open.
  EXPECT_FALSE(window.commands().isEnabled("file.save"));
  window.commands().trigger("file.new");
  EXPECT_TRUE(window.commands().isEnabled("file.save"));
  auto* list = window.findChild<QListWidget*>("pliki");
  EXPECT_EQ(list->toolTip(), "Lista otwartych plików");
  // After two new documents, clicking the first row of the list must make document 0 active.
  window.commands().trigger("file.new");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(window.workspace().activeIndex(), 0);
}

TEST_F(MainWindowTest, EditorContextMenuOffersOnlyCommandsThatExist) {
  window.commands().trigger("file.new");
  QMenu* menu = window.editorContextMenu();
  // Emitted by hand so the menu sets which items are visible without a real popup.
  emit menu->aboutToShow();
  QList<QAction*> shown;
  // Only visible actions are compared; hidden ones may stay in the menu.
  for (QAction* a : menu->actions())
    if (a->isVisible()) shown << a;
  QStringList top = captions(shown);
  EXPECT_EQ(top.mid(0, 6), QStringList({"Cofnij", "Powtórz", "-", "Wytnij", "Kopiuj", "Wklej"}));
  EXPECT_TRUE(top.contains("Plik"));
  QMenu* file = nullptr;
  for (QAction* a : menu->actions())
    if (a->menu() && a->text() == "Plik") file = a->menu();
  ASSERT_TRUE(file);
  EXPECT_EQ(captions(file->actions()),
            QStringList({"Nowy", "Zapisz", "Zapisz jako...", "Otwórz", "Zamknij"}));
}

TEST_F(MainWindowTest, CloseAsksAndCofnijKeepsTheWindow) {
  int hookRuns = 0;
  services.addCloseHook([&] { ++hookRuns; });
  window.show();
  // Answer 3 refuses the close and answer 2 allows it. The close hook runs on every attempt,
  // refused or not.
  prompter.questionAnswers << 3;
  EXPECT_FALSE(window.close());
  EXPECT_EQ(hookRuns, 1);
  prompter.questionAnswers << 2;
  EXPECT_TRUE(window.close());
  EXPECT_EQ(hookRuns, 2);
}

TEST_F(MainWindowTest, FailedCloseCheckKeepsTheWindowWithoutTheQuestion) {
  bool writable = false;
  int laterHookRuns = 0;
  services.addCloseCheck([&] { return writable; });
  services.addCloseHook([&] { ++laterHookRuns; });
  window.show();
  // Queued but never used while the close check fails: no question is asked, and the later hook
  // does not run until the check returns true.
  prompter.questionAnswers << 2;
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(prompter.questions.isEmpty());
  EXPECT_EQ(laterHookRuns, 0);
  writable = true;
  EXPECT_TRUE(window.close());
  EXPECT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(laterHookRuns, 1);
}

}  // namespace

namespace {
TEST(MainWindowFloating, FloatingToolbarsAreShownWithTheWindow) {
  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services(&prompter, &desktop);
  MainWindow window(services);
  window.toolbar(Toolbar::Lists)->addAction("x");
  leaveRoomForFloatingBars(window);
  window.show();
  // Lets the queued events that bring the floating bars up run before they are checked.
  QApplication::processEvents();
  for (Toolbar t : {Toolbar::Lists, Toolbar::Structure, Toolbar::Forms}) {
    auto* dock = qobject_cast<QDockWidget*>(window.toolbar(t)->parent());
    EXPECT_TRUE(dock->isFloating());
    EXPECT_TRUE(dock->isVisible()) << dock->objectName().toStdString();
    EXPECT_GT(dock->width(), 20);
  }
}

// The window manager keeps a tool window above its main window only when it learns of it after
// the main window. No floating bar comes up before the window; each comes up right after it,
// and one hidden or closed in the meantime stays hidden and unticked.
TEST(MainWindowFloating, FloatingToolbarsComeUpOnlyAfterTheWindow) {
  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services(&prompter, &desktop);
  MainWindow window(services);
  const auto dockOf = [&](Toolbar t) {
    return qobject_cast<QDockWidget*>(window.toolbar(t)->parent());
  };
  // Which floating bars came up, and which of them before the main window.
  struct ShowWatch : QObject {
    QWidget* main = nullptr;
    QStringList shown, early;
    // A filter on the application sees every object's events. It records each floating dock,
    // meaning a dock that is its own window, as it is shown. It marks the dock early if the main
    // window has no native window yet or that window is not visible. Returning false passes every
    // event on untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
      auto* dock = qobject_cast<QDockWidget*>(watched);
      if (event->type() == QEvent::Show && dock && dock->isWindow()) {
        shown << dock->objectName();
        if (!main->windowHandle() || !main->windowHandle()->isVisible())
          early << dock->objectName();
      }
      return false;
    }
  } watch;
  watch.main = &window;
  // Must be removed before watch goes out of scope at the end of this test.
  qApp->installEventFilter(&watch);

  for (Toolbar t : {Toolbar::Lists, Toolbar::Structure, Toolbar::Forms}) {
    EXPECT_TRUE(dockOf(t)->isFloating());
    // Before the window is shown the bars count as shown panels while their docks are still
    // invisible.
    EXPECT_FALSE(dockOf(t)->isVisible()) << dockOf(t)->objectName().toStdString();
    EXPECT_TRUE(window.isPanelShown(int(t)));
  }
  // One bar is hidden through the panel state and one is closed directly, both before the window
  // comes up.
  window.setPanelShown(int(Toolbar::Structure), false);
  dockOf(Toolbar::Forms)->close();
  leaveRoomForFloatingBars(window);
  window.show();
  // Bars come up after the window, through the event loop, so this waits up to 10 seconds for the
  // Lists bar.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dockOf(Toolbar::Lists)->isVisible(); }, 10000));
  QApplication::processEvents();
  qApp->removeEventFilter(&watch);

  // Only the Lists bar, named tlbListy, may have come up.
  EXPECT_EQ(watch.shown, QStringList{"tlbListy"});
  EXPECT_TRUE(watch.early.isEmpty()) << watch.early.join(' ').toStdString();
  for (Toolbar t : {Toolbar::Structure, Toolbar::Forms}) {
    EXPECT_FALSE(dockOf(t)->isVisible()) << dockOf(t)->objectName().toStdString();
    EXPECT_FALSE(window.isPanelShown(int(t)));
    EXPECT_FALSE(window.commands().isChecked("view.tlb" + QString::number(int(t))));
  }
  // Shown again from "&Widok", it comes up at once.
  window.commands().trigger("view.tlb" + QString::number(int(Toolbar::Forms)));
  EXPECT_TRUE(dockOf(Toolbar::Forms)->isVisible());
  EXPECT_TRUE(window.isPanelShown(int(Toolbar::Forms)));
}

// A floating bar docked again before the window comes up shows docked, with the window.
TEST(MainWindowFloating, ABarDockedBeforeTheWindowComesUpShowsDocked) {
  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services(&prompter, &desktop);
  MainWindow window(services);
  auto* lists = qobject_cast<QDockWidget*>(window.toolbar(Toolbar::Lists)->parent());
  lists->setFloating(false);
  EXPECT_TRUE(window.isPanelShown(int(Toolbar::Lists)));
  window.show();
  QApplication::processEvents();
  EXPECT_FALSE(lists->isFloating());
  EXPECT_TRUE(lists->isVisible());
  EXPECT_TRUE(window.isPanelShown(int(Toolbar::Lists)));
}
}  // namespace

namespace {

class MainWindowPanelsTest : public ::testing::Test {
protected:
  MainWindowPanelsTest() : services(&prompter, &desktop), window(services) {}
  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
};

// A clipped number is a wrong number: seven-digit lines and columns fit their panels.
TEST_F(MainWindowPanelsTest, CaretPanelsHoldSevenDigitNumbers) {
  window.show();
  const QString texts[2] = {"Wiersz :6212834", "Znak: 1234567"};
  for (int panel = 0; panel < 2; ++panel) {
    window.setStatusText(panel, texts[panel]);
    auto* label = window.findChild<QLabel*>(QStringLiteral("panel%1").arg(panel));
    ASSERT_TRUE(label);
    // The label's inner width must hold the whole text in the label's current font.
    EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(texts[panel]))
        << panel;
    EXPECT_GE(label->width(), 70);
  }
}

// Hints show on one line, cut where they do not fit: the status bar never grows and the
// editor above it never moves.
TEST_F(MainWindowPanelsTest, LongAndMultiLineHintsStayOnOneLine) {
  window.show();
  QApplication::processEvents();
  // Bar height and window width are taken before the long hint, to check that neither changes.
  const int barHeight = window.statusBar()->height();
  const int windowWidth = window.width();
  const QString hint = "Pierwszy wiersz podpowiedzi\nDrugi wiersz\r\nTrzeci wiersz " +
                       QString(400, QLatin1Char('x'));
  window.setStatusText(2, hint);
  QApplication::processEvents();
  // The stored text keeps the hint as given; only the label shows it changed.
  EXPECT_EQ(window.statusText(2), hint);
  auto* label = window.findChild<QLabel*>("panel2");
  ASSERT_TRUE(label);
  EXPECT_FALSE(label->text().contains('\n'));
  // Each line end, LF or CR LF, becomes one space, and the cut end carries the ellipsis character.
  EXPECT_TRUE(label->text().startsWith("Pierwszy wiersz podpowiedzi Drugi wiersz Trzeci"));
  EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
  EXPECT_EQ(window.statusBar()->height(), barHeight);
  EXPECT_EQ(window.width(), windowWidth);
  window.setStatusText(2, "Zapisz plik");
  // A short hint then shows whole, with no ellipsis left over.
  EXPECT_EQ(label->text(), "Zapisz plik");
}

// The bars that float at start stand beside the window, covering nothing of it (the page
// "Projekt" has its buttons where the text is) ...
TEST_F(MainWindowPanelsTest, FloatingToolbarsStandBesideTheWindow) {
  window.commands().trigger("file.new");
  leaveRoomForFloatingBars(window);
  window.show();
  QApplication::processEvents();
  // Available geometry leaves out the screen areas the system reserves.
  const QRect screen = window.screen()->availableGeometry();
  for (Toolbar t : {Toolbar::Lists, Toolbar::Structure, Toolbar::Forms}) {
    auto* dock = qobject_cast<QDockWidget*>(window.toolbar(t)->parent());
    ASSERT_TRUE(dock->isFloating());
    EXPECT_TRUE(dock->isVisible()) << dock->objectName().toStdString();
    const QRect onScreen = dock->frameGeometry();
    EXPECT_FALSE(onScreen.intersects(window.frameGeometry())) << dock->objectName().toStdString();
    EXPECT_TRUE(screen.contains(onScreen)) << dock->objectName().toStdString();
  }
}

// A floating bar outside the screen (kept from a larger one, or the screen shrank) comes back
// onto it, whole; one on the screen stays where it is.
TEST_F(MainWindowPanelsTest, AFloatingBarOffTheScreenComesBackOntoIt) {
  leaveRoomForFloatingBars(window);
  window.show();
  QApplication::processEvents();
  // The dock is a PanelDock, which provides keepOnScreen; the static_cast relies on that.
  auto* lists = static_cast<PanelDock*>(window.toolbar(Toolbar::Lists)->parent());
  ASSERT_TRUE(lists->isFloating());
  const QRect screen = window.screen()->availableGeometry();
  // Placed 500 pixels past the right edge and 10 above the bottom, so the bar lies off the screen.
  lists->move(screen.right() + 500, screen.bottom() - 10);
  lists->keepOnScreen();
  EXPECT_TRUE(screen.contains(lists->frameGeometry()));
  // Brought back only as far as needed, with its right edge flush with the screen's.
  EXPECT_EQ(lists->frameGeometry().right(), screen.right());
  const QPoint inside(20, 400);
  // Fully on the screen, so keepOnScreen must not move it.
  lists->move(inside);
  lists->keepOnScreen();
  EXPECT_EQ(lists->pos(), inside);
}

// ... and where the screen has no room around the window, they are docked at its bottom.
TEST_F(MainWindowPanelsTest, FloatingToolbarsAreDockedWhenTheScreenHasNoRoom) {
  // The window takes the whole available area, leaving no room for a floating bar.
  window.resize(window.screen()->availableGeometry().size());
  window.move(window.screen()->availableGeometry().topLeft());
  window.show();
  QApplication::processEvents();
  for (Toolbar t : {Toolbar::Lists, Toolbar::Structure, Toolbar::Forms}) {
    auto* dock = qobject_cast<QDockWidget*>(window.toolbar(t)->parent());
    EXPECT_FALSE(dock->isFloating()) << dock->objectName().toStdString();
    EXPECT_EQ(window.dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(dock->isVisible()) << dock->objectName().toStdString();
    EXPECT_TRUE(window.isPanelShown(int(t)));
  }
}

}  // namespace
