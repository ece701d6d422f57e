/*
 * Builds the four-mode text dialog and moves its state to and from TextSettings. The constructor
 * adds one radio button and one stacked page per TextMode, in the same order, using the mode's
 * value as both the button id and the page index, so setMode and mode() convert directly. Each
 * value field is paired with a check box through tickOnChange, and the font fields feed
 * updateSample, which redraws the sample label. settings() reads every widget into a TextSettings;
 * setSettings writes one back, values before boxes.
 */
#include "experts/text_dialog.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qsciscintilla.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "experts/code_panel.h"
#include "experts/expert_host.h"
#include "experts/painted_field.h"
#include "experts/expert_controls.h"

namespace {

// An editable list of the three alignments that never adds typed text as an item; it starts with
// no choice and empty text, so nothing shows until a value is picked or typed.
QComboBox* alignList(const QString& name, QWidget* parent) {
  auto* l = new QComboBox(parent);
  l->setObjectName(name);
  l->setEditable(true);
  l->setInsertPolicy(QComboBox::NoInsert);
  l->addItems({QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("center")});
  l->setMinimumWidth(140);
  l->setCurrentIndex(-1);
  l->setEditText(QString());
  return l;
}

// A page of the mode stack: a frame with its caption.
QGridLayout* modePage(QStackedWidget* stack, const QString& caption, const QString& name) {
  // Pages are appended in call order, so the constructor must create them in TextMode order for
  // page indexes to match mode values.
  auto* page = new QGroupBox(caption, stack);
  page->setObjectName(name);
  auto* grid = new QGridLayout(page);
  stack->addWidget(page);
  return grid;
}

}  // namespace

TextDialog::TextDialog(ExpertHost& host, TextMode start, QWidget* parent)
    : ExpertWindow(QStringLiteral("TForm16_text"), QStringLiteral("Tekst"), parent) {
  insertButton()->setText(QStringLiteral("Wstaw"));
  cancelButton()->setText(QStringLiteral("Cofnij  [Esc]"));

  QVBoxLayout* pageLayout = addPage(QStringLiteral("Tekst"), QStringLiteral("tekst"));
  QWidget* page = pageLayout->parentWidget();

  auto* modeBox = new QGroupBox(page);
  modeBox->setObjectName(QStringLiteral("tryb"));
  auto* modeRow = new QHBoxLayout(modeBox);
  // The group is exclusive by default, so at most one mode is checked; it is owned by the dialog
  // rather than by the box.
  m_modes = new QButtonGroup(this);
  const struct {
    TextMode mode;
    const char* caption;
    const char* name;
  } modes[] = {{TextMode::Paragraph, "&Akapit", "akapit"},
               {TextMode::Font, "&Font", "font"},
               {TextMode::Heading, "&Nagłówek", "naglowek"},
               {TextMode::Other, "&Inne", "inne"}};
  for (const auto& m : modes) {
    auto* radio = new QRadioButton(QString::fromUtf8(m.caption), modeBox);
    radio->setObjectName(QString::fromLatin1(m.name));
    // The id is the mode's integer value, which idClicked and checkedId hand back to be cast to
    // TextMode.
    m_modes->addButton(radio, int(m.mode));
    modeRow->addWidget(radio);
  }
  pageLayout->addWidget(modeBox);

  m_pages = new QStackedWidget(page);
  m_pages->setObjectName(QStringLiteral("strony"));
  // Stretch 1 gives the stack all the spare height, while the mode box keeps its natural size.
  pageLayout->addWidget(m_pages, 1);

  // "&Akapit"
  QGridLayout* grid = modePage(m_pages, QStringLiteral("Nowy akapit"), QStringLiteral("stronaAkapit"));
  QWidget* at = grid->parentWidget();
  m_paragraphAlignOn = experts::namedCheckBox(QStringLiteral("Wyrównanie"),
                                              QStringLiteral("chWyrownanieAkapitu"), at);
  m_paragraphAlign = alignList(QStringLiteral("wyrownanieAkapitu"), at);
  grid->addWidget(m_paragraphAlignOn, 0, 0);
  grid->addWidget(m_paragraphAlign, 0, 1);
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(2, 1);
  // Changing the alignment ticks its box, which is why setSettings sets the boxes only after the
  // values.
  experts::tickOnChange(m_paragraphAlignOn, m_paragraphAlign);

  // "&Font"
  grid = modePage(m_pages, QStringLiteral("Font"), QStringLiteral("stronaFont"));
  at = grid->parentWidget();
  m_fontNameOn = experts::namedCheckBox(QStringLiteral("Nazwa:"), QStringLiteral("chNazwa"), at);
  m_fontName = new QComboBox(at);
  m_fontName->setObjectName(QStringLiteral("nazwa"));
  m_fontName->setEditable(true);
  m_fontName->setInsertPolicy(QComboBox::NoInsert);
  m_fontName->addItems(QFontDatabase::families());
  // Arial, size 4 and black match the TextSettings defaults, so a new dialog and a default
  // settings object agree.
  experts::setListText(m_fontName, QStringLiteral("Arial"));
  m_fontSizeOn =
      experts::namedCheckBox(QStringLiteral("Wielkość:"), QStringLiteral("chWielkosc"), at);
  m_fontSize = new QSpinBox(at);
  m_fontSize->setObjectName(QStringLiteral("wielkosc"));
  // HTML font sizes run from 1 to 7, the range textSamplePointSize maps; the default 4 shows as 14
  // points.
  m_fontSize->setRange(1, 7);
  m_fontSize->setValue(4);
  m_fontColourOn = experts::namedCheckBox(QStringLiteral("Kolor:"), QStringLiteral("chKolor"), at);
  m_fontColour = new experts::ColourField(host.prompter(), experts::htmlColourNames(), at);
  m_fontColour->setObjectName(QStringLiteral("kolor"));
  m_fontColour->setText(QStringLiteral("black"));
  m_sample = new QLabel(QStringLiteral("Przykład"), at);
  m_sample->setObjectName(QStringLiteral("przyklad"));
  m_sample->setAlignment(Qt::AlignCenter);
  m_sample->setMinimumSize(260, 70);
  m_sample->setFrameShape(QFrame::StyledPanel);
  grid->addWidget(m_fontNameOn, 0, 0);
  grid->addWidget(m_fontName, 0, 1);
  grid->addWidget(m_fontSizeOn, 1, 0);
  grid->addWidget(m_fontSize, 1, 1);
  grid->addWidget(m_fontColourOn, 2, 0);
  grid->addWidget(m_fontColour, 2, 1);
  grid->addWidget(m_sample, 3, 0, 1, 2);
  experts::tickOnChange(m_fontNameOn, m_fontName);
  experts::tickOnChange(m_fontSizeOn, m_fontSize);
  experts::tickOnChange(m_fontColourOn, m_fontColour);
  // Any change of name, size or colour text redraws the sample; the colour is watched through the
  // field's inner combo box, so typed names count too.
  connect(m_fontName, &QComboBox::currentTextChanged, this, &TextDialog::updateSample);
  connect(m_fontSize, &QSpinBox::valueChanged, this, &TextDialog::updateSample);
  connect(m_fontColour->field(), &QComboBox::currentTextChanged, this, &TextDialog::updateSample);
  // A colour chosen with the button also paints the field.
  connect(m_fontColour, &experts::ColourField::dialogClosed, this, [this](bool confirmed) {
    if (confirmed) experts::paintField(m_fontColour->field(), QColor(m_fontColour->text()));
  });

  // "&Nagłówek"
  grid = modePage(m_pages, QStringLiteral("Nagłówek"), QStringLiteral("stronaNaglowek"));
  at = grid->parentWidget();
  auto* levelLabel = new QLabel(QStringLiteral("&Stopień:"), at);
  m_headingLevel = new QSpinBox(at);
  m_headingLevel->setObjectName(QStringLiteral("stopien"));
  m_headingLevel->setRange(1, 6);
  // The range covers H1 to H6, and 6 matches the TextSettings default.
  m_headingLevel->setValue(6);
  levelLabel->setBuddy(m_headingLevel);
  m_headingAlignOn = experts::namedCheckBox(QStringLiteral("Wyrównanie:"),
                                            QStringLiteral("chWyrownanieNaglowka"), at);
  m_headingAlign = alignList(QStringLiteral("wyrownanieNaglowka"), at);
  grid->addWidget(levelLabel, 0, 0);
  grid->addWidget(m_headingLevel, 0, 1);
  grid->addWidget(m_headingAlignOn, 1, 0);
  grid->addWidget(m_headingAlign, 1, 1);
  grid->setRowStretch(2, 1);
  grid->setColumnStretch(2, 1);
  experts::tickOnChange(m_headingAlignOn, m_headingAlign);

  // "&Inne": two columns of names; a click anywhere on an item toggles its mark, Space too.
  grid = modePage(m_pages, QStringLiteral("Inne"), QStringLiteral("stronaInne"));
  at = grid->parentWidget();
  m_other = new QListWidget(at);
  m_other->setObjectName(QStringLiteral("znaczniki"));
  m_other->setFlow(QListView::TopToBottom);
  m_other->setWrapping(true);
  m_other->setResizeMode(QListView::Adjust);
  // Mouse tracking is what makes itemEntered fire without a button pressed.
  m_other->setMouseTracking(true);
  // This leaves room for about nine rows plus margins, so with top-to-bottom wrapping the 17 names
  // fall into two columns of nine and eight.
  m_other->setMinimumHeight(9 * m_other->fontMetrics().height() + 30);
  for (const QString& name : textOtherTags()) {
    auto* item = new QListWidgetItem(name, m_other);
    // The items are not user-checkable, so Qt's own toggling stays off and only the click handler
    // and the Space filter change a mark, once per action.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
  }
  connect(m_other, &QListWidget::itemClicked, this, [](QListWidgetItem* item) {
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  });
  // The item under the pointer is highlighted.
  connect(m_other, &QListWidget::itemEntered, this,
          [this](QListWidgetItem* item) { m_other->setCurrentItem(item); });
  m_other->installEventFilter(this);
  grid->addWidget(m_other, 0, 0);

  connect(m_modes, &QButtonGroup::idClicked, this, [this](int id) { setMode(TextMode(id)); });

  QVBoxLayout* stylePage = addPage(QStringLiteral("Styl"), QStringLiteral("styl"));
  m_style = new experts::CodePanel(host, experts::CodePanel::Kind::Style, QStringLiteral("Styl"),
                                   experts::CodePanel::styleDesignText(6), stylePage->parentWidget());
  stylePage->addWidget(m_style);
  QVBoxLayout* scriptPage = addPage(QStringLiteral("Skrypt"), QStringLiteral("skrypt"));
  m_script = new experts::CodePanel(host, experts::CodePanel::Kind::Script, QStringLiteral("Skrypt"),
                                    experts::CodePanel::emptyLines(8), scriptPage->parentWidget());
  // This script panel colours like the style panel.
  m_script->editor()->setLexer(new QsciLexerCSS(m_script->editor()));
  scriptPage->addWidget(m_script);

  addDescriptionTab(QStringLiteral("text.txt"));

  // The connections fire only on later changes, so the sample is drawn once here; setMode then
  // checks a button, so mode() never sees -1 afterwards.
  updateSample();
  setMode(start);
}

bool TextDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_other && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    // Space toggles the current item, the one last hovered or moved to by keys. It is swallowed
    // even when there is no current item, so the list never handles it.
    if (QListWidgetItem* item = m_other->currentItem())
      item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    return true;
  }
  return ExpertWindow::eventFilter(watched, event);
}

// checkedId is -1 only before any button is checked, which the constructor rules out by calling
// setMode.
TextMode TextDialog::mode() const { return TextMode(m_modes->checkedId()); }

void TextDialog::setMode(TextMode mode) {
  m_modes->button(int(mode))->setChecked(true);
  // Checking a button from code does not emit idClicked, so the page is switched here as well.
  m_pages->setCurrentIndex(int(mode));
}

void TextDialog::updateSample() {
  // The font is built from the typed family name and the point size for the HTML size, e.g. size 4
  // gives 14 points.
  QFont font(m_fontName->currentText());
  font.setPointSize(textSamplePointSize(m_fontSize->value()));
  m_sample->setFont(font);
  const QColor colour(m_fontColour->text());
  QPalette palette = m_sample->palette();
  // A colour name that QColor cannot parse draws the sample black rather than keeping the previous
  // colour.
  palette.setColor(QPalette::WindowText, colour.isValid() ? colour : QColor(Qt::black));
  m_sample->setPalette(palette);
}

TextSettings TextDialog::settings() const {
  TextSettings s;
  s.mode = mode();
  s.paragraphAlignOn = m_paragraphAlignOn->isChecked();
  // Texts are taken as shown, including typed values that are not among the list's items.
  s.paragraphAlign = m_paragraphAlign->currentText();
  s.fontNameOn = m_fontNameOn->isChecked();
  s.fontName = m_fontName->currentText();
  s.fontSizeOn = m_fontSizeOn->isChecked();
  s.fontSize = m_fontSize->value();
  s.fontColourOn = m_fontColourOn->isChecked();
  s.fontColour = m_fontColour->text();
  s.headingLevel = m_headingLevel->value();
  s.headingAlignOn = m_headingAlignOn->isChecked();
  s.headingAlign = m_headingAlign->currentText();
  // Ticked names are collected in list order, which is the textOtherTags order.
  for (int i = 0; i < m_other->count(); ++i)
    if (m_other->item(i)->checkState() == Qt::Checked) s.otherTags << m_other->item(i)->text();
  s.styleOn = m_style->isOn();
  s.style = m_style->textWithLineEnds();
  s.scriptOn = m_script->isOn();
  s.script = m_script->textWithLineEnds();
  return s;
}

void TextDialog::setSettings(const TextSettings& s) {
  // Values first, boxes last: setting a value ticks its box.
  experts::setListText(m_paragraphAlign, s.paragraphAlign);
  experts::setListText(m_fontName, s.fontName);
  m_fontSize->setValue(s.fontSize);
  m_fontColour->setText(s.fontColour);
  m_headingLevel->setValue(s.headingLevel);
  experts::setListText(m_headingAlign, s.headingAlign);
  // Every item is set, so a tag absent from s is unticked, and a name in s that is not in the list
  // is ignored.
  for (int i = 0; i < m_other->count(); ++i)
    m_other->item(i)->setCheckState(s.otherTags.contains(m_other->item(i)->text()) ? Qt::Checked
                                                                                    : Qt::Unchecked);
  m_style->setText(s.style);
  m_script->setText(s.script);
  // The boxes now overwrite any ticks that the value changes above may have set.
  m_paragraphAlignOn->setChecked(s.paragraphAlignOn);
  m_fontNameOn->setChecked(s.fontNameOn);
  m_fontSizeOn->setChecked(s.fontSizeOn);
  m_fontColourOn->setChecked(s.fontColourOn);
  m_headingAlignOn->setChecked(s.headingAlignOn);
  m_style->setOn(s.styleOn);
  m_script->setOn(s.scriptOn);
  // The mode comes last and shows its page.
  setMode(s.mode);
}
