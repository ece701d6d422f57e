#pragma once
// The script editor `TForm7`: a modal window for writing JavaScript or VBScript at length, with
// its own editor `memo1`, toolbars of templates, the pages "Obiekty", "Skrypty", "Snippety" and
// "Listy", the mega-clipboard in its script modes, find and replace with a search position of
// its own, and files in "skrypt/" of the program folder. It returns the script and its copy of
// the snippet tree; RunScriptEditor runs it from start to end.
#include <QDialog>
#include <functional>
#include <optional>

#include "app/search_state.h"
#include "scripts/snippets.h"

class EditorOperations;
class FindDialog;
class HtmlLexer;
class MegaClipboard;
class MegaSlotMenu;
class Prompter;
class QAction;
class QComboBox;
class QListWidget;
class QMenu;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QsciLexer;
class QsciScintilla;
class ReplaceDialog;
class ScriptTreePanel;
class SnippetPanel;

// What the window needs besides the prompter and the mega-clipboard slots.
struct ScriptEditorSetup {
  // The snippet tree the page "Snippety" starts with (a copy of the program's tree).
  SnippetTree snippets;
  // The script library of the page "Skrypty".
  QString libraryFolder;
  QString indexFile;
  // Where the open and save dialogs start ("skrypt" of the program folder; made when missing).
  QString scriptFolder;
  // The experts of the button "Klepko!" ("dane/eksperci").
  QString expertsFolder;
  // The colours of "Składnia HTML"; none: the colourer's own defaults.
  const HtmlLexer* htmlColours = nullptr;
  // "Nowe okno": the new-window expert, returning the text to insert (empty: nothing). Without
  // it the button is disabled.
  std::function<QString(QWidget* parent)> newWindowExpert;
  // "Klepko!": the script expert; by default the wizard over `expertsFolder`.
  std::function<QString(QWidget* parent)> scriptExpert;

  // The folders of the program folder and the given snippets.
  static ScriptEditorSetup forProgramFolder(const SnippetTree& snippets);
};

struct ScriptEditorResult {
  // `dialogResult`: the whole script after "&Wstaw"; empty after "&Cofnij", "Koniec", Esc and
  // the title-bar close box.
  QString text;
  // The window's snippet tree, to replace the program's; none after the close box.
  std::optional<SnippetTree> snippets;
};

class ScriptEditorWindow : public QDialog {
  Q_OBJECT
public:
  enum class Colouring { Script, Html };

  ScriptEditorWindow(Prompter& prompter, MegaClipboard& megaSlots, ScriptEditorSetup setup,
                     QWidget* parent = nullptr);
  ~ScriptEditorWindow() override;

  QsciScintilla* editor() const { return m_editor; }
  EditorOperations ops() const;
  // The initial text: the whole text, not entered into the undo history.
  void setScript(const QString& text);
  // The file the script was loaded from or saved to; empty for a new script.
  const QString& fileName() const { return m_fileName; }
  ScriptEditorResult result() const;
  Colouring colouring() const { return m_colouring; }
  const SnippetTree& snippets() const;
  MegaSlotMenu* megaMenu() const { return m_megaMenu; }
  SnippetPanel* snippetPanel() const { return m_snippetPanel; }
  ScriptTreePanel* scriptPanel() const { return m_scriptPanel; }
  FindDialog* findDialog();
  ReplaceDialog* replaceDialog();
  const SearchState& searchState() const { return m_search; }

  // The commands, as their buttons and menu items run them.
  void insertTemplate(const char* id);
  void newScript();
  void insertFileName();
  void runScriptExpert();
  void runNewWindowExpert();
  void upperCase();
  void lowerCase();
  void titleCase();
  void wrapLink();
  void wrapFrame();
  void wrapButton();
  void insertDate();
  void insertTime();
  void copyWholeScript();
  void openMega(bool insert);
  void findNext();
  void findNextForReplace();
  void replace();
  void replaceAll();
  void setColouring(Colouring colouring);
  bool load();
  bool save();
  bool saveAs();
  void insertAndClose();
  void cancelAndClose();
  void insertObject(QTreeWidgetItem* item);
  void chooseList(int index);
  void insertListItem(int row);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  enum class Outcome { ClosedByBox, Inserted, Cancelled };
  QAction* action(const QString& caption, const char* name, std::function<void()> run,
                  const QString& hint = QString(), const QKeySequence& key = {});
  void buildEditor();
  void buildActions();
  void buildMenus();
  void buildToolbars(QLayout* layout);
  QWidget* buildPages();
  void buildContextMenu();
  void after(const QString& text);
  void around(const QString& prefix, const QString& suffix);
  bool writeTo(const QString& path);
  QString startFolder() const;
  void setFileName(const QString& path);

  Prompter& m_prompter;
  MegaClipboard& m_megaSlots;
  ScriptEditorSetup m_setup;
  QsciScintilla* m_editor = nullptr;
  QsciLexer* m_scriptLexer = nullptr;
  HtmlLexer* m_htmlLexer = nullptr;
  Colouring m_colouring = Colouring::Script;
  QTabWidget* m_pages = nullptr;
  QTreeWidget* m_objects = nullptr;
  ScriptTreePanel* m_scriptPanel = nullptr;
  SnippetPanel* m_snippetPanel = nullptr;
  QListWidget* m_list = nullptr;
  QComboBox* m_listChoice = nullptr;
  MegaSlotMenu* m_megaMenu = nullptr;
  QMenu* m_contextMenu = nullptr;
  FindDialog* m_findDialog = nullptr;
  ReplaceDialog* m_replaceDialog = nullptr;
  SearchState m_search;
  QString m_fileName;
  Outcome m_outcome = Outcome::ClosedByBox;
  QString m_result;
};

// `RunScriptEditor`: the window, modal, started with `initialText`; what it returns.
ScriptEditorResult RunScriptEditor(Prompter& prompter, MegaClipboard& megaSlots,
                                   ScriptEditorSetup setup, const QString& initialText,
                                   QWidget* parent = nullptr);
