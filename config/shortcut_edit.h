#pragma once
// A field that takes the key combination pressed in it and shows it as text ("Ctrl+Shift+C").
// Backspace or Delete without modifiers empties it (no shortcut).
#include <QLineEdit>

class ShortcutEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit ShortcutEdit(QWidget* parent = nullptr);
  // The shortcut value of the text shown; 0 when empty.
  int value() const;
  void setValue(int value);

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
