#pragma once
// The arithmetic of the "Kalkulator" dialog: a pocket calculator with the four operations,
// percent, square root, sign change, memory-free chaining ("2 + 3 * 4 =" gives 20, as a pocket
// calculator does) and error state on division by zero.
#include <QLocale>
#include <QString>

class Calculator {
public:
  // Keys: '0'..'9', '.', ',' (decimal point), '+', '-', '*', '/', '=', '%', 'r' (square root),
  // 'n' (sign), 'b' (backspace), 'c' (clear all), 'e' (clear entry). Others are ignored.
  void press(QChar key);
  void pressAll(const QString& keys);

  // The display text, with the locale's decimal separator.
  QString display() const;
  double value() const;
  bool hasError() const { return m_error; }

  void setLocale(const QLocale& locale) { m_locale = locale; }

  // A number in the shortest general form with the locale's decimal separator, no grouping.
  static QString format(double value, const QLocale& locale = QLocale());

private:
  void applyPending();
  void setResult(double value);
  double entryValue() const;

  QLocale m_locale;
  QString m_entry = QStringLiteral("0");   // digits typed, '.' as the point
  double m_accumulator = 0;
  QChar m_pending;        // operation waiting for its second operand
  bool m_fresh = true;    // the next digit starts a new entry
  bool m_error = false;
};
