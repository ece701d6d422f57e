#pragma once
// The script tree as tree-widget items, shared by the side tab, the script editor and the
// scripts manager: a category item per category (icon 0) with a child per script (icon 1 for
// JavaScript, 2 for VBScript); each item knows its category and script index.
#include <QIcon>

#include "scripts/script_library.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace scripttreeitems {

struct Node {
  int category = -1;
  int script = -1;  // -1 for a category
};

QIcon icon(ScriptIcon which);
// Fills an empty tree widget; categories marked expanded come out expanded.
void fill(QTreeWidget* widget, const ScriptTree& tree);
// The node of an item; category -1 for none.
Node nodeOf(const QTreeWidgetItem* item);
QTreeWidgetItem* itemOf(QTreeWidget* widget, const Node& node);

}  // namespace scripttreeitems
