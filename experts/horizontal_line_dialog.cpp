/*
 * Builds the "Linia <HR>" expert page and converts between its widgets and a
 * HorizontalLineSettings value. Each option is a check box beside its value field, laid out in one
 * grid; shade is a box on its own. settings() reads every widget into the struct, and
 * setSettings() writes them all back. Because changing a value ticks its box, setSettings writes
 * the values before the boxes, so the box states from the struct are the ones that remain.
 */
#include "experts/horizontal_line_dialog.h"
#include "experts/expert_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Thickness and width are both built by this one call with the same -99999 argument, so the two
// fields stay alike.
QSpinBox* measureField(const QString& name, QWidget* parent) {
  return experts::namedSpinBox(name, -99999, parent);
}

}  // namespace

HorizontalLineDialog::HorizontalLineDialog(Prompter& prompter, QWidget* parent)
    : ExpertWindow(QStringLiteral("TForm8"), QStringLiteral("Linia <HR>"), parent) {
  QVBoxLayout* pageLayout = addPage(QStringLiteral("Linia <HR>"), QStringLiteral("linia"));
  QWidget* page = pageLayout->parentWidget();
  auto* grid = new QGridLayout;
  pageLayout->addLayout(grid);

  m_alignOn =
      experts::namedCheckBox(QStringLiteral("Wyrównanie"), QStringLiteral("chWyrownanie"), page);
  m_align = new QComboBox(page);
  m_align->setObjectName(QStringLiteral("wyrownanie"));
  m_align->addItems({QStringLiteral("center"), QStringLiteral("left"), QStringLiteral("right")});
  // No alignment is selected at first, so currentText() is empty and settings().align reads ""
  // until the user picks one.
  m_align->setCurrentIndex(-1);
  m_colourOn = experts::namedCheckBox(QStringLiteral("Kolor"), QStringLiteral("chKolor"), page);
  m_colour = new experts::ColourField(prompter, experts::htmlColourNames(), page);
  m_colour->setObjectName(QStringLiteral("kolor"));
  m_shade = experts::namedCheckBox(QStringLiteral("Cień"), QStringLiteral("chCien"), page);
  // Shade is the only option that starts ticked.
  m_shade->setChecked(true);
  m_sizeOn = experts::namedCheckBox(QStringLiteral("Grubość"), QStringLiteral("chGrubosc"), page);
  m_size = measureField(QStringLiteral("grubosc"), page);
  m_widthOn =
      experts::namedCheckBox(QStringLiteral("Szerokość"), QStringLiteral("chSzerokosc"), page);
  m_width = measureField(QStringLiteral("szerokosc"), page);
  m_widthPercent = experts::namedCheckBox(QStringLiteral("%"), QStringLiteral("procent"), page);

  grid->addWidget(m_alignOn, 0, 0);
  // The alignment and colour fields span columns 1 and 2, the width of the size and width fields
  // plus the "%" box in row 4.
  grid->addWidget(m_align, 0, 1, 1, 2);
  grid->addWidget(m_colourOn, 1, 0);
  grid->addWidget(m_colour, 1, 1, 1, 2);
  grid->addWidget(m_shade, 2, 0);
  grid->addWidget(m_sizeOn, 3, 0);
  grid->addWidget(m_size, 3, 1);
  grid->addWidget(m_widthOn, 4, 0);
  grid->addWidget(m_width, 4, 1);
  grid->addWidget(m_widthPercent, 4, 2);
  pageLayout->addStretch(1);

  // Each box is tied to its field here, which is why setSettings must write the values before the
  // boxes.
  experts::tickOnChange(m_alignOn, m_align);
  experts::tickOnChange(m_colourOn, m_colour);
  experts::tickOnChange(m_sizeOn, m_size);
  experts::tickOnChange(m_widthOn, m_width);
  // The colour button checks "Kolor" also when its dialog was cancelled.
  connect(m_colour, &experts::ColourField::dialogClosed, m_colourOn,
          [this] { m_colourOn->setChecked(true); });

  // The description tab is added last, after the page built above.
  addDescriptionTab(QStringLiteral("liniaHR.txt"));
}

HorizontalLineSettings HorizontalLineDialog::settings() const {
  HorizontalLineSettings s;
  s.alignOn = m_alignOn->isChecked();
  s.align = m_align->currentText();
  s.colourOn = m_colourOn->isChecked();
  s.colour = m_colour->text();
  s.shade = m_shade->isChecked();
  s.sizeOn = m_sizeOn->isChecked();
  s.size = m_size->value();
  s.widthOn = m_widthOn->isChecked();
  s.width = m_width->value();
  s.widthPercent = m_widthPercent->isChecked();
  return s;
}

// findText returns -1 for text other than center, left or right; that clears the combo, so
// settings() then reads back an empty align.
void HorizontalLineDialog::setSettings(const HorizontalLineSettings& s) {
  // Values first, boxes last: setting a value ticks its box.
  m_align->setCurrentIndex(m_align->findText(s.align));
  m_colour->setText(s.colour);
  m_size->setValue(s.size);
  m_width->setValue(s.width);
  m_alignOn->setChecked(s.alignOn);
  m_colourOn->setChecked(s.colourOn);
  m_shade->setChecked(s.shade);
  m_sizeOn->setChecked(s.sizeOn);
  m_widthOn->setChecked(s.widthOn);
  m_widthPercent->setChecked(s.widthPercent);
}
