// Shows one window of the scripts module on its own, with the program folder of the build:
// scripts_preview editor | manager | expert [EXPERT [STEPS]] | panels.
#include <QApplication>
#include "tests/support/test_paths.h"
#include <QHBoxLayout>
#include <QTabWidget>
#include <QTreeWidget>

#include "common/program_dir.h"
#include "common/prompter.h"
#include "scripts/mega_clipboard.h"
#include "scripts/script_editor.h"
#include "scripts/script_expert.h"
#include "scripts/script_expert_dialog.h"
#include "scripts/script_library.h"
#include "scripts/script_manager_dialog.h"
#include "scripts/script_tree_panel.h"
#include "scripts/snippet_panel.h"
#include "scripts/snippets.h"
#include "tests/support/fake_prompter.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Set before any window is built, since programdir::file(kex::kFolder) in the expert case
  // resolves against this path.
  programdir::setPath(testpaths::build());
  // Any first argument other than editor, manager or expert falls through to the panels at the
  // end; with no argument the editor is shown.
  const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("editor");
  FakePrompter prompter;
  MegaClipboard mega;
  if (what == QLatin1String("editor")) {
    const SnippetTree snippets = snippets::loadAtStart(prompter);
    ScriptEditorWindow window(prompter, mega, ScriptEditorSetup::forProgramFolder(snippets));
    window.setScript(QStringLiteral(
        "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\nfunction zegar() {\r\n"
        "  var teraz = new Date();\r\n  window.status = 'Jest ' + teraz.getHours() + ':' + "
        "teraz.getMinutes();\r\n  setTimeout('zegar()', 1000);\r\n}\r\nzegar();\r\n-->\r\n"
        "</SCRIPT>\r\n"));
    // The second argument is the index of the tab in "strony"; text that is not a number gives 0
    // through toInt().
    const int page = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    window.findChild<QTabWidget*>(QStringLiteral("strony"))->setCurrentIndex(page);
    if (page == 0) {
      QTreeWidget* objects = window.findChild<QTreeWidget*>(QStringLiteral("obiekty"));
      // Needs at least four top-level items in "obiekty", since topLevelItem(3) is used without a
      // check.
      objects->topLevelItem(3)->setExpanded(true);
    }
    window.show();
    return app.exec();
  }
  if (what == QLatin1String("manager")) {
    ScriptManagerDialog dialog(prompter, scriptlib::libraryPath(), scriptlib::indexPath());
    dialog.tree()->topLevelItem(0)->setExpanded(true);
    // The path {0, 0} is the first entry under the first top-level item, which the line before
    // expands.
    dialog.selectNode({0, 0});
    dialog.show();
    return app.exec();
  }
  if (what == QLatin1String("expert")) {
    ScriptExpertDialog dialog(prompter, programdir::file(kex::kFolder));
    const QString expert = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("zegar.kex");
    // Each step is one call of next(), so "expert zegar.kex 2" shows the page reached after two
    // steps; a missing or non-numeric count shows the dialog just after pick().
    const int steps = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 0;
    dialog.pick(expert);
    for (int i = 0; i < steps; ++i) dialog.next();
    dialog.show();
    return app.exec();
  }
  // The two side-tab panels side by side.
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  // The panels are added to a layout set on window, so they are reparented to it and deleted with
  // it when main returns.
  auto* scripts = new ScriptTreePanel(prompter, {}, ScriptTreePanel::Place::SideTab,
                                      ScriptTreePanel::programFolders());
  auto* snippetPanel = new SnippetPanel(prompter, {}, true);
  snippetPanel->setTree(snippets::loadAtStart(prompter));
  layout->addWidget(scripts);
  layout->addWidget(snippetPanel);
  window.resize(560, 520);
  window.show();
  return app.exec();
}
