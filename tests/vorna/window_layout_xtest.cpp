// The main window at its default size on a real 1280 x 1024 X screen with a window manager, as
// the program wires it: the floating toolbars cover nothing of the window at first start and
// stay where the user leaves them, from one run to the next, and every swatch, side tab and
// configuration item shows without scrolling.
// Runs through tests/support/with_window_manager.sh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "app/command_registry.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "config/configuration_dialog.h"
#include "config/configuration_target.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "vorna/vorna_modules.h"

#include <Qsci/qsciscintilla.h>

namespace {

constexpr int kWait = 30000;
const Toolbar kFloatingAtStart[] = {Toolbar::Lists, Toolbar::Structure, Toolbar::Forms};

std::string nameOf(const QWidget* w) { return w->objectName().toStdString(); }

// One run of the program: its window with every module, on the screen.
struct ProgramRun {
  ProgramRun() : services(&prompter, &desktop), window(services) {
    installModules(services);
    window.commands().trigger("file.new");
    window.show();
  }
  QDockWidget* dock(Toolbar t) const {
    return qobject_cast<QDockWidget*>(window.toolbar(t)->parent());
  }
  // Once the window is framed and every bar that is shown is up.
  bool settled() const {
    if (!QTest::qWaitForWindowExposed(const_cast<MainWindow*>(&window), kWait)) return false;
    for (Toolbar t : kFloatingAtStart)
      if (!QTest::qWaitFor([&] { return dock(t)->isVisible(); }, kWait)) return false;
    return QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, kWait);
  }
  // Ends the run as the user does, keeping the documents unsaved.
  void close() {
    prompter.questionAnswers.enqueue(Prompter::No);
    ASSERT_TRUE(window.close());
  }

  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
};

QRect availableScreen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

class WindowLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 1024));
  }
  TempProgramDir program{TempProgramDir::CopyOfData};
};

TEST_F(WindowLayoutTest, AtFirstStartNoFloatingBarCoversTheWindow) {
  ProgramRun run;
  ASSERT_TRUE(run.settled());
  QsciScintilla* editor = run.window.workspace().activeEditor();
  ASSERT_TRUE(editor);
  const QRect text(editor->mapToGlobal(QPoint(0, 0)), editor->size());
  for (Toolbar t : kFloatingAtStart) {
    QDockWidget* bar = run.dock(t);
    EXPECT_TRUE(bar->isVisible()) << nameOf(bar);
    if (!bar->isFloating()) continue;  // docked: part of the window's layout
    const QRect onScreen = bar->frameGeometry();
    EXPECT_FALSE(onScreen.intersects(text)) << nameOf(bar);
    // Nothing of the window either: the page "Projekt" has its buttons where the text is.
    EXPECT_FALSE(onScreen.intersects(run.window.frameGeometry())) << nameOf(bar);
    EXPECT_TRUE(availableScreen().contains(onScreen)) << nameOf(bar);
  }
}

TEST_F(WindowLayoutTest, EverySwatchAndEverySideTabShows) {
  ProgramRun run;
  // As the program starts: right after the window is shown, plug-ins fill "Wtyczki" and add a
  // bar of their own, both in the dock of "Kolory".
  run.window.startUp({});
  run.window.toolbar(Toolbar::Plugins)->addAction(QStringLiteral("ZamienPolskieZnaki"));
  run.window.createToolbar(QStringLiteral("Plugin1"), QStringLiteral("Ramki"),
                           int(ToolbarPosition::Left))
      ->addAction(QStringLiteral("Ramka"));
  ASSERT_TRUE(run.settled());
  QApplication::processEvents();

  QToolBar* colours = run.window.toolbar(Toolbar::Colors);
  ASSERT_EQ(colours->actions().size(), 16);
  auto* overflow = colours->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
  EXPECT_TRUE(!overflow || !overflow->isVisible()) << "Kolory hides swatches behind its arrow";
  for (QAction* swatch : colours->actions()) {
    QWidget* button = colours->widgetForAction(swatch);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible() && colours->rect().contains(button->geometry()))
        << swatch->toolTip().toStdString();
  }

  QTabBar* tabs = run.window.sidePanel()->tabBar();
  ASSERT_EQ(tabs->count(), 7);
  for (int i = 0; i < tabs->count(); ++i)
    EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << tabs->tabText(i).toStdString();
  for (QToolButton* scroll : tabs->findChildren<QToolButton*>())
    EXPECT_FALSE(scroll->isVisible()) << "the side tabs scroll";
}

TEST_F(WindowLayoutTest, ConfigurationListShowsItsThirteenBarsWithoutScrolling) {
  ProgramRun run;
  ASSERT_TRUE(run.settled());
  ConfigurationDialog dialog(*run.services.find<ConfigurationTarget>(), run.prompter, &run.window);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, kWait));
  auto* list = dialog.findChild<QListWidget*>(QStringLiteral("paski"));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->count(), 13);
  EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);
  for (int i = 0; i < list->count(); ++i)
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(i))))
        << list->item(i)->text().toStdString();
  EXPECT_TRUE(availableScreen().contains(dialog.frameGeometry()));
}

// Moved and docked in one run, the bars are there in the next; which of them show is still the
// configuration's business.
TEST_F(WindowLayoutTest, BarsStayWhereTheUserLeftThem) {
  const QPoint listsAt(140, 30);
  {
    ProgramRun first;
    ASSERT_TRUE(first.settled());
    first.dock(Toolbar::Lists)->move(listsAt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.dock(Toolbar::Lists)->pos() == listsAt; }, kWait));
    first.window.addDockWidget(Qt::RightDockWidgetArea, first.dock(Toolbar::Forms));
    first.dock(Toolbar::Forms)->setFloating(false);
    first.dock(Toolbar::Structure)->close();
    first.close();
  }
  ProgramRun second;
  ASSERT_TRUE(second.settled());
  EXPECT_TRUE(second.dock(Toolbar::Lists)->isFloating());
  EXPECT_EQ(second.dock(Toolbar::Lists)->pos(), listsAt);
  EXPECT_FALSE(second.dock(Toolbar::Forms)->isFloating());
  EXPECT_EQ(second.window.dockWidgetArea(second.dock(Toolbar::Forms)), Qt::RightDockWidgetArea);
  // Closed in the last run, shown again: at start every bar shows and is ticked.
  EXPECT_TRUE(second.dock(Toolbar::Structure)->isVisible());
  EXPECT_TRUE(second.window.commands().isChecked("view.tlb" + QString::number(int(Toolbar::Structure))));
}

// A bar left where a larger screen had room comes back onto this one, whole.
TEST_F(WindowLayoutTest, ABarKeptOffTheScreenComesBackOntoIt) {
  {
    ProgramRun first;
    ASSERT_TRUE(first.settled());
    // As a 2560 x 1440 screen would have it. Hidden, the bars are out of the window
    // manager's hands, which keeps the windows it shows on its screen.
    for (Toolbar t : {Toolbar::Lists, Toolbar::Forms}) first.dock(t)->hide();
    first.dock(Toolbar::Lists)->move(2200, 1300);
    first.dock(Toolbar::Forms)->move(1100, 500);
    first.close();
  }
  ProgramRun second;
  ASSERT_TRUE(second.settled());
  for (Toolbar t : {Toolbar::Lists, Toolbar::Forms}) {
    QDockWidget* bar = second.dock(t);
    EXPECT_TRUE(QTest::qWaitFor([&] { return availableScreen().contains(bar->frameGeometry()); },
                                kWait))
        << nameOf(bar) << " at " << bar->frameGeometry().x() << "," << bar->frameGeometry().y();
  }
}

}  // namespace
