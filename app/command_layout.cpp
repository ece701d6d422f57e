/*
 * Turns layout tables into menu and toolbar actions placed through CommandRegistry, so each action
 * follows the registry's state of its command. Empty ids become separators and submenu names
 * become submenus, and in Hidden mode menu entries stay invisible until their command is defined.
 */
#include "app/command_layout.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QToolBar>

#include "app/command_registry.h"

namespace commandlayout {

void fillMenu(CommandRegistry& commands, QMenu* menu, const QList<LayoutItem>& items,
              Undefined undefined) {
  // A submenu is made at its first item and reused, so the items of one submenu need not be
  // adjacent in the table.
  QMap<QString, QMenu*> submenus;
  for (const LayoutItem& item : items) {
    QMenu* target = menu;
    if (!item.submenu.isEmpty()) {
      if (!submenus.contains(item.submenu)) submenus[item.submenu] = menu->addMenu(item.submenu);
      target = submenus[item.submenu];
    }
    if (item.id.isEmpty()) {
      target->addSeparator();
      continue;
    }
    const CommandRegistry::Row* row = commands.row(item.id);
    // An item without a caption of its own is the command as its row describes it.
    const bool fromRow = item.caption.isEmpty() && row;
    // The caption falls back from the item to the row to the bare id; the hint follows the row
    // only when the caption did, so an item with its own caption and no hint gets none.
    const QString caption = !item.caption.isEmpty() ? item.caption : row ? row->caption : item.id;
    const QString hint = fromRow && item.hint.isEmpty() ? row->hint : item.hint;
    // Hidden placements pass only the caption, without the hint or icon.
    QAction* action = undefined == Undefined::Hidden
                          ? commands.placeWhenDefined(item.id, caption)
                          : commands.place(item.id, caption, hint, item.icon);
    target->addAction(action);
  }
  if (undefined == Undefined::Hidden && !submenus.isEmpty()) {
    // A submenu none of whose commands exists is not offered.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [submenus] {
      for (QMenu* sub : submenus) {
        bool any = false;
        for (QAction* a : sub->actions()) any = any || (!a->isSeparator() && a->isVisible());
        sub->menuAction()->setVisible(any);
      }
    });
  }
}

void fillToolbar(CommandRegistry& commands, QToolBar* toolbar, const QList<LayoutItem>& items) {
  for (const LayoutItem& item : items) {
    if (item.id.isEmpty()) {
      toolbar->addSeparator();
      continue;
    }
    // Toolbar items pass their own caption and hint even when empty, with no fallback to the row.
    toolbar->addAction(commands.place(item.id, item.caption, item.hint, item.icon));
  }
}

QStringList ids(const QList<LayoutItem>& items) {
  QStringList out;
  for (const LayoutItem& item : items)
    if (!item.id.isEmpty()) out << item.id;
  return out;
}

}  // namespace commandlayout
