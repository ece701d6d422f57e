#include "app/editor_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <Qsci/qsciscintilla.h>

#include "app/command_registry.h"

namespace {

int combinationOf(const QKeyEvent* event) {
  return QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()))
      .toCombined();
}

// The editing commands whose meaning does not depend on the window, run on the focused control.
void runEditingCommand(const QString& id, QsciScintilla* editor) {
  if (id == QLatin1String("edit.undo")) editor->undo();
  else if (id == QLatin1String("edit.redo")) editor->redo();
  else if (id == QLatin1String("edit.cut")) editor->cut();
  else if (id == QLatin1String("edit.copy")) editor->copy();
  else if (id == QLatin1String("edit.paste")) editor->paste();
  else if (id == QLatin1String("edit.selectAll")) editor->selectAll();
}

}  // namespace

EditorKeyRouting::EditorKeyRouting(const CommandRegistry& commands, QWidget* mainWindow)
    : QObject(mainWindow), m_commands(commands), m_mainWindow(mainWindow) {
  qApp->installEventFilter(this);
}

EditorKeyRouting::~EditorKeyRouting() { qApp->removeEventFilter(this); }

bool EditorKeyRouting::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
  auto* editor = qobject_cast<QsciScintilla*>(watched);
  if (!editor) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == 0 || key->key() == Qt::Key_unknown) return false;
  const QString command = m_commands.commandForKey(combinationOf(key));
  if (command.isEmpty()) return false;
  if (type == QEvent::ShortcutOverride) {
    // Not the control's: the window's shortcuts may take the key.
    key->ignore();
    return true;
  }
  // A key press reaches the control only when no shortcut took the key.
  if (editor->window() != m_mainWindow) runEditingCommand(command, editor);
  return true;
}
