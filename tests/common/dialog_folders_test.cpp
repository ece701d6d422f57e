// Where the file dialogs start: the folder of the last file chosen for each kind, kept in the
// program folder so that the next run starts there too.
#include <gtest/gtest.h>

#include <QDir>

#include "common/dialog_folders.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"

namespace {

using dialogfolders::Kind;

class DialogFoldersTest : public ::testing::Test {
protected:
  // The four kind folders are created in a fresh empty program folder, because a remembered folder
  // that no longer exists is forgotten.
  DialogFoldersTest() {
    for (const char* folder : {"strony", "projekty", "obrazki", "skrypty"})
      QDir().mkpath(program.file(folder));
  }
  QString folder(const char* name) const { return QDir::cleanPath(program.file(name)); }
  // The folder the next open dialog of a kind starts in.
  QString nextStart(Kind kind) {
    // A separate prompter keeps the probe from taking the fixture's queued answers or adding to
    // its recorded requests.
    FakePrompter next;
    dialogfolders::openFile(next, FileDialogRequest{}, kind);
    return next.openRequests.at(0).directory;
  }

  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
};

TEST_F(DialogFoldersTest, EachKindStartsWhereItsLastFileWasChosen) {
  struct Case {
    Kind kind;
    const char* chosen;
    const char* folder;
  } cases[] = {{Kind::Pages, "strony/a.html", "strony"},
               {Kind::Projects, "projekty/p.kpr", "projekty"},
               {Kind::Pictures, "obrazki/a.gif", "obrazki"},
               {Kind::Scripts, "skrypty/s.js", "skrypty"}};
  for (const Case& c : cases) EXPECT_EQ(nextStart(c.kind), "") << "nothing chosen yet";
  for (const Case& c : cases) {
    prompter.openAnswers << program.file(c.chosen);
    EXPECT_EQ(dialogfolders::openFile(prompter, FileDialogRequest{}, c.kind),
              program.file(c.chosen));
  }
  // Each kind keeps its own folder, so choosing a page does not move where pictures start.
  for (const Case& c : cases) EXPECT_EQ(nextStart(c.kind), folder(c.folder)) << c.chosen;
  // Kept in the program's data folder, where the next run finds it.
  EXPECT_TRUE(QFile::exists(program.file("dane/foldery.ini")));
}

TEST_F(DialogFoldersTest, SaveRemembersTheChosenFolderWithItsSuffix) {
  FileDialogRequest request;
  request.defaultSuffix = "html";
  prompter.saveAnswers << program.file("strony/nowa");
  // The default suffix is added to the chosen name, and the folder of the result is remembered for
  // Pages only.
  EXPECT_EQ(dialogfolders::saveFile(prompter, request, Kind::Pages), program.file("strony/nowa.html"));
  EXPECT_EQ(nextStart(Kind::Pages), folder("strony"));
  EXPECT_EQ(nextStart(Kind::Pictures), "");
}

TEST_F(DialogFoldersTest, ACancelledDialogRemembersNothing) {
  // The second answer is empty, which is a cancel: openFile returns empty and the folder from the
  // first choice stays.
  prompter.openAnswers << program.file("strony/a.html") << "";
  dialogfolders::openFile(prompter, FileDialogRequest{}, Kind::Pages);
  EXPECT_EQ(dialogfolders::openFile(prompter, FileDialogRequest{}, Kind::Pages), "");
  EXPECT_EQ(nextStart(Kind::Pages), folder("strony"));
}

TEST_F(DialogFoldersTest, ARequestWithItsOwnFolderKeepsIt) {
  prompter.openAnswers << program.file("strony/a.html") << program.file("obrazki/b.html");
  dialogfolders::openFile(prompter, FileDialogRequest{}, Kind::Pages);
  FileDialogRequest beside;
  beside.directory = folder("obrazki");
  // A request that names its own directory is shown that directory instead of the remembered one,
  // yet the file chosen there still updates the folder remembered for Pages.
  dialogfolders::openFile(prompter, beside, Kind::Pages);
  EXPECT_EQ(prompter.openRequests.at(1).directory, folder("obrazki"));
  EXPECT_EQ(nextStart(Kind::Pages), folder("obrazki")) << "the choice is remembered all the same";
}

TEST_F(DialogFoldersTest, AFolderRemovedSinceIsForgotten) {
  prompter.openAnswers << program.file("projekty/p.kpr");
  dialogfolders::openFile(prompter, FileDialogRequest{}, Kind::Projects);
  // Deleting the folder the choice was made in makes the stored folder stale, so the next start is
  // empty.
  ASSERT_TRUE(QDir(program.file("projekty")).removeRecursively());
  EXPECT_EQ(nextStart(Kind::Projects), "");
}

}  // namespace
