#pragma once
// The page "Snippety": the snippet tree `snippety`, the edit box `snipview` that shows and
// changes the selected node's text, and the buttons "+", "++", "-", "Wstaw" and "*". The panel
// holds the tree itself; the side tab keeps the program's tree in it, the script editor a copy.
// Insertion goes after the selection of the editor `target` names at that moment.
#include <QWidget>
#include <functional>

#include "scripts/snippets.h"

class Prompter;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QsciScintilla;

class SnippetPanel : public QWidget {
  Q_OBJECT
public:
  using Target = std::function<QsciScintilla*()>;
  // `enterInserts`: Enter in the tree inserts (the side tab) or only selects (script editor).
  SnippetPanel(Prompter& prompter, Target target, bool enterInserts, QWidget* parent = nullptr);

  void setTree(const SnippetTree& tree);
  const SnippetTree& tree() const { return m_tree; }

  SnippetPath selectedPath() const;
  void select(const SnippetPath& path);

  // The five buttons.
  void addNode();
  void addChild();
  void removeNode();
  void insertSelected();
  void renameNode();

  QTreeWidget* treeWidget() const { return m_treeWidget; }
  QPlainTextEdit* view() const { return m_view; }

signals:
  // Any change of names, texts or shape.
  void treeChanged();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QTreeWidgetItem* itemAt(const SnippetPath& path) const;
  SnippetPath pathOf(const QTreeWidgetItem* item) const;
  QTreeWidgetItem* insertItem(const SnippetPath& path, const SnippetNode& node);
  void showSelected();
  void viewEdited();

  Prompter& m_prompter;
  Target m_target;
  bool m_enterInserts;
  SnippetTree m_tree;
  QTreeWidget* m_treeWidget;
  QPlainTextEdit* m_view;
};
