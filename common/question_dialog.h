#pragma once
// The modal question box: the caption in the title bar, the message centred, and up to three
// buttons "&Tak" (1), "&Nie" (2), "&Cofnij" (3). Keys act on release: T, N, and C or Esc
// (Esc gives 3 also when "&Cofnij" is hidden).
#include <QDialog>
#include <QSet>

class QLabel;
class QPushButton;

class QuestionDialog : public QDialog {
  Q_OBJECT
public:
  QuestionDialog(const QString& caption, const QString& message, bool showYes, bool showNo,
                 bool showCancel, QWidget* parent = nullptr);
  // 1, 2 or 3 once the dialog has ended; 3 before.
  int answer() const { return m_answer; }

  static int ask(QWidget* parent, const QString& caption, const QString& message, bool showYes,
                 bool showNo, bool showCancel);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void reject() override;

private:
  void finishWith(int answer);
  bool handlesKey(int key) const;
  int m_answer = 3;
  bool m_showYes;
  bool m_showNo;
  bool m_finishing = false;
  // Keys pressed while this box had the keyboard: only their release chooses, so the release
  // of a key pressed before the box opened (an Esc that closed another window) does nothing.
  QSet<int> m_pressed;
};
