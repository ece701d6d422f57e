#pragma once
// `TForm20` "Porada dnia": a tool window, always on top and not modal, showing one tip with
// arrows to the previous and next tips and the tick box "Wyświetlaj następnym razem". Closing
// it writes or deletes "dane/tips.kfn" by the tick.
#include <QDialog>

class Prompter;
class QCheckBox;
class QLabel;

class TipWindow : public QDialog {
  Q_OBJECT
public:
  // `randomPosition` is the tip shown when tips are off (0..9).
  TipWindow(Prompter& prompter, int randomPosition, QWidget* parent = nullptr);

  int position() const { return m_position; }
  bool isTicked() const;
  void showNext();
  void showPrevious();
  void toggleTick();

protected:
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;
  // The window takes the keyboard when it opens: the arrows, Enter and Esc work at once.
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void showTip();
  void finish();

  Prompter& m_prompter;
  int m_position = 0;
  bool m_finished = false;
  // Until the window has had the keyboard once, it takes it back from its parent window, which
  // the window manager may activate after the tip opened at start-up.
  bool m_wantsKeyboard = false;
  QLabel* m_text;
  QCheckBox* m_tick;
};
