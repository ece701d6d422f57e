/*
 * Builds the "Marquee" window of check boxes and values and moves its state to and from
 * MarqueeSettings, which buildMarquee turns into text. The constructor pairs each box with its
 * value control, lays them out one row per attribute, and ties each box to its controls with
 * tickOnChange. It then adds the script and style pages and the description tab. settings() reads
 * every control; setSettings() writes values before boxes, because writing a value ticks its box.
 * m_lastColour keeps the last confirmed colour across closings of the colour dialog.
 */
#include "experts/marquee_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "experts/code_panel.h"
#include "experts/expert_host.h"
#include "experts/painted_field.h"
#include "experts/expert_controls.h"

namespace {

// The editable lists of this window start empty.
QComboBox* marqueeList(const QString& name, const QStringList& items, QWidget* parent) {
  return experts::namedList(name, items, true, parent);
}

}  // namespace

MarqueeDialog::MarqueeDialog(ExpertHost& host, QWidget* parent)
    : ExpertWindow(QStringLiteral("TForm4"), QStringLiteral("Marquee"), parent) {
  // addPage returns the page's layout; its parent widget is the page, used as parent for every
  // control below.
  QVBoxLayout* pageLayout = addPage(QStringLiteral("Marquee"), QStringLiteral("marquee"));
  QWidget* page = pageLayout->parentWidget();
  auto* grid = new QGridLayout;
  pageLayout->addLayout(grid);

  m_alignOn =
      experts::namedCheckBox(QStringLiteral("Wyrównanie"), QStringLiteral("chWyrownanie"), page);
  m_align = marqueeList(QStringLiteral("wyrownanie"),
                        {QStringLiteral("center"), QStringLiteral("left"), QStringLiteral("right")},
                        page);
  m_behaviorOn = experts::namedCheckBox(QStringLiteral("Ruch"), QStringLiteral("chRuch"), page);
  m_behavior = marqueeList(
      QStringLiteral("ruch"),
      {QStringLiteral("scroll"), QStringLiteral("slide"), QStringLiteral("alternate")}, page);
  m_directionOn =
      experts::namedCheckBox(QStringLiteral("Kierunek ruchu"), QStringLiteral("chKierunek"), page);
  m_left = new QRadioButton(QStringLiteral("w lewo"), page);
  m_left->setObjectName(QStringLiteral("wLewo"));
  m_right = new QRadioButton(QStringLiteral("w prawo"), page);
  m_right->setObjectName(QStringLiteral("wPrawo"));
  // Right starts checked, matching directionLeft's default of false; the two buttons share a
  // parent, so checking one unchecks the other.
  m_right->setChecked(true);
  m_amountOn =
      experts::namedCheckBox(QStringLiteral("Odległość"), QStringLiteral("chOdleglosc"), page);
  m_amount = experts::namedSpinBox(QStringLiteral("odleglosc"), -99999, page);
  m_marginsOn =
      experts::namedCheckBox(QStringLiteral("marginesy"), QStringLiteral("chMarginesy"), page);
  m_hspace = experts::namedSpinBox(QStringLiteral("lewy"), -99999, page);
  m_vspace = experts::namedSpinBox(QStringLiteral("gorny"), -99999, page);
  m_colourOn =
      experts::namedCheckBox(QStringLiteral("Kolor tła"), QStringLiteral("chKolorTla"), page);
  m_colour = new experts::ColourField(host.prompter(), experts::htmlColourNames(), page);
  m_colour->setObjectName(QStringLiteral("kolorTla"));
  // The same text as MarqueeSettings' default colour; QColor cannot parse it, so the field stays
  // unpainted until a real colour is confirmed.
  m_colour->setText(QStringLiteral("kolor"));
  m_loopOn = experts::namedCheckBox(QStringLiteral("liczba powtórzeń"),
                                    QStringLiteral("chPowtorzenia"), page);
  // Loop starts ticked at -1, as in MarqueeSettings, so a fresh dialog writes "loop=-1" unless the
  // user unticks it.
  m_loopOn->setChecked(true);
  m_loop = experts::namedSpinBox(QStringLiteral("powtorzenia"), -1, page);
  m_loop->setValue(-1);
  m_delayOn =
      experts::namedCheckBox(QStringLiteral("Opóźnienie"), QStringLiteral("chOpoznienie"), page);
  m_delay = experts::namedSpinBox(QStringLiteral("opoznienie"), -1, page);
  // The delay starts at -1 too, but unticked, matching MarqueeSettings.
  m_delay->setValue(-1);
  m_heightOn =
      experts::namedCheckBox(QStringLiteral("wysokość"), QStringLiteral("chWysokosc"), page);
  m_height = experts::namedSpinBox(QStringLiteral("wysokosc"), -99999, page);
  m_heightPercent = experts::namedCheckBox(QStringLiteral("W procentach"),
                                           QStringLiteral("wysokoscProcent"), page);
  m_widthOn =
      experts::namedCheckBox(QStringLiteral("szerokość"), QStringLiteral("chSzerokosc"), page);
  m_width = experts::namedSpinBox(QStringLiteral("szerokosc"), -99999, page);
  m_widthPercent = experts::namedCheckBox(QStringLiteral("W procentach"),
                                          QStringLiteral("szerokoscProcent"), page);

  auto* directions = new QHBoxLayout;
  directions->addWidget(m_left);
  directions->addWidget(m_right);
  directions->addStretch(1);
  auto* margins = new QHBoxLayout;
  margins->addWidget(new QLabel(QStringLiteral("lewy:"), page));
  margins->addWidget(m_hspace);
  margins->addWidget(new QLabel(QStringLiteral("górny:"), page));
  margins->addWidget(m_vspace);

  // Column 0 holds the boxes and column 1 the values; values without a "W procentach" box span
  // columns 1 and 2. Each row++ sits on the row's last widget, so height and width keep one row
  // for their value and percent box.
  int row = 0;
  grid->addWidget(m_alignOn, row, 0);
  grid->addWidget(m_align, row++, 1, 1, 2);
  grid->addWidget(m_behaviorOn, row, 0);
  grid->addWidget(m_behavior, row++, 1, 1, 2);
  grid->addWidget(m_directionOn, row, 0);
  grid->addLayout(directions, row++, 1, 1, 2);
  grid->addWidget(m_amountOn, row, 0);
  grid->addWidget(m_amount, row++, 1);
  grid->addWidget(m_marginsOn, row, 0);
  grid->addLayout(margins, row++, 1, 1, 2);
  grid->addWidget(m_colourOn, row, 0);
  grid->addWidget(m_colour, row++, 1, 1, 2);
  grid->addWidget(m_loopOn, row, 0);
  grid->addWidget(m_loop, row++, 1);
  grid->addWidget(m_delayOn, row, 0);
  grid->addWidget(m_delay, row++, 1);
  grid->addWidget(m_heightOn, row, 0);
  grid->addWidget(m_height, row, 1);
  grid->addWidget(m_heightPercent, row++, 2);
  grid->addWidget(m_widthOn, row, 0);
  grid->addWidget(m_width, row, 1);
  grid->addWidget(m_widthPercent, row++, 2);
  // The stretch below the grid keeps the rows packed at the top when the window grows taller.
  pageLayout->addStretch(1);

  experts::tickOnChange(m_alignOn, m_align);
  experts::tickOnChange(m_behaviorOn, m_behavior);
  // Both direction buttons tick the one "Kierunek ruchu" box, as both margin fields tick
  // "marginesy".
  experts::tickOnChange(m_directionOn, m_left);
  experts::tickOnChange(m_directionOn, m_right);
  experts::tickOnChange(m_amountOn, m_amount);
  experts::tickOnChange(m_marginsOn, m_hspace);
  experts::tickOnChange(m_marginsOn, m_vspace);
  experts::tickOnChange(m_colourOn, m_colour);
  experts::tickOnChange(m_loopOn, m_loop);
  experts::tickOnChange(m_delayOn, m_delay);
  experts::tickOnChange(m_heightOn, m_height);
  experts::tickOnChange(m_widthOn, m_width);
  // The colour button ticks "Kolor tła" whether its dialog was confirmed or not, and paints
  // the field with the colour the dialog last held.
  connect(m_colour, &experts::ColourField::dialogClosed, this, [this](bool confirmed) {
    // A text that is no colour name or #RRGGBB gives an invalid QColor, which the isValid check
    // below leaves unpainted; a cancelled dialog keeps the last confirmed colour.
    if (confirmed) m_lastColour = QColor(m_colour->text());
    m_colourOn->setChecked(true);
    if (m_lastColour.isValid()) experts::paintField(m_colour->field(), m_lastColour);
  });

  QVBoxLayout* scriptPage = addPage(QStringLiteral("Skrypt"), QStringLiteral("skrypt"));
  // Each panel is parented to its page's widget, which owns it and deletes it with the window.
  m_script = new experts::CodePanel(host, experts::CodePanel::Kind::Script, QStringLiteral("skrypt"),
                                    experts::CodePanel::emptyLines(7), scriptPage->parentWidget());
  scriptPage->addWidget(m_script);
  QVBoxLayout* stylePage = addPage(QStringLiteral("Styl"), QStringLiteral("styl"));
  m_style = new experts::CodePanel(host, experts::CodePanel::Kind::Style, QStringLiteral("styl"),
                                   experts::CodePanel::styleDesignText(5), stylePage->parentWidget());
  stylePage->addWidget(m_style);

  addDescriptionTab(QStringLiteral("marquee.txt"));
}

// Every value is read whatever its box says; buildMarqueeStart leaves out the unticked ones, so
// values survive an untick and retick.
MarqueeSettings MarqueeDialog::settings() const {
  MarqueeSettings s;
  s.alignOn = m_alignOn->isChecked();
  s.align = m_align->currentText();
  s.behaviorOn = m_behaviorOn->isChecked();
  s.behavior = m_behavior->currentText();
  s.directionOn = m_directionOn->isChecked();
  // Only the left button is read; an unchecked left means right.
  s.directionLeft = m_left->isChecked();
  s.amountOn = m_amountOn->isChecked();
  s.amount = m_amount->value();
  s.marginsOn = m_marginsOn->isChecked();
  s.hspace = m_hspace->value();
  s.vspace = m_vspace->value();
  s.colourOn = m_colourOn->isChecked();
  s.colour = m_colour->text();
  s.loopOn = m_loopOn->isChecked();
  s.loop = m_loop->value();
  s.delayOn = m_delayOn->isChecked();
  s.delay = m_delay->value();
  s.heightOn = m_heightOn->isChecked();
  s.height = m_height->value();
  s.heightPercent = m_heightPercent->isChecked();
  s.widthOn = m_widthOn->isChecked();
  s.width = m_width->value();
  s.widthPercent = m_widthPercent->isChecked();
  s.styleOn = m_style->isOn();
  s.style = m_style->textWithLineEnds();
  s.scriptOn = m_script->isOn();
  s.script = m_script->textWithLineEnds();
  return s;
}

void MarqueeDialog::setSettings(const MarqueeSettings& s) {
  // Values first, boxes last: setting a value ticks its box.
  experts::setListText(m_align, s.align);
  experts::setListText(m_behavior, s.behavior);
  (s.directionLeft ? m_left : m_right)->setChecked(true);
  m_amount->setValue(s.amount);
  m_hspace->setValue(s.hspace);
  m_vspace->setValue(s.vspace);
  m_colour->setText(s.colour);
  m_loop->setValue(s.loop);
  m_delay->setValue(s.delay);
  m_height->setValue(s.height);
  m_width->setValue(s.width);
  m_style->setText(s.style);
  m_script->setText(s.script);
  m_alignOn->setChecked(s.alignOn);
  m_behaviorOn->setChecked(s.behaviorOn);
  m_directionOn->setChecked(s.directionOn);
  m_amountOn->setChecked(s.amountOn);
  m_marginsOn->setChecked(s.marginsOn);
  m_colourOn->setChecked(s.colourOn);
  m_loopOn->setChecked(s.loopOn);
  m_delayOn->setChecked(s.delayOn);
  m_heightOn->setChecked(s.heightOn);
  // The percent boxes have no tickOnChange link, so their place in this order does not matter.
  m_heightPercent->setChecked(s.heightPercent);
  m_widthOn->setChecked(s.widthOn);
  m_widthPercent->setChecked(s.widthPercent);
  m_style->setOn(s.styleOn);
  m_script->setOn(s.scriptOn);
}
