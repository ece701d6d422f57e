#pragma once
// The wizard window "Ekspert skryptów" over ScriptExpertWizard: the title label, the
// information line, the six pages ("Powitanie" with the list of experts and "Opis eksperta:",
// then "Tekst", "Liczba", "Plik", "Kolor" and "Font") and the buttons "&Wstecz", "&Dalej  >>"
// and "&Cofnij" (also Esc).
#include <QDialog>

#include "scripts/script_expert.h"

class Prompter;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

class ScriptExpertDialog : public QDialog {
  Q_OBJECT
public:
  // `expertsFolder` is "dane/eksperci" of the program folder.
  ScriptExpertDialog(Prompter& prompter, const QString& expertsFolder, QWidget* parent = nullptr);

  const ScriptExpertWizard& wizard() const { return m_wizard; }
  // The assembled text once finished; empty after "&Cofnij".
  QString result() const { return m_wizard.result(); }

  // The buttons and a click on an expert of the list.
  void next();
  void back();
  void cancel();
  void pick(const QString& fileName);

  // The input of the page shown.
  QString pageInput() const;

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void showState();

  Prompter& m_prompter;
  ScriptExpertWizard m_wizard;
  QLabel* m_title;
  QLabel* m_info;
  QStackedWidget* m_pages;
  QListWidget* m_experts;
  QPlainTextEdit* m_description;
  QLabel* m_questions[5];
  QLineEdit* m_text;
  QLineEdit* m_number;
  QLineEdit* m_file;
  QComboBox* m_colour;
  QListWidget* m_fonts;
  QPushButton* m_back;
  QPushButton* m_next;
};

// The wizard, modal; its result, empty when cancelled.
QString RunScriptExpert(Prompter& prompter, const QString& expertsFolder, QWidget* parent);
