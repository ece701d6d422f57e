// Unsaved work survives a crash: the real program, given a changed document, writes its recovery
// file; killed with SIGKILL, it is started again and answers the recovery question with "&Tak"
// (the key T on a real window under a window manager); the text is back as a changed document.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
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

class RecoveryAfterACrash : public ::testing::Test {
protected:
  // A copy that wrote `text` into its recovery file and was killed; the program is then
  // started again and its recovery question is on the screen (its window id).
  QString questionAfterACrash(const QString& text) {
    // Recovery writes one second after a change.
    QFile konfig(program.dir.file("dane/konfig.ini"));
    if (!konfig.open(QIODevice::Append)) return QString();
    konfig.write("[ODZYSK]\r\ninterwal=1\r\n");
    konfig.close();

    program.start(bus.address(), {}, QStringLiteral("xcb"));
    EXPECT_TRUE(program.ready()) << program.errors.toStdString();
    const Reply typed = call(bus.address(), "SetActivSelText", {"'" + text + "'"});
    EXPECT_EQ(typed.exitCode, 0) << typed.err.toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          for (const QByteArray& t : recoveryTexts(program.dir.path()))
            if (t.contains(text.toUtf8())) return true;
          return false;
        },
        kPatience))
        << "no recovery file holds the text";

    program.process.kill();  // SIGKILL: no clean end
    EXPECT_TRUE(program.process.waitForFinished(kPatience));
    program.errors.clear();

    program.start(bus.address(), {}, QStringLiteral("xcb"));
    const QString question = waitForWindow("^Odzyskiwanie", [&] { return running(); });
    EXPECT_FALSE(question.isEmpty())
        << "the recovery question did not appear; the program said: "
        << program.process.readAllStandardError().toStdString();
    return question;
  }
  bool running() const { return program.process.state() != QProcess::NotRunning; }
  void answer(const QString& question, const QString& key) {
    runTool("xdotool", {"windowactivate", "--sync", question});
    runTool("xdotool", {"key", "--window", question, key});
  }

  PrivateBus bus;
  Program program;
};

TEST_F(RecoveryAfterACrash, TheTextOfAKilledCopyComesBackThroughTheQuestion) {
  ASSERT_FALSE(bus.address().isEmpty());
  const QString text = QString::fromUtf8("Zażółć <b>gęślą</b> jaźń");
  const QString question = questionAfterACrash(text);
  ASSERT_FALSE(question.isEmpty());
  answer(question, "t");
  ASSERT_TRUE(program.ready()) << program.errors.toStdString();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return call(bus.address(), "GetOpenCount", {"0"}).out == "(2,)" || !running(); },
      kPatience));

  // The first document of the start and the recovered one, which is active.
  EXPECT_EQ(call(bus.address(), "GetOpenCount", {"0"}).out, "(2,)");
  const Reply active = call(bus.address(), "GetActivText", {"''"});
  EXPECT_TRUE(active.out.contains(text)) << active.out.toStdString() << active.err.toStdString();
}

// The question waits for the user, not the program: meanwhile the automation answers and a
// later copy's file opens.
TEST_F(RecoveryAfterACrash, WhileTheQuestionWaitsTheProgramServesOthers) {
  ASSERT_FALSE(bus.address().isEmpty());
  const QString question = questionAfterACrash(QStringLiteral("<P>tekst sprzed awarii</P>"));
  ASSERT_FALSE(question.isEmpty());

  const Reply count = call(bus.address(), "GetOpenCount", {"0"});
  EXPECT_EQ(count.exitCode, 0) << count.err.toStdString();
  EXPECT_EQ(count.out, "(1,)");

  QTemporaryDir pages;
  const QString page = QDir(pages.path()).filePath("strona.html");
  QFile file(page);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<P>przekazana</P>\r\n");
  file.close();
  Program later;
  later.start(bus.address(), {page});
  ASSERT_TRUE(later.process.waitForFinished(kPatience));
  EXPECT_EQ(later.process.exitCode(), 0) << later.process.readAllStandardError().toStdString();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return call(bus.address(), "GetOpenList", {"''"}).out.contains(page); }, kPatience))
      << call(bus.address(), "GetOpenList", {"''"}).err.toStdString();

  // Still asked; "&Nie" keeps the recovered text for later and the program goes on.
  EXPECT_FALSE(waitForWindow("^Odzyskiwanie", [] { return false; }).isEmpty());
  answer(question, "n");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return runTool("xdotool", {"search", "--name", "^Odzyskiwanie"}).isEmpty(); },
      kPatience));
  EXPECT_TRUE(running());
  EXPECT_EQ(call(bus.address(), "GetOpenCount", {"0"}).out, "(2,)");
}

}  // namespace
