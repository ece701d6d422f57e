/*
 * Implements a pocket calculator as a state machine. press() takes one key at a time and edits
 * m_entry, a digit string that always uses '.' as its point, while m_accumulator and m_pending
 * hold the left operand and the waiting operator. Every result goes through setResult(), which
 * writes it back into m_entry in the C locale, so entryValue() can parse it again. display() only
 * swaps the point for the separator of the chosen locale. Once the error flag is set, every key
 * except 'c' is ignored.
 */
#include "config/calculator.h"

#include <cmath>

QString Calculator::format(double value, const QLocale& locale) {
  // Negative zero compares equal to 0, so this assignment turns it into positive zero.
  if (value == 0) value = 0;  // no "-0"
  QLocale l = locale;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is shown as "0.3", not
  // 0.30000000000000004.
  return l.toString(value, 'g', 15);
}

double Calculator::entryValue() const { return m_entry.toDouble(); }

double Calculator::value() const { return m_error ? 0 : entryValue(); }

QString Calculator::display() const {
  if (m_error) return QStringLiteral("Błąd");
  QString text = m_entry;
  text.replace(u'.', m_locale.decimalPoint());
  return text;
}

void Calculator::setResult(double value) {
  // Overflow to infinity, or a NaN, puts the calculator into the error state instead of showing
  // the value.
  if (!std::isfinite(value)) {
    m_error = true;
    m_entry = QStringLiteral("0");
    return;
  }
  m_entry = format(value, QLocale::c());
}

void Calculator::applyPending() {
  // With no pending operator, the result is just the entry, which then becomes the new
  // accumulator.
  const double operand = entryValue();
  double result = operand;
  if (m_pending == u'+') result = m_accumulator + operand;
  else if (m_pending == u'-') result = m_accumulator - operand;
  else if (m_pending == u'*') result = m_accumulator * operand;
  else if (m_pending == u'/') {
    // The check runs before dividing and leaves the accumulator as it was.
    if (operand == 0) {
      m_error = true;
      m_entry = QStringLiteral("0");
      return;
    }
    result = m_accumulator / operand;
  }
  setResult(result);
  // The accumulator is read back from the formatted entry, so the next operation uses exactly the
  // 15-digit number on the display.
  m_accumulator = entryValue();
}

void Calculator::press(QChar key) {
  if (key == u'c') {
    const QLocale locale = m_locale;
    *this = Calculator{};
    m_locale = locale;
    return;
  }
  if (m_error) return;  // only "clear" leaves the error
  if (key.isDigit()) {
    if (m_fresh || m_entry == QLatin1String("0")) m_entry.clear();
    // "-0" can only come from backspacing, as in "-0.5" to "-0.", then "-0". Typing 7 then gives
    // "-7".
    if (m_entry == QLatin1String("-0")) m_entry = QStringLiteral("-");
    m_entry += key;
    m_fresh = false;
  } else if (key == u'.' || key == u',') {
    if (m_fresh) m_entry = QStringLiteral("0");
    if (!m_entry.contains(u'.')) m_entry += u'.';
    m_fresh = false;
  } else if (key == u'+' || key == u'-' || key == u'*' || key == u'/') {
    // If no new operand was typed, the earlier pending operator is not applied. So "2 + * 3 ="
    // only swaps '+' for '*' and gives 6, while "2 + 3 * 4 =" applies 2 + 3 at '*' and then gives
    // 20.
    if (!m_fresh || m_pending.isNull()) {
      if (m_pending.isNull()) m_accumulator = entryValue();
      else applyPending();
    }
    m_pending = key;
    m_fresh = true;
  } else if (key == u'=') {
    // Clearing m_pending means a second "=" repeats nothing.
    if (!m_pending.isNull()) applyPending();
    m_pending = QChar();
    m_fresh = true;
  } else if (key == u'%') {
    // Percent of the first operand, as pocket calculators do: 200 + 10 % gives 200 + 20.
    setResult(m_pending.isNull() ? entryValue() / 100 : m_accumulator * entryValue() / 100);
    // m_pending stays set, so "200 + 10 % =" shows 20 and then 220.
    m_fresh = true;
  } else if (key == u'r') {
    // A negative root sets the error and leaves the entry as it was; value() gives 0 while the
    // error lasts.
    if (entryValue() < 0) m_error = true;
    else setResult(std::sqrt(entryValue()));
    m_fresh = true;
  } else if (key == u'n') {
    // The sign change leaves m_fresh alone, so after toggling a result the next digit still starts
    // a new entry.
    if (m_entry.startsWith(u'-')) m_entry.remove(0, 1);
    else if (m_entry != QLatin1String("0")) m_entry.prepend(u'-');
  } else if (key == u'b') {
    // A result cannot be shortened; backspace works only on digits being typed.
    if (m_fresh) return;
    m_entry.chop(1);
    // Taking the last digit off leaves "0": "-5" becomes "-", and that becomes "0".
    if (m_entry.isEmpty() || m_entry == QLatin1String("-")) m_entry = QStringLiteral("0");
  } else if (key == u'e') {
    // Clear entry keeps the accumulator and the pending operator, so only the second operand is
    // retyped.
    m_entry = QStringLiteral("0");
    m_fresh = true;
  }
}

void Calculator::pressAll(const QString& keys) {
  for (QChar key : keys) press(key);
}
