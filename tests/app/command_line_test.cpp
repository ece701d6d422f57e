#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "app/command_line.h"
#include "tests/support/temp_program_dir.h"

namespace {

// Everything after the first "--" is a file name that Qt never sees; before it Qt may take its
// own options as always.
TEST(CommandLine, ArgumentsAfterTheSeparatorAreFileNames) {
  struct Case {
    std::vector<const char*> argv;
    int qtCount;
    QStringList files;
  };
  const Case cases[] = {
      {{"vorna"}, 1, {}},
      {{"vorna", "a.html", "-style", "fusion"}, 4, {}},
      {{"vorna", "--", "-reverse", "-style fusion"}, 1, {"-reverse", "-style fusion"}},
      {{"vorna", "-style", "fusion", "--", "--", "b.html"}, 3, {"--", "b.html"}},
      {{"vorna", "--"}, 1, {}},
  };
  for (const Case& c : cases) {
    const int argc = int(c.argv.size());
    EXPECT_EQ(commandline::qtArgumentCount(argc, c.argv.data()), c.qtCount);
    EXPECT_EQ(commandline::filesAfterSeparator(argc, c.argv.data()), c.files);
  }
}

// The real program: "-reverse" and "-style fusion" after "--" are files it opens, not options of
// Qt's own. What it opened is asked over a private session bus.
TEST(CommandLine, TheProgramOpensFilesNamedLikeQtOptions) {
  QProcess daemon;
  daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
  ASSERT_TRUE(daemon.waitForReadyRead(10000)) << "dbus-daemon did not start";
  const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
  TempProgramDir program;
  QFile::remove(program.file("dane/tips.kfn"));  // no tip window waiting for a person
  program.writeFile("strony/-reverse", "a");
  program.writeFile("strony/-style fusion", "b");

  QProcess vorna;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DBUS_SESSION_BUS_ADDRESS", address);
  env.insert("VORNA_HOME", program.path());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  vorna.setProcessEnvironment(env);
  vorna.start(testpaths::build("/vorna"),
              {"--", program.file("strony/-reverse"), program.file("strony/-style fusion")});
  {
    QDBusConnection bus = QDBusConnection::connectToBus(address, "command-line");
    QElapsedTimer timer;
    timer.start();
    while (!bus.interface()->isServiceRegistered("vorna.vorna").value() && timer.elapsed() < 30000)
      QThread::msleep(50);
    QDBusInterface automation("vorna.vorna", "/vorna", "vorna.Ivorna", bus);
    EXPECT_EQ(QDBusReply<QString>(automation.call("GetOpenList")).value(),
              program.file("strony/-reverse") + "\r\n" + program.file("strony/-style fusion") +
                  "\r\n");
  }
  QDBusConnection::disconnectFromBus("command-line");
  vorna.kill();
  vorna.waitForFinished();
  daemon.kill();
  daemon.waitForFinished();
}

}  // namespace
