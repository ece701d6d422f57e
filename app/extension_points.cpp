/*
 * Keeps two ordered lists of named menus and toolbars. Publishing a menu name again replaces its
 * menu in place, keeping its position. Toolbars are always appended, even under a repeated name,
 * and a lookup by name returns the first match; toolbarAdded announces each one. Entries are
 * QPointers, so a destroyed menu or toolbar reads as null.
 */
#include "app/extension_points.h"

#include <QMenu>
#include <QToolBar>

void ExtensionPoints::addMenu(const QString& name, QMenu* menu) {
  for (auto& [n, m] : m_menus)
    if (n == name) {
      m = menu;
      return;
    }
  m_menus.append({name, menu});
}

QMenu* ExtensionPoints::menu(const QString& name) const {
  for (const auto& [n, m] : m_menus)
    if (n == name) return m;
  return nullptr;
}

QStringList ExtensionPoints::menuNames() const {
  QStringList names;
  for (const auto& entry : m_menus) names << entry.first;
  return names;
}

void ExtensionPoints::addToolbar(const QString& name, QToolBar* toolbar) {
  m_toolbars.append({name, toolbar});
  emit toolbarAdded(name, toolbar);
}

QToolBar* ExtensionPoints::toolbar(const QString& name) const {
  for (const auto& [n, t] : m_toolbars)
    if (n == name) return t;
  return nullptr;
}

QStringList ExtensionPoints::toolbarNames() const {
  QStringList names;
  for (const auto& entry : m_toolbars) names << entry.first;
  return names;
}

QToolBar* ExtensionPoints::toolbarAt(int index) const {
  return index >= 0 && index < m_toolbars.size() ? m_toolbars[index].second.data() : nullptr;
}
