#pragma once
// The mega-clipboard, the quick lists and the scripts in the main window: the slot menu
// `Megapopup1`, its commands "mega.copy" and "mega.paste" with their "&Edycja" items, the side
// tabs "Skrypty" (the script library), "Listy" and "Snippety", the commands "scripts.editor"
// (the script editor) and "expert.klepko" (the script expert). The snippets are loaded at the
// start-up step Snippets and written at every close request; a failed write keeps the window
// open. The module publishes itself, the slots (MegaClipboard) and the quick lists
// (QuickListPanel) in Services; the script editor and the automation object find them there.
#include <QObject>
#include <functional>
#include <optional>

#include "scripts/mega_clipboard.h"
#include "scripts/script_editor.h"

class EditorOperations;
class Services;
class QMenu;
class QsciScintilla;
class QuickListPanel;
class ScriptTreePanel;
class SnippetPanel;

namespace scriptsmodule {
// What a returning window's result does to the document: a non-empty result goes after the
// selection (the selection stays, the result follows it, one undo step); empty changes nothing.
void insertAfterSelection(EditorOperations& ops, const QString& result);
}  // namespace scriptsmodule

void installScriptsModule(Services& services);

class ScriptsModule : public QObject {
  Q_OBJECT
public:
  explicit ScriptsModule(Services& services);

  // `megaSlots`: the ten slots and the menu mode.
  MegaClipboard& megaSlots() { return m_mega; }
  // `Megapopup1`; its captions are recomputed at every opening.
  QMenu* megaMenu() const { return m_megaMenu; }
  // Opens the slot menu at the pointer. Modes 0 and 1 act on the active document; modes 2
  // and 3 on `scriptEditor`, which the script editor passes.
  void openMegaMenu(MegaClipboard::Mode mode, QsciScintilla* scriptEditor = nullptr);
  // Runs what choosing slot k does now (as a click on its item).
  void chooseSlot(int k);

  QuickListPanel* quickLists() const { return m_lists; }
  // Made at the start-up step ScriptTree; null before.
  ScriptTreePanel* scriptTree() const { return m_scriptTree; }
  SnippetPanel* snippets() const { return m_snippets; }

  // The windows the two commands run, modal by default; tests put their own in.
  using EditorRunner = std::function<ScriptEditorResult(const QString& initialText)>;
  using ExpertRunner = std::function<QString()>;
  void setEditorRunner(EditorRunner run) { m_runEditor = std::move(run); }
  void setExpertRunner(ExpertRunner run) { m_runExpert = std::move(run); }
  // The new-window expert behind the script editor's "Nowe okno" (set by the program, which
  // owns both modules); without it the button is disabled.
  using NewWindowExpert = std::function<QString(QWidget* parent)>;
  void setNewWindowExpert(NewWindowExpert expert) { m_newWindowExpert = std::move(expert); }
  const NewWindowExpert& newWindowExpert() const { return m_newWindowExpert; }

  // "scripts.editor": the script editor over the active document's selection.
  void openScriptEditor();
  // The script editor started with a text, for callers that take its result themselves (the
  // automation object's GetScript): `dialogResult` becomes what it returned, and the snippet
  // tree it hands back replaces the program's.
  QString runScriptEditor(const QString& initialText);
  // "expert.klepko": the script expert.
  void openScriptExpert();

private:
  void buildMegaMenu();
  void refreshCaptions();

  Services& m_services;
  MegaClipboard m_mega;
  QMenu* m_megaMenu = nullptr;
  QsciScintilla* m_scriptEditor = nullptr;
  QuickListPanel* m_lists = nullptr;
  ScriptTreePanel* m_scriptTree = nullptr;
  SnippetPanel* m_snippets = nullptr;
  // Set once the snippet files were read: before that a close request must not write the
  // empty tree over them.
  bool m_snippetsLoaded = false;
  // The tree as read from snippet files that could be read only in part: while the tree is
  // still this, a close request does not write it over the files.
  std::optional<SnippetTree> m_partialSnippets;
  EditorRunner m_runEditor;
  ExpertRunner m_runExpert;
  NewWindowExpert m_newWindowExpert;
};
