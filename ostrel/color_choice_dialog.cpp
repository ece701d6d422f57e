/*
 * Builds the colour-choice dialog and keeps its text field, swatch and m_color in step with the
 * chosen format. Each format button calls chooseFormat. It shows the matching controls: the name
 * list for ColorName, the sliders for the two RGB formats, and neither for RgbHex. It then refills
 * the field from those controls. List and slider signals repaint the swatch through paint, and the
 * sliders rewrite the field only while an RGB format is current. The dialog starts black, with
 * "Black" in the field.
 */
#include "ostrel/color_choice_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "ostrel/color_format.h"
#include "common/colour_swatch_button.h"
#include "common/prompter.h"

namespace ostrel {

namespace {
// Each slider holds one channel in 0..255 and starts at 0, matching the initial black.
QSlider* makeSlider(const char* name, QWidget* parent) {
  auto* s = new QSlider(Qt::Horizontal, parent);
  s->setObjectName(QLatin1String(name));
  s->setRange(0, 255);
  s->setValue(0);
  return s;
}
}  // namespace

ColorChoiceDialog::ColorChoiceDialog(Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter) {
  setObjectName(QStringLiteral("TForm2"));
  setWindowTitle(QStringLiteral("Wybór koloru"));

  auto* formatBox = new QGroupBox(QStringLiteral("Format"), this);
  auto* formatLayout = new QVBoxLayout(formatBox);
  // The caption order matches the Format enum, so index i is cast straight to Format.
  const char* captions[] = {"Nazwa koloru", "RGB (:)", "RGB (,)", "RGB (hex)"};
  for (int i = 0; i < 4; ++i) {
    m_formats[i] = new QRadioButton(QString::fromUtf8(captions[i]), formatBox);
    m_formats[i]->setObjectName(QStringLiteral("format%1").arg(i));
    formatLayout->addWidget(m_formats[i]);
    connect(m_formats[i], &QRadioButton::clicked, this,
            [this, i] { chooseFormat(static_cast<Format>(i)); });
  }
  m_formats[ColorName]->setChecked(true);
  formatLayout->addStretch();

  m_names = new QListWidget(this);
  m_names->setObjectName(QStringLiteral("nazwy"));
  for (const NamedColor& c : namedColors()) m_names->addItem(c.polish);
  m_names->setCurrentRow(0);
  // Connected after setCurrentRow(0), so the initial state comes from the constructor's own paint
  // and "Black" text, not from this signal.
  connect(m_names, &QListWidget::currentRowChanged, this, &ColorChoiceDialog::chooseNamedColor);

  m_sliderBox = new QWidget(this);
  auto* sliderLayout = new QFormLayout(m_sliderBox);
  sliderLayout->setContentsMargins(0, 0, 0, 0);
  m_red = makeSlider("czerwony", m_sliderBox);
  m_green = makeSlider("zielony", m_sliderBox);
  m_blue = makeSlider("niebieski", m_sliderBox);
  sliderLayout->addRow(QStringLiteral("Czerwony:"), m_red);
  sliderLayout->addRow(QStringLiteral("Zielony:"), m_green);
  sliderLayout->addRow(QStringLiteral("Niebieski:"), m_blue);
  // The sliders repaint the swatch in any format but write the field only in the RGB formats.
  for (QSlider* s : {m_red, m_green, m_blue})
    connect(s, &QSlider::valueChanged, this, &ColorChoiceDialog::slidersChanged);

  // Shows the colour only: the formats decide how a colour is chosen.
  m_swatch = new ColourSwatchButton(nullptr, this);
  m_swatch->setObjectName(QStringLiteral("kolor"));
  m_swatch->setFocusPolicy(Qt::NoFocus);
  m_swatch->setFixedSize(64, 64);

  m_field = new QLineEdit(QStringLiteral("Black"), this);
  m_field->setObjectName(QStringLiteral("Nazwa"));
  auto* fieldLabel = new QLabel(QStringLiteral("Nazwa koloru:"), this);
  fieldLabel->setBuddy(m_field);

  auto* insert = new QPushButton(QStringLiteral("&Wstaw"), this);
  auto* cancel = new QPushButton(QStringLiteral("&Cofnij"), this);
  insert->setDefault(true);
  connect(insert, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* choice = new QVBoxLayout;
  choice->addWidget(m_names);
  choice->addWidget(m_sliderBox);
  auto* top = new QHBoxLayout;
  top->addWidget(formatBox);
  top->addLayout(choice, 1);
  top->addWidget(m_swatch, 0, Qt::AlignTop);
  auto* fieldRow = new QHBoxLayout;
  fieldRow->addWidget(fieldLabel);
  fieldRow->addWidget(m_field, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(insert);
  buttons->addWidget(cancel);
  auto* main = new QVBoxLayout(this);
  main->addLayout(top);
  main->addLayout(fieldRow);
  main->addLayout(buttons);

  paint(Qt::black);
  showFormatControls();
  setFixedSize(440, 260);
}

QString ColorChoiceDialog::colorText() const { return m_field->text(); }

void ColorChoiceDialog::chooseFormat(Format format) {
  m_format = format;
  m_formats[format]->setChecked(true);
  showFormatControls();
  switch (format) {
    case ColorName:
      // Re-applies the list's current row, so switching back to names overwrites any RGB text in
      // the field.
      chooseNamedColor(m_names->currentRow());
      break;
    case RgbColon:
    case RgbComma:
      // Reuses the slider values; switching from colon to comma rewrites "255:0:128" as
      // "255,0,128".
      slidersChanged();
      break;
    case RgbHex:
      // The system dialog is passed the current colour; cancelling (no value) leaves the swatch
      // and field unchanged.
      if (const std::optional<QColor> c = m_prompter.chooseColor(m_color)) {
        paint(*c);
        m_field->setText(colorIdentifier(*c));
      }
      break;
  }
}

// Each setValue that changes a value emits valueChanged, so slidersChanged can run up to three
// times; QSlider clamps values outside 0..255.
void ColorChoiceDialog::setSliders(int red, int green, int blue) {
  m_red->setValue(red);
  m_green->setValue(green);
  m_blue->setValue(blue);
}

void ColorChoiceDialog::chooseNamedColor(int row) {
  // Rows outside the list, such as -1, are ignored.
  if (row < 0 || row >= namedColors().size()) return;
  // setCurrentRow re-enters this method with the same row, which then paints and sets the field;
  // the guard stops further recursion because the row now matches.
  if (m_names->currentRow() != row) m_names->setCurrentRow(row);  // calls back here
  const NamedColor& c = namedColors()[row];
  paint(c.color);
  m_field->setText(c.english);
}

void ColorChoiceDialog::paint(const QColor& color) {
  m_color = color;
  m_swatch->setColour(color);
}

void ColorChoiceDialog::slidersChanged() {
  paint(QColor(m_red->value(), m_green->value(), m_blue->value()));
  if (m_format == RgbColon || m_format == RgbComma)
    m_field->setText(rgbText(m_red->value(), m_green->value(), m_blue->value(),
                             m_format == RgbColon ? QLatin1Char(':') : QLatin1Char(',')));
}

// For RgbHex both the list and the sliders are hidden.
void ColorChoiceDialog::showFormatControls() {
  m_names->setVisible(m_format == ColorName);
  m_sliderBox->setVisible(m_format == RgbColon || m_format == RgbComma);
}

}  // namespace ostrel
