/*
 * Builds a modal box with a centred plain-text message and up to three numbered buttons, and turns
 * clicks, mnemonic letters and Esc into an answer. Both constructors pass rows to build(), which
 * fills m_keyAnswers and wires each button to finishWith(). A key press is only recorded in
 * m_pressed; the matching release looks up the answer and calls finishWith(), which stores it and
 * ends the dialog. reject() sends closing through the same path, and a guard keeps the first
 * answer.
 */
#include "common/question_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

QuestionDialog::QuestionDialog(const QString& caption, const QString& message, bool showYes,
                               bool showNo, bool showCancel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  // T and N choose only a button that is shown; C and Esc always give 3.
  build(caption, message,
        {{QStringLiteral("&Tak"), showYes, 1}, {QStringLiteral("&Nie"), showNo, 2},
         {QStringLiteral("&Cofnij"), showCancel, 3}});
  // Set after build(), replacing the 0 that build() stores for a hidden "&Cofnij", so C answers 3
  // as Esc does.
  m_keyAnswers[Qt::Key_C] = 3;
}

QuestionDialog::QuestionDialog(const QString& caption, const QString& message,
                               const QStringList& buttons, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  QList<Button> rows;
  // Captions past the third are dropped; each row answers its position, so two captions give
  // answers 1 and 2.
  for (int i = 0; i < buttons.size() && i < 3; ++i) rows.append({buttons[i], true, i + 1});
  build(caption, message, rows);
  // Esc and closing answer the last button's number, as does answer() before the box ends; with an
  // empty list this is 0, which a key release never acts on.
  m_escapeAnswer = int(rows.size());
  m_answer = m_escapeAnswer;
}

// The letter after '&' in a caption, as a key; 0 without one.
static int mnemonicKey(const QString& text) {
  const QKeySequence mnemonic = QKeySequence::mnemonic(text);
  return mnemonic.isEmpty() ? 0 : int(mnemonic[0].key());
}

void QuestionDialog::build(const QString& caption, const QString& message,
                           const QList<Button>& rows) {
  setObjectName(QStringLiteral("TForm21"));
  setWindowTitle(caption);

  QString text = message;
  // CR LF is replaced first, then any lone CR, so that a CR LF pair becomes one line break and not
  // two.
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
  for (const Button& row : rows) {
    // Every caption's letter is taken, so that a hidden button's key does nothing.
    if (const int key = mnemonicKey(row.text)) m_keyAnswers[key] = row.shown ? row.answer : 0;
    if (!row.shown) continue;
    auto* button = new QPushButton(row.text, this);
    button->setObjectName(QStringLiteral("BitBtn%1").arg(row.answer));
    button->setMinimumWidth(88);
    const int answer = row.answer;
    // The answer is captured by value, so each button finishes with its own number.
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
  // The box takes exactly the size of its contents and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The first shown button is default and focused, so Enter picks it; with no shown button nothing
  // is focused.
  if (first) {
    first->setDefault(true);
    first->setFocus();
  }

  // adjustSize() runs first so that size() is the final size when the box is centred on the
  // parent's screen, or on the primary screen without a parent.
  adjustSize();
  if (const QScreen* screen =
          parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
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
  return key == Qt::Key_Escape || m_keyAnswers.contains(key);
}

void QuestionDialog::keyPressEvent(QKeyEvent* event) {
  // Only keys the box answers, without Alt or Ctrl, are taken here; any other key goes on to
  // QDialog.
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
  // A release counts only when this box recorded the same key's press; auto-repeated releases and
  // keys pressed elsewhere fall through to QDialog.
  if (event->isAutoRepeat() || !m_pressed.remove(key)) {
    QDialog::keyReleaseEvent(event);
    return;
  }
  event->accept();
  // A hidden button's letter maps to 0, so its release does nothing: with "&Nie" hidden, releasing
  // N leaves the box open.
  const int answer = key == Qt::Key_Escape ? m_escapeAnswer : m_keyAnswers.value(key);
  if (answer > 0) finishWith(answer);
}

// Closing the window and QDialog's own rejection end with the escape answer, like Esc.
void QuestionDialog::reject() { finishWith(m_escapeAnswer); }

void QuestionDialog::finishWith(int answer) {
  // done() may close the window, and closing rejects: the first answer stands.
  if (m_finishing) return;
  m_finishing = true;
  // The answer is stored before done() so that answer() is right as soon as exec() returns;
  // clearing m_pressed stops an earlier press from choosing later.
  m_answer = answer;
  m_pressed.clear();
  done(answer);
  m_finishing = false;
}
