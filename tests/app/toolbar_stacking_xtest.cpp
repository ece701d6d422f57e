// The floating toolbars on a real X screen with a window manager: they stay over the main
// window after the user clicks it, and "Pokaż wszystko" brings up those hidden behind it.
// Runs through tests/support/with_window_manager.sh.
#include <gtest/gtest.h>

#include <QDockWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "app/command_registry.h"
#include "app/main_window.h"
#include "app/services.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"

namespace {

constexpr int kWait = 15000;

// The window manager's stacking order of the client windows, bottom first.
QList<WId> stackingOrder() {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"),
                                        QStringLiteral("_NET_CLIENT_LIST_STACKING")});
  xprop.waitForFinished();
  QList<WId> order;
  const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
  static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
  for (auto it = id.globalMatch(text); it.hasNext();)
    order << WId(it.next().captured().toULongLong(nullptr, 16));
  return order;
}

// Sends a real click through the X server, as a user's mouse would.
void clickOnScreen(const QPoint& at) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                 QStringLiteral("click"), QStringLiteral("1")});
  ASSERT_TRUE(xdotool.waitForFinished()) << "xdotool is missing (tools/install-deps.sh)";
}

class ToolbarStackingTest : public ::testing::Test {
protected:
  ToolbarStackingTest() : services(&prompter, &desktop), window(services) {}

  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (Toolbar t : {Toolbar::Lists, Toolbar::Structure, Toolbar::Forms}) {
      auto* dock = qobject_cast<QDockWidget*>(window.toolbar(t)->parent());
      ASSERT_TRUE(dock && dock->isFloating());
      ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
      docks << dock;
    }
  }

  // Whether every floating toolbar stands above the main window.
  bool toolbarsAbove() const {
    const QList<WId> order = stackingOrder();
    const qsizetype main = order.indexOf(window.winId());
    if (main < 0) return false;
    for (QDockWidget* dock : docks)
      if (order.indexOf(dock->winId()) < main) return false;
    return true;
  }
  bool toolbarsBelow() const {
    const QList<WId> order = stackingOrder();
    const qsizetype main = order.indexOf(window.winId());
    for (QDockWidget* dock : docks) {
      const qsizetype at = order.indexOf(dock->winId());
      if (at < 0 || at > main) return false;
    }
    return true;
  }

  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
  QList<QDockWidget*> docks;
};

TEST_F(ToolbarStackingTest, ToolbarsStayAboveTheMainWindowAfterItIsClicked) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return toolbarsAbove(); }, kWait));
  // Another window takes the focus; then the user clicks the main window's status bar, and the
  // window manager lifts the main window.
  QWidget other;
  other.setWindowTitle(QStringLiteral("inne okno"));
  other.setGeometry(20, 20, 200, 100);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }, kWait));
  QStatusBar* bar = window.statusBar();
  clickOnScreen(bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() / 2)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, kWait));
  ASSERT_TRUE(QTest::qWaitFor([&] { return toolbarsAbove(); }, kWait));
}

TEST_F(ToolbarStackingTest, ShowAllRaisesToolbarsHiddenBehindTheMainWindow) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, kWait));
  for (QDockWidget* dock : docks) dock->lower();
  ASSERT_TRUE(QTest::qWaitFor([&] { return toolbarsBelow(); }, kWait));
  // Still "shown" (ticked), only covered.
  for (Toolbar t : {Toolbar::Lists, Toolbar::Structure, Toolbar::Forms})
    EXPECT_TRUE(window.isPanelShown(int(t)));
  window.commands().trigger("view.showAll");
  ASSERT_TRUE(QTest::qWaitFor([&] { return toolbarsAbove(); }, kWait));
}

}  // namespace
