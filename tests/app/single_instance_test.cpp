#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "tests/support/temp_program_dir.h"

namespace {

const QString kVorna = QStringLiteral(VORNA_BUILD_DIR "/vorna");

// A private session bus for the two copies of the program.
class PrivateBus {
public:
  PrivateBus() {
    m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (m_daemon.waitForReadyRead(10000)) m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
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

QProcessEnvironment environmentFor(const QString& busAddress, const QString& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
  env.insert("VORNA_HOME", home);
  env.insert("QT_QPA_PLATFORM", "offscreen");
  return env;
}

bool waitFor(const std::function<bool()>& condition, int milliseconds = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > milliseconds) return false;
    QThread::msleep(50);
  }
  return true;
}

TEST(SingleInstance, SecondCopyHandsItsFilesToTheRunningOneInOrder) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
  TempProgramDir program;
  // No tip window: the first copy's start-up must not wait for a person.
  QFile::remove(program.file("dane/tips.kfn"));
  program.writeFile("strony/a.html", "a");
  program.writeFile("strony/b.html", "b");
  program.writeFile("strony/c.html", "c");

  QProcess first;
  first.setProcessEnvironment(environmentFor(bus.address(), program.path()));
  first.start(kVorna, {});
  QDBusConnection connection = bus.connection();
  ASSERT_TRUE(waitFor([&] {
    return connection.interface()->isServiceRegistered("vorna.vorna").value();
  })) << "the first copy did not publish itself";

  QDBusInterface vorna("vorna.vorna", "/vorna", "vorna.Ivorna", connection);
  auto openList = [&] { return QDBusReply<QString>(vorna.call("GetOpenList")).value(); };
  EXPECT_EQ(openList(), "nowy dokument\r\n");

  // Relative arguments are taken from the second copy's own working folder.
  QProcess second;
  second.setProcessEnvironment(environmentFor(bus.address(), program.path()));
  second.setWorkingDirectory(program.file("strony"));
  second.start(kVorna, {"a.html", program.file("strony/b.html"), "c.html"});
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitCode(), 0);
  const QString strony = program.file("strony/");
  EXPECT_EQ(openList(), "nowy dokument\r\n" + strony + "a.html\r\n" + strony + "b.html\r\n" +
                            strony + "c.html\r\n");

  // Without arguments a second copy only brings the first to the front.
  QProcess third;
  third.setProcessEnvironment(environmentFor(bus.address(), program.path()));
  third.start(kVorna, {});
  ASSERT_TRUE(third.waitForFinished(30000));
  EXPECT_EQ(third.exitCode(), 0);
  EXPECT_EQ(openList().count("\r\n"), 4);

  first.kill();
  first.waitForFinished();
}

TEST(SingleInstance, StartsWithoutASessionBus) {
  TempProgramDir program;
  QProcess vorna;
  vorna.setProcessEnvironment(environmentFor("unix:path=/nonexistent/bus", program.path()));
  vorna.start(kVorna, {});
  ASSERT_TRUE(vorna.waitForStarted(10000));
  EXPECT_FALSE(vorna.waitForFinished(3000)) << "vorna ended without a session bus";
  vorna.kill();
  vorna.waitForFinished();
}

}  // namespace
