/*
 * Builds the controls for one state's text and keeps a private StateFont copy that follows them,
 * sending fontChanged with the state and the whole font after each change. The colour comes
 * straight from the swatch's colourChosen signal. The family comes from the combo's chosen font.
 * Every other change goes through readControls, which reads all the controls again, so no field is
 * changed alone. The initial values are set before any signal is connected, so building the page
 * reports nothing.
 */
#include "drelko/font_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/colour_swatch_button.h"
#include "common/prompter.h"

namespace drelko {

namespace {

// Each radio button's id equals its caption's index, so checkedId can be cast straight to HAlign
// or VAlign. If checked is outside the captions, no button starts checked.
QButtonGroup* alignmentGroup(QGroupBox* box, const QStringList& captions, int checked) {
  auto* group = new QButtonGroup(box);
  auto* layout = new QVBoxLayout(box);
  for (int i = 0; i < captions.size(); ++i) {
    auto* radio = new QRadioButton(captions[i], box);
    group->addButton(radio, i);
    layout->addWidget(radio);
    radio->setChecked(i == checked);
  }
  return group;
}

}  // namespace

FontPage::FontPage(int state, const StateFont& initial, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_state(state), m_font(initial), m_prompter(prompter) {
  auto* grid = new QGridLayout(this);
  auto* title = new QLabel(QStringLiteral("Font %1").arg(state), this);
  QFont big = title->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 4);
  title->setFont(big);
  grid->addWidget(title, 0, 0, 1, 3);

  grid->addWidget(new QLabel(QStringLiteral("Kolor czcionki"), this), 1, 0);
  m_swatch = new ColourSwatchButton(&m_prompter, this);
  m_swatch->setObjectName(QStringLiteral("kolor%1").arg(state));
  m_swatch->setToolTip(QStringLiteral("Kolor czcionki"));
  grid->addWidget(m_swatch, 1, 1, Qt::AlignLeft);

  grid->addWidget(new QLabel(QStringLiteral("Rozmiar czcionki"), this), 2, 0);
  m_size = new QSpinBox(this);
  m_size->setRange(1, 200);
  // This runs before the valueChanged connection below, so setting the value does not mark the
  // size as touched.
  m_size->setValue(10);  // what the field shows until the user changes it
  grid->addWidget(m_size, 2, 1, Qt::AlignLeft);

  grid->addWidget(new QLabel(QStringLiteral("Font"), this), 3, 0);
  m_family = new QFontComboBox(this);
  // Setting the edit text as well makes the combo show the stored family name exactly as written.
  m_family->setCurrentFont(QFont(m_font.family));
  m_family->setEditText(m_font.family);
  grid->addWidget(m_family, 3, 1, 1, 2);

  auto* styles = new QGroupBox(QStringLiteral("Styl"), this);
  auto* styleLayout = new QVBoxLayout(styles);
  m_bold = new QCheckBox(QStringLiteral("Pogrubiony"), styles);
  m_italic = new QCheckBox(QStringLiteral("Kursywa"), styles);
  m_underline = new QCheckBox(QStringLiteral("Podkreślony"), styles);
  m_strikeOut = new QCheckBox(QStringLiteral("Przekreślony"), styles);
  for (QCheckBox* box : {m_bold, m_italic, m_underline, m_strikeOut}) styleLayout->addWidget(box);
  grid->addWidget(styles, 4, 0);

  auto* horizontal = new QGroupBox(QStringLiteral("Wyrównanie poziome"), this);
  m_hAlign = alignmentGroup(horizontal,
                            {QStringLiteral("Do lewej"), QStringLiteral("Do prawej"),
                             QStringLiteral("Centruj")},
                            int(m_font.hAlign));
  grid->addWidget(horizontal, 4, 1);
  auto* vertical = new QGroupBox(QStringLiteral("Wyrównanie pionowe"), this);
  m_vAlign = alignmentGroup(vertical,
                            {QStringLiteral("Do góry"), QStringLiteral("Do dołu"),
                             QStringLiteral("Centruj")},
                            int(m_font.vAlign));
  grid->addWidget(vertical, 4, 2);
  grid->setRowStretch(5, 1);
  grid->setColumnStretch(3, 1);
  // Shows the initial font's colour, since the swatch has no colour of its own until now.
  updateSwatch();

  // Only the colour is written here, and the other fields keep their last values.
  connect(m_swatch, &ColourSwatchButton::colourChosen, this, [this](const QColor& colour) {
    m_font.color = colour;
    emit fontChanged(m_state, m_font);
  });
  connect(m_size, &QSpinBox::valueChanged, this, [this] {
    m_sizeTouched = true;
    readControls();
  });
  // The family is taken from the combo's font before readControls, because readControls does not
  // read the family itself.
  connect(m_family, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
    m_font.family = font.family();
    readControls();
  });
  for (QCheckBox* box : {m_bold, m_italic, m_underline, m_strikeOut})
    connect(box, &QCheckBox::toggled, this, &FontPage::readControls);
  // idClicked fires only on clicks, so the setChecked calls made while building never reach
  // readControls.
  connect(m_hAlign, &QButtonGroup::idClicked, this, &FontPage::readControls);
  connect(m_vAlign, &QButtonGroup::idClicked, this, &FontPage::readControls);
}

void FontPage::updateSwatch() { m_swatch->setColour(m_font.color); }

void FontPage::readControls() {
  // The size field starts at 10 while the text is drawn 11 pixels high (8 points); only a
  // change of the field sets the size from it.
  if (m_sizeTouched) m_font.pixelSize = pointsToPixels(m_size->value());
  m_font.bold = m_bold->isChecked();
  m_font.italic = m_italic->isChecked();
  m_font.underline = m_underline->isChecked();
  m_font.strikeOut = m_strikeOut->isChecked();
  // The cast relies on the caption order matching the enum order, for example "Centruj" being id
  // 2.
  m_font.hAlign = HAlign(m_hAlign->checkedId());
  m_font.vAlign = VAlign(m_vAlign->checkedId());
  emit fontChanged(m_state, m_font);
}

}  // namespace drelko
