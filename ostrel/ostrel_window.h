#pragma once
// "Ostrel 1": the list of applet descriptions, the pages "Opcje apletu", "Parametry", "Kod"
// and "Informacje", and the output commands. The window maps an AppletSession onto its
// controls; reading descriptions, building the code and copying files live below it.
#include <QString>
#include <QWidget>
#include <array>

#include "ostrel/applet_session.h"

class DesktopServices;
class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace ostrel {

class OstrelWindow : public QWidget {
  Q_OBJECT
public:
  OstrelWindow(Prompter& prompter, DesktopServices& desktop, QWidget* parent = nullptr);

  // The about box may use its own prompter (a message box titled "Informacje o programie").
  void setAboutPrompter(Prompter* prompter) { m_aboutPrompter = prompter; }

  // Lists "aplety/*.apl" again and reads the first description.
  void reloadList();
  // Reads the description at a row of the list (listaClick).
  void readDescription(int row);
  // Shows the parameter at the current step (LoadParam).
  void loadParam();
  // Builds the code into the memo and returns it (GetCode).
  QString getCode();

  void goForward();
  void goBack();
  void preview();
  void saveToFile();
  void copyToClipboard();
  void copyFiles();
  void showAbout();

  const AppletSession& session() const { return m_session; }

  static QString aboutText();
  static QString usageNotes();

private:
  QWidget* buildOptionsPage();
  QWidget* buildParamsPage();
  QWidget* buildCodePage();
  QWidget* buildInfoPage();
  QWidget* buildInputPage(const QString& name, const QString& heading, QWidget* input,
                          QCheckBox* include, QLabel** description, QWidget* extra = nullptr);
  void showDescription();
  void updateSteps();
  void storeValue(const QString& text);
  void storeChecked(bool on);
  void chooseFile();
  void chooseColor();

  Prompter& m_prompter;
  Prompter* m_aboutPrompter = nullptr;
  DesktopServices& m_desktop;
  AppletSession m_session;
  QString m_code;
  bool m_filling = false;

  QListWidget* m_lista = nullptr;
  QTabWidget* m_pages = nullptr;
  std::array<QCheckBox*, kAttributeCount> m_attrTicks = {};
  std::array<QWidget*, kAttributeCount> m_attrFields = {};
  QListWidget* m_files = nullptr;
  QLineEdit* m_dir = nullptr;
  QLineEdit* m_fileCount = nullptr;
  QLineEdit* m_paramCount = nullptr;

  QPlainTextEdit* m_opis = nullptr;
  QStackedWidget* m_inputs = nullptr;
  std::array<QLabel*, 5> m_paramOpis = {};
  std::array<QCheckBox*, 5> m_include = {};
  QLineEdit* m_plValue = nullptr;
  QLineEdit* m_lbValue = nullptr;
  QLineEdit* m_txValue = nullptr;
  QComboBox* m_clValue = nullptr;
  QComboBox* m_slValue = nullptr;
  QPushButton* m_back = nullptr;
  QPushButton* m_go = nullptr;
  QLabel* m_krok = nullptr;

  QCheckBox* m_addHtml = nullptr;
  QPlainTextEdit* m_kod = nullptr;
};

}  // namespace ostrel
