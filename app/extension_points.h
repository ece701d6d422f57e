#pragma once
// Named places where items are added at run time (templates, user tools, plug-in menu items
// and toolbars). A menu point is a menu that others may append to; a toolbar point is a toolbar
// in the order it was published. "&Widok", "Pokaż wszystko" and "Ukryj wszystko" follow every
// toolbar point, so a toolbar made after start-up is shown and hidden with the others.
//
// Menu points, by the names the automation interface uses: "Main" (the "W&tyczki" menu),
// "Dir" and "File" (the file browser's folder and file menus), "Edit" (the editors' context
// menu), "List" (the menu of the "Listy" page), "Opens" (the menu of `pliki`), "Mega" (the
// mega-clipboard menu); and "Szablony", "Własne" for the templates and the user tools.
// Toolbar points: "PlugBar" (the built-in "Wtyczki") and every toolbar made at run time.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QMenu;
class QToolBar;

class ExtensionPoints : public QObject {
  Q_OBJECT
public:
  explicit ExtensionPoints(QObject* parent = nullptr) : QObject(parent) {}

  void addMenu(const QString& name, QMenu* menu);
  // Exact, case-sensitive names; null for a name nobody published.
  QMenu* menu(const QString& name) const;
  QStringList menuNames() const;

  void addToolbar(const QString& name, QToolBar* toolbar);
  QToolBar* toolbar(const QString& name) const;
  // In publishing order; the index is the toolbar's number for the automation interface.
  QStringList toolbarNames() const;
  QToolBar* toolbarAt(int index) const;
  int toolbarCount() const { return int(m_toolbars.size()); }

signals:
  void toolbarAdded(const QString& name, QToolBar* toolbar);

private:
  QList<QPair<QString, QPointer<QMenu>>> m_menus;
  QList<QPair<QString, QPointer<QToolBar>>> m_toolbars;
};
