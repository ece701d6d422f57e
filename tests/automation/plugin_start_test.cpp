// A plug-in whose start crashes or never ends, with the real program in another process: the
// first start ends (by itself), every later start comes up without that plug-in, and the first
// of them says which library was skipped and why.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "automation/plugin_start_guard.h"
#include "tests/automation/plugin_folders.h"
#include "tests/automation/real_program.h"
#include "tests/support/test_paths.h"

namespace {

using namespace realprogram;


class PluginStartProcess : public ::testing::Test {
protected:
  PluginStartProcess() {
    // The watchdog's limit, short for the test.
    qputenv(PluginStartGuard::kLimitVariable, "2");
    QDir().mkpath(program.dir.file("wtyczki"));
  }
  ~PluginStartProcess() override { qunsetenv(PluginStartGuard::kLimitVariable); }

  void add(const QString& plugin) {
    ASSERT_TRUE(QFile::copy(kFixturePlugins + plugin, program.dir.file("wtyczki/" + plugin)));
  }
  void start() {
    program.errors.clear();
    program.start(bus.address());
  }
  // Waits for the program to say `text` on standard error while it runs.
  bool says(const QString& text) {
    static_cast<void>(QTest::qWaitFor(
        [&] {
          program.errors += QString::fromLocal8Bit(program.process.readAllStandardError());
          return program.errors.contains(text) ||
                 program.process.state() == QProcess::NotRunning;
        },
        kPatience));
    program.errors += QString::fromLocal8Bit(program.process.readAllStandardError());
    return program.errors.contains(text);
  }
  bool ends() {
    const bool ended =
        QTest::qWaitFor([&] { return program.process.state() == QProcess::NotRunning; }, kPatience);
    program.errors += QString::fromLocal8Bit(program.process.readAllStandardError());
    return ended;
  }
  void stop() {
    program.process.kill();
    program.process.waitForFinished();
  }

  PrivateBus bus;
  Program program;
};

struct Case {
  const char* plugin;
  const char* reason;
};

TEST_F(PluginStartProcess, APluginThatEndsOrFreezesTheStartIsSkippedFromTheNextStartOn) {
  const Case cases[] = {
      {"crasher.so", "program zakończył się awaryjnie w czasie jej startu (InitPlugin)"},
      {"looper.so", "jej start (InitPlugin) nie skończył się w ciągu 2 s"},
  };
  ASSERT_FALSE(bus.address().isEmpty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plugin);
    QFile::remove(program.dir.file("dane/wtyczki_pominiete.txt"));
    for (const QString& old : QDir(program.dir.file("wtyczki")).entryList(QDir::Files))
      QFile::remove(program.dir.file("wtyczki/" + old));
    add(c.plugin);
    const QString library = program.dir.file(QString("wtyczki/") + c.plugin);

    // The start that meets the plug-in ends by itself.
    start();
    ASSERT_TRUE(ends()) << program.errors.toStdString();

    // The next start skips it and says so.
    start();
    const QString told = QString::fromUtf8("Pominięto wtyczkę %1: przy poprzednim uruchomieniu ")
                             .arg(library);
    EXPECT_TRUE(says(told)) << program.errors.toStdString();
    EXPECT_TRUE(program.errors.contains(QString::fromUtf8(c.reason)))
        << program.errors.toStdString();
    EXPECT_EQ(program.process.state(), QProcess::Running) << program.errors.toStdString();
    stop();

    // And the one after starts quietly without it, serving the bus.
    start();
    ASSERT_TRUE(program.ready()) << program.errors.toStdString();
    EXPECT_FALSE(program.errors.contains(told)) << program.errors.toStdString();
    EXPECT_EQ(call(bus.address(), "GetOpenCount", {"0"}).out, "(1,)");
    stop();
  }
}

TEST_F(PluginStartProcess, ANewVersionOfASkippedPluginStartsAgain) {
  ASSERT_FALSE(bus.address().isEmpty());
  add("crasher.so");
  start();
  ASSERT_TRUE(ends()) << program.errors.toStdString();
  // Replaced by another library under the same name: started again, nothing said.
  QFile::remove(program.dir.file("wtyczki/crasher.so"));
  ASSERT_TRUE(QFile::copy(kFixturePlugins + "recorder.so", program.dir.file("wtyczki/crasher.so")));
  start();
  ASSERT_TRUE(program.ready()) << program.errors.toStdString();
  EXPECT_FALSE(program.errors.contains(QString::fromUtf8("Pominięto wtyczkę")))
      << program.errors.toStdString();
  const Reply mega = call(bus.address(), "GetMegaItems", QStringList(10, "''"));
  EXPECT_TRUE(mega.out.contains("crasher.so:InitPlugin(vorna.vorna,3,0);"))
      << mega.out.toStdString() << mega.err.toStdString();
  stop();
}

}  // namespace
