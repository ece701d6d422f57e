#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <functional>
#include <memory>

#include "app/single_instance.h"
#include "tests/support/temp_program_dir.h"

namespace {

const QString kVorna = testpaths::build("/vorna");
// Generous: a loaded machine may take long to start a copy; the waits end at the condition.
constexpr int kPatience = 60000;

// A private session bus for the copies of the program.
class PrivateBus {
public:
  PrivateBus() {
    m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (m_daemon.waitForReadyRead(kPatience))
      m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
  }
  ~PrivateBus() {
    QDBusConnection::disconnectFromBus("private");
    m_daemon.kill();
    m_daemon.waitForFinished();
  }
  const QString& address() const { return m_address; }
  QDBusConnection connection() const { return QDBusConnection::connectToBus(m_address, "private"); }

private:
  QProcess m_daemon;
  QString m_address;
};

// A program folder whose start-up asks nothing (no tip of the day), with three pages.
struct Program {
  Program() {
    QFile::remove(dir.file("dane/tips.kfn"));
    for (const char* name : {"a", "b", "c"})
      dir.writeFile(QStringLiteral("strony/%1.html").arg(name), name);
  }
  QString page(const char* name) const { return dir.file(QStringLiteral("strony/%1.html").arg(name)); }
  TempProgramDir dir;
};

// One copy of vorna; its standard error is kept, with the "vorna.instance" lines switched on.
class Copy {
public:
  Copy(const QString& busAddress, const Program& program, const QStringList& arguments,
       const QString& workingDirectory = QString()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
    env.insert("VORNA_HOME", program.dir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_LOGGING_RULES", "vorna.instance.info=true");
    m_process.setProcessEnvironment(env);
    if (!workingDirectory.isEmpty()) m_process.setWorkingDirectory(workingDirectory);
    m_process.start(kVorna, arguments);
  }
  ~Copy() {
    if (m_process.state() != QProcess::NotRunning) {
      m_process.kill();
      m_process.waitForFinished();
    }
  }
  QString errors() {
    m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
    return m_errors;
  }
  bool running() const { return m_process.state() != QProcess::NotRunning; }
  // Waits (serving this thread's events, so that calls to the test's own bus objects are
  // answered) until the copy has ended.
  bool ended() {
    return QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, kPatience);
  }
  bool ready() {
    return QTest::qWaitFor([&] { return errors().contains("ready") || !running(); }, kPatience) &&
           running();
  }
  int exitCode() const { return m_process.exitCode(); }
  QProcess* process() { return &m_process; }
  QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }

private:
  QProcess m_process;
  QString m_errors;
};

QString openList(const QDBusConnection& bus) {
  const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
      "vorna.vorna", "/vorna", "vorna.Ivorna", "GetOpenList"));
  return reply.arguments().isEmpty() ? QString() : reply.arguments().constFirst().toString();
}

TEST(SingleInstance, SecondCopyHandsItsFilesToTheRunningOneInOrder) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
  QDBusConnection connection = bus.connection();
  Program program;

  Copy first(bus.address(), program, {});
  ASSERT_TRUE(first.ready()) << first.errors().toStdString();
  EXPECT_TRUE(first.errors().contains("first copy")) << first.errors().toStdString();
  EXPECT_EQ(openList(connection), "nowy dokument\r\n");

  // Relative arguments are taken from the second copy's own working folder.
  Copy second(bus.address(), program, {"a.html", program.page("b"), "c.html"},
              program.dir.file("strony"));
  ASSERT_TRUE(second.ended());
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0) << second.errors().toStdString();
  // The running copy opened them before it answered.
  EXPECT_EQ(openList(connection), "nowy dokument\r\n" + program.page("a") + "\r\n" +
                                      program.page("b") + "\r\n" + program.page("c") + "\r\n");

  // Without arguments a second copy only brings the first to the front.
  Copy third(bus.address(), program, {});
  ASSERT_TRUE(third.ended());
  EXPECT_EQ(third.exitCode(), 0) << third.errors().toStdString();
  EXPECT_EQ(openList(connection).count("\r\n"), 4);
  EXPECT_TRUE(first.running());
}

// Two copies started at the same moment: the bus gives the name to one, and that one ends up
// with both files, whichever it is.
TEST(SingleInstance, TwoQuickStartsEndWithOneCopyHoldingBothFiles) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QDBusConnection connection = bus.connection();
    Program program;
    Copy one(bus.address(), program, {program.page("a")});
    Copy other(bus.address(), program, {program.page("b")});

    ASSERT_TRUE(QTest::qWaitFor([&] { return !one.running() || !other.running(); }, kPatience))
        << "neither copy ended";
    Copy& ended = one.running() ? other : one;
    Copy& runner = one.running() ? one : other;
    EXPECT_EQ(ended.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ended.exitCode(), 0) << ended.errors().toStdString();
    ASSERT_TRUE(runner.ready()) << runner.errors().toStdString();

    QString list;
    EXPECT_TRUE(QTest::qWaitFor([&] {
      list = openList(connection);
      return list.count("\r\n") >= 2;
    }, kPatience)) << list.toStdString();
    const QStringList paths = list.split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(QSet<QString>(paths.begin(), paths.end()),
              QSet<QString>({program.page("a"), program.page("b")}))
        << list.toStdString();
    EXPECT_EQ(paths.size(), 2) << list.toStdString();
    EXPECT_TRUE(runner.running());
  }
}

// The name is held by something that takes no files: the second copy says so and fails.
TEST(SingleInstance, CopyThatCannotHandItsFilesOverSaysSoAndFails) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
  QDBusConnection connection = bus.connection();
  ASSERT_TRUE(connection.registerService("vorna.vorna"));  // no object "/vorna" behind it
  Program program;

  Copy second(bus.address(), program, {program.page("a"), program.page("b")});
  ASSERT_TRUE(second.ended());
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_NE(second.exitCode(), 0);
  const QString errors = second.errors();
  EXPECT_TRUE(errors.contains("Nie mogę przekazać plików działającej kopii programu VORNA: "))
      << errors.toStdString();
  EXPECT_TRUE(errors.contains("Nie otwarto plików:\n" + program.page("a") + "\n" +
                              program.page("b") + "\n"))
      << errors.toStdString();

  // Without files it cannot bring the holder forward either, and says that.
  Copy third(bus.address(), program, {});
  ASSERT_TRUE(third.ended());
  EXPECT_NE(third.exitCode(), 0);
  EXPECT_TRUE(third.errors().contains("Nie mogę przywołać działającej kopii programu VORNA: "))
      << third.errors().toStdString();
}

// What a first copy in this process was asked to do.
class RecordingTarget : public InstanceTarget {
public:
  void openFile(const QString& path) override { opened << path; }
  void activate() override { ++activations; }
  QStringList openPaths() const override { return opened; }
  QStringList opened;
  int activations = 0;
};

// The first copy is busy (its window's thread does not come to the bus: here the test's own
// thread, blocked while it waits for the second copy): the second copy does not wait for it,
// says that its files were handed over, and the first opens them, in order, once it is free.
TEST(SingleInstance, CopyBusyWithLongWorkGetsTheFilesQueued) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
  SingleInstance first(bus.connection());
  ASSERT_EQ(first.start({}), SingleInstance::Start::First);
  RecordingTarget target;
  first.setTarget(&target);
  Program program;

  struct Case {
    QStringList files;
    const char* told;
  };
  const Case cases[] = {
      {{program.page("a"), program.page("b"), program.page("c")},
       "Działająca kopia programu VORNA jest zajęta; przekazano jej pliki, otworzy je, gdy "
       "skończy bieżącą pracę:\n"},
      {{}, "Działająca kopia programu VORNA jest zajęta; pokaże się, gdy skończy bieżącą pracę."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.size());
    target.opened.clear();
    target.activations = 0;
    Copy second(bus.address(), program, c.files);
    // Busy: this thread serves no calls while it waits.
    QProcess* process = second.process();
    ASSERT_TRUE(process->waitForFinished(kPatience));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.errors().toStdString();
    EXPECT_TRUE(second.errors().contains(QString::fromUtf8(c.told) + c.files.join('\n')))
        << second.errors().toStdString();
    // Free again: everything arrives, in order, and the copy is asked to come forward.
    EXPECT_TRUE(QTest::qWaitFor([&] { return target.activations == 1; }, kPatience));
    EXPECT_EQ(target.opened, c.files);
  }
}

TEST(SingleInstance, StartsWithoutASessionBus) {
  Program program;
  Copy vorna("unix:path=/nonexistent/bus", program, {});
  ASSERT_TRUE(vorna.ready()) << "vorna ended without a session bus: "
                             << vorna.errors().toStdString();
  EXPECT_TRUE(vorna.errors().contains("no session bus")) << vorna.errors().toStdString();
}

// Calls that come while the first copy is still starting wait for the window, in order.
TEST(InstanceService, KeepsCallsUntilItHasATarget) {
  struct Recorder : InstanceTarget {
    QStringList calls;
    void openFile(const QString& path) override { calls << "open " + path; }
    void activate() override { calls << "activate"; }
    QStringList openPaths() const override { return {"nowy dokument"}; }
  } recorder;
  InstanceService service;
  service.openFile("/x/a.html");
  service.activate();
  service.openFile("/x/b.html");
  EXPECT_TRUE(service.openPaths().isEmpty());
  EXPECT_TRUE(recorder.calls.isEmpty());
  service.setTarget(&recorder);
  EXPECT_EQ(recorder.calls, QStringList({"open /x/a.html", "open /x/b.html", "activate"}));
  service.openFile("/x/c.html");
  EXPECT_EQ(recorder.calls.last(), "open /x/c.html");
  EXPECT_EQ(service.openPaths(), QStringList({"nowy dokument"}));
}

}  // namespace
