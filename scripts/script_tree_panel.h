#pragma once
// The script library as a panel: the tree `TreeView1`, the description `Memo2` in the group
// "Opis" and, in the side tab, the button "Zarządzaj" that opens the scripts manager and
// reloads the tree after it. A double click on a script inserts it after the selection of the
// editor `target` names at that moment: in the side tab followed by one more CR LF, in the
// script editor without it.
#include <QWidget>
#include <functional>

#include "scripts/script_library.h"

class Prompter;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QsciScintilla;

class ScriptTreePanel : public QWidget {
  Q_OBJECT
public:
  using Target = std::function<QsciScintilla*()>;
  enum class Place { SideTab, ScriptEditor };
  struct Folders {
    QString library;  // "Skrypty" of the program folder
    QString index;    // "skrypty.ini"
  };
  // The default folders are those of the program folder.
  static Folders programFolders();

  ScriptTreePanel(Prompter& prompter, Target target, Place place, Folders folders,
                  QWidget* parent = nullptr);

  // Builds the tree again from the folder; `keepExpanded` opens again what was open.
  void reload(bool keepExpanded);
  const ScriptTree& scriptTree() const { return m_tree; }
  // Inserts the selected script; nothing for a category or no selection.
  void insertSelected();
  // "Zarządzaj": the scripts manager, modal, then the tree loaded anew.
  void manage();

  QTreeWidget* treeWidget() const { return m_treeWidget; }
  QPlainTextEdit* description() const { return m_description; }

signals:
  // After the scripts manager has closed and the tree is loaded again.
  void libraryChanged();

private:
  void showDescription();

  Prompter& m_prompter;
  Target m_target;
  Place m_place;
  Folders m_folders;
  ScriptTree m_tree;
  QTreeWidget* m_treeWidget;
  QPlainTextEdit* m_description;
};
