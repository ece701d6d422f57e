/*
 * Drives widgets as keyboard input would. focus brings the target's window up and retries
 * activation until the active window and the focus widget both settle. press sends a key click to
 * whatever has focus. ClosingModalWindows runs a zero-interval timer that closes popups and modal
 * windows as they appear. press keeps one ClosingModalWindows alive for its duration, so a dialog
 * opened by the key is dismissed from inside the dialog's own event loop.
 */
#include "tests/support/key_presses.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QWindow>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

namespace keys {

bool focus(QWidget* target) {
  // A popup menu left open would take the keys.
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  QWidget* window = target->window();
  if (!window->isVisible()) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
  }
  // Windows that come up with this one (floating bars) may take the keyboard when they are
  // shown; take it back until it stays.
  return QTest::qWaitFor([&] {
    const bool active = QApplication::activeWindow() == window &&
                        QGuiApplication::focusWindow() == window->windowHandle();
    if (!active) {
      window->raise();
      window->activateWindow();
    }
    target->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    return active && QApplication::focusWidget() == target;
  });
}

ClosingModalWindows::ClosingModalWindows(QStringList* titles) {
  m_timer.setInterval(0);
  // With interval 0 the slot runs on every pass of any event loop, including the nested loop of a
  // dialog's exec, so a dialog is closed soon after it opens.
  QObject::connect(&m_timer, &QTimer::timeout, [titles] {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (titles) *titles << modal->windowTitle();
    // reject() makes exec return as Escape would; other modal widgets are simply closed.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  });
  m_timer.start();
}

void press(QKeyCombination key, QStringList* modalTitles) {
  const ClosingModalWindows closing(modalTitles);
  QWidget* target = QApplication::focusWidget();
  // Without a focus widget the key goes to the active window; with neither, nothing is sent.
  if (!target) target = QApplication::activeWindow();
  if (target) QTest::keyClick(target, key.key(), key.keyboardModifiers());
  QApplication::processEvents();
}

QString text(QKeyCombination key) {
  return QKeySequence(key).toString(QKeySequence::PortableText);
}

}  // namespace keys
