#pragma once
// A swatch: a small button filled with a colour. With a prompter, a click opens the colour
// dialog at the shown colour and, on confirmation, the swatch takes the chosen colour and says
// so; a cancelled dialog changes nothing. Without one it only shows its colour (and a click is
// the owner's business). Shared by the experts, the configuration dialog and the companions.
#include <QColor>
#include <QPushButton>

class Prompter;

class ColourSwatchButton : public QPushButton {
  Q_OBJECT
public:
  explicit ColourSwatchButton(Prompter* prompter = nullptr, QWidget* parent = nullptr);

  QColor colour() const { return m_colour; }
  // Paints the colour (an invalid one shows the palette's base colour); emits nothing.
  void setColour(const QColor& colour);
  void setPrompter(Prompter* prompter) { m_prompter = prompter; }

  // What a click does with a prompter: the colour dialog, then colourChosen on confirmation
  // and dialogClosed either way. Returns whether a colour was chosen.
  bool choose();

signals:
  void colourChosen(const QColor& colour);
  // For owners that act on every closing of the dialog, also a cancelled one.
  void dialogClosed(bool confirmed);

private:
  Prompter* m_prompter;
  QColor m_colour;
};
