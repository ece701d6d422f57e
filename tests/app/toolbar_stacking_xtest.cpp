// The floating toolbars on a real X screen with a window manager: they stay over the main
// window whatever brings it to the front (a click in it, the file browser's menu), and
// "Pokaż wszystko" brings up those hidden behind another window.
// Runs through tests/support/with_window_manager.sh.
//
// Every wait here is for a condition. Where the window manager's answer to what the program did
// cannot be seen by itself, windowManagerCatchesUp() waits until the window manager has handled
// everything the program asked of it before.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QDockWidget>
#include <QFileSystemModel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "app/command_registry.h"
#include "app/file_browser.h"
#include "app/main_window.h"
#include "app/services.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"

namespace {

constexpr int kWait = 30000;

// The window manager's stacking order of the client windows, bottom first.
QList<WId> stackingOrder() {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"),
                                        QStringLiteral("_NET_CLIENT_LIST_STACKING")});
  xprop.waitForFinished(-1);
  QList<WId> order;
  const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
  static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
  for (auto it = id.globalMatch(text); it.hasNext();)
    order << WId(it.next().captured().toULongLong(nullptr, 16));
  return order;
}

// Real pointer input through the X server, as a user's mouse gives it.
void xdotool(const QStringList& arguments) {
  QProcess run;
  run.start(QStringLiteral("xdotool"), arguments);
  ASSERT_TRUE(run.waitForFinished(-1)) << "xdotool is missing (tools/install-deps.sh)";
  ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
}
void moveMouseTo(const QPoint& at) {
  xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}
void clickOnScreen(const QPoint& at, int button = 1) {
  xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
           QStringLiteral("click"), QString::number(button)});
}

// Returns once the window manager has handled every request this program sent before the call
// (activations, raises, restacking). It handles them in order, so a window mapped now is
// managed, and shows on the screen, only after them. The probe takes no focus.
void windowManagerCatchesUp() {
  QWidget probe(nullptr, Qt::Window | Qt::WindowDoesNotAcceptFocus);
  probe.setWindowTitle(QStringLiteral("próbka"));
  probe.setGeometry(0, 0, 20, 20);
  probe.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe, kWait));
}

// The item of `menu` with this text.
QAction* item(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->text() == text) return action;
  return nullptr;
}
QPoint centreOf(QMenu* menu, QAction* action) {
  return menu->mapToGlobal(menu->actionGeometry(action).center());
}

class ToolbarStackingTest : public ::testing::Test {
protected:
  ToolbarStackingTest() : services(&prompter, &desktop), window(services) {
    installFileBrowser(services);
  }

  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWait));
    for (Toolbar t : {Toolbar::Lists, Toolbar::Structure, Toolbar::Forms}) {
      auto* dock = qobject_cast<QDockWidget*>(window.toolbar(t)->parent());
      ASSERT_TRUE(dock && dock->isFloating());
      // The bars come up right after the window.
      ASSERT_TRUE(QTest::qWaitFor([&] { return dock->isVisible(); }, kWait));
      ASSERT_TRUE(QTest::qWaitForWindowExposed(dock, kWait));
      docks << dock;
    }
  }

  // Whether every floating toolbar stands above the main window (or another window).
  bool toolbarsAbove() const { return toolbarsAbove(window.winId()); }
  bool toolbarsAbove(WId other) const {
    const QList<WId> order = stackingOrder();
    const qsizetype below = order.indexOf(other);
    if (below < 0) return false;
    for (QDockWidget* dock : docks)
      if (order.indexOf(dock->winId()) < below) return false;
    return true;
  }
  bool toolbarsBelow(WId other) const {
    const QList<WId> order = stackingOrder();
    const qsizetype above = order.indexOf(other);
    for (QDockWidget* dock : docks) {
      const qsizetype at = order.indexOf(dock->winId());
      if (at < 0 || at > above) return false;
    }
    return true;
  }
  // The stacking order named, bottom first, for a failure's message.
  std::string describeOrder() const {
    QStringList names;
    for (WId id : stackingOrder()) {
      QString name = QStringLiteral("0x") + QString::number(id, 16);
      if (id == window.winId()) name = QStringLiteral("okno");
      for (QDockWidget* dock : docks)
        if (id == dock->winId()) name = dock->windowTitle();
      names << name;
    }
    return names.join(QStringLiteral(" < ")).toStdString();
  }

  // Whether `upper` stands above `lower`.
  static bool stackedAbove(WId upper, WId lower) {
    const QList<WId> order = stackingOrder();
    const qsizetype at = order.indexOf(upper);
    return at >= 0 && at > order.indexOf(lower);
  }

  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
  QList<QDockWidget*> docks;
};

TEST_F(ToolbarStackingTest, ToolbarsStayAboveTheMainWindowAfterItIsClicked) {
  windowManagerCatchesUp();
  ASSERT_TRUE(toolbarsAbove()) << describeOrder();
  // Another window comes over the main window; then the user clicks the main window's status
  // bar, and the window manager lifts the main window and gives it the focus.
  QWidget other;
  other.setWindowTitle(QStringLiteral("inne okno"));
  other.setGeometry(20, 20, 200, 100);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other, kWait));
  other.raise();
  ASSERT_TRUE(QTest::qWaitFor([&] { return stackedAbove(other.winId(), window.winId()); },
                              kWait)) << describeOrder();
  QStatusBar* bar = window.statusBar();
  clickOnScreen(bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() / 2)));
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return window.isActiveWindow() && stackedAbove(window.winId(), other.winId());
  }, kWait)) << describeOrder();
  windowManagerCatchesUp();
  EXPECT_TRUE(toolbarsAbove()) << describeOrder();
}

// Switching the file browser's view through its menu gives the focus back to the main window
// after the menu closes; the window manager lifts it, and the bars must come along above it.
TEST_F(ToolbarStackingTest, ToolbarsStayAboveWhenTheFileBrowserTurnsToReport) {
  QDir().mkpath(program.file("www"));
  program.writeFile("www/strona.html", "<p>");
  auto* browser = services.find<FileBrowser>();
  ASSERT_TRUE(browser);
  browser->setFolder(QDir::cleanPath(program.file("www")));
  QAbstractItemView* view = browser->currentView();
  auto* model = qobject_cast<QFileSystemModel*>(view->model());
  ASSERT_TRUE(model);
  const QModelIndex file = model->index(QDir::cleanPath(program.file("www/strona.html")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->visualRect(file).isValid(); }, kWait));
  windowManagerCatchesUp();
  ASSERT_TRUE(toolbarsAbove()) << describeOrder();

  // "Pokazuj pliki jako" → "Raport" from the menu of a file, with the mouse.
  clickOnScreen(view->viewport()->mapToGlobal(view->visualRect(file).center()), 3);
  QMenu* menu = browser->fileMenu();
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, kWait));
  QAction* showAs = item(menu, QStringLiteral("Pokazuj pliki jako"));
  ASSERT_TRUE(showAs && showAs->menu());
  moveMouseTo(centreOf(menu, showAs));
  QMenu* styles = showAs->menu();
  ASSERT_TRUE(QTest::qWaitFor([&] { return styles->isVisible(); }, kWait));
  QAction* report = item(styles, QStringLiteral("Raport"));
  ASSERT_TRUE(report);
  moveMouseTo(centreOf(styles, report));
  ASSERT_TRUE(QTest::qWaitFor([&] { return styles->activeAction() == report; }, kWait));
  clickOnScreen(centreOf(styles, report));
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return browser->viewStyle() == FileBrowser::ViewStyle::Report && !menu->isVisible() &&
           window.isActiveWindow();
  }, kWait));
  windowManagerCatchesUp();
  EXPECT_TRUE(toolbarsAbove()) << describeOrder();
}

// The bars are tool windows of the main window: not even a request to go lower puts them
// behind it.
TEST_F(ToolbarStackingTest, ToolbarsNeverGoBehindTheMainWindow) {
  windowManagerCatchesUp();
  for (QDockWidget* dock : docks) dock->lower();
  windowManagerCatchesUp();
  EXPECT_TRUE(toolbarsAbove()) << describeOrder();
}

// Another window over the main window covers its bars too; "Pokaż wszystko" brings them up.
TEST_F(ToolbarStackingTest, ShowAllRaisesToolbarsHiddenBehindAnotherWindow) {
  QWidget other;
  other.setWindowTitle(QStringLiteral("inne okno"));
  other.setGeometry(window.frameGeometry());
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other, kWait));
  other.raise();
  ASSERT_TRUE(QTest::qWaitFor([&] { return toolbarsBelow(other.winId()); }, kWait))
      << describeOrder();
  // Still "shown" (ticked), only covered.
  for (Toolbar t : {Toolbar::Lists, Toolbar::Structure, Toolbar::Forms})
    EXPECT_TRUE(window.isPanelShown(int(t)));
  window.commands().trigger("view.showAll");
  ASSERT_TRUE(QTest::qWaitFor([&] { return toolbarsAbove(other.winId()); }, kWait))
      << describeOrder();
  EXPECT_TRUE(toolbarsAbove()) << describeOrder();
}

}  // namespace
