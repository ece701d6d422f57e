#pragma once
// `TForm18` "Reedycja znaczników": the tag under the caret taken apart into the field `tag`,
// the attribute grid `redit1`, the style (`MEMO1`, tab "Styl") and the rest (`memo2`, tab
// "Skrypt"). "&Wstaw" accepts; result() then gives the rebuilt tag without its ">".
#include <QDialog>
#include <QStringList>
#include <functional>

class Prompter;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

class ReeditDialog : public QDialog {
  Q_OBJECT
public:
  // `working` is the tag's text after the first character of its name, without "<" and ">";
  // `attributes` the lines of the tag's attribute file.
  ReeditDialog(Prompter& prompter, const QString& tagName, const QString& working,
               const QStringList& attributes, QWidget* parent = nullptr);

  QString result() const;

  QLineEdit* tagField() const { return m_tag; }
  QTableWidget* grid() const { return m_grid; }
  QListWidget* valueList() const { return m_values; }
  QPlainTextEdit* styleEditor() const { return m_style; }
  QPlainTextEdit* restEditor() const { return m_rest; }
  QTabWidget* tabs() const { return m_tabs; }
  QPushButton* styleEditorButton() const { return m_styleEditorButton; }

  // The style editor behind "Edytor" on "Styl": it gives a style text, empty when the user chose
  // nothing. Unset, the button is disabled.
  using StyleEditor = std::function<QString(QWidget* parent)>;
  void setStyleEditor(StyleEditor editor);
  // The script editor behind "Edytor" on "Skrypt", started with the tab's text; the same rules.
  using ScriptEditor = std::function<QString(const QString& text, QWidget* parent)>;
  void setScriptEditor(ScriptEditor editor);
  QPushButton* scriptEditorButton() const { return m_scriptEditorButton; }
  // What "Edytor" on "Styl" does: a non-empty result replaces the style.
  void editStyle();
  // What "Edytor" on "Skrypt" does: a non-empty result replaces the tab's text.
  void editScript();

  // The dialog's controls as the user works them.
  void chooseValue(int row);   // a click on an entry of `lista`
  void chooseColor();
  void chooseFile();
  void clearEditor(QPlainTextEdit* editor);   // "Wyczyść"

protected:
  void showEvent(QShowEvent* event) override;

private:
  void buildControls();
  void fill(const QString& working, const QStringList& attributes);
  void loadValuesOfRow(int row);
  void setCurrentValue(const QString& text);

  Prompter& m_prompter;
  QLineEdit* m_tag = nullptr;
  QTableWidget* m_grid = nullptr;
  QListWidget* m_values = nullptr;
  QPlainTextEdit* m_style = nullptr;
  QPlainTextEdit* m_rest = nullptr;
  QPlainTextEdit* m_help = nullptr;
  QTabWidget* m_tabs = nullptr;
  QPushButton* m_styleEditorButton = nullptr;
  StyleEditor m_styleEditor;
  QPushButton* m_scriptEditorButton = nullptr;
  ScriptEditor m_scriptEditor;
};
