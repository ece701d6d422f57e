#pragma once
// One zoom for every document editor: "Powiększ", "Pomniejsz", "Zwykła wielkość" in "&Widok",
// and Ctrl + mouse wheel over any editor, which the others follow. New editors open at the
// current zoom. The level is a number of points added to the editor font.
#include <QObject>
#include <QPointer>

class CommandRegistry;
class QsciScintilla;
class Workspace;

class EditorZoom : public QObject {
  Q_OBJECT
public:
  EditorZoom(Workspace& workspace, QObject* parent = nullptr);

  int level() const { return m_level; }
  // Clamped to the range the session file keeps; every editor follows.
  void setLevel(int level);
  void zoomIn() { setLevel(m_level + 1); }
  void zoomOut() { setLevel(m_level - 1); }
  void reset() { setLevel(0); }

  // The three commands, placed at the end of "&Widok".
  void defineCommands(CommandRegistry& commands);

signals:
  void levelChanged(int level);

private:
  void attach(QsciScintilla* editor);
  void followEditor(QsciScintilla* editor);

  Workspace& m_workspace;
  int m_level = 0;
  bool m_applying = false;
};
