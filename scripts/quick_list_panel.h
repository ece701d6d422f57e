#pragma once
// The side tab "Listy": `ComboEdit1` (the title of the list shown, and a button opening the
// lists menu at the pointer) over `textListBox1`, whose items a click inserts after the
// selection of the active document.
#include <QStringList>
#include <QWidget>

#include "scripts/quick_lists.h"

class Services;
class QLineEdit;
class QListWidget;
class QMenu;
class QToolButton;

class QuickListPanel : public QWidget {
  Q_OBJECT
public:
  QuickListPanel(Services& services, QWidget* parent = nullptr);

  QString title() const;
  QStringList items() const;
  void showList(const QString& title, const QStringList& items);
  // A lists-menu entry: loads its file (or asks for one) and shows it; false when nothing
  // changed (missing file reported, or the dialog cancelled).
  bool loadEntry(const quicklists::ListEntry& entry);
  // Inserts item `row` after the selection of the active document.
  void insertItem(int row);

  QMenu* listsMenu() const { return m_menu; }
  QToolButton* menuButton() const { return m_button; }
  QListWidget* list() const { return m_list; }

private:
  Services& m_services;
  QLineEdit* m_title;
  QToolButton* m_button;
  QListWidget* m_list;
  QMenu* m_menu;
};
