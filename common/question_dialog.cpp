#include "common/question_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

QuestionDialog::QuestionDialog(const QString& caption, const QString& message, bool showYes,
                               bool showNo, bool showCancel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_showYes(showYes),
      m_showNo(showNo) {
  setObjectName(QStringLiteral("TForm21"));
  setWindowTitle(caption);

  QString text = message;
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  auto* label = new QLabel(text, this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumWidth(280);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* first = nullptr;
  const struct {
    const char* name;
    QString text;
    bool shown;
    int answer;
  } buttonRows[] = {
      {"BitBtn1", QStringLiteral("&Tak"), showYes, 1},
      {"BitBtn2", QStringLiteral("&Nie"), showNo, 2},
      {"BitBtn3", QStringLiteral("&Cofnij"), showCancel, 3},
  };
  for (const auto& row : buttonRows) {
    if (!row.shown) continue;
    auto* button = new QPushButton(row.text, this);
    button->setObjectName(QLatin1String(row.name));
    button->setMinimumWidth(88);
    const int answer = row.answer;
    connect(button, &QPushButton::clicked, this, [this, answer] { finishWith(answer); });
    buttons->addWidget(button);
    if (!first) first = button;
  }
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 14);
  layout->setSpacing(16);
  layout->addWidget(label);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  if (first) {
    first->setDefault(true);
    first->setFocus();
  }

  adjustSize();
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

int QuestionDialog::ask(QWidget* parent, const QString& caption, const QString& message,
                        bool showYes, bool showNo, bool showCancel) {
  QuestionDialog dialog(caption, message, showYes, showNo, showCancel, parent);
  dialog.exec();
  return dialog.answer();
}

bool QuestionDialog::handlesKey(int key) const {
  return key == Qt::Key_T || key == Qt::Key_N || key == Qt::Key_C || key == Qt::Key_Escape;
}

void QuestionDialog::keyPressEvent(QKeyEvent* event) {
  if (handlesKey(event->key()) && !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
    // The choice is made on release; Esc must not reject the box on press.
    if (!event->isAutoRepeat()) m_pressed.insert(event->key());
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void QuestionDialog::keyReleaseEvent(QKeyEvent* event) {
  const int key = event->key();
  if (event->isAutoRepeat() || !m_pressed.remove(key)) {
    QDialog::keyReleaseEvent(event);
    return;
  }
  event->accept();
  switch (key) {
    case Qt::Key_T:
      // A hidden button is not a choice the caller offered.
      if (m_showYes) finishWith(1);
      break;
    case Qt::Key_N:
      if (m_showNo) finishWith(2);
      break;
    case Qt::Key_C:
    case Qt::Key_Escape:
      finishWith(3);
      break;
    default:
      break;
  }
}

void QuestionDialog::reject() { finishWith(3); }

void QuestionDialog::finishWith(int answer) {
  // done() may close the window, and closing rejects: the first answer stands.
  if (m_finishing) return;
  m_finishing = true;
  m_answer = answer;
  m_pressed.clear();
  done(answer);
  m_finishing = false;
}
