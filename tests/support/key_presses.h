#pragma once
// Keys pressed as a person presses them: into a shown, active window, at the widget that has
// the keyboard focus, so that the window's shortcuts and the widget's own key handling meet as
// they do on a real screen (QTest sends the shortcut-override event first, then the key).
#include <QKeyCombination>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace keys {

// Shows `target`'s window, makes it the active window and gives `target` the keyboard focus,
// closing any popup menu first. False when the platform would not activate the window.
bool focus(QWidget* target);

// While it lives, every modal window that opens is closed as Escape would close it (its title
// added to `titles` when given), and so is every popup menu: a command that opens one of its
// own, outside the dialog runner, would otherwise wait for a person.
class ClosingModalWindows {
public:
  explicit ClosingModalWindows(QStringList* titles = nullptr);

private:
  QTimer m_timer;
};

// Presses and releases one key combination (e.g. Qt::CTRL | Qt::SHIFT | Qt::Key_L) at the
// focused widget of the active window, closing the modal windows and popup menus it opens.
void press(QKeyCombination key, QStringList* modalTitles = nullptr);

// "Ctrl+Shift+L", for failure messages.
QString text(QKeyCombination key);

}  // namespace keys
