// Unsaved work survives a crash: the real program, given a changed document, writes its recovery
// file; killed with SIGKILL, it is started again and answers the recovery question with "&Tak"
// (the key T on a real window under a window manager); the text is back as a changed document.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "tests/automation/real_program.h"

namespace {

using namespace realprogram;

// The texts of every recovery file below the program folder.
QList<QByteArray> recoveryTexts(const QString& programFolder) {
  QList<QByteArray> texts;
  QDirIterator it(programFolder + "odzysk", {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    if (file.open(QIODevice::ReadOnly)) texts << file.readAll();
  }
  return texts;
}

TEST(RecoveryAfterACrash, TheTextOfAKilledCopyComesBackThroughTheQuestion) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address().isEmpty());
  Program program;
  // Recovery writes one second after a change.
  QFile konfig(program.dir.file("dane/konfig.ini"));
  ASSERT_TRUE(konfig.open(QIODevice::Append));
  konfig.write("[ODZYSK]\r\ninterwal=1\r\n");
  konfig.close();

  program.start(bus.address(), {}, QStringLiteral("xcb"));
  ASSERT_TRUE(program.ready()) << program.errors.toStdString();
  const QString text = QString::fromUtf8("Zażółć <b>gęślą</b> jaźń");
  const Reply typed = call(bus.address(), "SetActivSelText", {"'" + text + "'"});
  ASSERT_EQ(typed.exitCode, 0) << typed.err.toStdString();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (const QByteArray& t : recoveryTexts(program.dir.path()))
          if (t.contains(text.toUtf8())) return true;
        return false;
      },
      kPatience))
      << "no recovery file holds the text";

  program.process.kill();  // SIGKILL: no clean end
  ASSERT_TRUE(program.process.waitForFinished(kPatience));
  program.errors.clear();

  program.start(bus.address(), {}, QStringLiteral("xcb"));
  const QString question = waitForWindow("^Odzyskiwanie", [&] {
    return program.process.state() != QProcess::NotRunning;
  });
  ASSERT_FALSE(question.isEmpty())
      << "the recovery question did not appear; the program said: "
      << program.process.readAllStandardError().toStdString();
  runTool("xdotool", {"windowactivate", "--sync", question});
  runTool("xdotool", {"key", "--window", question, "t"});
  ASSERT_TRUE(program.ready()) << program.errors.toStdString();

  // The first document of the start and the recovered one, which is active.
  EXPECT_EQ(call(bus.address(), "GetOpenCount", {"0"}).out, "(2,)");
  const Reply active = call(bus.address(), "GetActivText", {"''"});
  EXPECT_TRUE(active.out.contains(text)) << active.out.toStdString() << active.err.toStdString();
}

}  // namespace
