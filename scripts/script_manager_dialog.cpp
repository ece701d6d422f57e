/*
 * Shows the script library for editing: a help panel, a ScriptManagerTree, description and code
 * editors and the tree's context menu, with every command handed to ScriptManager. After each
 * change, rebuild recreates all tree items from the manager's tree and reselects a node chosen by
 * the command, so a Node is only a pair of positions that holds until the next change. Commands
 * that add or move something find the result again by comparing folder names, paths or file names
 * before and after. m_filling is set while rebuild fills the tree, so the item, selection and
 * expansion signals that filling emits never reach the manager. A drag carries "category script"
 * as text in kMimeType, and the drop reaches moveScript through scriptDropped on a later
 * event-loop turn.
 */
#include "scripts/script_manager_dialog.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include "common/prompter.h"

using scripttreeitems::Node;

// The only format mimeTypes offers and the drag handlers accept, so drags from other sources are
// refused.
const QString ScriptManagerTree::kMimeType = QStringLiteral("application/x-vorna-skrypt");

ScriptManagerTree::ScriptManagerTree(QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QStringLiteral("TreeView1"));
  setHeaderHidden(true);
  setColumnCount(1);
  setDragDropMode(QAbstractItemView::DragDrop);
  // Copy rather than move, so the view never removes the dragged item itself; the move is done by
  // the manager and shown by a rebuild.
  setDefaultDropAction(Qt::CopyAction);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  // Renaming starts only from renameSelected, by F2 or the menu, never by clicking.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QStringList ScriptManagerTree::mimeTypes() const { return {kMimeType}; }

// Only the first item is packed. A category or an empty list gives null, so no drag starts. Script
// 2 of category 1 is packed as "1 2".
QMimeData* ScriptManagerTree::mimeData(const QList<QTreeWidgetItem*>& items) const {
  const Node node = items.isEmpty() ? Node{} : scripttreeitems::nodeOf(items.first());
  if (node.script < 0) return nullptr;
  auto* data = new QMimeData;
  data->setData(kMimeType, QByteArray::number(node.category) + ' ' + QByteArray::number(node.script));
  return data;
}

void ScriptManagerTree::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(kMimeType))
    event->acceptProposedAction();
  else
    event->ignore();
}

void ScriptManagerTree::dragMoveEvent(QDragMoveEvent* event) {
  // Accepted only over an item, so a drop on the empty area below the nodes is refused.
  if (event->mimeData()->hasFormat(kMimeType) && itemAt(event->position().toPoint())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void ScriptManagerTree::dropEvent(QDropEvent* event) {
  QTreeWidgetItem* target = itemAt(event->position().toPoint());
  const QList<QByteArray> parts = event->mimeData()->data(kMimeType).split(' ');
  // A payload without exactly one space is refused.
  if (!target || parts.size() != 2) {
    event->ignore();
    return;
  }
  // The tree is rebuilt by the move; the drag that is still running must not see its items go.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // A part that isn't a number reads as 0; moveScript checks both nodes against the manager's tree
  // before using them.
  const Node script{parts.at(0).toInt(), parts.at(1).toInt()};
  const Node onto = scripttreeitems::nodeOf(target);
  QTimer::singleShot(0, this, [this, script, onto] { emit scriptDropped(script, onto); });
}

namespace {

QLabel* helpLine(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

// Collects every script path in the tree, so newScript can spot the one path that appears after
// creating a script.
QSet<QString> scriptPaths(const ScriptTree& tree) {
  QSet<QString> paths;
  for (const ScriptCategory& c : tree.categories)
    for (const ScriptEntry& s : c.scripts) paths.insert(s.path);
  return paths;
}

}  // namespace

// m_index is declared before m_manager, so it is constructed before the manager receives it.
ScriptManagerDialog::ScriptManagerDialog(Prompter& prompter, const QString& libraryFolder,
                                         const QString& indexFile, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_index(indexFile),
      m_manager(std::make_unique<ScriptManager>(libraryFolder, m_index)) {
  setObjectName(QStringLiteral("ZarzadcaSkryptow"));
  setWindowTitle(QStringLiteral("Zarządca skryptów"));
  resize(900, 580);

  auto* layout = new QHBoxLayout(this);

  // The side panel with the short help.
  auto* side = new QWidget(this);
  side->setObjectName(QStringLiteral("panelPomocy"));
  side->setAutoFillBackground(true);
  QPalette pal = side->palette();
  pal.setColor(QPalette::Window, QColor(0x33, 0x55, 0x88));
  pal.setColor(QPalette::WindowText, Qt::white);
  side->setPalette(pal);
  side->setFixedWidth(190);
  auto* help = new QVBoxLayout(side);
  auto* title = new QLabel(QStringLiteral("Zarządca skryptów"));
  QFont big = title->font();
  // The title is 1.4 times the default size; for example, 9 pt becomes 12.6 pt.
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  title->setFont(big);
  title->setWordWrap(true);
  help->addWidget(title);
  auto* heading = new QLabel(QStringLiteral("Możesz tutaj:"));
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  help->addSpacing(8);
  help->addWidget(heading);
  help->addWidget(helpLine(QStringLiteral("• tworzyć i usuwać kategorie oraz skrypty,")));
  help->addWidget(helpLine(QStringLiteral("• przenosić skrypty między kategoriami, przeciągając je myszką,")));
  help->addWidget(helpLine(QStringLiteral("• opisywać skrypty i kategorie.")));
  help->addSpacing(8);
  help->addWidget(helpLine(QStringLiteral("Wszystkie polecenia są w menu podręcznym drzewa (prawy przycisk myszy).")));
  help->addWidget(helpLine(QStringLiteral("Zmieniony opis lub kod zatwierdź przyciskiem \"Zapisz modyfikacje\".")));
  help->addStretch();
  layout->addWidget(side);

  auto* treeGroup = new QGroupBox(QStringLiteral("Lista skryptów"), this);
  auto* treeLayout = new QVBoxLayout(treeGroup);
  m_tree = new ScriptManagerTree(treeGroup);
  m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
  treeLayout->addWidget(m_tree);
  // The right column's stretch is also 3, so the tree and the editors split the width beside the
  // fixed 190-pixel help panel equally.
  layout->addWidget(treeGroup, 3);

  auto* right = new QVBoxLayout;
  auto* descriptionGroup = new QGroupBox(QStringLiteral("Opis skryptu"), this);
  auto* dl = new QVBoxLayout(descriptionGroup);
  m_description = new QPlainTextEdit(descriptionGroup);
  m_description->setObjectName(QStringLiteral("Memo2"));
  m_description->setToolTip(QStringLiteral("opis kategorii/skryptu"));
  dl->addWidget(m_description);
  right->addWidget(descriptionGroup, 1);
  auto* codeGroup = new QGroupBox(QStringLiteral("Kod skryptu"), this);
  auto* cl = new QVBoxLayout(codeGroup);
  m_code = new QPlainTextEdit(codeGroup);
  m_code->setObjectName(QStringLiteral("Memo1"));
  m_code->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_code->setFont(QFont(QStringLiteral("Monospace")));
  cl->addWidget(m_code);
  // Description 1 against code 3: the code gets three quarters of the column's height.
  right->addWidget(codeGroup, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* back = new QPushButton(QStringLiteral("Wróć"), this);
  back->setObjectName(QStringLiteral("wroc"));
  auto* save = new QPushButton(QStringLiteral("Zapisz modyfikacje"), this);
  save->setObjectName(QStringLiteral("zapiszModyfikacje"));
  // Push buttons in a QDialog are auto-default; this is switched off so Enter doesn't press "Wróć"
  // or save.
  back->setAutoDefault(false);
  save->setAutoDefault(false);
  buttons->addWidget(back);
  buttons->addWidget(save);
  right->addLayout(buttons);
  layout->addLayout(right, 3);

  // The tree's context menu; its shortcuts work while the tree has the focus.
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("menuDrzewa"));
  // Actions with a key are also added to the tree with WidgetShortcut, so F2 and Delete act only
  // while the tree has the focus. Actions with no key exist only in the menu.
  auto add = [this, menu](const QString& caption, const char* name, const QKeySequence& key,
                          auto slot) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WidgetShortcut);
      m_tree->addAction(a);
    }
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  add(QStringLiteral("&Nowa kategoria"), "nowaKategoria", {}, [this] { newCategory(); });
  add(QStringLiteral("Nowy skrypt &Javascript"), "nowyJavascript", {},
      [this] { newScript(ScriptIcon::JavaScript); });
  add(QStringLiteral("Nowy skrypt &VBscript"), "nowyVBscript", {},
      [this] { newScript(ScriptIcon::VBScript); });
  menu->addSeparator();
  add(QStringLiteral("&Zmień nazwę"), "zmienNazwe", QKeySequence(Qt::Key_F2),
      [this] { renameSelected(); });
  add(QStringLiteral("U&suń.."), "usun", QKeySequence(Qt::Key_Delete), [this] { removeSelected(); });

  connect(m_tree, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint& pos) { menu->popup(m_tree->viewport()->mapToGlobal(pos)); });
  // clear and fill move the current item repeatedly; the final selection is shown by selectNode
  // instead.
  connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] {
    if (!m_filling) showSelected();
  });
  // fill's setText and rebuild's setFlags also emit itemChanged; only real edits go on to be
  // treated as renames.
  connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (!m_filling) captionEdited(item);
  });
  // fill's setExpanded emits this as well; m_filling keeps the manager from recording each stored
  // state again.
  connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    if (!m_filling) m_manager->setExpanded(scripttreeitems::nodeOf(item).category, true);
  });
  connect(m_tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
    if (!m_filling) m_manager->setExpanded(scripttreeitems::nodeOf(item).category, false);
  });
  connect(m_tree, &ScriptManagerTree::scriptDropped, this, &ScriptManagerDialog::moveScript);
  connect(back, &QPushButton::clicked, this, &QDialog::accept);
  connect(save, &QPushButton::clicked, this, &ScriptManagerDialog::saveModifications);

  // Starts with nothing selected, so both editors are empty.
  rebuild({});
}

ScriptManagerDialog::~ScriptManagerDialog() = default;

Node ScriptManagerDialog::selectedNode() const {
  QTreeWidgetItem* item = m_tree->currentItem();
  // A current item that isn't selected counts as no selection, with category -1.
  return item && item->isSelected() ? scripttreeitems::nodeOf(item) : Node{};
}

void ScriptManagerDialog::selectNode(const Node& node) {
  // A Node with stale or negative indices finds no item and leaves nothing current.
  QTreeWidgetItem* item = scripttreeitems::itemOf(m_tree, node);
  if (item) {
    // This runs outside m_filling, so the expansion also reaches the manager through itemExpanded.
    if (item->parent()) item->parent()->setExpanded(true);
    m_tree->setCurrentItem(item);
  } else {
    m_tree->setCurrentItem(nullptr);
  }
  // Called directly as well, because setCurrentItem emits nothing when the current item stays the
  // same, for example null to null.
  showSelected();
}

void ScriptManagerDialog::rebuild(const Node& select) {
  m_filling = true;
  m_tree->clear();
  const ScriptTree& tree = m_manager->tree();
  scripttreeitems::fill(m_tree, tree);
  // Scripts can be dragged and renamed, categories renamed; every node takes a drop.
  for (int c = 0; c < m_tree->topLevelItemCount(); ++c) {
    QTreeWidgetItem* category = m_tree->topLevelItem(c);
    // Categories can be renamed and take drops but can't be dragged; scripts can do all three.
    category->setFlags((category->flags() | Qt::ItemIsEditable | Qt::ItemIsDropEnabled) &
                       ~Qt::ItemIsDragEnabled);
    for (int s = 0; s < category->childCount(); ++s) {
      QTreeWidgetItem* script = category->child(s);
      script->setFlags(script->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
                       Qt::ItemIsDropEnabled);
    }
  }
  // Cleared before selectNode, so the selection and the parent's expansion reach their handlers.
  m_filling = false;
  selectNode(select);
}

void ScriptManagerDialog::showSelected() {
  // Cleared first, so with no selection both editors stay empty.
  m_description->clear();
  m_code->clear();
  const Node node = selectedNode();
  if (node.category < 0) return;
  // For a category the script index is -1, and the manager gives the category's view.
  const ScriptManager::NodeView view = m_manager->view(node.category, node.script);
  m_description->setPlainText(view.description);
  m_code->setPlainText(view.code);
  // The texts are set before the read error is shown.
  if (!view.readError.isEmpty())
    m_prompter.showTitledMessage(scriptmanager::kMessageTitle, view.readError);
}

void ScriptManagerDialog::report(const ScriptManager::Result& result) {
  // A failure with an empty message stays silent.
  if (!result.ok() && !result.message.isEmpty())
    m_prompter.showTitledMessage(scriptmanager::kMessageTitle, result.message);
}

void ScriptManagerDialog::newCategory() {
  // The new category is the one whose folder name isn't in this list, wherever it lands. With {A,
  // B} before and {A, C, B} after, {1, -1} is selected.
  QStringList before;
  for (const ScriptCategory& c : m_manager->tree().categories) before << c.folderName;
  const ScriptManager::Result result = m_manager->newCategory(m_prompter);
  // Read before rebuilding, while the items still reflect the tree; kept as it is when nothing was
  // created.
  Node select = selectedNode();
  if (result.outcome == ScriptManager::Outcome::Done) {
    const auto& categories = m_manager->tree().categories;
    for (int c = 0; c < categories.size(); ++c)
      if (!before.contains(categories.at(c).folderName)) select = {c, -1};
  }
  rebuild(select);
}

void ScriptManagerDialog::newScript(ScriptIcon kind) {
  const Node node = selectedNode();
  // A category or one of its scripts must be selected; in both cases the script goes into
  // node.category.
  if (node.category < 0) return;
  const QSet<QString> before = scriptPaths(m_manager->tree());
  const ScriptManager::Result result = m_manager->newScript(m_prompter, node.category, kind);
  Node select = node;
  // A path absent before marks the new script. With {a, b} in category 0 before and {a, n, b}
  // after, the selection becomes {0, 1}.
  if (result.outcome == ScriptManager::Outcome::Done) {
    const auto& categories = m_manager->tree().categories;
    for (int c = 0; c < categories.size(); ++c)
      for (int s = 0; s < categories.at(c).scripts.size(); ++s)
        if (!before.contains(categories.at(c).scripts.at(s).path)) select = {c, s};
  }
  rebuild(select);
}

// Committing the in-place editor emits itemChanged, which leads to captionEdited.
void ScriptManagerDialog::renameSelected() {
  if (QTreeWidgetItem* item = m_tree->currentItem(); item && item->isSelected())
    m_tree->editItem(item);
}

// A node with script -1 goes to renameCategory. The rebuild is deferred to the next event-loop
// turn, so the tree isn't cleared while the edit that emitted itemChanged is still being
// committed.
void ScriptManagerDialog::captionEdited(QTreeWidgetItem* item) {
  const Node node = scripttreeitems::nodeOf(item);
  const QString text = item->text(0);
  const ScriptManager::Result result =
      node.script < 0 ? m_manager->renameCategory(node.category, text)
                      : m_manager->renameScript(node.category, node.script, text);
  report(result);
  // Rebuilt whatever happened: a refused caption goes back to the stored one.
  QTimer::singleShot(0, this, [this, node] { rebuild(node); });
}

void ScriptManagerDialog::removeSelected() {
  const Node node = selectedNode();
  if (node.category < 0) return;
  const ScriptManager::Result result = m_manager->remove(m_prompter, node.category, node.script);
  // The manager has shown any message already.
  const bool gone = result.outcome == ScriptManager::Outcome::Done;
  // After a script is removed, its category is selected; after a category is removed, nothing is;
  // otherwise the same node is selected again.
  rebuild(gone ? (node.script < 0 ? Node{} : Node{node.category, -1}) : node);
}

void ScriptManagerDialog::saveModifications() {
  const Node node = selectedNode();
  if (node.category < 0) return;
  // A category saves only its description; a script saves its code and description together. The
  // tree isn't rebuilt.
  const ScriptManager::Result result =
      node.script < 0
          ? m_manager->saveCategoryDescription(node.category, m_description->toPlainText())
          : m_manager->saveScript(node.category, node.script, m_code->toPlainText(),
                                  m_description->toPlainText());
  report(result);
}

void ScriptManagerDialog::moveScript(const Node& script, const Node& target) {
  const auto& before = m_manager->tree().categories;
  // Nodes come from drag data and may be stale or arbitrary, so both are checked against the
  // current tree first.
  if (script.category < 0 || script.category >= before.size() || script.script < 0 ||
      script.script >= before.at(script.category).scripts.size() || target.category < 0 ||
      target.category >= before.size())
    return;
  // Copied before the move, because the move can change every index and the contents behind this
  // reference.
  const QString fileName = before.at(script.category).scripts.at(script.script).fileName;
  const QString targetFolder = before.at(target.category).folderName;
  // Only target.category is used, so a drop on a script moves into that script's category.
  const ScriptManager::Result result =
      m_manager->moveScript(script.category, script.script, target.category);
  report(result);
  Node select = script;
  if (result.outcome == ScriptManager::Outcome::Done) {
    // The moved script, found again in its new category by the file name it kept.
    const auto& categories = m_manager->tree().categories;
    // The target category is found by its folder name. If the file name isn't there, the category
    // itself is selected; on failure the script stays selected where it was.
    for (int c = 0; c < categories.size(); ++c) {
      if (categories.at(c).folderName != targetFolder) continue;
      select = {c, -1};
      for (int s = 0; s < categories.at(c).scripts.size(); ++s)
        if (categories.at(c).scripts.at(s).fileName == fileName) select = {c, s};
    }
  }
  rebuild(select);
}
