#include "config/shortcut_edit.h"

#include <QKeyEvent>

#include "app/shortcut_groups.h"

ShortcutEdit::ShortcutEdit(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);  // typed letters must not land in the field as text
  setToolTip(QStringLiteral("Kliknij tu, i naciśnij wybraną kombinację klawiszy"));
}

int ShortcutEdit::value() const { return shortcutValueFromText(text()); }

void ShortcutEdit::setValue(int value) { setText(shortcutValueToText(value)); }

bool ShortcutEdit::event(QEvent* event) {
  // Every combination is for the field, also those that are shortcuts elsewhere (F1, Ctrl+N),
  // except Esc and Tab, which close the dialog and move on.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Tab) {
      event->accept();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void ShortcutEdit::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
      key == Qt::Key_Meta || key == Qt::Key_unknown) {
    event->accept();
    return;
  }
  const Qt::KeyboardModifiers mods =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (mods == Qt::NoModifier && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
    clear();
    event->accept();
    return;
  }
  if (mods == Qt::NoModifier && (key == Qt::Key_Escape || key == Qt::Key_Tab)) {
    event->ignore();  // Esc closes the dialog, Tab moves on
    return;
  }
  const int value = shortcutValueFromKeySequence(key | int(mods));
  if (value) setValue(value);
  event->accept();
}
