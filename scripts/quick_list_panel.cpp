/*
 * Builds the list tab: a read-only title with a button that pops up the lists menu, and a list
 * widget whose clicked item is appended after the active document's selection. Each list entry
 * becomes a registered command whose action runs loadEntry, which fills the panel through
 * showList; the constructor also uses showList to show the emoticon list at start.
 */
#include "scripts/quick_list_panel.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/editor_operations.h"
#include "app/services.h"
#include "common/program_dir.h"
#include "common/prompter.h"
#include "app/workspace.h"

QuickListPanel::QuickListPanel(Services& services, QWidget* parent)
    : QWidget(parent), m_services(services) {
  setObjectName(QStringLiteral("panelListy"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);

  auto* combo = new QWidget(this);
  combo->setObjectName(QStringLiteral("ComboEdit1"));
  auto* row = new QHBoxLayout(combo);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  m_title = new QLineEdit(combo);
  m_title->setObjectName(QStringLiteral("ComboEdit1Tekst"));
  m_title->setReadOnly(true);
  m_button = new QToolButton(combo);
  m_button->setObjectName(QStringLiteral("ComboEdit1Przycisk"));
  m_button->setText(QStringLiteral("..."));
  m_button->setToolTip(QStringLiteral("Wybierz listę"));
  row->addWidget(m_title, 1);
  row->addWidget(m_button);
  layout->addWidget(combo);

  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("textListBox1"));
  // Without mouse tracking the list emits itemEntered only while a button is held, and the hover
  // highlight below would not follow the pointer.
  m_list->setMouseTracking(true);
  layout->addWidget(m_list, 1);

  m_menu = new QMenu(this);
  m_menu->setObjectName(QStringLiteral("menuList"));
  m_menu->setToolTipsVisible(true);
  // One command per entry, "lists.1" from the first.
  CommandRegistry& commands = m_services.commands();
  const QList<quicklists::ListEntry>& entries = quicklists::listEntries();
  // Ids count from 1 while entries count from 0: the third entry becomes "lists.3" and reads
  // entries[2].
  for (int n = 1; n <= entries.size(); ++n) {
    // Copied, so each command's lambda keeps its own entry.
    const quicklists::ListEntry entry = entries[n - 1];
    const QString id = QStringLiteral("lists.%1").arg(n);
    commands.declare({{id, entry.caption, entry.hint}});
    commands.define(id, [this, entry] { loadEntry(entry); });
    m_menu->addAction(commands.place(id, entry.caption, entry.hint));
  }

  connect(m_button, &QToolButton::clicked, this, [this] { m_menu->popup(QCursor::pos()); });
  // The item under the pointer is highlighted as the mouse moves over the list.
  connect(m_list, &QListWidget::itemEntered, m_list,
          [this](QListWidgetItem* item) { m_list->setCurrentItem(item); });
  connect(m_list, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { insertItem(m_list->row(item)); });

  showList(quicklists::kSmiliesTitle, quicklists::emoticons());
}

QString QuickListPanel::title() const { return m_title->text(); }

QStringList QuickListPanel::items() const {
  QStringList all;
  for (int i = 0; i < m_list->count(); ++i) all << m_list->item(i)->text();
  return all;
}

void QuickListPanel::showList(const QString& title, const QStringList& items) {
  m_title->setText(title);
  m_list->clear();
  m_list->addItems(items);
}

bool QuickListPanel::loadEntry(const quicklists::ListEntry& entry) {
  // An entry with a file names one beside the program; one without lets the user pick any file,
  // titled from its path.
  QString path = entry.file.isEmpty() ? QString() : programdir::file(entry.file);
  QString title = entry.title;
  if (entry.file.isEmpty()) {
    FileDialogRequest request;
    request.title = QStringLiteral("Otwórz plik");
    request.filters = {QStringLiteral("Pliki tekstowe (*.txt)"), QStringLiteral("Wszystkie pliki (*)")};
    path = m_services.prompter().openFileName(request);
    // A cancelled dialog returns false and leaves the shown list as it was.
    if (path.isEmpty()) return false;
    title = quicklists::titleForFile(path);
  }
  QStringList items;
  QString error;
  // A failed load reports the error and keeps the previous list and title.
  if (!quicklists::load(path, &items, &error)) {
    m_services.prompter().showMessage(error);
    return false;
  }
  showList(title, items);
  return true;
}

void QuickListPanel::insertItem(int row) {
  // A row outside the list, or no active document, inserts nothing.
  if (row < 0 || row >= m_list->count() || !m_services.workspace().hasActive()) return;
  EditorOperations ops = m_services.workspace().active();
  // The selection is replaced by itself followed by the item, so its text stays and the item comes
  // after it.
  ops.setSelText(ops.selText() + m_list->item(row)->text());
}
