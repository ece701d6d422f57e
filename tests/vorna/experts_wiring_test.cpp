// The experts and the script editor as the program wires them: "Otwórz okno" of the JavaScript
// templates inserts into the active document, the script editor's "Nowe okno" into the script
// editor's own text, leaving the document alone; the experts' script panels edit their text in
// the script editor.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

#include "app/command_registry.h"
#include "app/editor_operations.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"
#include "experts/code_panel.h"
#include "experts/experts_module.h"
#include "experts/marquee_dialog.h"
#include "experts/new_window_dialog.h"
#include "scripts/script_editor.h"
#include "scripts/scripts_module.h"
#include "scripts/snippet_panel.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "vorna/vorna_modules.h"

namespace {

// Each test gets the program with every module installed and one new document holding
// "<p>tekst</p>" with a selection, so the expert commands have an active document to write into.
class ExpertsWiringTest : public ::testing::Test {
protected:
  ExpertsWiringTest() : services(&prompter, &desktop), window(services) {
    // This runs in the constructor body, after the initializer list has built the window, so the
    // modules are installed into a program that already has its main window.
    installModules(services);
    // The cast relies on the experts module's host being a WorkspaceExpertHost. From here on the
    // fake runner answers expert dialogs instead of showing them.
    static_cast<WorkspaceExpertHost&>(services.find<ExpertsModule>()->host())
        .setDialogRunner(&runner);
    window.workspace().newDocumentTab(Workspace::kNewDocument);
    document().setText("<p>tekst</p>");
    document().select(4, 9);
  }
  EditorOperations document() { return window.workspace().active(); }

  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  FakeDialogRunner runner;
  // Members are built in declaration order, so services exists before the window whose constructor
  // takes it.
  Services services;
  MainWindow window;
};

TEST_F(ExpertsWiringTest, JavaScriptTemplateOpenWindowFollowsTheSelection) {
  bool placed = false;
  for (QAction* a : window.commands().placements("expert.newWindow"))
    placed = placed || a->text() == QString::fromUtf8("Otwórz okno");
  EXPECT_TRUE(placed);
  // The next dialog the runner gets is accepted as it comes up, with nothing changed by the test.
  runner.confirm();
  window.commands().trigger("expert.newWindow");
  // The template lands right after "tekst" with every original character kept, and text() reports
  // a closing "\r\n".
  EXPECT_EQ(document().text(), QString::fromUtf8("<p>tekstwindow.open('','Tytuł okna','')</p>\r\n"));
}

TEST_F(ExpertsWiringTest, ScriptEditorNewWindowWritesIntoTheScript) {
  auto* scripts = services.find<ScriptsModule>();
  ASSERT_TRUE(scripts);
  ASSERT_TRUE(scripts->newWindowExpert());
  ScriptEditorSetup setup = ScriptEditorSetup::forProgramFolder({});
  setup.newWindowExpert = scripts->newWindowExpert();
  ScriptEditorWindow editor(prompter, scripts->megaSlots(), setup);
  editor.setScript("var w = ;");
  // This is an empty selection at column 8, just after the eight characters "var w = ", which is
  // where the window.open call must go.
  editor.editor()->setSelection(0, 8, 0, 8);

  QWidget* parent = nullptr;
  runner.answer<NewWindowDialog>([&parent](NewWindowDialog& d) {
    parent = d.parentWidget();
    NewWindowSettings s;
    s.addressOn = true;
    s.address = "okno.html";
    // With the name off, the second argument stays ''. With the width on, the third argument is
    // 'width=200,', as the expected text below shows.
    s.nameOn = false;
    s.widthOn = true;
    s.width = 200;
    d.setSettings(s);
    return true;
  });
  QAction* button = editor.findChild<QAction*>("tbNoweOkno");
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->isEnabled());
  button->trigger();
  EXPECT_EQ(parent, &editor);
  EXPECT_EQ(editor.ops().text(), "var w = window.open('okno.html','','width=200,');\r\n");
  EXPECT_EQ(document().text(), "<p>tekst</p>\r\n");

  // "Cofnij" changes neither.
  runner.cancel();
  button->trigger();
  EXPECT_EQ(editor.ops().text(), "var w = window.open('okno.html','','width=200,');\r\n");
  EXPECT_EQ(document().text(), "<p>tekst</p>\r\n");
}

TEST_F(ExpertsWiringTest, ToolsMenuOffersSpecialCharactersAndTheCalendarAfterTheCalculator) {
  QStringList captions;
  for (QAction* a : window.menu(MainMenu::Tools)->actions()) captions << a->text();
  const qsizetype calculator = captions.indexOf("Ka&lkulator");
  ASSERT_GE(calculator, 0) << captions.join('|').toStdString();
  EXPECT_EQ(captions.mid(calculator, 3),
            QStringList({"Ka&lkulator", "&Znaki specjalne", "&Kalendarz"}));
  for (QAction* a : window.menu(MainMenu::Tools)->actions())
    if (a->text() == "&Kalendarz") {
      runner.cancel();
      a->trigger();
      ASSERT_EQ(runner.shown.size(), 1);
      EXPECT_EQ(runner.shown[0].objectName, "Tkalendarz");
    }
}

TEST_F(ExpertsWiringTest, ScriptPanelEditorIsTheScriptEditor) {
  auto* scripts = services.find<ScriptsModule>();
  ASSERT_TRUE(scripts);
  QStringList initialTexts;
  const SnippetTree handedBack = {{"Nowy", "x", {}}};
  // takeFirst hands these out in order: the first click gets "alert(2)" with a snippet tree, and
  // the second gets an empty text and no tree.
  QList<ScriptEditorResult> results = {{"alert(2)", handedBack}, {"", std::nullopt}};
  scripts->setEditorRunner([&](const QString& initial) {
    initialTexts << initial;
    return results.takeFirst();
  });
  MarqueeDialog marquee(services.find<ExpertsModule>()->host());
  experts::CodePanel* panel = marquee.scriptPanel();
  ASSERT_TRUE(panel->editorButton()->isEnabled());
  panel->setText("alert(1)");
  panel->editorButton()->click();
  EXPECT_EQ(panel->text(), "alert(2)");
  EXPECT_FALSE(panel->isOn());  // the editor's result does not tick the box
  EXPECT_EQ(scripts->snippets()->tree(), handedBack);
  // An empty result changes nothing.
  panel->editorButton()->click();
  EXPECT_EQ(panel->text(), "alert(2)");
  // The editor is given the panel's current text each time, including the text the first run put
  // there.
  EXPECT_EQ(initialTexts, QStringList({"alert(1)", "alert(2)"}));
}

}  // namespace
