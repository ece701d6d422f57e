/*
 * Checks the project commands against a fake prompter that records each question, message and
 * dialog request and returns answers queued in advance. The tests cover when leaving a project
 * asks for confirmation, removing entries, adding files, saving and opening .kpr files, and which
 * folder each file dialog starts in.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "project/project_commands.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/test_files.h"

namespace {

class ProjectCommandsTest : public ::testing::Test {
protected:
  QString file(const QString& name) { return dir.filePath(name); }
  // The program folder starts empty, so no dialog folder is remembered from earlier runs.
  TempProgramDir program{TempProgramDir::Empty};  // where the dialogs keep their folders
  QTemporaryDir dir;
  Project project;
  FakePrompter prompter;
  // Declared after project and prompter, so both exist when the commands take them.
  ProjectCommands commands{project, prompter};
};

// An empty project is left without a question. With entries, the answer No keeps the project and
// Yes clears it, and the question offers yes and no but no cancel.
TEST_F(ProjectCommandsTest, NewAsksOnlyWhenThereIsSomethingToLeave) {
  commands.newProject();
  EXPECT_TRUE(prompter.questions.isEmpty());
  project.setEntries({"/a.htm"});
  prompter.questionAnswers << Prompter::No << Prompter::Yes;
  commands.newProject();
  EXPECT_EQ(project.count(), 1);
  commands.newProject();
  EXPECT_TRUE(project.isEmpty());
  ASSERT_EQ(prompter.questions.size(), 2);
  EXPECT_EQ(prompter.questions[0].message,
            u8("Czy na pewno chcesz opuścić ten projekt \r\nbez zapisania go?"));
  EXPECT_TRUE(prompter.questions[0].yes && prompter.questions[0].no);
  EXPECT_FALSE(prompter.questions[0].cancel);
}

// With nothing in the project, removing shows a message. An index of -1 removes nothing.
TEST_F(ProjectCommandsTest, RemoveOnAnEmptyProjectCannot) {
  commands.removeSelected(0);
  EXPECT_EQ(prompter.messages, QStringList{u8("Nie mogę")});
  project.setEntries({"/a.htm", "/b.htm"});
  commands.removeSelected(-1);
  EXPECT_EQ(project.count(), 2);
  commands.removeSelected(0);
  EXPECT_EQ(project.entries(), QStringList{"/b.htm"});
}

// An empty answer counts as a cancelled dialog: add returns false and no entry is added. The same
// file chosen twice gives two entries.
TEST_F(ProjectCommandsTest, AddingTheSameFileTwiceGivesTwoEntries) {
  prompter.openAnswers << "/s/a.gif" << "/s/a.gif" << "";
  EXPECT_TRUE(commands.add(projectops::AddKind::Picture));
  EXPECT_TRUE(commands.add(projectops::AddKind::Picture));
  EXPECT_FALSE(commands.add(projectops::AddKind::Sound));   // cancelled
  EXPECT_EQ(project.entries(), (QStringList{"/s/a.gif", "/s/a.gif"}));
  // The third request, for a sound, preselects filter 4.
  EXPECT_EQ(prompter.openRequests[2].filterIndex, 4);
}

// Saving adds the .kpr suffix and writes one line per entry, each ending in CRLF. Opening replaces
// the entries. A failed open keeps the current entries and shows the read error.
TEST_F(ProjectCommandsTest, SaveAndOpenWithoutAnyQuestion) {
  project.setEntries({"/s/a.htm", "/s/b.gif", "/s/c.wav"});
  prompter.saveAnswers << file("strona");
  ASSERT_TRUE(commands.save());
  EXPECT_EQ(readFile(file("strona.kpr")), "/s/a.htm\r\n/s/b.gif\r\n/s/c.wav\r\n");
  project.setEntries({"/inne.htm"});
  prompter.openAnswers << file("strona.kpr") << file("brak.kpr");
  ASSERT_TRUE(commands.open());
  EXPECT_EQ(project.entries(), (QStringList{"/s/a.htm", "/s/b.gif", "/s/c.wav"}));
  EXPECT_FALSE(commands.open());
  EXPECT_EQ(project.count(), 3);
  EXPECT_EQ(prompter.messages,
            QStringList{u8("Nie mogę odczytać pliku %1: plik nie istnieje.").arg(file("brak.kpr"))});
  EXPECT_TRUE(prompter.questions.isEmpty());
}

// Projects and pictures each start where the last file of their kind was chosen; pages have
// their own folder.
TEST_F(ProjectCommandsTest, DialogsStartWhereTheLastFileOfTheirKindWasChosen) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("projekty"));
  ASSERT_TRUE(QDir(dir.path()).mkpath("obrazki"));
  prompter.saveAnswers << file("projekty/witryna");
  ASSERT_TRUE(commands.save());
  prompter.openAnswers << file("obrazki/a.gif");
  ASSERT_TRUE(commands.add(projectops::AddKind::Picture));
  commands.open();
  commands.add(projectops::AddKind::Picture);
  commands.add(projectops::AddKind::Page);
  ASSERT_EQ(prompter.openRequests.size(), 4);
  EXPECT_EQ(prompter.openRequests[1].directory, QDir::cleanPath(file("projekty")));
  EXPECT_EQ(prompter.openRequests[2].directory, QDir::cleanPath(file("obrazki")));
  EXPECT_EQ(prompter.openRequests[3].directory, "");
}

}  // namespace
