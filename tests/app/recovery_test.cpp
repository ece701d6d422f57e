// Recovery files of unsaved documents: what is written when, what a save, a load or a close
// removes, and what the next start offers after a crash.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLockFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/editor_operations.h"
#include "app/recovery_keeper.h"
#include "app/recovery_store.h"
#include "app/workspace.h"
#include "common/program_dir.h"
#include "tests/support/fake_prompter.h"

namespace {

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList sessionFolders(const QString& root) {
  return QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

class RecoveryTest : public ::testing::Test {
protected:
  RecoveryTest() : workspace(&tabs, &list) {}

  // A document of `path` holding `text` as a user typed it.
  QsciScintilla* typed(const QString& path, const QString& text) {
    const int index = workspace.newDocumentTab(path);
    workspace.operations(index).setSelText(text);
    return workspace.editor(index);
  }
  QString root() const { return dir.filePath("odzysk"); }
  // What a killed process leaves: recovery folder `id` holding `text` for the file `name`
  // (written with `fileBytes`), its lock forgotten. Returns the folder as it is left.
  QString leaveCrashedText(int id, const QByteArray& text, const QString& name,
                           const QByteArray& fileBytes) {
    RecoveryStore left(root());
    EXPECT_TRUE(left.open());
    const QString folder = left.sessionFolder();
    EXPECT_TRUE(left.write(id, text, {{id, dir.filePath(name), name, QDateTime::currentDateTime()}}));
    QFile original(dir.filePath(name));
    EXPECT_TRUE(original.open(QIODevice::WriteOnly));
    original.write(fileBytes);
    original.close();
    EXPECT_TRUE(QDir().rename(folder, folder + "-po-awarii"));
    left.close();
    return folder + "-po-awarii";
  }

  QTemporaryDir dir;
  QTabWidget tabs;
  QListWidget list;
  Workspace workspace;
  FakePrompter prompter;
};

TEST_F(RecoveryTest, IndexRoundTripsAndADamagedIndexGivesNothing) {
  const QList<RecoveryEntry> entries = {
      {1, Workspace::kNewDocument, "nowy dokument", QDateTime(QDate(2026, 12, 13), QTime(5, 0))},
      {7, "/strony/zażółć \"a\"\tb.html", "zażółć \"a\"\tb.html",
       QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))}};
  const QList<RecoveryEntry> back = RecoveryStore::parseIndex(RecoveryStore::indexBytes(entries));
  ASSERT_EQ(back.size(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(back[i].id, entries[i].id);
    EXPECT_EQ(back[i].path, entries[i].path);
    EXPECT_EQ(back[i].caption, entries[i].caption);
    EXPECT_EQ(back[i].written, entries[i].written);
  }
  EXPECT_TRUE(RecoveryStore::parseIndex("[{\"id\": 1, \"pa").isEmpty());
  EXPECT_TRUE(RecoveryStore::parseIndex("").isEmpty());
}

TEST_F(RecoveryTest, ChangedDocumentsAreWrittenAndMatchingTheFileRemovesThem) {
  RecoveryKeeper keeper(workspace, root());
  QsciScintilla* page = typed("/strony/a.html", QString::fromUtf8("<p>zażółć</p>\r\n"));
  QsciScintilla* fresh = typed(Workspace::kNewDocument, "nowy\r\n");
  keeper.writeChanged();
  keeper.waitForWrites();
  ASSERT_TRUE(keeper.lastError().isEmpty()) << keeper.lastError().toStdString();
  const QString session = keeper.sessionFolder();
  ASSERT_FALSE(session.isEmpty());
  const QList<RecoveryEntry> index = RecoveryStore::parseIndex(readAll(session + "/index.json"));
  ASSERT_EQ(index.size(), 2);
  EXPECT_EQ(index[0].path, "/strony/a.html");
  EXPECT_EQ(index[0].caption, "a.html");
  EXPECT_EQ(index[1].path, Workspace::kNewDocument);

  // Saving writes the file; the recovery file of that document goes, the other stays.
  ASSERT_TRUE(workspace.saveToFile(workspace.indexOfEditor(page), dir.filePath("a.html")));
  keeper.waitForWrites();
  EXPECT_FALSE(QFile::exists(QStringLiteral("%1/%2.txt").arg(session).arg(index[0].id)));
  EXPECT_TRUE(QFile::exists(QStringLiteral("%1/%2.txt").arg(session).arg(index[1].id)));

  // Closing the other document removes its file too.
  workspace.remove(workspace.indexOfEditor(fresh));
  keeper.waitForWrites();
  EXPECT_FALSE(QFile::exists(QStringLiteral("%1/%2.txt").arg(session).arg(index[1].id)));
}

TEST_F(RecoveryTest, AnUnchangedDocumentIsNotWrittenAndACleanEndLeavesNothing) {
  {
    RecoveryKeeper keeper(workspace, root());
    QFile file(dir.filePath("b.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<b>\r\n");
    file.close();
    const int index = workspace.newDocumentTab(file.fileName());
    ASSERT_TRUE(workspace.loadFile(index, file.fileName()));
    keeper.writeChanged();
    keeper.waitForWrites();
    EXPECT_TRUE(keeper.sessionFolder().isEmpty()) << "nothing to keep, nothing written";
    typed(Workspace::kNewDocument, "x");
    keeper.writeChanged();
    keeper.waitForWrites();
    EXPECT_FALSE(keeper.sessionFolder().isEmpty());
  }
  EXPECT_TRUE(sessionFolders(root()).isEmpty());
  EXPECT_TRUE(QDir(root()).entryList(QDir::Files).isEmpty()) << "no lock left behind";
}

TEST_F(RecoveryTest, IntervalZeroSwitchesRecoveryOffAndRemovesWhatWasKept) {
  RecoveryKeeper keeper(workspace, root());
  typed(Workspace::kNewDocument, "x");
  keeper.writeChanged();
  keeper.waitForWrites();
  const QString session = keeper.sessionFolder();
  keeper.setIntervalSeconds(0);
  typed(Workspace::kNewDocument, "y");
  keeper.writeChanged();
  keeper.waitForWrites();
  EXPECT_EQ(QDir(session).entryList(QDir::Files), QStringList({"index.json"}));
}

// A crash is a copy whose folder stays while its lock is gone (or names a dead process).
TEST_F(RecoveryTest, TheNextStartOffersWhatACrashedCopyLeft) {
  const QString text = QString::fromUtf8("<h1>Zażółć</h1>\r\n");
  {
    QTabWidget otherTabs;
    QListWidget otherList;
    Workspace crashed(&otherTabs, &otherList);
    RecoveryKeeper keeper(crashed, root());
    const int index = crashed.newDocumentTab("/strony/c.html");
    crashed.operations(index).setSelText(text);
    keeper.writeChanged();
    keeper.waitForWrites();
    // The running copy holds its folder: nothing is offered to a second copy.
    RecoveryKeeper second(workspace, root());
    second.offerLeftDocuments(prompter);
    EXPECT_TRUE(prompter.questions.isEmpty());
    // What a killed copy leaves: its folder as it was, without a lock.
    ASSERT_TRUE(programdir::copyMissing(keeper.sessionFolder(), root() + "/po-awarii"));
  }
  ASSERT_EQ(sessionFolders(root()), QStringList({"po-awarii"}));

  struct Case {
    int answer;
    int documentsOpened;
    bool filesKept;
  } cases[] = {{3, 0, true}, {2, 0, false}};
  for (const Case& c : cases) {
    if (sessionFolders(root()).isEmpty()) break;
    RecoveryKeeper keeper(workspace, root());
    prompter.questionAnswers.enqueue(c.answer);
    keeper.offerLeftDocuments(prompter);
    ASSERT_EQ(prompter.questions.size(), 1);
    EXPECT_EQ(prompter.questions[0].caption, "Odzyskiwanie dokumentów");
    EXPECT_TRUE(prompter.questions[0].message.startsWith("Odzyskać niezapisane dokumenty?"));
    EXPECT_TRUE(prompter.questions[0].message.contains("c.html (/strony/c.html, zapisany "));
    EXPECT_EQ(workspace.count(), c.documentsOpened);
    EXPECT_EQ(!sessionFolders(root()).isEmpty(), c.filesKept);
    prompter.questions.clear();
  }
}

TEST_F(RecoveryTest, YesOpensTheTextAsAChangedDocumentWithoutTouchingTheFile) {
  // A folder left by a dead process (its lock names a process that does not exist).
  const QByteArray text = "<p>odzyskany \xc4\x85</p>\r\n";
  const QString leftFolder = leaveCrashedText(3, text, "d.html", "stary\r\n");

  RecoveryKeeper keeper(workspace, root());
  prompter.questionAnswers.enqueue(1);
  keeper.offerLeftDocuments(prompter);
  ASSERT_EQ(workspace.count(), 1);
  EXPECT_EQ(workspace.path(0), dir.filePath("d.html"));
  EXPECT_EQ(workspace.operations(0).text().toUtf8(), text);
  QFile check(dir.filePath("d.html"));
  ASSERT_TRUE(check.open(QIODevice::ReadOnly));
  EXPECT_EQ(check.readAll(), "stary\r\n");
  // The text lives on in this copy's folder; the old folder is gone.
  keeper.waitForWrites();
  EXPECT_FALSE(QDir(leftFolder).exists());
  EXPECT_FALSE(keeper.sessionFolder().isEmpty());
}

// A recovered UTF-8 page is saved again as UTF-8 with its own line ends.
TEST_F(RecoveryTest, ARecoveredDocumentTakesTheCodePageOfItsFile) {
  leaveCrashedText(4, "<p>\xc5\xbc\xc3\xb3\xc5\x82w</p>\r\n", "u.html",
                   "<meta charset=\"utf-8\">\n");

  RecoveryKeeper keeper(workspace, root());
  prompter.questionAnswers.enqueue(1);
  keeper.offerLeftDocuments(prompter);
  ASSERT_EQ(workspace.count(), 1);
  EXPECT_EQ(workspace.format(0), (codepages::TextFormat{codepages::CodePage::Utf8, false,
                                                         codepages::LineEnd::Lf}));
  ASSERT_TRUE(workspace.saveToFile(0, dir.filePath("u.html")));
  EXPECT_EQ(readAll(dir.filePath("u.html")), "<p>\xc5\xbc\xc3\xb3\xc5\x82w</p>\n");
  keeper.waitForWrites();
}

// A crash between writing a text and the index: the text the index does not name yet is offered
// as a never-saved document.
TEST_F(RecoveryTest, ATextTheIndexDoesNotNameIsOfferedAsANewDocument) {
  QDir().mkpath(root() + "/przerwany");
  QFile text(root() + "/przerwany/4.txt");
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("<p>bez indeksu</p>\r\n");
  text.close();
  LeftRecovery left(root());
  const QList<RecoveredDocument> found = left.take();
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].path, Workspace::kNewDocument);
  EXPECT_EQ(found[0].caption, Workspace::kNewDocument);
  EXPECT_EQ(found[0].text, "<p>bez indeksu</p>\r\n");
}

}  // namespace
