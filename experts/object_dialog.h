#pragma once
// "Obiekt" (`TForm10`): the start tag of an OBJECT element when "&Wstaw" is pressed on the page
// "Obiekt", of an EMBED element on any other page, after the selection.
#include "experts/expert_controls.h"
#include "experts/object_expert.h"

class ExpertHost;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace experts {
class CodePanel;
}

class ObjectDialog : public experts::ExpertWindow {
  Q_OBJECT
public:
  explicit ObjectDialog(ExpertHost& host, QWidget* parent = nullptr);

  // The tag follows the page in front.
  ObjectSettings settings() const;
  void setSettings(const ObjectSettings& settings);

  experts::CodePanel* scriptPanel() const { return m_script; }
  experts::CodePanel* stylePanel() const { return m_style; }

  // "plik" of "Codebase" and the file button of "Źródło": the chosen file's full path.
  void chooseCodebase();
  void chooseSource();

private:
  struct Row {
    QCheckBox* box;
    QLineEdit* field;
  };
  QWidget* buildObjectPage();
  QWidget* buildEmbedPage();
  QString chooseFile();

  ExpertHost& m_host;
  QWidget* m_objectPage;
  QCheckBox* m_alignOn;
  QComboBox* m_align;
  Row m_height, m_width, m_border, m_standby, m_vspace, m_hspace, m_codebase, m_type, m_codetype,
      m_classid, m_data, m_name;
  Row m_src, m_embedName;
  QCheckBox* m_embedHeightOn;
  QSpinBox* m_embedHeight;
  QCheckBox* m_embedWidthOn;
  QSpinBox* m_embedWidth;
  QCheckBox* m_embedBorderOn;
  QSpinBox* m_embedBorder;
  QCheckBox* m_embedAlignOn;
  QComboBox* m_embedAlign;
  QCheckBox* m_music;
  QCheckBox* m_autostart;
  QCheckBox* m_hidden;
  QCheckBox* m_loop;
  experts::CodePanel* m_style;
  experts::CodePanel* m_script;
};
