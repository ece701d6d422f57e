/*
 * Rebuilds the template list from the actions of the templates menu, skipping separators. It
 * inserts a template by replacing the active document's selection with that selection followed by
 * the template text.
 */
#include "config/template_menu.h"

#include <QAction>
#include <QMenu>

#include "app/main_window.h"
#include "app/shortcut_groups.h"
#include "app/workspace.h"

QList<TemplateEntry> currentTemplates(const MainWindow& window) {
  QList<TemplateEntry> out;
  for (QAction* action : window.templatesMenu()->actions()) {
    if (action->isSeparator()) continue;
    // An action without a shortcut gets 0. Otherwise only the first key combination of its
    // sequence is turned back into the stored shortcut value.
    const int value = action->shortcut().isEmpty()
                          ? 0
                          : shortcutValueFromKeySequence(action->shortcut()[0].toCombined());
    out << TemplateEntry{action->text(), action->data().toString(), value};
  }
  return out;
}

void insertTemplate(MainWindow& window, const QString& text) {
  if (!window.workspace().hasActive()) return;
  EditorOperations ops = window.workspace().active();
  ops.setSelText(ops.selText() + text);
}
