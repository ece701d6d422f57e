#pragma once
// The script panel and the style panel of the experts: a check box that decides whether the
// panel's text goes into the output, a colouring editor, and the buttons "&Zapisz", "wczyt&aj",
// "w&Klej" and "&Edytor".
//  - Typing or pasting into the editor ticks the box; replacing the text by loading a file or by
//    the editor's result does not.
//  - The output is the whole text, each line followed by CR LF (the last one too), unaltered.
//  - "&Edytor" opens the script editor (script panel) or the style editor (style panel) through
//    the host's panel editors; a non-empty result replaces the text. While the program has no
//    such editor the button is disabled.
#include <QString>
#include <QWidget>

class ExpertHost;
class QCheckBox;
class QPushButton;
class QsciScintilla;

namespace experts {

class CodePanel : public QWidget {
  Q_OBJECT
public:
  enum class Kind { Script, Style };

  // `caption` is the box's caption ("skrypt", "Skrypt", "JavaScript", "styl", "Styl");
  // `designText` the text the panel starts with, lines separated by '\n'.
  CodePanel(ExpertHost& host, Kind kind, const QString& caption, const QString& designText,
            QWidget* parent = nullptr);

  // N empty lines, and for a style panel a last line style=" ", as the experts start them.
  static QString emptyLines(int count);
  static QString styleDesignText(int emptyLineCount);

  bool isOn() const;
  void setOn(bool on);
  QString text() const;
  // Replaces the text without ticking the box.
  void setText(const QString& text);
  // The text as it reaches the output: every line followed by CR LF; empty while the box is off.
  QString output() const;
  // The same regardless of the box.
  QString textWithLineEnds() const;

  QCheckBox* box() const { return m_box; }
  QsciScintilla* editor() const { return m_editor; }
  QPushButton* saveButton() const { return m_save; }
  QPushButton* loadButton() const { return m_load; }
  QPushButton* pasteButton() const { return m_paste; }
  QPushButton* editorButton() const { return m_openEditor; }

  // What the buttons do.
  void save();
  void load();
  void paste();
  void openEditor();

private:
  QString folder() const;

  ExpertHost& m_host;
  Kind m_kind;
  QCheckBox* m_box;
  QsciScintilla* m_editor;
  QPushButton* m_save;
  QPushButton* m_load;
  QPushButton* m_paste;
  QPushButton* m_openEditor;
  bool m_settingText = false;
};

}  // namespace experts
