/*
 * Declares the marquee expert window, whose optional attributes are each a check box paired with a
 * value control, alongside a colour field and script and style code panels. settings() and
 * setSettings() move a MarqueeSettings value out of and into these controls. The three inline
 * accessors give outside code the colour field and the two code panels.
 */
#pragma once
// "Marquee" (`TForm4`): the MARQUEE element around the selection.
#include "experts/expert_controls.h"
#include "experts/marquee.h"

class ExpertHost;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

namespace experts {
class CodePanel;
}

class MarqueeDialog : public experts::ExpertWindow {
  Q_OBJECT
public:
  explicit MarqueeDialog(ExpertHost& host, QWidget* parent = nullptr);

  MarqueeSettings settings() const;
  void setSettings(const MarqueeSettings& settings);

  experts::ColourField* colourField() const { return m_colour; }
  experts::CodePanel* stylePanel() const { return m_style; }
  experts::CodePanel* scriptPanel() const { return m_script; }

private:
  QCheckBox* m_alignOn;
  QComboBox* m_align;
  QCheckBox* m_behaviorOn;
  QComboBox* m_behavior;
  QCheckBox* m_directionOn;
  // Direction is two radio buttons, with the single box m_directionOn beside them.
  QRadioButton* m_left;
  QRadioButton* m_right;
  QCheckBox* m_amountOn;
  QSpinBox* m_amount;
  QCheckBox* m_marginsOn;
  QSpinBox* m_hspace;
  QSpinBox* m_vspace;
  QCheckBox* m_colourOn;
  experts::ColourField* m_colour;
  QCheckBox* m_loopOn;
  QSpinBox* m_loop;
  QCheckBox* m_delayOn;
  QSpinBox* m_delay;
  QCheckBox* m_heightOn;
  QSpinBox* m_height;
  // Height and width each have a second check box next to their spin box, separate from the box
  // that turns the attribute on.
  QCheckBox* m_heightPercent;
  QCheckBox* m_widthOn;
  QSpinBox* m_width;
  QCheckBox* m_widthPercent;
  experts::CodePanel* m_script;
  experts::CodePanel* m_style;
  QColor m_lastColour;
};
