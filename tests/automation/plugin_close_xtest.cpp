// A plug-in that closes the program from its InitPlugin, with the real program on a virtual
// screen with a window manager (the exit question is answered with its key): the process ends,
// and the next start comes up without that plug-in and says why.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "tests/automation/real_program.h"
#include "tests/support/test_paths.h"

namespace {

using namespace realprogram;

TEST(PluginCloseProcess, APluginClosingTheProgramAtItsStartEndsTheProcessAndIsSkippedNextTime) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address().isEmpty());
  Program program;
  QDir().mkpath(program.dir.file("wtyczki"));
  ASSERT_TRUE(QFile::copy(testpaths::build("/tests/plugins/closer.so"),
                          program.dir.file("wtyczki/closer.so")));
  const auto alive = [&] { return program.process.state() != QProcess::NotRunning; };
  const auto said = [&] {
    program.errors += QString::fromLocal8Bit(program.process.readAllStandardError());
    return program.errors;
  };

  program.start(bus.address(), {}, QStringLiteral("xcb"));
  // The exit question "Zakończenie programu", answered "&Nie".
  const QString question = waitForWindow("^Zako.*czenie programu$", alive);
  ASSERT_FALSE(question.isEmpty()) << said().toStdString();
  runTool("xdotool", {"windowactivate", "--sync", question});
  runTool("xdotool", {"key", "alt+n"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return !alive(); }, kPatience))
      << "the window closed, the process lives on: " << said().toStdString();
  EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.process.exitCode(), 0);

  program.errors.clear();
  program.start(bus.address(), {}, QStringLiteral("xcb"));
  const QString told =
      QString::fromUtf8("Pominięto wtyczkę %1: przy poprzednim uruchomieniu zamknęła program w "
                        "czasie swojego startu (InitPlugin).")
          .arg(program.dir.file("wtyczki/closer.so"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return said().contains(told) || !alive(); }, kPatience))
      << said().toStdString();
  EXPECT_TRUE(said().contains(told)) << said().toStdString();
  EXPECT_TRUE(alive()) << said().toStdString();
}

}  // namespace
