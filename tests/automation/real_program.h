#pragma once
// The real program in another process for the tests: a private session bus, gdbus calls on the
// automation interface, and a copy of vorna started over its own program folder.
#include <QDBusConnection>
#include "tests/support/test_paths.h"
#include <QFile>
#include <QProcess>
#include <QTest>
#include <functional>

#include "tests/support/temp_program_dir.h"

namespace realprogram {

inline constexpr int kPatience = 60000;
inline const QString kVorna = testpaths::build("/vorna");

class PrivateBus {
public:
  PrivateBus() {
    m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (m_daemon.waitForReadyRead(kPatience))
      m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
  }
  ~PrivateBus() {
    QDBusConnection::disconnectFromBus("automation");
    m_daemon.kill();
    m_daemon.waitForFinished();
  }
  const QString& address() const { return m_address; }
  QDBusConnection connection() const {
    return QDBusConnection::connectToBus(m_address, "automation");
  }

private:
  QProcess m_daemon;
  QString m_address;
};

struct Reply {
  int exitCode = -1;
  QString out;
  QString err;
};

// gdbus in another process; this thread serves the bus while it waits.
inline Reply gdbus(const QString& address, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DBUS_SESSION_BUS_ADDRESS", address);
  process.setProcessEnvironment(env);
  process.start("gdbus", arguments);
  Reply reply;
  if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, kPatience))
    return reply;
  reply.exitCode = process.exitCode();
  reply.out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  reply.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
  return reply;
}

inline Reply call(const QString& address, const QString& method, const QStringList& arguments = {}) {
  return gdbus(address, QStringList{"call", "--session", "--dest", "vorna.vorna", "--object-path",
                                    "/vorna", "--method", "vorna.Ivorna." + method} +
                            arguments);
}

// Runs a helper program (xdotool) to its end; what it printed.
inline QString runTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(kPatience);
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The first window whose title matches `pattern` (xdotool search), waited for while `running`
// holds; empty when none came.
inline QString waitForWindow(const QString& pattern, const std::function<bool()>& running) {
  QString window;
  QTest::qWaitFor(
      [&] {
        window = runTool("xdotool", {"search", "--name", pattern}).section('\n', 0, 0);
        return !window.isEmpty() || !running();
      },
      kPatience);
  return window;
}

// A copy of vorna over a fresh copy of the program folder, its messages on the offscreen
// platform unless `platform` names another.
class Program {
public:
  Program() { QFile::remove(dir.file("dane/tips.kfn")); }
  void start(const QString& busAddress, const QStringList& arguments = {},
             const QString& platform = QStringLiteral("offscreen")) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
    env.insert("VORNA_HOME", dir.path());
    env.insert("QT_QPA_PLATFORM", platform);
    env.insert("QT_LOGGING_RULES", "vorna.instance.info=true");
    process.setProcessEnvironment(env);
    process.start(kVorna, arguments);
  }
  ~Program() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished();
    }
  }
  bool ready() {
    return QTest::qWaitFor(
               [&] {
                 errors += QString::fromLocal8Bit(process.readAllStandardError());
                 return errors.contains("ready") || process.state() == QProcess::NotRunning;
               },
               kPatience) &&
           process.state() == QProcess::Running;
  }

  TempProgramDir dir;
  QProcess process;
  QString errors;
};

}  // namespace realprogram
