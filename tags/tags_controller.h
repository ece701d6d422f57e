#pragma once
// The tag-aware behaviour of the main window: the loaded dictionary and the "Tagi" panel, the
// key-up handling of every editor (status bar, "<BR>" after Enter, tag detection), the
// completion list `speedlista`, the quick help `speedhelp`, the re-edit command and
// "Usuń znaczniki".
#include <QObject>
#include <QString>
#include <functional>

#include "tags/completion_list.h"
#include "tags/tag_dictionary.h"

class Services;
class QPlainTextEdit;
class QsciScintilla;
class ReeditDialog;
class TagsPanel;

class TagsController : public QObject {
  Q_OBJECT
public:
  explicit TagsController(Services& services);

  // Start-up step: "dane/tagi.dat" or the built-in tags into `obiekty`.
  void loadTagList();
  // Key-up handling, tab changes and the completion shortcuts for one editor.
  void attachEditor(QsciScintilla* editor);

  // Key-up handling of an editor for a released key (Qt::Key_...).
  void keyReleased(QsciScintilla* editor, int key);
  void openCompletion(CompletionList::Mode mode);
  void reedit();
  void removeAllTags();
  bool brAfterEnter() const { return m_brAfterEnter; }
  void setBrAfterEnter(bool on);

  const TagDictionary& dictionary() const { return m_dictionary; }
  QString lastTag() const { return m_lastTag; }
  TagsPanel* panel() const { return m_panel; }
  CompletionList* completionList() const { return m_completion; }
  QPlainTextEdit* quickHelp() const { return m_help; }

  // How the re-edit dialog is run; tests replace it to work the dialog and close it.
  using DialogRunner = std::function<int(ReeditDialog&)>;
  void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildPanels();
  // The window is going: its widgets (panels, completion list, editors) send nothing here again.
  void letGoOfWindow();
  void defineCommands();
  void placeCommands();

  // What the "Tagi" lists do.
  void tagClicked(int row);
  void tagActivated(int row);
  void attributeClicked(int row);
  void valueClicked(int row);
  void completionChosen(int row);
  void completionLeft();

  // Loads with the error of an unreadable file shown; false then.
  bool loadAttributes(const QString& tag);
  bool loadValues(const QString& attribute);
  bool loadDescription(const QString& tag);
  void showAttributes();
  void showValues();
  void showDescription();
  void selectTag(int row);

  bool isCompletionShortcut(const QKeyEvent* event) const;
  void append(const QString& text);
  void focusEditor();
  QPoint completionPlace(QsciScintilla* editor) const;

  Services& m_services;
  TagDictionary m_dictionary;
  TagsPanel* m_panel = nullptr;
  QPlainTextEdit* m_help = nullptr;
  CompletionList* m_completion = nullptr;
  QString m_lastTag;
  bool m_brAfterEnter = false;
  DialogRunner m_runDialog;
};
