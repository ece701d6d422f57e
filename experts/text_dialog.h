#pragma once
// "Tekst" (`TForm16_text`): a paragraph, a font, a heading or inline elements around the
// selection. The text commands open it on "&Akapit", the font commands on "&Font".
#include "experts/expert_controls.h"
#include "experts/text_expert.h"

class ExpertHost;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QSpinBox;
class QStackedWidget;

namespace experts {
class CodePanel;
}

class TextDialog : public experts::ExpertWindow {
  Q_OBJECT
public:
  explicit TextDialog(ExpertHost& host, TextMode start = TextMode::Paragraph,
                      QWidget* parent = nullptr);

  TextSettings settings() const;
  void setSettings(const TextSettings& settings);

  TextMode mode() const;
  // Chooses the mode and shows its page, as its radio button does.
  void setMode(TextMode mode);

  QStackedWidget* pages() const { return m_pages; }
  QListWidget* otherList() const { return m_other; }
  QLabel* sample() const { return m_sample; }
  experts::ColourField* fontColourField() const { return m_fontColour; }
  experts::CodePanel* stylePanel() const { return m_style; }
  experts::CodePanel* scriptPanel() const { return m_script; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void updateSample();

  QButtonGroup* m_modes;
  QStackedWidget* m_pages;
  QCheckBox* m_paragraphAlignOn;
  QComboBox* m_paragraphAlign;
  QCheckBox* m_fontNameOn;
  QComboBox* m_fontName;
  QCheckBox* m_fontSizeOn;
  QSpinBox* m_fontSize;
  QCheckBox* m_fontColourOn;
  experts::ColourField* m_fontColour;
  QLabel* m_sample;
  QSpinBox* m_headingLevel;
  QCheckBox* m_headingAlignOn;
  QComboBox* m_headingAlign;
  QListWidget* m_other;
  experts::CodePanel* m_style;
  experts::CodePanel* m_script;
};
