/*
 * Checks the project model and its helpers. This covers reading and writing .kpr files in
 * Windows-1250 with one entry per line, the entry list and its change signal, the add, open and
 * save dialog settings, choosing which entries to open, and gathering entries into one folder. The
 * fixture gives each test a temporary folder and a fake prompter for the commands that ask or
 * report.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "common/cp1250.h"
#include "common/prompter.h"
#include "project/project.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/test_files.h"

using namespace projectops;

namespace {

class ProjectFiles : public ::testing::Test {
protected:
  QString file(const QString& name) { return dir.filePath(name); }
  QTemporaryDir dir;
  FakePrompter prompter;
};

// Each entry is encoded in Windows-1250 and ends in CRLF, the last one too. Reading gives back the
// same list, duplicates included.
TEST_F(ProjectFiles, SavedAndLoadedBackLineForLine) {
  const QStringList entries = {u8("/strony/zażółć.htm"), "/strony/b.gif", "/strony/b.gif"};
  QString error;
  ASSERT_TRUE(projectfile::write(file("p.kpr"), entries, &error)) << error.toStdString();
  EXPECT_EQ(readFile(file("p.kpr")),
            cp1250::encode(u8("/strony/zażółć.htm\r\n/strony/b.gif\r\n/strony/b.gif\r\n")));
  const projectfile::ReadResult read = projectfile::read(file("p.kpr"));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.entries, entries);
}

// A line may end in CRLF, LF or CR, and an empty line is still an entry. The last line needs no
// ending. An empty file reads successfully with no entries.
TEST_F(ProjectFiles, EveryLineIsAnEntryEmptyOnesToo) {
  writeFile(file("p.kpr"), "a\r\n\r\nb\nc\rd");
  EXPECT_EQ(projectfile::read(file("p.kpr")).entries, (QStringList{"a", "", "b", "c", "d"}));
  writeFile(file("empty.kpr"), "");
  const projectfile::ReadResult empty = projectfile::read(file("empty.kpr"));
  EXPECT_TRUE(empty.ok);
  EXPECT_TRUE(empty.entries.isEmpty());
}

// A failed read reports why. A failed write leaves the old file as it was.
TEST_F(ProjectFiles, FailuresLeaveFilesAsTheyWere) {
  const projectfile::ReadResult missing = projectfile::read(file("brak.kpr"));
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.error, u8("Nie mogę odczytać pliku %1: plik nie istnieje.").arg(file("brak.kpr")));

  // A path Windows-1250 cannot hold is refused instead of saved as question marks.
  writeFile(file("p.kpr"), "old\r\n");
  QString error;
  EXPECT_FALSE(projectfile::write(file("p.kpr"), {"/a.htm", u8("/文件.htm")}, &error));
  EXPECT_TRUE(error.contains(u8("/文件.htm")));
  EXPECT_EQ(readFile(file("p.kpr")), "old\r\n");
  // The folder does not exist, so the write fails with a save message.
  EXPECT_FALSE(projectfile::write(file("nie/ma/p.kpr"), {"/a.htm"}, &error));
  EXPECT_TRUE(error.startsWith(u8("Nie mogę zapisać pliku")));
}

// There are six changes: three appends, removeAt(0), setText and clear. So an out-of-range
// removeAt emits no signal. text() joins entries with CRLF and adds no final break, and setText
// accepts LF as well.
TEST(ProjectModel, KeepsOrderDuplicatesAndReportsChanges) {
  Project project;
  QSignalSpy changed(&project, &Project::changed);
  project.append("/a.htm");
  project.append("/a.htm");
  project.append("/b.gif");
  EXPECT_EQ(project.entries(), (QStringList{"/a.htm", "/a.htm", "/b.gif"}));
  project.removeAt(5);
  project.removeAt(-1);
  EXPECT_EQ(project.count(), 3);
  project.removeAt(0);
  EXPECT_EQ(project.entries(), (QStringList{"/a.htm", "/b.gif"}));
  EXPECT_EQ(project.text(), "/a.htm\r\n/b.gif");
  EXPECT_EQ(project.userToolFiles(), project.entries());
  project.setText("x\r\ny\nz");
  EXPECT_EQ(project.entries(), (QStringList{"x", "y", "z"}));
  project.clear();
  EXPECT_TRUE(project.isEmpty());
  EXPECT_EQ(changed.count(), 6);
}

// For each kind of file to add, the dialog preselects the filter at that index.
TEST(ProjectDialogs, AddButtonsPreselectTheirFilter) {
  struct Case {
    AddKind kind;
    int index;
    const char* filter;
  };
  const Case cases[] = {{AddKind::Page, 1, "HTML (*.html *.htm *.shtml)"},
                        {AddKind::Picture, 2, "Grafika (*.jpg *.gif *.png *.pcx *.bmp *.wmf)"},
                        {AddKind::Sound, 4, "Muzyka (*.wav *.mid *.ra *.mp2 *.mp3 *.vqf)"},
                        {AddKind::AnyFile, 0, "Wszystkie pliki (*)"}};
  for (const Case& c : cases) {
    const FileDialogRequest r = addDialog(c.kind);
    EXPECT_EQ(r.title, u8("Otwórz plik"));
    ASSERT_EQ(r.filterIndex, c.index);
    EXPECT_EQ(r.filters.at(r.filterIndex), u8(c.filter));
  }
  EXPECT_EQ(openProjectDialog().filters.at(openProjectDialog().filterIndex), "Projekty (*.kpr)");
  const FileDialogRequest save = saveProjectDialog();
  EXPECT_EQ(save.title, "Zapisz plik");
  EXPECT_EQ(save.defaultSuffix, "kpr");
  EXPECT_EQ(save.filters.at(save.filterIndex), "Projekty (*.kpr)");
}

// The untitled document name and the empty name give no path, so such a document cannot be added.
TEST(ProjectAdding, NeverSavedDocumentsAreNotAdded) {
  EXPECT_FALSE(addableDocumentPath("nowy dokument"));
  EXPECT_FALSE(addableDocumentPath(""));
  EXPECT_EQ(addableDocumentPath("/s/a.htm"), "/s/a.htm");
}

// Only page entries are opened, in their original order and whatever the case of the extension. An
// index outside the list gives nothing.
TEST(ProjectOpening, OneEntryOrEveryPageInOrder) {
  const QStringList entries = {"/s/a.htm", "/s/b.gif", "/s/c.HTML", "/s/d.shtml"};
  EXPECT_EQ(pagesToOpen(entries), (QStringList{"/s/a.htm", "/s/c.HTML", "/s/d.shtml"}));
  EXPECT_EQ(entryToOpen(entries, 1), "/s/b.gif");
  EXPECT_FALSE(entryToOpen(entries, -1));
  EXPECT_FALSE(entryToOpen(entries, 4));
}

// The source holds CR, LF, 0x1A, NUL and every byte value, so any change made while copying would
// show up. With the target folder missing, gathering fails. Once the folder exists, a later file
// with the same name overwrites an earlier one, and the sources are left unchanged.
TEST_F(ProjectFiles, GatherCopiesEveryByteAndTheLaterSameNameWins) {
  const QByteArray gif = "GIF89a\r\n\x1A\n\r" + allBytes() + QByteArray(3, '\0');
  writeFile(file("a/obraz.gif"), gif);
  writeFile(file("a/strona.htm"), "pierwsza");
  writeFile(file("b/strona.htm"), "druga");
  const GatherResult result = gatherIntoFolder(
      {file("a/obraz.gif"), file("a/strona.htm"), file("b/strona.htm")}, file("cel"));
  EXPECT_FALSE(result.ok);   // the target folder does not exist yet
  QDir(dir.path()).mkdir("cel");
  const GatherResult again = gatherIntoFolder(
      {file("a/obraz.gif"), file("a/strona.htm"), file("b/strona.htm")}, file("cel"));
  ASSERT_TRUE(again.ok) << again.error.toStdString();
  EXPECT_EQ(readFile(file("cel/obraz.gif")), gif);
  EXPECT_EQ(readFile(file("cel/strona.htm")), "druga");
  EXPECT_EQ(readFile(file("a/obraz.gif")), gif);
}

// Both paths lead to the target file itself. Each still counts as copied, and the contents must
// survive.
TEST_F(ProjectFiles, GatherLeavesAFileThatIsItsOwnTargetWhole) {
  writeFile(file("cel/a.htm"), "tekst\r\n");
  const GatherResult result = gatherIntoFolder({file("cel/a.htm"), file("cel/../cel/a.htm")}, file("cel"));
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.copied, 2);
  EXPECT_EQ(readFile(file("cel/a.htm")), "tekst\r\n");
}

// Gathering stops at the first missing file. Files before it are copied and files after it are
// not. Only the read error is shown, with no final message.
TEST_F(ProjectFiles, GatherStopsAtAMissingFile) {
  writeFile(file("a.htm"), "1");
  writeFile(file("c.htm"), "3");
  QDir(dir.path()).mkdir("cel");
  prompter.directoryAnswers << file("cel");
  EXPECT_FALSE(gatherCommand({file("a.htm"), file("b.htm"), file("c.htm")}, prompter));
  EXPECT_EQ(readFile(file("cel/a.htm")), "1");
  EXPECT_FALSE(QFileInfo::exists(file("cel/c.htm")));
  EXPECT_EQ(prompter.messages,
            QStringList{u8("Nie mogę odczytać pliku %1: plik nie istnieje.").arg(file("b.htm"))});
}

// A cancelled folder dialog and an empty list both return true and still show the final message.
// The folder was asked for twice.
TEST_F(ProjectFiles, GatherEndsWithItsMessageAlsoWhenCancelledOrEmpty) {
  writeFile(file("a.htm"), "1");
  EXPECT_TRUE(gatherCommand({file("a.htm")}, prompter));   // dialog cancelled
  prompter.directoryAnswers << dir.path();
  EXPECT_TRUE(gatherCommand({}, prompter));
  EXPECT_EQ(prompter.messages, (QStringList{u8("Skończyłem kopiować pliki"), u8("Skończyłem kopiować pliki")}));
  EXPECT_EQ(prompter.directoryTitles.size(), 2);
}

}  // namespace
