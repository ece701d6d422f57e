/*
 * Keeps one zoom level for every editor of the workspace. Editors present at construction, and
 * each one the workspace creates later, are attached: set to the current level and watched for
 * their own zoom notifications. setLevel clamps the level, stores it and pushes it to all editors
 * with m_applying set, then emits levelChanged. An editor zoomed on its own passes its level
 * through setLevel, so the others follow it.
 */
#include "app/editor_zoom.h"

#include <Qsci/qsciscintilla.h>
#include <algorithm>

#include "app/command_registry.h"
#include "app/session_file.h"
#include "app/workspace.h"

EditorZoom::EditorZoom(Workspace& workspace, QObject* parent)
    : QObject(parent), m_workspace(workspace) {
  for (int i = 0; i < workspace.count(); ++i) attach(workspace.editor(i));
  connect(&workspace, &Workspace::editorCreated, this, &EditorZoom::attach);
}

void EditorZoom::setLevel(int level) {
  level = std::clamp(level, sessionfile::kMinZoom, sessionfile::kMaxZoom);
  // Repeats stop here without a signal; zoomIn at kMaxZoom clamps back to the same level and ends
  // here.
  if (level == m_level) return;
  m_level = level;
  // Each zoomTo makes the control report a zoom; with the flag set, the attached lambdas ignore
  // those reports instead of re-entering followEditor.
  m_applying = true;
  for (int i = 0; i < m_workspace.count(); ++i)
    if (QsciScintilla* editor = m_workspace.editor(i)) editor->zoomTo(level);
  m_applying = false;
  emit levelChanged(level);
}

void EditorZoom::attach(QsciScintilla* editor) {
  if (!editor) return;
  // At level 0 a new editor is left as created.
  if (m_level != 0) editor->zoomTo(m_level);
  // Ctrl + wheel (and the control's own zoom) changes one editor; the others follow it.
  QPointer<QsciScintilla> watched(editor);
  // The lambda tests the QPointer first, so it never acts on a destroyed editor.
  connect(editor, &QsciScintilla::SCN_ZOOM, this, [this, watched] {
    if (watched && !m_applying) followEditor(watched);
  });
}

void EditorZoom::followEditor(QsciScintilla* editor) {
  setLevel(int(editor->SendScintilla(QsciScintillaBase::SCI_GETZOOM)));
  // Past the range the others keep, the editor comes back to it.
  if (int(editor->SendScintilla(QsciScintillaBase::SCI_GETZOOM)) != m_level) {
    m_applying = true;
    editor->zoomTo(m_level);
    m_applying = false;
  }
}

void EditorZoom::defineCommands(CommandRegistry& commands) {
  commands.declare({
      {"view.zoomIn", "Powiększ", "Powiększa tekst wszystkich dokumentów", CommandRegistry::NoFlags,
       0x4000 + 0x6B},
      {"view.zoomOut", "Pomniejsz", "Pomniejsza tekst wszystkich dokumentów",
       CommandRegistry::NoFlags, 0x4000 + 0xBD},
      {"view.zoomReset", "Zwykła wielkość", "Przywraca zwykłą wielkość tekstu",
       CommandRegistry::NoFlags, 0x4000 + '0'},
  });
  commands.define("view.zoomIn", [this] { zoomIn(); });
  commands.define("view.zoomOut", [this] { zoomOut(); });
  commands.define("view.zoomReset", [this] { reset(); });
}
