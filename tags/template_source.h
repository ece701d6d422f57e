#pragma once
// The text templates as the "Szablony" menu holds them, in menu order: each item's caption and
// the template text it inserts.
#include <QList>
#include <QString>

class QMenu;

struct MenuTemplate {
  QString caption;
  QString text;
};

// Items other than separators and submenus. The text is the item's data when it holds a
// string, otherwise its status tip, otherwise its tool tip.
QList<MenuTemplate> templatesOfMenu(const QMenu* menu);
