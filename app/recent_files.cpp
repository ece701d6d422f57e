#include "app/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "common/text_file.h"

RecentFiles::RecentFiles(QMenu* menu, QObject* parent) : QObject(parent), m_menu(menu) {
  m_menu->addSeparator();
  QAction* clearAction = m_menu->addAction(QStringLiteral("Wyczyść listę"));
  connect(clearAction, &QAction::triggered, this, &RecentFiles::clear);
  rebuildItems();
}

QString RecentFiles::itemCaption(int index, const QString& path) {
  return QLatin1Char('&') + QString::number(index + 1) + QLatin1Char(' ') + path;
}

void RecentFiles::read() {
  bool ok = false;
  const QStringList lines = textfile::readLines(m_file, &ok);
  if (ok) m_entries = lines;
  rebuildItems();
}

void RecentFiles::rebuildItems() {
  const QList<QAction*> actions = m_menu->actions();
  for (int i = 0; i < actions.size() - 2; ++i) {
    m_menu->removeAction(actions[i]);
    actions[i]->deleteLater();
  }
  QAction* before = m_menu->actions().value(0);
  if (m_entries.isEmpty()) {
    auto* empty = new QAction(QStringLiteral("(brak dokumentów)"), m_menu);
    empty->setEnabled(false);
    m_menu->insertAction(before, empty);
    return;
  }
  const int shown = qMin(kMenuItems, int(m_entries.size()));
  for (int i = 0; i < shown; ++i) {
    // The caption keeps the path as it is; '&' inside the path is doubled only for display.
    auto* item = new QAction(m_menu);
    item->setText(QLatin1Char('&') + QString::number(i + 1) + QLatin1Char(' ') +
                  QString(m_entries[i]).replace('&', QLatin1String("&&")));
    item->setData(itemCaption(i, m_entries[i]));
    connect(item, &QAction::triggered, this, [this, i] { openItem(i); });
    m_menu->insertAction(before, item);
  }
}

void RecentFiles::addFile(const QString& path) {
  int found = -1;
  for (int i = 0; i < m_entries.size(); ++i)
    if (m_entries[i].compare(path, Qt::CaseInsensitive) == 0) {
      found = i;
      break;
    }
  if (found >= 0) m_entries.move(found, 0);
  else m_entries.insert(0, path);
  refreshMenu();
}

void RecentFiles::refreshMenu() {
  QDir().mkpath(QFileInfo(m_file).absolutePath());
  QString error;
  if (textfile::writeLines(m_file, m_entries, &error)) {
    m_warned = false;
    read();
    return;
  }
  // Reading the old file back would drop the change: the list in memory stays as it is, and
  // the user hears of it once rather than at every file opened.
  rebuildItems();
  if (m_warned) return;
  m_warned = true;
  emit writeFailed(error + QStringLiteral(
                               "\nLista ostatnio otwieranych plików będzie pamiętana tylko do "
                               "zamknięcia programu."));
}

void RecentFiles::clear() {
  m_entries.clear();
  refreshMenu();
}

void RecentFiles::openItem(int index) {
  if (index < 0 || index >= m_entries.size()) return;
  const QString caption = itemCaption(index, m_entries[index]);
  const QString path = caption.mid(caption.indexOf(' ') + 1);
  // Anything that exists is handed on; the loader refuses folders, pipes and devices with a
  // message of its own.
  if (QFileInfo::exists(path)) {
    emit openRequested(path);
    m_entries.move(index, 0);
  } else {
    m_entries.removeAt(index);
    emit missingFile(QStringLiteral("Plik ") + path + QStringLiteral(" nie istnieje!"));
  }
  refreshMenu();
}
