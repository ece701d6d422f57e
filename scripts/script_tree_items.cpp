/*
 * Turns a ScriptTree into tree-widget items and back. fill stores the category index and the
 * script index (-1 for a category) in two user roles of each item. nodeOf reads them back and
 * itemOf goes the other way by position, so the two agree only while the widget still mirrors the
 * tree it was filled from.
 */
#include "scripts/script_tree_items.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTreeWidget>

namespace scripttreeitems {
namespace {

constexpr int kCategoryRole = Qt::UserRole;
constexpr int kScriptRole = Qt::UserRole + 1;

// Draws a 16 by 16 pixel icon: a rounded rectangle in the colour with a darker outline, and the
// letters in white bold 8-pixel text centred on it.
QIcon badge(const QString& letters, const QColor& colour) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colour);
  p.setPen(colour.darker(140));
  p.drawRoundedRect(QRectF(0.5, 1.5, 15, 13), 2, 2);
  QFont font = p.font();
  font.setPixelSize(8);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 1, 16, 14), Qt::AlignCenter, letters);
  return QIcon(pixmap);
}

}  // namespace

QIcon icon(ScriptIcon which) {
  switch (which) {
    case ScriptIcon::Category: return QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    case ScriptIcon::JavaScript: return badge(QStringLiteral("JS"), QColor(0xC0, 0x8A, 0x00));
    case ScriptIcon::VBScript: return badge(QStringLiteral("VB"), QColor(0x20, 0x50, 0xA0));
  }
  // Reached only for a value outside the enumeration, and gives a null icon.
  return {};
}

void fill(QTreeWidget* widget, const ScriptTree& tree) {
  const QIcon category = icon(ScriptIcon::Category);
  for (int c = 0; c < tree.categories.size(); ++c) {
    const ScriptCategory& cat = tree.categories.at(c);
    auto* item = new QTreeWidgetItem(widget);
    item->setText(0, cat.caption);
    item->setIcon(0, category);
    item->setData(0, kCategoryRole, c);
    item->setData(0, kScriptRole, -1);
    for (int s = 0; s < cat.scripts.size(); ++s) {
      auto* child = new QTreeWidgetItem(item);
      child->setText(0, cat.scripts.at(s).caption);
      child->setIcon(0, icon(cat.scripts.at(s).icon));
      child->setData(0, kCategoryRole, c);
      child->setData(0, kScriptRole, s);
    }
    item->setExpanded(cat.expanded);
  }
}

Node nodeOf(const QTreeWidgetItem* item) {
  if (!item) return {};
  return {item->data(0, kCategoryRole).toInt(), item->data(0, kScriptRole).toInt()};
}

QTreeWidgetItem* itemOf(QTreeWidget* widget, const Node& node) {
  QTreeWidgetItem* category = widget->topLevelItem(node.category);
  // topLevelItem and child return null for an index out of range, so a stale index or a -1
  // category gives null.
  if (!category || node.script < 0) return category;
  return category->child(node.script);
}

}  // namespace scripttreeitems
