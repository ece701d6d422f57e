#pragma once
// "Nowe okno" (`TForm16win`): a window.open call after the selection of the active document,
// or of the script editor's text when the script editor opens it. It does not react to Escape.
#include "experts/expert_controls.h"
#include "experts/new_window.h"

class Prompter;
class QCheckBox;
class QLineEdit;
class QSpinBox;
class QToolButton;

class NewWindowDialog : public experts::ExpertWindow {
  Q_OBJECT
public:
  explicit NewWindowDialog(Prompter& prompter, QWidget* parent = nullptr);

  // The path of the document the call goes into: a chosen page is written relative to its
  // folder (see documentaddress::relativeTo). Unset, it keeps its full path.
  void setDocumentPath(const QString& path) { m_documentPath = path; }

  NewWindowSettings settings() const;
  void setSettings(const NewWindowSettings& settings);

  QToolButton* browseButton() const { return m_browse; }
  // What the button beside "Zawartość:" does: the open dialog's file into the field.
  void browse();

private:
  Prompter& m_prompter;
  QString m_documentPath;
  QCheckBox* m_addressOn;
  QLineEdit* m_address;
  QToolButton* m_browse;
  QCheckBox* m_nameOn;
  QLineEdit* m_name;
  QCheckBox* m_toolbar;
  QCheckBox* m_scrollbars;
  QCheckBox* m_status;
  QCheckBox* m_resizable;
  QCheckBox* m_location;
  QCheckBox* m_copyhistory;
  QCheckBox* m_menubar;
  QCheckBox* m_directories;
  QCheckBox* m_widthOn;
  QSpinBox* m_width;
  QCheckBox* m_heightOn;
  QSpinBox* m_height;
};
