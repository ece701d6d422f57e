#pragma once
// Layout tables: a menu, toolbar or context menu is a list of command ids with the caption and
// hint of that place. Building from the table gives placements of the registry, so a menu can
// be rebuilt from the same table at any time and every id in it is checked by the tests.
#include <QIcon>
#include <QList>
#include <QString>

class CommandRegistry;
class QMenu;
class QToolBar;

struct LayoutItem {
  QString id;          // empty: a separator
  QString caption;     // empty: the command's default caption (and hint, when none is given)
  QString hint;
  QString submenu;     // non-empty: the item goes into this submenu (made at its first item)
  QIcon icon = QIcon();
};

namespace commandlayout {

inline LayoutItem separator() { return {}; }

enum class Undefined {
  Disabled,  // an item whose command is not defined yet stays, disabled
  Hidden,    // it stays hidden until the command is defined (context menus)
};

// Appends the items to `menu` (submenus by caption, made once).
void fillMenu(CommandRegistry& commands, QMenu* menu, const QList<LayoutItem>& items,
              Undefined undefined = Undefined::Disabled);
void fillToolbar(CommandRegistry& commands, QToolBar* toolbar, const QList<LayoutItem>& items);
// Every id of a table, for the tests.
QStringList ids(const QList<LayoutItem>& items);

}  // namespace commandlayout
