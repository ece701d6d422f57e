#pragma once
// The modal question box: the caption in the title bar, the message centred, and up to three
// buttons "&Tak" (1), "&Nie" (2), "&Cofnij" (3). Keys act on release: T, N, and C or Esc
// (Esc gives 3 also when "&Cofnij" is hidden). A box may also carry buttons of its own captions;
// each answers its number on its letter, and Esc gives the last one.
#include <QDialog>
#include <QHash>
#include <QSet>
#include <QStringList>

class QLabel;
class QPushButton;

class QuestionDialog : public QDialog {
  Q_OBJECT
public:
  QuestionDialog(const QString& caption, const QString& message, bool showYes, bool showNo,
                 bool showCancel, QWidget* parent = nullptr);
  // Up to three buttons with these captions, answering 1, 2, 3.
  QuestionDialog(const QString& caption, const QString& message, const QStringList& buttons,
                 QWidget* parent = nullptr);
  // 1, 2 or 3 once the dialog has ended; 3 before.
  int answer() const { return m_answer; }

  static int ask(QWidget* parent, const QString& caption, const QString& message, bool showYes,
                 bool showNo, bool showCancel);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void reject() override;

private:
  struct Button {
    QString text;
    bool shown;
    int answer;
  };
  void build(const QString& caption, const QString& message, const QList<Button>& rows);
  void finishWith(int answer);
  bool handlesKey(int key) const;
  int m_answer = 3;
  int m_escapeAnswer = 3;
  // The key of each button's letter and its answer; 0 for a hidden button.
  QHash<int, int> m_keyAnswers;
  bool m_finishing = false;
  // Keys pressed while this box had the keyboard: only their release chooses, so the release
  // of a key pressed before the box opened (an Esc that closed another window) does nothing.
  QSet<int> m_pressed;
};
