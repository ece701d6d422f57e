// The scripts in the whole program: the side tabs "Skrypty" and "Snippety" filled at their
// start-up steps, the snippets written at every close request (a failed write keeps the window
// open), and the commands "scripts.editor" and "expert.klepko" inserting what their windows
// return after the selection of the active document.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>

#include "app/command_registry.h"
#include "app/editor_operations.h"
#include "app/main_window.h"
#include "app/script_editor_service.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"
#include "experts/code_panel.h"
#include "experts/experts_module.h"
#include "scripts/script_tree_panel.h"
#include "scripts/scripts_module.h"
#include "scripts/snippet_panel.h"
#include "scripts/snippets.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "vorna/vorna_modules.h"

namespace {

const QByteArray kTreeBytes = "Daty\r\n\tDzisiaj\r\nPusty\r\n";
const QByteArray kTextBytes = "kategoria\r\nnew Date()\r\n\r\n";

SnippetTree treeOfTheFiles() {
  return {{"Daty", "kategoria", {{"Dzisiaj", "new Date()", {}}}}, {"Pusty", "", {}}};
}

class ScriptsWiringTest : public ::testing::Test {
protected:
  ScriptsWiringTest() : services(&prompter, &desktop), window(services) {
    QFile::remove(program.file("dane/tips.kfn"));
    program.writeFile(snippets::kTreeFile, kTreeBytes);
    program.writeFile(snippets::kTextFile, kTextBytes);
    installModules(services);
  }

  CommandRegistry& commands() { return services.commands(); }
  ScriptsModule& module() { return *services.find<ScriptsModule>(); }
  template <class Panel> Panel* panelOn(SideTab tab) {
    return services.shell().sidePage(tab)->findChild<Panel*>();
  }
  QsciScintilla* editor() { return services.workspace().activeEditor(); }
  void setDocument(const QString& text, const QString& selected) {
    editor()->setText(text);
    const int from = text.indexOf(selected);
    editor()->setSelection(0, from, 0, from + selected.size());
  }

  TempProgramDir program{TempProgramDir::CopyOfData};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
};

TEST_F(ScriptsWiringTest, SideTabsHoldThePanelsFilledAtStartUp) {
  // Nothing is read before the start-up steps.
  EXPECT_EQ(panelOn<ScriptTreePanel>(SideTab::Scripts), nullptr);
  auto* snippetPanel = panelOn<SnippetPanel>(SideTab::Snippets);
  ASSERT_TRUE(snippetPanel);
  EXPECT_EQ(snippetPanel, module().snippets());
  EXPECT_TRUE(snippetPanel->tree().isEmpty());

  window.startUp({});
  auto* scripts = panelOn<ScriptTreePanel>(SideTab::Scripts);
  ASSERT_TRUE(scripts);
  EXPECT_EQ(scripts, module().scriptTree());
  EXPECT_FALSE(scripts->scriptTree().categories.isEmpty());
  EXPECT_EQ(scripts->treeWidget()->topLevelItemCount(), scripts->scriptTree().categories.size());
  EXPECT_EQ(snippetPanel->tree(), treeOfTheFiles());
  EXPECT_EQ(snippetPanel->treeWidget()->topLevelItemCount(), 2);
  EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('|').toStdString();
}

TEST_F(ScriptsWiringTest, EveryCloseRequestWritesTheSnippets) {
  window.startUp({});
  window.show();
  SnippetTree changed = treeOfTheFiles();
  changed[1].text = QStringLiteral("dwie\r\nlinie");
  module().snippets()->setTree(changed);
  prompter.questionAnswers << 3;  // "&Cofnij": the program keeps running, the files are written
  EXPECT_FALSE(window.close());
  EXPECT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(program.readFile(snippets::kTreeFile), kTreeBytes);
  EXPECT_EQ(program.readFile(snippets::kTextFile),
            QByteArray("kategoria\r\nnew Date()\r\ndwie\xFE\xFFlinie\r\n"));
  prompter.questionAnswers << 2;
  EXPECT_TRUE(window.close());
}

TEST_F(ScriptsWiringTest, SnippetFileThatCannotBeWrittenKeepsTheProgramOpen) {
  window.startUp({});
  window.show();
  // A folder where the tree file should be: the file cannot be written, whoever runs the test.
  ASSERT_TRUE(QFile::remove(program.file(snippets::kTreeFile)));
  ASSERT_TRUE(QDir().mkpath(program.file(snippets::kTreeFile)));
  QString expected;
  ASSERT_FALSE(snippets::save(program.file(snippets::kTreeFile), program.file(snippets::kTextFile),
                              treeOfTheFiles(), &expected));
  ASSERT_FALSE(expected.isEmpty());

  prompter.questionAnswers << 2;  // would end the program if it were asked
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(prompter.messages, QStringList{expected});
  EXPECT_TRUE(prompter.questions.isEmpty());
  // The text file is left as it was, paired with the tree file of before.
  EXPECT_EQ(program.readFile(snippets::kTextFile), kTextBytes);

  // Once the file can be written, the close request goes on to the question.
  ASSERT_TRUE(QDir(program.file(snippets::kTreeFile)).removeRecursively());
  EXPECT_TRUE(window.close());
  EXPECT_EQ(program.readFile(snippets::kTreeFile), kTreeBytes);
}

// A tree file with a bad line: the nodes before it are shown with a Polish message naming the
// line, and the files stay byte for byte as they were at every close until the user changes the
// tree; the first rewrite keeps the old files as "snippets.lst.bak" and "snippets.txt.bak".
TEST_F(ScriptsWiringTest, ASnippetFileReadInPartIsKeptUntilTheTreeChanges) {
  const QByteArray badTree = "Daty\r\n\t\t\tDzisiaj\r\nPusty\r\n";
  program.writeFile(snippets::kTreeFile, badTree);
  window.startUp({});
  window.show();
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_TRUE(prompter.messages[0].contains(
      QString::fromUtf8("Wiersz 2: snippet „Dzisiaj” ma poziom 3")))
      << prompter.messages[0].toStdString();
  EXPECT_EQ(module().snippets()->tree(), (SnippetTree{{"Daty", "kategoria", {}}}));

  prompter.questionAnswers << 3;  // "&Cofnij": the program keeps running
  EXPECT_FALSE(window.close());
  EXPECT_EQ(program.readFile(snippets::kTreeFile), badTree);
  EXPECT_EQ(program.readFile(snippets::kTextFile), kTextBytes);
  EXPECT_FALSE(QFileInfo::exists(program.file("dane/snippets.lst.bak")));

  SnippetTree changed = module().snippets()->tree();
  changed.append({"Nowy", "x", {}});
  module().snippets()->setTree(changed);
  prompter.questionAnswers << 3;
  EXPECT_FALSE(window.close());
  EXPECT_EQ(program.readFile(snippets::kTreeFile), QByteArray("Daty\r\nNowy\r\n"));
  EXPECT_EQ(program.readFile(snippets::kTextFile), QByteArray("kategoria\r\nx\r\n"));
  EXPECT_EQ(program.readFile("dane/snippets.lst.bak"), badTree);
  EXPECT_EQ(program.readFile("dane/snippets.txt.bak"), kTextBytes);
  prompter.questionAnswers << 2;
  EXPECT_TRUE(window.close());
}

TEST_F(ScriptsWiringTest, CloseBeforeTheSnippetsWereLoadedLeavesTheFiles) {
  window.show();
  prompter.questionAnswers << 2;
  EXPECT_TRUE(window.close());
  EXPECT_EQ(program.readFile(snippets::kTreeFile), kTreeBytes);
  EXPECT_EQ(program.readFile(snippets::kTextFile), kTextBytes);
}

TEST_F(ScriptsWiringTest, ScriptEditorCommandInsertsItsResultAndHandsBackTheSnippets) {
  window.startUp({});
  ASSERT_TRUE(editor());
  SnippetTree handedBack = treeOfTheFiles();
  handedBack.append({"Nowy", "wpisz tu coś", {}});
  QStringList initialTexts;
  struct Case {
    ScriptEditorResult result;
    const char* document;        // after the command, from "<p>alert(1)</p>" with alert(1) selected
    SnippetTree panelTree;
  };
  const Case cases[] = {
      {{"alert(2)", handedBack}, "<p>alert(1)alert(2)</p>", handedBack},
      // "&Cofnij" keeps snippet changes and inserts nothing.
      {{"", handedBack}, "<p>alert(1)</p>", handedBack},
      // The close box: nothing inserted, the program's tree stays.
      {{"", std::nullopt}, "<p>alert(1)</p>", treeOfTheFiles()},
  };
  for (const Case& c : cases) {
    module().snippets()->setTree(treeOfTheFiles());
    setDocument("<p>alert(1)</p>", "alert(1)");
    module().setEditorRunner([&](const QString& initial) {
      initialTexts << initial;
      return c.result;
    });
    EXPECT_EQ(commands().trigger("scripts.editor"), CommandRegistry::Status::Done);
    EXPECT_EQ(EditorOperations(editor()).text(), QString(c.document) + "\r\n") << c.document;
    EXPECT_EQ(services.dialogResult().text, c.result.text);
    EXPECT_EQ(module().snippets()->tree(), c.panelTree) << c.document;
  }
  EXPECT_EQ(initialTexts, QStringList({"alert(1)", "alert(1)", "alert(1)"}));
}

TEST_F(ScriptsWiringTest, ScriptExpertCommandInsertsItsResult) {
  window.startUp({});
  ASSERT_TRUE(editor());
  for (const char* result : {"<script>zegar()</script>", ""}) {
    setDocument("ab", "a");
    module().setExpertRunner([&] { return QString(result); });
    EXPECT_EQ(commands().trigger("expert.klepko"), CommandRegistry::Status::Done);
    EXPECT_EQ(EditorOperations(editor()).text(), "a" + QString(result) + "b\r\n");
    EXPECT_EQ(services.dialogResult().text, result);
  }
}

// The "&Edytor" button of an expert's script panel opens the script editor with the panel's text;
// a non-empty result becomes the panel's text, an empty one changes nothing.
TEST_F(ScriptsWiringTest, ScriptPanelsOfExpertsOpenTheScriptEditor) {
  ExpertHost& host = services.find<ExpertsModule>()->host();
  experts::CodePanel panel(host, experts::CodePanel::Kind::Script, "Skrypt", "onload=\"a()\"");
  ASSERT_TRUE(panel.editorButton()->isEnabled());
  QStringList initialTexts;
  for (const char* result : {"onload=\"b()\"", ""}) {
    module().setEditorRunner([&](const QString& initial) {
      initialTexts << initial;
      return ScriptEditorResult{result, std::nullopt};
    });
    panel.editorButton()->click();
    EXPECT_EQ(panel.text(), "onload=\"b()\"");
  }
  EXPECT_EQ(initialTexts, QStringList({"onload=\"a()\"", "onload=\"b()\""}));
  EXPECT_FALSE(panel.isOn());

  // The same editor is published for the other modules (the tag re-edit dialog).
  const ScriptEditorService* service = services.find<ScriptEditorService>();
  ASSERT_TRUE(service);
  module().setEditorRunner([](const QString& initial) {
    return ScriptEditorResult{initial + "x", std::nullopt};
  });
  EXPECT_EQ(service->run("a", nullptr), "ax");
  EXPECT_EQ(services.dialogResult().text, "ax");
}

}  // namespace
