#pragma once
// "Wybór koloru": builds a colour text in one of four formats (a colour name, "r:g:b",
// "r,g,b", or a colour identifier / "$00BBGGRR" taken from the system colour dialog).
#include <QColor>
#include <QDialog>

class ColourSwatchButton;
class Prompter;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSlider;
class QWidget;

namespace ostrel {

class ColorChoiceDialog : public QDialog {
  Q_OBJECT
public:
  enum Format { ColorName, RgbColon, RgbComma, RgbHex };

  explicit ColorChoiceDialog(Prompter& prompter, QWidget* parent = nullptr);

  // The text "&Wstaw" hands over: the field "Nazwa koloru:".
  QString colorText() const;
  QColor swatchColor() const { return m_color; }
  Format format() const { return m_format; }

  // What a click on a format does; the system colour dialog opens for RgbHex.
  void chooseFormat(Format format);
  void setSliders(int red, int green, int blue);
  void chooseNamedColor(int row);

private:
  void paint(const QColor& color);
  void slidersChanged();
  void showFormatControls();

  Prompter& m_prompter;
  Format m_format = ColorName;
  QColor m_color = Qt::black;
  QRadioButton* m_formats[4] = {};
  QListWidget* m_names = nullptr;
  QWidget* m_sliderBox = nullptr;
  QSlider* m_red = nullptr;
  QSlider* m_green = nullptr;
  QSlider* m_blue = nullptr;
  ColourSwatchButton* m_swatch = nullptr;
  QLineEdit* m_field = nullptr;
};

}  // namespace ostrel
