// The script and style panels of the experts: what reaches the output, which changes tick the
// box, and the four buttons.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QWidget>

#include "common/program_dir.h"
#include "experts/code_panel.h"
#include "experts/expert_host.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"

namespace {

using experts::CodePanel;

// PanelHost is an ExpertHost with no active document and no window. Its prompter, dialog runner
// and page folder are plain fields, so each test can script answers and read back requests through
// `host`.
class PanelHost : public ExpertHost {
public:
  // Returning no document means every panel here works on its own text, with nothing to insert
  // into.
  std::optional<EditorOperations> activeDocument() override { return std::nullopt; }
  Prompter& prompter() override { return fake; }
  DialogRunner& dialogs() override { return runner; }
  QString& dialogResult() override { return result; }
  QWidget* window() override { return nullptr; }
  // This is empty unless a test sets it. The test for a folder that cannot be made uses it as the
  // place the dialogs fall back to.
  QString activeDocumentFolder() override { return documentFolder; }

  // `fake` queues answers for the open and save dialogs in `openAnswers` and `saveAnswers`. It
  // also records every request and message so tests can check them afterwards.
  FakePrompter fake;
  QString documentFolder;
  FakeDialogRunner runner;
  QString result;
};

class CodePanelTest : public ::testing::Test {
protected:
  // Each test gets its own empty program folder, so the "skrypt" and "styl" folders start out
  // absent.
  TempProgramDir program{TempProgramDir::Empty};
  PanelHost host;
};

// Each case is built with its design text and must start unticked with an empty output. Once
// switched on, the output is the text with CR LF after every line. For example,
// "onclick=\"a<b\"\r\nx" is two lines, so it becomes "onclick=\"a<b\"\r\nx\r\n", with the "<" left
// unescaped.
TEST_F(CodePanelTest, DesignTextsReachTheOutputLineForLine) {
  struct Case {
    CodePanel::Kind kind;
    QString design;
    QString output;
  } cases[] = {
      {CodePanel::Kind::Script, CodePanel::emptyLines(3), "\r\n\r\n\r\n"},
      {CodePanel::Kind::Style, CodePanel::styleDesignText(2), "\r\n\r\nstyle=\" \"\r\n"},
      {CodePanel::Kind::Script, "onclick=\"a<b\"\r\nx", "onclick=\"a<b\"\r\nx\r\n"},
  };
  for (const Case& c : cases) {
    CodePanel panel(host, c.kind, "Skrypt", c.design);
    EXPECT_FALSE(panel.isOn()) << "setting the design text must not tick the box";
    // An unticked panel writes nothing, even when its text is not empty.
    EXPECT_EQ(panel.output(), QString());
    panel.setOn(true);
    EXPECT_EQ(panel.output(), c.output);
  }
}

// Typing and a successful paste tick the box. Pasting from an empty clipboard changes neither the
// text nor the box. Loading a file replaces the text but leaves the box unticked.
TEST_F(CodePanelTest, TypingAndPastingTickTheBoxLoadingAndEditorResultDoNot) {
  CodePanel typed(host, CodePanel::Kind::Style, "styl", CodePanel::styleDesignText(1));
  typed.editor()->insert("color:red");
  EXPECT_TRUE(typed.isOn());

  QApplication::clipboard()->setText("<b>");
  CodePanel pasted(host, CodePanel::Kind::Script, "skrypt", QString());
  pasted.pasteButton()->click();
  EXPECT_TRUE(pasted.isOn());
  EXPECT_EQ(pasted.text(), "<b>");

  QApplication::clipboard()->clear();
  CodePanel emptyClipboard(host, CodePanel::Kind::Script, "skrypt", "x");
  emptyClipboard.pasteButton()->click();
  EXPECT_FALSE(emptyClipboard.isOn());
  EXPECT_EQ(emptyClipboard.text(), "x");

  program.writeFile("skrypt/a.js", "alert(1)\r\nalert(2)\r\n");
  host.fake.openAnswers.enqueue(program.file("skrypt/a.js"));
  CodePanel loaded(host, CodePanel::Kind::Script, "skrypt", QString());
  loaded.loadButton()->click();
  EXPECT_FALSE(loaded.isOn());
  // The file's two CR LF lines come back joined by bare LF, and the final line break is dropped.
  EXPECT_EQ(loaded.text(), "alert(1)\nalert(2)");
  ASSERT_EQ(host.fake.openRequests.size(), 1);
  // The open dialog is pointed at the program's "skrypt" folder.
  EXPECT_EQ(host.fake.openRequests[0].directory, programdir::file("skrypt"));
}

// "brak.js" is never written, so loading it fails. The old text stays, and exactly one message is
// shown, naming the file.
TEST_F(CodePanelTest, UnreadableFileKeepsTheTextAndSaysWhy) {
  host.fake.openAnswers.enqueue(program.file("brak.js"));
  CodePanel panel(host, CodePanel::Kind::Style, "styl", "stary");
  panel.loadButton()->click();
  EXPECT_EQ(panel.text(), "stary");
  ASSERT_EQ(host.fake.messages.size(), 1);
  EXPECT_TRUE(host.fake.messages[0].contains("brak.js")) << host.fake.messages[0].toStdString();
}

// "a\nb" is two lines, so the saved file gets CR LF after each one, the last included:
// "a\r\nb\r\n".
TEST_F(CodePanelTest, SaveWritesEveryLineWithCrLfIntoTheChosenFile) {
  CodePanel panel(host, CodePanel::Kind::Style, "styl", "a\nb");
  host.fake.saveAnswers.enqueue(program.file("styl.css"));
  panel.saveButton()->click();
  EXPECT_EQ(program.readFile("styl.css"), "a\r\nb\r\n");
  EXPECT_EQ(host.fake.saveRequests.at(0).directory, programdir::file("styl"));
}

// A fresh program folder has neither "skrypt" nor "styl"; a dialog told to start in a missing
// folder would offer its name as the file name.
TEST_F(CodePanelTest, SaveAndLoadStartInTheirFolderMadeWhenMissing) {
  const struct {
    CodePanel::Kind kind;
    const char* folder;
  } cases[] = {{CodePanel::Kind::Script, "skrypt"}, {CodePanel::Kind::Style, "styl"}};
  // Each case first asserts that its folder is missing, then checks that clicking Save creates it
  // as a directory.
  for (const auto& c : cases) {
    ASSERT_FALSE(QFileInfo(program.file(c.folder)).exists());
    CodePanel panel(host, c.kind, c.folder, "x");
    panel.saveButton()->click();
    EXPECT_TRUE(QFileInfo(program.file(c.folder)).isDir()) << c.folder;
    // Both sides go through cleanPath, so two spellings of the same folder compare equal.
    EXPECT_EQ(QDir::cleanPath(host.fake.saveRequests.last().directory),
              QDir::cleanPath(program.file(c.folder)));
    panel.loadButton()->click();
    // The open dialog starts in the same folder as the save dialog did.
    EXPECT_EQ(host.fake.openRequests.last().directory, host.fake.saveRequests.last().directory);
  }
}

// A plain file named "skrypt" stops the folder from being made. Both dialogs then start in the
// host's page folder instead.
TEST_F(CodePanelTest, WhereTheFolderCannotBeMadeTheDialogsStartBesideThePage) {
  program.writeFile("skrypt", "a file where the folder would be");
  host.documentFolder = QDir::cleanPath(program.file("strony"));
  CodePanel panel(host, CodePanel::Kind::Script, "skrypt", "x");
  panel.saveButton()->click();
  panel.loadButton()->click();
  EXPECT_EQ(host.fake.saveRequests.at(0).directory, host.documentFolder);
  EXPECT_EQ(host.fake.openRequests.at(0).directory, host.documentFolder);
}

// The editor button is enabled only when the host offers a style editor. The lambda answers
// "color:red" only for the text "x". The first click therefore replaces the text without ticking
// the box, and the second click, sent "color:red", gets back an empty string.
TEST_F(CodePanelTest, EditorButtonFollowsTheHostsEditors) {
  CodePanel without(host, CodePanel::Kind::Style, "styl", "x");
  EXPECT_FALSE(without.editorButton()->isEnabled());

  QString seen;
  host.styleEditor = [&](const QString& text, QWidget*) {
    seen = text;
    return seen == "x" ? QStringLiteral("color:red") : QString();
  };
  CodePanel with(host, CodePanel::Kind::Style, "styl", "x");
  ASSERT_TRUE(with.editorButton()->isEnabled());
  with.editorButton()->click();
  EXPECT_EQ(seen, "x");
  EXPECT_EQ(with.text(), "color:red");
  EXPECT_FALSE(with.isOn());
  with.editorButton()->click();  // an empty result changes nothing
  EXPECT_EQ(with.text(), "color:red");
}

}  // namespace
