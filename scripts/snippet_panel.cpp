/*
 * Holds its own copy of a snippet tree in `m_tree` and mirrors it item for item in the tree
 * widget, so a node and its item always sit at the same index path. `pathOf` and `itemAt` convert
 * between items and `SnippetPath`. Each button first edits `m_tree` through the `snippets::`
 * functions, then inserts, deletes or renames the one matching item instead of rebuilding the
 * widget. The edit box shows the selected node's text and writes edits back as CR LF text. Every
 * change emits `treeChanged`.
 */
#include "scripts/snippet_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/editor_operations.h"
#include "common/prompter.h"

namespace {

// Gives each button its object name, tooltip and status tip. Turning off auto-default keeps Enter,
// in a dialog hosting the panel, from pressing a focused button.
QPushButton* button(QHBoxLayout* row, const QString& caption, const QString& hint,
                    const char* name) {
  auto* b = new QPushButton(caption);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(hint);
  b->setStatusTip(hint);
  b->setAutoDefault(false);
  b->setMinimumWidth(28);
  row->addWidget(b);
  return b;
}

// The box shows line breaks as its own paragraphs; the stored text keeps CR LF.
QString boxText(const QPlainTextEdit* box) {
  QString text = box->toPlainText();
  // Example: a box holding "a\nb" gives "a\r\nb".
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

}  // namespace

SnippetPanel::SnippetPanel(Prompter& prompter, Target target, bool enterInserts, QWidget* parent)
    : QWidget(parent), m_prompter(prompter), m_target(std::move(target)),
      m_enterInserts(enterInserts) {
  setObjectName(QStringLiteral("panelSnippety"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);

  auto* split = new QSplitter(Qt::Vertical, this);
  m_treeWidget = new QTreeWidget(split);
  m_treeWidget->setObjectName(QStringLiteral("snippety"));
  m_treeWidget->setHeaderHidden(true);
  m_treeWidget->setColumnCount(1);
  // Key releases in the tree reach `eventFilter`, which refreshes the box after arrow-key moves
  // and handles Enter.
  m_treeWidget->installEventFilter(this);
  m_view = new QPlainTextEdit(split);
  m_view->setObjectName(QStringLiteral("snipview"));
  m_view->setLineWrapMode(QPlainTextEdit::NoWrap);
  // With stretch factors 3:2, the tree gets three fifths of any extra height.
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  layout->addWidget(split, 1);

  auto* row = new QHBoxLayout;
  row->setSpacing(2);
  QPushButton* add = button(row, QStringLiteral("+"), QStringLiteral("Nowy snippet/kategoria"), "snipDodaj");
  QPushButton* sub = button(row, QStringLiteral("++"), QStringLiteral("Nowa podkategoria"), "snipPodkategoria");
  QPushButton* del = button(row, QStringLiteral("-"), QStringLiteral("Usuń snippet/kategorię"), "snipUsun");
  QPushButton* ins = button(row, QStringLiteral("Wstaw"), QStringLiteral("Wstaw snippet"), "snipWstaw");
  QPushButton* ren = button(row, QStringLiteral("*"), QStringLiteral("Zmień nazwę snippetu/kategorii"), "snipNazwa");
  layout->addLayout(row);

  connect(add, &QPushButton::clicked, this, &SnippetPanel::addNode);
  connect(sub, &QPushButton::clicked, this, &SnippetPanel::addChild);
  connect(del, &QPushButton::clicked, this, &SnippetPanel::removeNode);
  connect(ins, &QPushButton::clicked, this, &SnippetPanel::insertSelected);
  connect(ren, &QPushButton::clicked, this, &SnippetPanel::renameNode);
  connect(m_treeWidget, &QTreeWidget::currentItemChanged, this, [this] { showSelected(); });
  // Clicking the item that is already current fires no `currentItemChanged`, so a click also
  // refreshes the box.
  connect(m_treeWidget, &QTreeWidget::itemClicked, this, [this] { showSelected(); });
  connect(m_treeWidget, &QTreeWidget::itemDoubleClicked, this, [this] { insertSelected(); });
  // The box shows text in `showSelected` under a signal blocker, so only the user's typing reaches
  // `viewEdited`.
  connect(m_view, &QPlainTextEdit::textChanged, this, &SnippetPanel::viewEdited);
}

void SnippetPanel::setTree(const SnippetTree& tree) {
  m_tree = tree;
  m_treeWidget->clear();
  // A `std::function` lets the lambda call itself. Items are created in node order, so indices
  // match `m_tree`.
  std::function<void(QTreeWidgetItem*, const SnippetTree&)> fill =
      [&fill, this](QTreeWidgetItem* parent, const SnippetTree& level) {
        for (const SnippetNode& node : level) {
          auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_treeWidget);
          item->setText(0, node.name);
          fill(item, node.children);
        }
      };
  fill(nullptr, m_tree);
  showSelected();
}

// Follows the indices from the top level down. Example: {1, 0} is the first child of the second
// top-level item. An empty path or any out-of-range index gives null.
QTreeWidgetItem* SnippetPanel::itemAt(const SnippetPath& path) const {
  QTreeWidgetItem* item = nullptr;
  for (const int i : path) {
    item = item ? item->child(i) : m_treeWidget->topLevelItem(i);
    if (!item) return nullptr;
  }
  return item;
}

SnippetPath SnippetPanel::pathOf(const QTreeWidgetItem* item) const {
  SnippetPath path;
  while (item) {
    const QTreeWidgetItem* parent = item->parent();
    // Prepends this level's index while climbing to the top. The casts are there only because the
    // index lookups take non-const pointers.
    path.prepend(parent ? parent->indexOfChild(const_cast<QTreeWidgetItem*>(item))
                        : m_treeWidget->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)));
    item = parent;
  }
  return path;
}

SnippetPath SnippetPanel::selectedPath() const {
  QTreeWidgetItem* item = m_treeWidget->currentItem();
  // A current item that is no longer selected, for example after `clearSelection`, counts as no
  // selection.
  return item && item->isSelected() ? pathOf(item) : SnippetPath();
}

void SnippetPanel::select(const SnippetPath& path) {
  QTreeWidgetItem* item = itemAt(path);
  if (item) {
    m_treeWidget->setCurrentItem(item);
  } else {
    // Clearing both the current item and the selection makes `selectedPath` empty.
    m_treeWidget->setCurrentItem(nullptr);
    m_treeWidget->clearSelection();
  }
  showSelected();
}

// Requires `path` to already be valid in `m_tree` and its parent item to exist. Only the name is
// set, since new nodes have no children. Expanding the parent makes the new child visible.
QTreeWidgetItem* SnippetPanel::insertItem(const SnippetPath& path, const SnippetNode& node) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, node.name);
  if (path.size() == 1) {
    m_treeWidget->insertTopLevelItem(path.last(), item);
  } else {
    QTreeWidgetItem* parent = itemAt(path.mid(0, path.size() - 1));
    parent->insertChild(path.last(), item);
    parent->setExpanded(true);
  }
  return item;
}

void SnippetPanel::showSelected() {
  const SnippetNode* node = snippets::nodeAt(m_tree, selectedPath());
  // With no selected node, the box keeps whatever it showed.
  if (!node) return;
  const QSignalBlocker quiet(m_view);
  m_view->setPlainText(node->text);
}

void SnippetPanel::viewEdited() {
  SnippetNode* node = snippets::nodeAt(m_tree, selectedPath());
  if (!node) return;
  // Text typed while nothing is selected is not stored anywhere.
  node->text = boxText(m_view);
  emit treeChanged();
}

void SnippetPanel::addNode() {
  // `addSnippet` appends a node in every case, so the returned path always names a node.
  const SnippetPath path = snippets::addSnippet(m_tree, selectedPath(), m_prompter);
  insertItem(path, *snippets::nodeAt(m_tree, path));
  select(path);
  emit treeChanged();
}

void SnippetPanel::addChild() {
  const SnippetPath selected = selectedPath();
  const SnippetPath path = snippets::addSubSnippet(m_tree, selected, m_prompter);
  // `addSubSnippet` returns the selection unchanged only when it added nothing. Otherwise the new
  // path is one index longer.
  if (path == selected) return;
  insertItem(path, *snippets::nodeAt(m_tree, path));
  select(path);
  emit treeChanged();
}

void SnippetPanel::removeNode() {
  const SnippetPath selected = selectedPath();
  if (selected.isEmpty()) return;
  const int before = snippets::nodeCount(m_tree);
  snippets::removeSnippet(m_tree, selected, m_prompter);
  // Removal is detected by the node count dropping, which covers both a declined question and an
  // invalid path.
  if (snippets::nodeCount(m_tree) == before) return;
  {
    // Deleting the item also deletes its child items, matching the removed subtree. Blocking the
    // box keeps `clear` from firing `textChanged`, which would write an empty text into whatever
    // node becomes current.
    const QSignalBlocker quiet(m_view);
    delete itemAt(selected);
    m_view->clear();
  }
  showSelected();
  emit treeChanged();
}

void SnippetPanel::renameNode() {
  const SnippetPath selected = selectedPath();
  if (selected.isEmpty()) return;
  snippets::renameSnippet(m_tree, selected, m_prompter);
  // The node keeps its path, so the same item gets the new name. `treeChanged` is emitted even if
  // the name came back unchanged.
  itemAt(selected)->setText(0, snippets::nodeAt(m_tree, selected)->name);
  emit treeChanged();
}

void SnippetPanel::insertSelected() {
  // Refreshes the box from the selected node first, then replaces the selection with itself plus
  // the box text. Example: selection "ab" and snippet "x" give "abx". With no target, or a null
  // editor, nothing happens.
  showSelected();
  QsciScintilla* editor = m_target ? m_target() : nullptr;
  if (!editor) return;
  EditorOperations ops(editor);
  ops.setSelText(ops.selText() + boxText(m_view));
}

bool SnippetPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_treeWidget && event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    showSelected();
    // Enter inserts only where `m_enterInserts` is set. The event is passed on either way, not
    // consumed.
    if (m_enterInserts && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
      insertSelected();
  }
  return QWidget::eventFilter(watched, event);
}
