#pragma once
// `TForm16a` "O programie": information, author, version, date, contact lines, licence and
// greetings, and the label-button "Wróć".
#include <QDialog>

class DesktopServices;
class HoverLabel;

class AboutBox : public QDialog {
  Q_OBJECT
public:
  explicit AboutBox(DesktopServices& desktop, QWidget* parent = nullptr);

  HoverLabel* emailLine() const { return m_email; }
  HoverLabel* webLine() const { return m_web; }
  HoverLabel* backButton() const { return m_back; }

private:
  HoverLabel* m_email;
  HoverLabel* m_web;
  HoverLabel* m_back;
};
