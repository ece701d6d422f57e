/*
 * Puts a Calculator in a dialog. Each pad button and each recognised keystroke goes through
 * press(), which passes the key to the Calculator and then sets the display label from display().
 * The buttons take no focus, so the keyboard always reaches keyPressEvent. OK and Cancel only
 * close the dialog; the caller reads valueText() afterwards.
 */
#include "config/calculator_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A pad button: its caption, the key passed to Calculator::press, and its cell in the grid.
struct Key {
  const char* caption;
  char key;
  int row, column;
};
// In row 4 the "0" button spans columns 0 and 1 and the point sits in column 2; columns 3 and 4 of
// that row stay empty.
const Key kKeys[] = {
    {"C", 'c', 0, 0}, {"CE", 'e', 0, 1}, {"\u2190", 'b', 0, 2}, {"/", '/', 0, 3}, {"\u221A", 'r', 0, 4},
    {"7", '7', 1, 0}, {"8", '8', 1, 1},  {"9", '9', 1, 2},      {"*", '*', 1, 3}, {"%", '%', 1, 4},
    {"4", '4', 2, 0}, {"5", '5', 2, 1},  {"6", '6', 2, 2},      {"-", '-', 2, 3}, {"\u00B1", 'n', 2, 4},
    {"1", '1', 3, 0}, {"2", '2', 3, 1},  {"3", '3', 3, 2},      {"+", '+', 3, 3}, {"=", '=', 3, 4},
    {"0", '0', 4, 0}, {",", '.', 4, 2},
};
}  // namespace

CalculatorDialog::CalculatorDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Kalkulator"));
  setWindowTitle(QStringLiteral("Kalkulator"));
  // With the system locale the display shows the local separator, for example "3,5" in a Polish
  // locale.
  m_calculator.setLocale(QLocale::system());
  m_display = new QLabel;
  m_display->setObjectName(QStringLiteral("wyswietlacz"));
  m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_display->setFrameShape(QFrame::Panel);
  m_display->setFrameShadow(QFrame::Sunken);
  m_display->setAutoFillBackground(true);
  m_display->setBackgroundRole(QPalette::Base);
  m_display->setMinimumHeight(32);
  QFont displayFont = m_display->font();
  displayFont.setPointSize(displayFont.pointSize() + 5);
  m_display->setFont(displayFont);

  auto* pad = new QGridLayout;
  for (const Key& k : kKeys) {
    QString caption = QString::fromUtf8(k.caption);
    // The point button shows the system's separator but still sends '.', which the Calculator
    // takes as its point.
    if (k.key == '.') caption = QLocale::system().decimalPoint();
    auto* b = new QPushButton(caption);
    b->setFocusPolicy(Qt::NoFocus);  // the keyboard goes to the dialog
    // Object names come from the key character, for example "klawisz_7" and "klawisz_." for the
    // point.
    b->setObjectName(QStringLiteral("klawisz_") + QChar::fromLatin1(k.key));
    b->setMinimumSize(44, 34);
    const QChar key = QChar::fromLatin1(k.key);
    connect(b, &QPushButton::clicked, this, [this, key] { press(key); });
    pad->addWidget(b, k.row, k.column, 1, k.key == '0' ? 2 : 1);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
  // Without focus the OK and Cancel buttons cannot grab Enter or typed keys, so these reach
  // keyPressEvent.
  for (QAbstractButton* b : buttons->buttons()) b->setFocusPolicy(Qt::NoFocus);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_display);
  layout->addLayout(pad);
  layout->addWidget(buttons);
  m_display->setText(m_calculator.display());
}

void CalculatorDialog::press(QChar key) {
  m_calculator.press(key);
  m_display->setText(m_calculator.display());
}

// The value is formatted again in the system locale. In the error state value() is 0, so this
// gives "0".
QString CalculatorDialog::valueText() const {
  return Calculator::format(m_calculator.value(), QLocale::system());
}

void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  // Enter is checked before the dialog's own handling, so it means "=" and does not press OK.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    press(u'=');
  } else if (event->key() == Qt::Key_Backspace) {
    press(u'b');
  } else if (event->key() == Qt::Key_Delete) {
    press(u'e');
  } else if (text.size() == 1 && QStringLiteral("0123456789.,+-*/%=").contains(text[0])) {
    press(text[0]);
  } else {
    QDialog::keyPressEvent(event);  // Esc cancels
  }
}
