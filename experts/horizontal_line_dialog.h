#pragma once
// "Linia <HR>" (`TForm8`): the one expert that stays open while the user goes on editing.
#include "experts/expert_controls.h"
#include "experts/horizontal_line.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

class HorizontalLineDialog : public experts::ExpertWindow {
  Q_OBJECT
public:
  explicit HorizontalLineDialog(Prompter& prompter, QWidget* parent = nullptr);

  HorizontalLineSettings settings() const;
  void setSettings(const HorizontalLineSettings& settings);

private:
  QCheckBox* m_alignOn;
  QComboBox* m_align;
  QCheckBox* m_colourOn;
  experts::ColourField* m_colour;
  QCheckBox* m_shade;
  QCheckBox* m_sizeOn;
  QSpinBox* m_size;
  QCheckBox* m_widthOn;
  QSpinBox* m_width;
  QCheckBox* m_widthPercent;
};
