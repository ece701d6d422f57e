#pragma once
// Keys pressed in an editor control go to the command table before the control.
//
// The editor control has a key table of its own (Ctrl+Shift+L deletes the line, Ctrl+U
// lower-cases the selection, Ctrl+Shift+T copies the line, ...) and claims each of its keys
// before the window's shortcuts see it. A key of the command table (a group slot's key or a key
// claimed by a plug-in's menu item) must do what its menu item says instead, in every editor of
// the program:
// - in the main window (the documents) the key reaches the command's menu item; while that
//   command is disabled the key does nothing;
// - in another window (the script editor, the code panels of the experts) the window's own
//   shortcuts take the key; the editing commands (undo, redo, cut, copy, paste, select all) act
//   on the focused control there, as their menu items do on the document; any other command
//   key does nothing, since its command works on the main window's document.
// The control keeps every key the command table does not use.
#include <QObject>

class CommandRegistry;
class QWidget;

class EditorKeyRouting : public QObject {
public:
  // Watches every editor control of the application from now on.
  EditorKeyRouting(const CommandRegistry& commands, QWidget* mainWindow);
  ~EditorKeyRouting() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  const CommandRegistry& m_commands;
  QWidget* m_mainWindow;
};
