// The project conversion and "Umieść w jednym katalogu" as jobs over the project's files: the
// same messages in the same order whether the steps run at once or on the job's thread, and
// "Przerwij" leaving every file done whole or untouched.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "project/code_page.h"
#include "project/project.h"
#include "project/site_work.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/test_files.h"

using sitework::Outcome;
using sitework::SiteJob;

namespace {

const QByteArray kWindows = "<P>\xA5\x8C\x8F \xB9\x9C\x9F z\xB3y</P>\r\n";
const QByteArray kIso = "<P>\xA1\xA6\xAC \xB1\xB6\xBC z\xB3y</P>\r\n";

class SiteWork : public ::testing::Test {
protected:
  QString file(const QString& name) { return dir.filePath(name); }
  // `count` pages in Windows-1250, each with its number, so none is like another.
  QStringList pages(int count) {
    QStringList entries;
    for (int i = 0; i < count; ++i) {
      const QString path = file(QStringLiteral("strony/s%1.htm").arg(i));
      writeFile(path, QByteArray::number(i) + kWindows);
      entries << path;
    }
    return entries;
  }
  // Ends the job once it is running on its thread.
  Outcome runOnThread(SiteJob* job, QWidget* window = nullptr) {
    QSignalSpy finished(job, &SiteJob::finished);
    job->start(window);
    EXPECT_TRUE(finished.wait(20000));
    EXPECT_EQ(SiteJob::running(), 0);
    return finished.isEmpty() ? Outcome::Failed : finished.first().first().value<Outcome>();
  }
  // The files of a folder, temporary ones of an interrupted write included.
  QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }

  QTemporaryDir dir;
  FakePrompter prompter;
};

// Runs the step of `phase` and asks the job to stop once step `at` is done.
void stopAfter(QList<sitework::Phase>& phases, int phase, int at, SiteJob** job) {
  sitework::Step step = phases[phase].step;
  phases[phase].step = [step, at, job](int i, const std::atomic<bool>& stop) {
    const sitework::StepResult r = step(i, stop);
    if (i == at) (*job)->stop();
    return r;
  };
}

TEST_F(SiteWork, ConversionGivesTheSameMessagesOnItsThreadAsAtOnce) {
  // A page, a missing page, a picture and a page; then a folder named as a page, which cannot
  // be converted, and a page after it that stays untouched.
  const QStringList entries = {file("a.htm"), file("brak.htm"), file("c.gif"), file("d.html")};
  for (const bool onThread : {false, true}) {
    SCOPED_TRACE(onThread);
    writeFile(file("a.htm"), kWindows);
    writeFile(file("c.gif"), kWindows);
    writeFile(file("d.html"), kWindows);
    prompter.messages.clear();
    auto* job = new SiteJob(sitework::kTitleConversion,
                            sitework::conversionPhases(entries, codepage::Mode::ToIso, {}),
                            prompter, sitework::conversionEnd(prompter));
    const Outcome outcome = onThread ? runOnThread(job) : job->runNow();
    if (!onThread) delete job;
    EXPECT_EQ(outcome, Outcome::Done);
    EXPECT_EQ(readFile(file("a.htm")), kIso);
    EXPECT_EQ(readFile(file("c.gif")), kWindows);
    EXPECT_EQ(readFile(file("d.html")), kIso);
    EXPECT_EQ(prompter.messages,
              QStringList({"Plik " + file("brak.htm") + "nie istnieje!", u8("Już skonwertowałem")}));
  }

  QDir().mkpath(file("folder.htm"));
  writeFile(file("e.htm"), kWindows);
  prompter.messages.clear();
  auto* job = new SiteJob(
      sitework::kTitleConversion,
      sitework::conversionPhases({file("folder.htm"), file("e.htm")}, codepage::Mode::ToIso, {}),
      prompter, sitework::conversionEnd(prompter));
  EXPECT_EQ(runOnThread(job), Outcome::Failed);
  EXPECT_EQ(prompter.messages,
            QStringList({u8("Nie mogę odczytać pliku %1: to jest folder, nie plik.").arg(file("folder.htm"))}));
  EXPECT_EQ(readFile(file("e.htm")), kWindows);
}

TEST_F(SiteWork, AQuestionBeforeTheConversionCanDeclineIt) {
  writeFile(file("a.htm"), kIso);  // in ISO already
  writeFile(file("b.htm"), kWindows);
  QList<int> asked;
  const sitework::Confirm confirm = [&asked](const QList<codepage::FileCheck>& checks) {
    asked << int(checks.size());
    return false;
  };
  auto* job = new SiteJob(
      sitework::kTitleConversion,
      sitework::conversionPhases({file("a.htm"), file("b.htm")}, codepage::Mode::ToIso, confirm),
      prompter, sitework::conversionEnd(prompter));
  EXPECT_EQ(runOnThread(job), Outcome::Declined);
  EXPECT_EQ(asked, QList<int>({2}));
  EXPECT_EQ(readFile(file("b.htm")), kWindows);
  EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(SiteWork, AStoppedConversionLeavesEveryPageConvertedWholeOrUntouched) {
  const QStringList entries = pages(12);
  for (const bool onThread : {false, true}) {
    SCOPED_TRACE(onThread);
    for (int i = 0; i < entries.size(); ++i) writeFile(entries[i], QByteArray::number(i) + kWindows);
    prompter.messages.clear();
    SiteJob* job = nullptr;
    QList<sitework::Phase> phases = sitework::conversionPhases(entries, codepage::Mode::ToIso, {});
    stopAfter(phases, 1, 4, &job);  // the fifth page of the conversion
    job = new SiteJob(sitework::kTitleConversion, phases, prompter, sitework::conversionEnd(prompter));
    const Outcome outcome = onThread ? runOnThread(job) : job->runNow();
    if (!onThread) delete job;
    EXPECT_EQ(outcome, Outcome::Stopped);
    for (int i = 0; i < entries.size(); ++i)
      EXPECT_EQ(readFile(entries[i]), QByteArray::number(i) + (i < 5 ? kIso : kWindows)) << i;
    EXPECT_EQ(filesIn(file("strony")).size(), entries.size());  // no temporary file left
    EXPECT_EQ(prompter.messages,
              QStringList({u8("Przerwałem konwersję projektu: skonwertowałem 5 z 12 stron, "
                              "pozostałe są nietknięte.")}));
  }
}

TEST_F(SiteWork, AStoppedGatheringLeavesNoFileHalfCopied) {
  const QStringList entries = pages(6);
  const QString target = file("razem");
  QDir().mkpath(target);
  SiteJob* job = nullptr;
  QList<sitework::Phase> phases = sitework::gatherPhases(entries, target);
  stopAfter(phases, 0, 2, &job);
  job = new SiteJob(sitework::kTitleGather, phases, prompter, sitework::gatherEnd(prompter));
  EXPECT_EQ(runOnThread(job), Outcome::Stopped);
  EXPECT_EQ(filesIn(target), QStringList({"s0.htm", "s1.htm", "s2.htm"}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(readFile(target + "/s" + QString::number(i) + ".htm"), readFile(entries[i]));
  EXPECT_EQ(prompter.messages,
            QStringList({u8("Przerwałem kopiowanie: skopiowałem 3 z 6 plików, żaden plik nie "
                            "został skopiowany w części.")}));

  // A stop that comes while a large file is being copied drops that copy whole.
  const QString big = file("duzy.gif");
  writeFile(big, QByteArray(9 << 20, '\x1A'));
  const QString other = file("inny");
  QDir().mkpath(other);
  std::atomic<bool> stop{true};
  bool stopped = false;
  EXPECT_EQ(projectops::gatherOne(big, other, &stop, &stopped), QString());
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(filesIn(other).isEmpty());
  // Not stopped, the same copy is whole.
  stop = false;
  stopped = false;
  EXPECT_EQ(projectops::gatherOne(big, other, &stop, &stopped), QString());
  EXPECT_FALSE(stopped);
  EXPECT_EQ(readFile(other + "/duzy.gif"), readFile(big));
}

TEST_F(SiteWork, ALongJobShowsItsProgressAndPrzerwijStopsIt) {
  const QStringList entries = pages(3);
  const QString target = file("razem");
  QDir().mkpath(target);
  // The first copy waits until the test has pressed the button.
  auto release = std::make_shared<QSemaphore>();
  QList<sitework::Phase> phases = sitework::gatherPhases(entries, target);
  sitework::Step step = phases[0].step;
  phases[0].step = [step, release](int i, const std::atomic<bool>& stop) {
    if (i == 0) release->acquire();
    return step(i, stop);
  };
  QWidget window;
  window.show();
  auto* job = new SiteJob(sitework::kTitleGather, phases, prompter, sitework::gatherEnd(prompter));
  QSignalSpy finished(job, &SiteJob::finished);
  job->start(&window);
  QPointer<QProgressDialog> dialog = job->progressDialog();
  ASSERT_TRUE(dialog);
  QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 10000);
  EXPECT_EQ(dialog->windowTitle(), u8("Umieść w jednym katalogu"));
  EXPECT_EQ(dialog->labelText(), u8("Kopiuję pliki projektu: 0 z 3"));
  QPushButton* stopButton = nullptr;
  for (QPushButton* b : dialog->findChildren<QPushButton*>())
    if (b->text() == "Przerwij") stopButton = b;
  ASSERT_TRUE(stopButton);
  stopButton->click();
  release->release();
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_EQ(finished.first().first().value<Outcome>(), Outcome::Stopped);
  // The copy that was about to start when the button was pressed is dropped whole.
  EXPECT_TRUE(filesIn(target).isEmpty());
  EXPECT_EQ(prompter.messages,
            QStringList({u8("Przerwałem kopiowanie: skopiowałem 0 z 3 plików, żaden plik nie "
                            "został skopiowany w części.")}));
}

}  // namespace
