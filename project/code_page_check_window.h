#pragma once
// The findings of "Sprawdź stronę kodową" in a list: file, line ("Wiersz", as everywhere in
// the program), finding. Double-clicking a finding (or Enter on it) opens its page at its line
// through the given opener. Modeless: the user goes back and forth between the list and the
// pages.
#include <QDialog>
#include <functional>

#include "project/code_page_check.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class CodePageCheckWindow : public QDialog {
public:
  using Opener = std::function<void(const QString& path, int line)>;

  CodePageCheckWindow(const QList<codepage::FileCheck>& checks, Opener opener,
                      QWidget* parent = nullptr);

  QTreeWidget* list() const { return m_list; }
  // "Stron: 2, uwag: 7" and the like.
  static QString summary(const QList<codepage::FileCheck>& checks);

private:
  void openItem(const QTreeWidgetItem* item);

  QTreeWidget* m_list;
  QLabel* m_summary;
  Opener m_opener;
};
