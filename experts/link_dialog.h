#pragma once
// "Nowy odsyłacz [Link]" (`TForm6`): an A element whose content, the selected text as the user
// left it in the dialog, takes the place of the selection.
#include "experts/expert_controls.h"
#include "experts/link_expert.h"

class BookmarkSource;
class ExpertHost;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QToolButton;

namespace experts {
class CodePanel;
}

class LinkDialog : public experts::ExpertWindow {
  Q_OBJECT
public:
  // `bookmarks` may be null; without any bookmark the button "Ulubione" is left out.
  LinkDialog(ExpertHost& host, BookmarkSource* bookmarks, const QString& selection,
             QWidget* parent = nullptr);

  LinkSettings settings() const;
  void setSettings(const LinkSettings& settings);

  experts::CodePanel* scriptPanel() const { return m_script; }
  experts::CodePanel* stylePanel() const { return m_style; }
  // Null when there were no bookmarks.
  QToolButton* favouritesButton() const { return m_favourites; }

  // "Plik": the chosen file's name, without its folder, becomes the address.
  void chooseFile();
  // An address chosen from "Ulubione".
  void setAddress(const QString& address);

private:
  ExpertHost& m_host;
  QCheckBox* m_addressOn;
  QComboBox* m_address;
  QCheckBox* m_nameOn;
  QComboBox* m_name;
  QCheckBox* m_targetOn;
  QComboBox* m_target;
  QPlainTextEdit* m_content;
  QToolButton* m_favourites = nullptr;
  experts::CodePanel* m_script;
  experts::CodePanel* m_style;
};
