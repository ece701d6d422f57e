#pragma once
// The page "Font 1/2/3": colour, size, name, style and alignment of one state's text. Every
// change is reported at once.
#include <QWidget>

#include "drelko/button_design.h"

class ColourSwatchButton;
class Prompter;
class QButtonGroup;
class QCheckBox;
class QFontComboBox;
class QPushButton;
class QSpinBox;

namespace drelko {

class FontPage : public QWidget {
  Q_OBJECT
public:
  FontPage(int state, const StateFont& initial, Prompter& prompter, QWidget* parent = nullptr);
  StateFont stateFont() const { return m_font; }

signals:
  void fontChanged(int state, const drelko::StateFont& font);

private:
  void updateSwatch();
  void readControls();

  int m_state;
  StateFont m_font;
  Prompter& m_prompter;
  ColourSwatchButton* m_swatch = nullptr;
  QSpinBox* m_size = nullptr;
  QFontComboBox* m_family = nullptr;
  QCheckBox* m_bold = nullptr;
  QCheckBox* m_italic = nullptr;
  QCheckBox* m_underline = nullptr;
  QCheckBox* m_strikeOut = nullptr;
  QButtonGroup* m_hAlign = nullptr;
  QButtonGroup* m_vAlign = nullptr;
  bool m_sizeTouched = false;
};

}  // namespace drelko
