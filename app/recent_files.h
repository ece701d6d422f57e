#pragma once
// The recent-files list: full paths, most recent first, kept in "dane/mrulist.ini" (one path a
// line, not an INI file despite its name) and shown in the menu "Ostatnio otwierane" with at
// most ten items "&1 path" ... "&10 path", then a separator and "Wyczyść listę".
#include <QObject>
#include <QStringList>

class QMenu;

class RecentFiles : public QObject {
  Q_OBJECT
public:
  static constexpr int kMenuItems = 10;

  RecentFiles(QMenu* menu, QObject* parent = nullptr);

  void setFile(const QString& path) { m_file = path; }
  const QStringList& entries() const { return m_entries; }

  // `OdczytMRU`: reads the file (a missing one leaves the list as it was) and rebuilds the items.
  void read();
  // `AddFile`: moves a listed path (compared without regard to case) to the top, or inserts it.
  void addFile(const QString& path);
  // `RefreshMenu`: writes the whole list, then reads it back into the menu.
  void refreshMenu();
  void clear();
  // `OpenFile` of the item at `index` (its caption less everything up to its first space).
  void openItem(int index);

  // The caption of the menu item for entry `index` (from 0).
  static QString itemCaption(int index, const QString& path);

signals:
  // A recent file exists and should be opened in a new tab.
  void openRequested(const QString& path);
  // A recent file is gone; the message to show.
  void missingFile(const QString& message);
  // The list could not be written (said once until a write succeeds again); the message to show.
  void writeFailed(const QString& message);

private:
  void rebuildItems();

  QMenu* m_menu;
  QString m_file;
  QStringList m_entries;
  bool m_warned = false;
};
