/*
 * Wires the script features into the program. installScriptsModule makes one ScriptsModule and
 * offers it, its mega clipboard, its quick lists and its menus as services. The module declares
 * and defines its commands, places the quick list and snippet panels, creates the script tree
 * panel at its start-up step, loads snippets at theirs and saves them through a close check. The
 * script editor and expert run through stored functions; their text goes into the shared
 * dialogResult and is inserted after the active editor's selection. The mega menu's slots get
 * fresh captions each time the menu opens and act on the editor that the chosen mode picks.
 */
#include "scripts/scripts_module.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCursor>
#include <QLayout>
#include <QMenu>
#include <QPointer>

#include "app/command_layout.h"
#include "app/command_registry.h"
#include "app/editor_operations.h"
#include "app/extension_points.h"
#include "app/script_editor_service.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"
#include "common/program_dir.h"
#include "scripts/quick_list_panel.h"
#include "scripts/script_expert.h"
#include "scripts/script_expert_dialog.h"
#include "scripts/script_tree_panel.h"
#include "scripts/snippet_panel.h"

void scriptsmodule::insertAfterSelection(EditorOperations& ops, const QString& result) {
  // An empty result leaves the editor untouched. Otherwise the selection is replaced by itself
  // plus the result, so "ab" with "x" becomes "abx".
  if (result.isEmpty()) return;
  ops.setSelText(ops.selText() + result);
}

void installScriptsModule(Services& services) {
  auto* module = new ScriptsModule(services);
  services.provide<ScriptsModule>(module);
  services.provide<MegaClipboard>(&module->megaSlots());
  services.provide<QuickListPanel>(module->quickLists());
  services.extensions().addMenu(QStringLiteral("Mega"), module->megaMenu());
  services.extensions().addMenu(QStringLiteral("List"), module->quickLists()->listsMenu());
  // The widget argument is ignored; the editor dialog is parented to the shell's widget instead.
  services.provide<ScriptEditorService>(new ScriptEditorService(
      [module](const QString& text, QWidget*) { return module->runScriptEditor(text); }, module));
}

// Parented to services, so the module lives as long as services does.
ScriptsModule::ScriptsModule(Services& services) : QObject(&services), m_services(services) {
  setObjectName(QStringLiteral("modulSkryptow"));
  buildMegaMenu();

  CommandRegistry& c = services.commands();
  const int doc = CommandRegistry::NeedsDocument;
  c.declare({
      {"mega.paste", "Wstaw z Vivezevorka", "Wstaw tekst z Vivezevorka", doc, 24662},
      {"mega.copy", "Kopiuj do Vivezevorka", "Kopiuj zaznaczony tekst do Vivezevorka", doc, 24643},
  });
  c.define("mega.paste", [this] { openMegaMenu(MegaClipboard::Insert); });
  c.define("mega.copy", [this] { openMegaMenu(MegaClipboard::Copy); });
  // The two mega commands go into the Edit menu.
  commandlayout::fillMenu(c, services.shell().menu(MainMenu::Edit),
                          {{"mega.paste"}, {"mega.copy"}});
  c.define("scripts.editor", [this] { openScriptEditor(); }, doc);
  c.define("expert.klepko", [this] { openScriptExpert(); }, doc);

  QWidget* page = services.shell().sidePage(SideTab::Lists);
  m_lists = new QuickListPanel(services, page);
  page->layout()->addWidget(m_lists);

  // Asks for the active editor at each call, so the panels insert into whichever document is
  // active at that moment.
  const auto active = [&services] { return services.workspace().activeEditor(); };
  page = services.shell().sidePage(SideTab::Snippets);
  m_snippets = new SnippetPanel(services.prompter(), active, true, page);
  page->layout()->addWidget(m_snippets);

  // The panel reads the library as it is made: made at its start-up step, it is read once.
  services.setStartupStep(StartupStep::ScriptTree, [this, active] {
    // Later runs only reload the tree, keeping open categories open.
    if (m_scriptTree) {
      m_scriptTree->reload(true);
      return;
    }
    QWidget* scriptsPage = m_services.shell().sidePage(SideTab::Scripts);
    m_scriptTree = new ScriptTreePanel(m_services.prompter(), active,
                                       ScriptTreePanel::Place::SideTab,
                                       ScriptTreePanel::programFolders(), scriptsPage);
    scriptsPage->layout()->addWidget(m_scriptTree);
  });
  services.setStartupStep(StartupStep::Snippets, [this] {
    bool complete = true;
    m_snippets->setTree(snippets::loadAtStart(m_services.prompter(), &complete));
    m_snippetsLoaded = true;
    // An incomplete load keeps the tree as it was read, for the close check to compare against.
    if (complete) m_partialSnippets.reset();
    else m_partialSnippets = m_snippets->tree();
  });
  services.addCloseCheck([this] {
    // Snippets that were never loaded give nothing to save.
    if (!m_snippetsLoaded) return true;
    // Files read only in part stay as they are until the user changes the tree.
    if (m_partialSnippets && *m_partialSnippets == m_snippets->tree()) return true;
    // A failed save returns false and stops the close.
    if (!snippets::saveAtClose(m_snippets->tree(), m_services.prompter())) return false;
    m_partialSnippets.reset();
    return true;
  });

  m_runEditor = [this](const QString& initialText) {
    // Set up afresh at each run from the snippet tree as it is now.
    ScriptEditorSetup setup = ScriptEditorSetup::forProgramFolder(m_snippets->tree());
    setup.newWindowExpert = m_newWindowExpert;
    // "Składnia HTML" colours as the documents do.
    setup.htmlColours = m_services.shell().syntax();
    return RunScriptEditor(m_services.prompter(), m_mega, std::move(setup), initialText,
                           m_services.shell().widget());
  };
  m_runExpert = [this] {
    return RunScriptExpert(m_services.prompter(), programdir::file(kex::kFolder),
                           m_services.shell().widget());
  };
}

void ScriptsModule::openScriptEditor() {
  QsciScintilla* editor = m_services.workspace().activeEditor();
  if (!editor) return;
  EditorOperations ops(editor);
  const QString text = runScriptEditor(ops.selText());
  // The window is modal; the document it was opened over is still the active one.
  scriptsmodule::insertAfterSelection(ops, text);
}

QString ScriptsModule::runScriptEditor(const QString& initialText) {
  // Cleared first, so the shared result never holds an earlier dialog's text while this one runs.
  QString& dialogResult = m_services.dialogResult().text;
  dialogResult.clear();
  const ScriptEditorResult result = m_runEditor(initialText);
  dialogResult = result.text;
  // The editor can hand back a changed snippet tree; marking snippets as loaded makes the close
  // check save it.
  if (result.snippets) {
    m_snippets->setTree(*result.snippets);
    m_snippetsLoaded = true;
  }
  return dialogResult;
}

void ScriptsModule::openScriptExpert() {
  QsciScintilla* editor = m_services.workspace().activeEditor();
  // Without an active editor, the expert isn't run at all.
  if (!editor) return;
  QString& dialogResult = m_services.dialogResult().text;
  dialogResult.clear();
  dialogResult = m_runExpert();
  EditorOperations ops(editor);
  scriptsmodule::insertAfterSelection(ops, dialogResult);
}

void ScriptsModule::buildMegaMenu() {
  m_megaMenu = new QMenu(m_services.shell().widget());
  m_megaMenu->setObjectName(QStringLiteral("Megapopup1"));
  m_megaMenu->addSeparator();
  QAction* title = m_megaMenu->addAction(QStringLiteral("Vivezevorek"));
  title->setEnabled(false);
  m_megaMenu->addSeparator();
  for (int k = 0; k < MegaClipboard::kSlotCount; ++k) {
    QAction* a = m_megaMenu->addAction(MegaClipboard::caption(k, QString()));
    // Named mega0, mega1 and so on, which are the names refreshCaptions looks the actions up by.
    a->setObjectName(QStringLiteral("mega%1").arg(k));
    connect(a, &QAction::triggered, this, [this, k] { chooseSlot(k); });
  }
  m_megaMenu->addSeparator();
  connect(m_megaMenu, &QMenu::aboutToShow, this, &ScriptsModule::refreshCaptions);
}

void ScriptsModule::refreshCaptions() {
  for (int k = 0; k < MegaClipboard::kSlotCount; ++k)
    if (auto* a = m_megaMenu->findChild<QAction*>(QStringLiteral("mega%1").arg(k)))
      a->setText(m_mega.caption(k));
}

void ScriptsModule::openMegaMenu(MegaClipboard::Mode mode, QsciScintilla* scriptEditor) {
  m_mega.setMode(mode);
  // Stored for chooseSlot, which runs later when a slot action is triggered.
  m_scriptEditor = scriptEditor;
  m_megaMenu->popup(QCursor::pos());
}

void ScriptsModule::chooseSlot(int k) {
  // The two script modes act on the stored script editor and the others on the active document;
  // with no editor, nothing happens.
  const bool script = m_mega.mode() == MegaClipboard::InsertIntoScript ||
                      m_mega.mode() == MegaClipboard::CopyFromScript;
  QsciScintilla* target = script ? m_scriptEditor : m_services.workspace().activeEditor();
  if (!target) return;
  EditorOperations ops(target);
  m_mega.choose(k, ops);
}
