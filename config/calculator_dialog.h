#pragma once
// "Kalkulator": a pocket calculator with a key pad; the keyboard works too (digits, + - * /,
// Enter for "=", Backspace, Esc to cancel). OK ends it with the value shown.
#include <QDialog>

#include "config/calculator.h"

class QLabel;

class CalculatorDialog : public QDialog {
  Q_OBJECT
public:
  explicit CalculatorDialog(QWidget* parent = nullptr);

  void press(QChar key);
  const Calculator& calculator() const { return m_calculator; }
  // The value as inserted into the document: shortest general form, the system's separator.
  QString valueText() const;

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  Calculator m_calculator;
  QLabel* m_display;
};
