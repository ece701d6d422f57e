/*
 * Shows the script library read-only. reload loads the library from the library folder and index
 * file into m_tree and fills the widget from it. Selecting an item shows the description read from
 * the index file, and a double click inserts the script into the editor that target returns. Item
 * indices point into m_tree, so the widget and m_tree are replaced together. In the side tab, a
 * button opens ScriptManagerDialog and reloads afterwards.
 */
#include "scripts/script_tree_panel.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/editor_operations.h"
#include "common/ini_file.h"
#include "common/prompter.h"
#include "scripts/script_manager_dialog.h"
#include "scripts/script_tree_items.h"

ScriptTreePanel::Folders ScriptTreePanel::programFolders() {
  return {scriptlib::libraryPath(), scriptlib::indexPath()};
}

ScriptTreePanel::ScriptTreePanel(Prompter& prompter, Target target, Place place, Folders folders,
                                 QWidget* parent)
    : QWidget(parent), m_prompter(prompter), m_target(std::move(target)), m_place(place),
      m_folders(std::move(folders)) {
  setObjectName(QStringLiteral("panelSkrypty"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* split = new QSplitter(Qt::Vertical, this);
  m_treeWidget = new QTreeWidget(split);
  m_treeWidget->setObjectName(QStringLiteral("TreeView1"));
  m_treeWidget->setHeaderHidden(true);
  m_treeWidget->setColumnCount(1);
  auto* group = new QGroupBox(QStringLiteral("Opis"), split);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->setContentsMargins(4, 4, 4, 4);
  m_description = new QPlainTextEdit(group);
  m_description->setObjectName(QStringLiteral("Memo2"));
  m_description->setReadOnly(true);
  groupLayout->addWidget(m_description);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 1);
  layout->addWidget(split, 1);
  if (m_place == Place::SideTab) {
    auto* manageButton = new QPushButton(QStringLiteral("Zarządzaj"), this);
    manageButton->setObjectName(QStringLiteral("zarzadzaj"));
    manageButton->setToolTip(QStringLiteral("Zarządca skryptów"));
    layout->addWidget(manageButton);
    connect(manageButton, &QPushButton::clicked, this, &ScriptTreePanel::manage);
  }

  connect(m_treeWidget, &QTreeWidget::currentItemChanged, this, [this] { showDescription(); });
  connect(m_treeWidget, &QTreeWidget::itemDoubleClicked, this, [this] { insertSelected(); });
  reload(false);
}

void ScriptTreePanel::reload(bool keepExpanded) {
  QStringList open;
  // Captions of the open categories are collected only when asked for; otherwise the list stays
  // empty.
  if (keepExpanded) {
    for (int i = 0; i < m_treeWidget->topLevelItemCount(); ++i)
      if (m_treeWidget->topLevelItem(i)->isExpanded()) open << m_treeWidget->topLevelItem(i)->text(0);
  }
  m_treeWidget->clearSelection();
  m_treeWidget->clear();
  // Replaced only after the old items are gone, so no item still points into the previous tree.
  m_tree = LoadScriptTree(m_folders.library, IniFile(m_folders.index), open);
  scripttreeitems::fill(m_treeWidget, m_tree);
  m_description->clear();
}

void ScriptTreePanel::showDescription() {
  m_description->clear();
  const scripttreeitems::Node node = scripttreeitems::nodeOf(m_treeWidget->currentItem());
  if (node.category < 0) return;
  // The index file is read at each selection, so the text shown is what the file holds now;
  // descriptions are looked up by captions.
  const IniFile index(m_folders.index);
  const ScriptCategory& c = m_tree.categories.at(node.category);
  m_description->setPlainText(node.script < 0
                                  ? categoryDescription(index, c.caption)
                                  : scriptDescription(index, c.caption,
                                                      c.scripts.at(node.script).caption));
}

void ScriptTreePanel::insertSelected() {
  const scripttreeitems::Node node = scripttreeitems::nodeOf(m_treeWidget->currentItem());
  if (node.script < 0) return;
  // An empty function, or no editor at that moment, means nothing is inserted.
  QsciScintilla* editor = m_target ? m_target() : nullptr;
  if (!editor) return;
  const ScriptCategory& c = m_tree.categories.at(node.category);
  const QString caption = c.scripts.at(node.script).caption;
  EditorOperations ops(editor);
  QString error;
  if (m_place == Place::SideTab) {
    if (!insertScript(m_tree.locations, c.caption, caption, ops, &error))
      m_prompter.showMessage(error);
    return;
  }
  // The script editor takes the script's lines without the closing empty line.
  const std::optional<QString> path = m_tree.locations.value(scriptKey(c.caption, caption));
  // A script with no known location is skipped silently.
  if (!path) return;
  QString text;
  if (!readScriptText(*path, &text, &error)) {
    m_prompter.showMessage(error);
    return;
  }
  // The selection stays and the text follows it: selection "ab" and script "x" give "abx".
  ops.setSelText(ops.selText() + text);
}

void ScriptTreePanel::manage() {
  {
    ScriptManagerDialog dialog(m_prompter, m_folders.library, m_folders.index, window());
    dialog.exec();
  }
  reload(false);
  emit libraryChanged();
}
