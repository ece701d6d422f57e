#pragma once
// The scripts manager window "Zarządca skryptów" over ScriptManager: the library tree with
// in-place renaming and dragging of scripts between categories, the description `Memo2`, the
// code `Memo1`, the context menu of the tree and the buttons "Wróć" and "Zapisz modyfikacje".
// Every change goes to disk at once, so the window closes without asking.
#include <QDialog>
#include <QTreeWidget>
#include <memory>

#include "common/ini_file.h"
#include "scripts/script_manager.h"
#include "scripts/script_tree_items.h"

class Prompter;
class QAction;
class QPlainTextEdit;

// The tree of the manager: scripts can be dragged, any node takes a drop. A drop names the
// dragged script and the node it fell on.
class ScriptManagerTree : public QTreeWidget {
  Q_OBJECT
public:
  static const QString kMimeType;
  explicit ScriptManagerTree(QWidget* parent = nullptr);

signals:
  void scriptDropped(scripttreeitems::Node script, scripttreeitems::Node target);

protected:
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

class ScriptManagerDialog : public QDialog {
  Q_OBJECT
public:
  ScriptManagerDialog(Prompter& prompter, const QString& libraryFolder, const QString& indexFile,
                      QWidget* parent = nullptr);
  ~ScriptManagerDialog() override;

  const ScriptManager& manager() const { return *m_manager; }
  ScriptManagerTree* tree() const { return m_tree; }
  scripttreeitems::Node selectedNode() const;
  void selectNode(const scripttreeitems::Node& node);

  // The context-menu commands and the save button.
  void newCategory();
  void newScript(ScriptIcon kind);
  void renameSelected();
  void removeSelected();
  void saveModifications();
  // A script dropped onto a node (its category, or itself a category).
  void moveScript(const scripttreeitems::Node& script, const scripttreeitems::Node& target);

private:
  void rebuild(const scripttreeitems::Node& select);
  void showSelected();
  void captionEdited(QTreeWidgetItem* item);
  void report(const ScriptManager::Result& result);

  Prompter& m_prompter;
  IniFile m_index;
  std::unique_ptr<ScriptManager> m_manager;
  ScriptManagerTree* m_tree;
  QPlainTextEdit* m_description;
  QPlainTextEdit* m_code;
  bool m_filling = false;
};
