// The tip of the day on a real X screen with a window manager: it opens with the keyboard, so
// Esc closes it at once. Runs through tests/support/with_window_manager.sh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "config/tip_window.h"
#include "tests/config/window_fixture.h"

TEST(TipWindowOnScreen, OpensWithTheKeyboardFocus) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  WindowFixture f;
  f.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.window));
  f.window.startUp({});  // shows the tip: "dane/tips.kfn" is there
  auto* tip = f.window.findChild<TipWindow*>();
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tip));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == tip; }, 15000));
  auto* next = tip->findChild<QPushButton*>(QStringLiteral("nastepna"));
  EXPECT_EQ(QApplication::focusWidget(), next);

  // A key typed on the real keyboard reaches the tip: Esc closes it.
  QPointer<TipWindow> watched(tip);
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
  ASSERT_TRUE(xdotool.waitForFinished()) << "xdotool is missing (tools/install-deps.sh)";
  EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull() || !watched->isVisible(); }, 15000));
}
