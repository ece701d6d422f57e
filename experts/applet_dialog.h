#pragma once
// "Aplet" (`TForm11`): an APPLET element with its parameters, after the selection.
#include "experts/applet_expert.h"
#include "experts/expert_controls.h"

class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

class AppletDialog : public experts::ExpertWindow {
  Q_OBJECT
public:
  explicit AppletDialog(Prompter& prompter, QWidget* parent = nullptr);

  AppletSettings settings() const;
  void setSettings(const AppletSettings& settings);

  // The button beside "Kod": the class file's name goes into "Kod", without its extension into
  // "nazwa".
  void chooseCode();
  // "+": asks for a name and a value and appends both rows, whatever the answers.
  void addParameter();
  // "--": removes the selected row from both lists.
  void removeParameter();

private:
  Prompter& m_prompter;
  QCheckBox* m_codeOn;
  QLineEdit* m_code;
  QCheckBox* m_codebaseOn;
  QLineEdit* m_codebase;
  QCheckBox* m_altOn;
  QLineEdit* m_alt;
  QCheckBox* m_alignOn;
  QComboBox* m_align;
  QCheckBox* m_heightOn;
  QLineEdit* m_height;
  QCheckBox* m_widthOn;
  QLineEdit* m_width;
  QCheckBox* m_hspaceOn;
  QLineEdit* m_hspace;
  QCheckBox* m_vspaceOn;
  QLineEdit* m_vspace;
  QCheckBox* m_nameOn;
  QLineEdit* m_name;
  QCheckBox* m_parametersOn;
  QListWidget* m_names;
  QListWidget* m_values;
};
