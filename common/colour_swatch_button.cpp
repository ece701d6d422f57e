/*
 * Implements the swatch. setColour only repaints through a style sheet. choose() runs the
 * prompter's colour dialog, takes the chosen colour and signals the outcome.
 */
#include "common/colour_swatch_button.h"

#include <QApplication>
#include <QPalette>

#include "common/prompter.h"

ColourSwatchButton::ColourSwatchButton(Prompter* prompter, QWidget* parent)
    : QPushButton(parent), m_prompter(prompter) {
  // Starts black, so a swatch shown before its owner sets a colour still has a visible fill.
  setColour(Qt::black);
  connect(this, &QPushButton::clicked, this, [this] {
    if (m_prompter) choose();
  });
}

void ColourSwatchButton::setColour(const QColor& colour) {
  m_colour = colour;
  // An invalid colour is painted in the palette's base colour, but m_colour keeps the invalid
  // value, so colour() returns it unchanged.
  const QColor shown = colour.isValid() ? colour : QApplication::palette().color(QPalette::Base);
  setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; "
                               "min-width: 40px; min-height: 20px; }")
                    .arg(shown.name()));
}

bool ColourSwatchButton::choose() {
  if (!m_prompter) return false;
  const std::optional<QColor> chosen = m_prompter->chooseColor(m_colour);
  // A dialog that returns no value or an invalid colour counts as cancelled: the colour stays and
  // only dialogClosed(false) is emitted.
  const bool confirmed = chosen && chosen->isValid();
  if (confirmed) {
    setColour(*chosen);
    emit colourChosen(*chosen);
  }
  emit dialogClosed(confirmed);
  return confirmed;
}
