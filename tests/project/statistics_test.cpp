/*
 * Tests the document and project statistics: sizes and line counts of one editor text or of
 * several open documents, the transfer-time lines derived from a byte count, and a scan of a
 * project's entries that classifies each by extension, adds up the sizes of the files that exist
 * and can be stopped. The scan is run directly with an optional stop flag and progress counter,
 * and also through a job object that counts on its own thread and reports through its finished
 * signal on the caller's thread.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <unistd.h>

#include "app/editor_operations.h"
#include "app/workspace.h"
#include "project/statistics.h"
#include "tests/support/test_files.h"

using namespace statistics;

namespace {

// A trailing line end closes the last line rather than opening a new one, so seven bytes give two
// lines, not three.
TEST(DocumentStatistics, SevenByteDocumentOfTwoLines) {
  const DocumentSize d = measureText("ab\r\nc\r\n");
  EXPECT_EQ(d.size, 7);
  EXPECT_EQ(d.lines, 2);
  EXPECT_EQ(activeDocumentLines(d),
            (QStringList{u8("Wielkość: 7 bajtów"), u8("Ilość linii: 2"), u8("Czasy wysyłania:"),
                         "Modemem 14.4: 0s", "Modemem 28.8: 0s", "Modemem 33.6: 0s",
                         "Modemem 56.6: 0s"}));
}

TEST(DocumentStatistics, MeasuredFromTheEditorAsFromItsText) {
  QTabWidget tabs;
  QListWidget list;
  Workspace workspace(&tabs, &list);
  workspace.newDocumentTab("nowy dokument");
  EditorOperations ops = workspace.active();
  // The texts cover an empty document, with and without a final line end, a lone line end and
  // Polish letters, so the editor's own count must agree with the count of its text at each edge.
  for (const char* text : {"", "ab\r\nc", "ab\r\nc\r\n", "\r\n", "a\r\n\r\n", "zażółć\r\ngęślą"}) {
    ops.setText(u8(text));
    const DocumentSize fromEditor = measureEditor(ops);
    const DocumentSize fromText = measureText(ops.text());
    EXPECT_EQ(fromEditor.size, fromText.size) << text;
    EXPECT_EQ(fromEditor.lines, fromText.lines) << text;
  }
  ops.setText("ab\r\nc");
  EXPECT_EQ(measureEditor(ops).size, 7);
  EXPECT_EQ(measureEditor(ops).lines, 2);
}

// The size is what a save writes, in the document's code page and line ends.
TEST(DocumentStatistics, SizeIsTheBytesASaveWrites) {
  QTabWidget tabs;
  QListWidget list;
  Workspace workspace(&tabs, &list);
  workspace.newDocumentTab(Workspace::kNewDocument);
  EditorOperations ops = workspace.active();
  const codepages::TextFormat formats[] = {
      {codepages::CodePage::Windows1250, false, codepages::LineEnd::CrLf},
      {codepages::CodePage::Iso8859_2, false, codepages::LineEnd::Lf},
      {codepages::CodePage::Utf8, false, codepages::LineEnd::Lf},
      {codepages::CodePage::Utf8, true, codepages::LineEnd::CrLf},
      {codepages::CodePage::Utf8, false, codepages::LineEnd::Cr},
  };
  // Each format changes the bytes per letter and per line end, so the editor's measure has to
  // follow the format given rather than the text held in memory.
  for (const codepages::TextFormat& format : formats)
    for (const char* text : {"", "ab\r\nc", "zażółć\r\ngęślą\r\n", "\r\n\r\n"}) {
      ops.setText(u8(text));
      EXPECT_EQ(measureEditor(ops, format).size, ops.fileBytes(format).size())
          << text << " " << codepages::describe(format).toStdString();
    }
}

TEST(DocumentStatistics, TimesAreWholeSecondsTruncated) {
  // The expected values agree with one eighth of each modem figure as bytes per second, truncated:
  // 7075 bytes give 7075/1800 = 3.9, shown as 3s, while at 56.6 the same 7075 bytes make exactly
  // one second, which is why 7074 shows 0s.
  EXPECT_EQ(transferTimeLines(7075), (QStringList{"Modemem 14.4: 3s", "Modemem 28.8: 1s",
                                                  "Modemem 33.6: 1s", "Modemem 56.6: 1s"}));
  EXPECT_EQ(transferTimeLines(7074).last(), "Modemem 56.6: 0s");
  // 3 << 32 bytes lies beyond 32 bits; 12884901888 / 1800 = 7158278.8, so the count must be
  // carried in 64 bits and truncated, not rounded.
  EXPECT_EQ(transferTimeLines(3LL << 32).first(), "Modemem 14.4: 7158278s");
  EXPECT_EQ(measureText("").size, 0);
  EXPECT_EQ(measureText("").lines, 0);
}

TEST(DocumentStatistics, OpenDocumentsSumAndLargest) {
  // The size and the times come from the sum, 7 + 7075 + 0 = 7082, the largest from the biggest
  // single size, and a zero-size document still counts as a document.
  EXPECT_EQ(openDocumentsLines({{7, 2}, {7075, 10}, {0, 0}}),
            (QStringList{u8("Liczba dokumentów: 3"), u8("Wielkość: 7082 bajtów"),
                         u8("Największy dokument: 7075"), u8("Ilość linii: 12"),
                         u8("Czasy wysyłania:"), "Modemem 14.4: 3s", "Modemem 28.8: 1s",
                         "Modemem 33.6: 1s", "Modemem 56.6: 1s"}));
}

TEST(ProjectStatisticsKinds, ByTheExtensionOfTheFileName) {
  struct Case {
    const char* entry;
    EntryKind kind;
  };
  const Case cases[] = {{"/a/b.GIF", EntryKind::Picture}, {"/a/b.jpg", EntryKind::Picture},
                        {"/a/b.bmp", EntryKind::Picture}, {"/a/b.png", EntryKind::Picture},
                        {"/a/b.mp3", EntryKind::Sound},   {"/a/b.MID", EntryKind::Sound},
                        {"/a/b.wav", EntryKind::Sound},   {"/a/b.htm", EntryKind::Page},
                        {"/a/b.html", EntryKind::Page},   {"/a/b.Shtml", EntryKind::Page},
                        {"/a/b.txt", EntryKind::Other},   {"/a.gif/b", EntryKind::Other},
                        {"/a/b.jpeg", EntryKind::Other},  {"/a/gif", EntryKind::Other}};
  // Only the extension of the last path part decides, in any letter case; "jpeg" is not among the
  // picture extensions, and a folder named like a picture or a name without a dot is Other.
  for (const Case& c : cases) EXPECT_EQ(classify(c.entry), c.kind) << c.entry;
}

TEST(ProjectStatisticsScan, FourEntriesWithAMissingPage) {
  QTemporaryDir dir;
  writeFile(dir.filePath("a.GIF"), QByteArray(5000, 'g'));
  writeFile(dir.filePath("b.wav"), QByteArray(2000, 'w'));
  writeFile(dir.filePath("c.txt"), QByteArray(75, 't'));
  std::atomic<int> done{-1};
  // The sizes add up to 5000 + 2000 + 75 = 7075; the missing page still counts as a file but
  // neither as a page nor towards the size, and the progress counter, started at -1 so a missing
  // write would show, ends at the number of entries.
  const ProjectScan scan = scanProjectStatistics(
      {dir.filePath("a.GIF"), dir.filePath("b.wav"), dir.filePath("c.txt"), dir.filePath("d.htm")},
      nullptr, &done);
  ASSERT_EQ(scan.status, ProjectScan::Done);
  EXPECT_EQ(done.load(), 4);
  EXPECT_EQ(scan.lines,
            (QStringList{u8("Wielkość: 7075 bajtów"), u8("Liczba plików: 4"),
                         u8("Liczba obrazków: 1"), u8("Liczba dźwięków: 1"), u8("Liczba stron: 0"),
                         u8("Czasy wysyłania:"), "Modemem 14.4: 3s", "Modemem 28.8: 1s",
                         "Modemem 33.6: 1s", "Modemem 56.6: 1s"}));
}

TEST(ProjectStatisticsScan, AStoppedCountGivesNoLinesAndSaysHowFarItGot) {
  const std::atomic<bool> stop{true};
  std::atomic<int> done{-1};
  // The stop flag is already set, so the scan ends before its first entry: no lines, and progress
  // left at 0.
  const ProjectScan scan = scanProjectStatistics({"/a.htm", "/b.gif"}, &stop, &done);
  EXPECT_EQ(scan.status, ProjectScan::Cancelled);
  EXPECT_TRUE(scan.lines.isEmpty());
  EXPECT_EQ(done.load(), 0);
}

TEST(ProjectStatisticsScan, EmptyProjectAndFoldersCountAsMissing) {
  const ProjectScan empty = scanProjectStatistics({});
  EXPECT_EQ(empty.lines,
            (QStringList{u8("Wielkość: 0 bajtów"), u8("Liczba plików: 0"),
                         u8("Liczba obrazków: 0"), u8("Liczba dźwięków: 0"), u8("Liczba stron: 0"),
                         u8("Czasy wysyłania:"), "Modemem 14.4: 0s", "Modemem 28.8: 0s",
                         "Modemem 33.6: 0s", "Modemem 56.6: 0s"}));
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("x.htm");
  // A folder with a page extension and an empty entry are counted as files but add no size and no
  // page, like missing ones.
  const ProjectScan folder = scanProjectStatistics({dir.filePath("x.htm"), ""});
  EXPECT_EQ(folder.lines.mid(0, 5),
            (QStringList{u8("Wielkość: 0 bajtów"), u8("Liczba plików: 2"), u8("Liczba obrazków: 0"),
                         u8("Liczba dźwięków: 0"), u8("Liczba stron: 0")}));
}

TEST(ProjectStatisticsScan, TenThousandEntriesAndACancel) {
  QTemporaryDir dir;
  writeFile(dir.filePath("s.htm"), QByteArray(10, 'x'));
  QStringList entries;
  // Odd entries are the 10-byte page and even ones a missing picture: 5000 × 10 = 50000 bytes and
  // 5000 pages out of 10000 entries.
  for (int i = 0; i < 10000; ++i) entries << (i % 2 ? dir.filePath("s.htm") : dir.filePath("brak.gif"));
  const ProjectScan scan = scanProjectStatistics(entries);
  ASSERT_EQ(scan.status, ProjectScan::Done);
  EXPECT_EQ(scan.lines[0], u8("Wielkość: 50000 bajtów"));
  EXPECT_EQ(scan.lines[1], u8("Liczba plików: 10000"));
  EXPECT_EQ(scan.lines[4], u8("Liczba stron: 5000"));

  std::atomic<bool> cancel{true};
  EXPECT_EQ(scanProjectStatistics(entries, &cancel).status, ProjectScan::Cancelled);
}

TEST(ProjectStatisticsScan, AJobCountsOnAThreadOfItsOwnAndReportsOnTheWindowsThread) {
  QTemporaryDir dir;
  writeFile(dir.filePath("s.htm"), QByteArray(7075, 'x'));
  QStringList entries(10000, dir.filePath("brak.htm"));
  entries << dir.filePath("s.htm");
  ProjectStatisticsJob job(entries);
  QList<ProjectScan> results;
  Qt::HANDLE reportedOn = nullptr;
  QObject::connect(&job, &ProjectStatisticsJob::finished, [&](const ProjectScan& scan) {
    results << scan;
    reportedOn = QThread::currentThreadId();
  });
  job.start();
  // Nothing has been reported directly after start, so the result never arrives from inside
  // start().
  EXPECT_TRUE(results.isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !results.isEmpty(); }, 60000));
  // The slot runs on the test's thread, the one that created the job, although the counting is
  // done elsewhere.
  EXPECT_EQ(reportedOn, QThread::currentThreadId());
  EXPECT_EQ(results[0].lines[0], u8("Wielkość: 7075 bajtów"));
  EXPECT_EQ(results[0].lines[1], u8("Liczba plików: 10001"));

  // A job deleted while it runs reports nothing.
  auto* cancelled = new ProjectStatisticsJob(QStringList(100000, dir.filePath("s.htm")));
  int reports = 0;
  QObject::connect(cancelled, &ProjectStatisticsJob::finished, [&] { ++reports; });
  cancelled->start();
  // Deleting the job while it counts has to stop the count and drop any queued report.
  delete cancelled;
  QCoreApplication::processEvents();   // a call queued before the delete would run here
  EXPECT_EQ(reports, 0);
}

TEST(ProjectStatisticsScan, AFileThatCannotBeReadEndsTheList) {
  // The superuser can read a file whatever its permissions, so the failure could not be produced.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  QTemporaryDir dir;
  writeFile(dir.filePath("a.htm"), "x");
  // Only the owner's write permission is left, so reading the file fails and the scan ends with
  // Failed and the error naming the file.
  QFile(dir.filePath("a.htm")).setPermissions(QFileDevice::WriteOwner);
  const ProjectScan scan = scanProjectStatistics({dir.filePath("a.htm")});
  EXPECT_EQ(scan.status, ProjectScan::Failed);
  EXPECT_EQ(scan.error, u8("Nie mogę odczytać pliku %1: brak uprawnień.").arg(dir.filePath("a.htm")));
}

}  // namespace
