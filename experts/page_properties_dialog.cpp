/*
 * Implements the "Właściwości Strony" window and its preview frame. PagePreview paints a
 * background colour with an optional tiled picture under sample labels whose palettes carry the
 * text and link colours. The dialog builds the properties and META pages, adds the script and
 * style panels, and adds a description tab. The colour fields, pickers and other fields tick their
 * property boxes and push colours or pictures into the preview. settings() copies every widget
 * into a PageSettings for the text builders. setSettings() writes one back: values first, then
 * boxes.
 */
#include "experts/page_properties_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/file_error.h"
#include "common/prompter.h"
#include "experts/code_panel.h"
#include "experts/expert_controls.h"
#include "experts/expert_host.h"
#include "experts/image_picker.h"

namespace experts {

// Builds the sample column: one text label and three underlined link labels, then a stretch. The
// starting colours are black text and red, blue and purple links. They are set through the
// palette, the same way the setters change them later.
PagePreview::PagePreview(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("podglad"));
  setFrameShape(QFrame::StyledPanel);
  setMinimumSize(220, 250);
  auto* column = new QVBoxLayout(this);
  m_text = new QLabel(QStringLiteral("Taki kolor miał będzie\ntekst, który widać będzie\nna stronie"),
                      this);
  m_text->setObjectName(QStringLiteral("przykladTekstu"));
  column->addWidget(m_text);
  const QString links[] = {QStringLiteral("aktywny\nodsyłacz"), QStringLiteral("Niewybrany\nodsyłacz"),
                           QStringLiteral("odwiedzony\nodsyłacz")};
  const char* names[] = {"przykladAktywny", "przykladNiewybrany", "przykladOdwiedzony"};
  // The index into m_links matches the one that setLinkColour and linkColour take: 0 active, 1 not
  // yet visited, 2 visited.
  for (int i = 0; i < 3; ++i) {
    m_links[i] = new QLabel(links[i], this);
    m_links[i]->setObjectName(QString::fromLatin1(names[i]));
    QFont font = m_links[i]->font();
    font.setUnderline(true);
    m_links[i]->setFont(font);
    column->addWidget(m_links[i]);
  }
  column->addStretch(1);
  setTextColour(Qt::black);
  setLinkColour(0, Qt::red);
  setLinkColour(1, Qt::blue);
  setLinkColour(2, QColor(0x80, 0x00, 0x80));
}

namespace {

// QLabel draws its text in the WindowText role, so this changes the label's colour. textColour()
// and linkColour() read the same role back.
void paintLabel(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

void PagePreview::setBackground(const QColor& colour) {
  m_background = colour;
  update();
}

void PagePreview::setPicture(const QPixmap& picture) {
  m_picture = picture;
  update();
}

void PagePreview::setTextColour(const QColor& colour) { paintLabel(m_text, colour); }
void PagePreview::setLinkColour(int which, const QColor& colour) { paintLabel(m_links[which], colour); }
QColor PagePreview::textColour() const { return m_text->palette().color(QPalette::WindowText); }
QColor PagePreview::linkColour(int which) const {
  return m_links[which]->palette().color(QPalette::WindowText);
}

// The inner scope ends the QPainter before QFrame::paintEvent draws the frame, because Qt allows
// only one active painter on a widget at a time.
void PagePreview::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    // The colour is filled first and the picture tiled on top, so parts of a picture with
    // transparency show the colour through.
    painter.fillRect(contentsRect(), m_background);
    if (!m_picture.isNull()) painter.drawTiledPixmap(contentsRect(), m_picture);
  }
  QFrame::paintEvent(event);
}

}  // namespace experts

namespace {

QCheckBox* propertyBox(const QString& caption, const char* name, QWidget* parent) {
  auto* b = new QCheckBox(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

QLineEdit* line(const QString& text, const char* name, QWidget* parent) {
  QLineEdit* l = experts::namedLineEdit(QString::fromLatin1(name), parent);
  l->setText(text);
  return l;
}

// The list is editable, and NoInsert keeps typed text from being added as a new item. The empty
// first item makes the field start blank; the other items offer address prefixes to start from.
QComboBox* addressList(const char* name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->addItems({QString(), QStringLiteral("http://"), QStringLiteral("file://"),
                  QStringLiteral("res://")});
  list->setCurrentIndex(0);
  list->setMinimumWidth(200);
  return list;
}

QSpinBox* propertyNumber(const char* name, QWidget* parent) {
  return experts::namedSpinBox(QString::fromLatin1(name), -99999, parent);
}

QToolButton* propertyDots(const char* name, const QString& hint, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(QStringLiteral("..."));
  b->setToolTip(hint);
  return b;
}

}  // namespace

// The pages are added in this order: properties, META, script, style, then the description tab.
PagePropertiesDialog::PagePropertiesDialog(ExpertHost& host, QWidget* parent)
    : ExpertWindow(QStringLiteral("TForm3"), QStringLiteral("Właściwości Strony"), parent),
      m_host(host) {
  cancelButton()->setText(QStringLiteral("Cofnij  [Esc]"));
  buildPropertiesPage();
  buildMetaPage();

  QVBoxLayout* scriptPage = addPage(QStringLiteral("Skypt"), QStringLiteral("skrypt"));
  m_script = new experts::CodePanel(host, experts::CodePanel::Kind::Script, QStringLiteral("Skrypt"),
                                    experts::CodePanel::emptyLines(10), scriptPage->parentWidget());
  scriptPage->addWidget(m_script);
  QVBoxLayout* stylePage = addPage(QStringLiteral("Styl"), QStringLiteral("styl"));
  m_style = new experts::CodePanel(host, experts::CodePanel::Kind::Style, QStringLiteral("Styl"),
                                   experts::CodePanel::styleDesignText(3), stylePage->parentWidget());
  stylePage->addWidget(m_style);

  addDescriptionTab(QStringLiteral("strona.txt"), QStringLiteral("opis"));
}

// Each colour field is created without a parent; adding it to a grid in the page's layout gives it
// one.
experts::ColourField* PagePropertiesDialog::colourField(
    const char* name, QCheckBox* box, const std::function<void(const QColor&)>& show) {
  auto* field = new experts::ColourField(m_host.prompter(), experts::htmlColourNames());
  field->setObjectName(QString::fromLatin1(name));
  experts::tickOnChange(box, field);
  // m_dialogColour is one member shared by all five colour fields. After Cancel, the preview gets
  // whatever colour was last confirmed in any field. For example, confirm red for the background,
  // then cancel the text colour dialog: the sample text turns red. The box is ticked either way.
  connect(field, &experts::ColourField::dialogClosed, this, [this, field, box, show](bool confirmed) {
    // QColor parses colour names and #RRGGBB; any other text gives an invalid colour.
    if (confirmed) m_dialogColour = QColor(field->text());
    box->setChecked(true);
    show(m_dialogColour);
  });
  // A colour typed or picked by name shows too, when it is one.
  connect(field, &experts::ColourField::edited, this, [field, show] {
    // Text that is not a colour is skipped, and the preview keeps its previous colour.
    const QColor colour(field->text());
    if (colour.isValid()) show(colour);
  });
  return field;
}

// The grid holds one property per row, 0 to 6: the box or label in column 0 and its field in
// column 1. The preview sits to the right of the grid.
void PagePropertiesDialog::buildPropertiesPage() {
  QVBoxLayout* outer = addPage(QStringLiteral("Właściwości"), QStringLiteral("wlasciwosci"));
  QWidget* page = outer->parentWidget();
  auto* row = new QHBoxLayout;
  outer->addLayout(row);
  auto* grid = new QGridLayout;
  row->addLayout(grid, 1);
  m_preview = new experts::PagePreview(page);
  row->addWidget(m_preview);

  // "Obraz w tle"
  m_backgroundOn = propertyBox(QStringLiteral("Obraz w tle"), "chObrazTla", page);
  m_background = addressList("obrazTla", page);
  QToolButton* picture = propertyDots("wybierzObraz", QStringLiteral("Wybierz obrazek"), page);
  connect(picture, &QToolButton::clicked, this, &PagePropertiesDialog::chooseBackground);
  // tickOnChange ties the box to the field, so picking or typing an address ticks "Obraz w tle".
  experts::tickOnChange(m_backgroundOn, m_background);
  auto* pictureLine = new QHBoxLayout;
  pictureLine->addWidget(m_background, 1);
  pictureLine->addWidget(picture);
  grid->addWidget(m_backgroundOn, 0, 0);
  grid->addLayout(pictureLine, 0, 1);

  // "Kolor tła", "Kolor tekstu"
  m_backgroundColourOn = propertyBox(QStringLiteral("Kolor tła"), "chKolorTla", page);
  m_backgroundColour = colourField("kolorTla", m_backgroundColourOn,
                                   [this](const QColor& c) { m_preview->setBackground(c); });
  m_textColourOn = propertyBox(QStringLiteral("Kolor tekstu"), "chKolorTekstu", page);
  m_textColour = colourField("kolorTekstu", m_textColourOn,
                             [this](const QColor& c) { m_preview->setTextColour(c); });
  grid->addWidget(m_backgroundColourOn, 1, 0);
  grid->addWidget(m_backgroundColour, 1, 1);
  grid->addWidget(m_textColourOn, 2, 0);
  grid->addWidget(m_textColour, 2, 1);

  // "Znak wodny:"
  auto* watermark = new QLabel(QStringLiteral("Znak wodny:"), page);
  m_watermarkYes = new QRadioButton(QStringLiteral("Tak"), page);
  m_watermarkYes->setObjectName(QStringLiteral("znakWodnyTak"));
  m_watermarkNo = new QRadioButton(QStringLiteral("Nie"), page);
  m_watermarkNo->setObjectName(QStringLiteral("znakWodnyNie"));
  // "Nie" starts checked, matching the false default of PageSettings::watermark. The QButtonGroup
  // keeps exactly one of the two checked.
  m_watermarkNo->setChecked(true);
  auto* watermarkGroup = new QButtonGroup(page);
  watermarkGroup->addButton(m_watermarkYes);
  watermarkGroup->addButton(m_watermarkNo);
  auto* watermarkLine = new QHBoxLayout;
  watermarkLine->addWidget(m_watermarkYes);
  watermarkLine->addWidget(m_watermarkNo);
  watermarkLine->addStretch(1);
  grid->addWidget(watermark, 3, 0);
  grid->addLayout(watermarkLine, 3, 1);

  // "Kolory"
  m_linkColoursOn = propertyBox(QStringLiteral("Kolory"), "chKolory", page);
  auto* links = new QGridLayout;
  const QString captions[] = {QStringLiteral("Aktywny odsyłacz"), QStringLiteral("Niewybrany odsyłacz"),
                              QStringLiteral("Odwiedzony odsyłacz")};
  const char* names[] = {"kolorAktywny", "kolorNiewybrany", "kolorOdwiedzony"};
  for (int i = 0; i < 3; ++i) {
    // i is captured by value, so each field's lambda paints its own link label in the preview.
    m_links[i] = colourField(names[i], m_linkColoursOn,
                             [this, i](const QColor& c) { m_preview->setLinkColour(i, c); });
    auto* label = new QLabel(captions[i], page);
    // The buddy is the inner field, so the label's mnemonic moves focus to where the colour is
    // typed.
    label->setBuddy(m_links[i]->field());
    links->addWidget(label, i, 0);
    links->addWidget(m_links[i], i, 1);
  }
  // AlignTop keeps the box level with the first of the three link rows.
  grid->addWidget(m_linkColoursOn, 4, 0, Qt::AlignTop);
  grid->addLayout(links, 4, 1);

  // "Marginesy"
  m_marginsOn = propertyBox(QStringLiteral("Marginesy"), "chMarginesy", page);
  m_left = propertyNumber("lewy", page);
  m_top = propertyNumber("gorny", page);
  experts::tickOnChange(m_marginsOn, m_left);
  experts::tickOnChange(m_marginsOn, m_top);
  auto* margins = new QHBoxLayout;
  auto* leftLabel = new QLabel(QStringLiteral("Lewy:"), page);
  leftLabel->setBuddy(m_left);
  auto* topLabel = new QLabel(QStringLiteral("Górny:"), page);
  topLabel->setBuddy(m_top);
  margins->addWidget(leftLabel);
  margins->addWidget(m_left);
  margins->addWidget(topLabel);
  margins->addWidget(m_top);
  margins->addStretch(1);
  grid->addWidget(m_marginsOn, 5, 0);
  grid->addLayout(margins, 5, 1);

  // "Dźwięk w tle"
  m_soundOn = propertyBox(QStringLiteral("Dźwięk w tle"), "chDzwiek", page);
  m_sound = addressList("dzwiek", page);
  QToolButton* music = propertyDots("wybierzMuzyke", QStringLiteral("Wybierz muzykę"), page);
  connect(music, &QToolButton::clicked, this, &PagePropertiesDialog::chooseSound);
  // "-1" matches the default of PageSettings::loop.
  m_loop = line(QStringLiteral("-1"), "powtarzanie", page);
  m_loop->setMaximumWidth(60);
  experts::tickOnChange(m_soundOn, m_sound);
  experts::tickOnChange(m_soundOn, m_loop);
  auto* soundLine = new QHBoxLayout;
  soundLine->addWidget(m_sound, 1);
  soundLine->addWidget(music);
  auto* loopLabel = new QLabel(QStringLiteral("Powtarzanie"), page);
  loopLabel->setBuddy(m_loop);
  soundLine->addWidget(loopLabel);
  soundLine->addWidget(m_loop);
  grid->addWidget(m_soundOn, 6, 0);
  grid->addLayout(soundLine, 6, 1);
  outer->addStretch(1);
}

// The default texts come from a fresh PageSettings, so the field contents and the struct defaults
// stay the same. Index 1 of the charset list is "iso-8859-2", the struct's default charset.
void PagePropertiesDialog::buildMetaPage() {
  QVBoxLayout* outer = addPage(QStringLiteral("META"), QStringLiteral("meta"));
  QWidget* page = outer->parentWidget();
  auto* grid = new QGridLayout;
  outer->addLayout(grid);
  outer->addStretch(1);
  // Editing here leaves the boxes alone.
  m_charsetOn = propertyBox(QStringLiteral("Strona kodowa"), "chStronaKodowa", page);
  m_charset = new QComboBox(page);
  m_charset->setObjectName(QStringLiteral("stronaKodowa"));
  m_charset->setEditable(true);
  m_charset->setInsertPolicy(QComboBox::NoInsert);
  m_charset->addItems({QStringLiteral("windows-1250"), QStringLiteral("iso-8859-2")});
  m_charset->setCurrentIndex(1);
  m_authorOn = propertyBox(QStringLiteral("Autor"), "chAutor", page);
  m_author = line(PageSettings().author, "autor", page);
  m_keywordsOn = propertyBox(QStringLiteral("Słowa kluczowe"), "chSlowaKluczowe", page);
  m_keywords = line(PageSettings().keywords, "slowaKluczowe", page);
  m_refreshOn = propertyBox(QStringLiteral("Przekierowanie"), "chPrzekierowanie", page);
  m_address = line(PageSettings().address, "adres", page);
  m_delayOn = propertyBox(QStringLiteral("Po"), "chPo", page);
  m_delay = line(PageSettings().delay, "opoznienie", page);
  m_delay->setMaximumWidth(60);
  m_descriptionOn = propertyBox(QStringLiteral("Opis strony"), "chOpisStrony", page);
  m_description = line(PageSettings().description, "opisStrony", page);
  for (QLineEdit* l : {m_author, m_keywords, m_address, m_description}) l->setMinimumWidth(320);

  auto* delay = new QHBoxLayout;
  delay->addWidget(m_delayOn);
  delay->addWidget(m_delay);
  delay->addWidget(new QLabel(QStringLiteral("sekundach"), page));
  delay->addStretch(1);
  grid->addWidget(m_charsetOn, 0, 0);
  grid->addWidget(m_charset, 0, 1);
  grid->addWidget(m_authorOn, 1, 0);
  grid->addWidget(m_author, 1, 1);
  grid->addWidget(m_keywordsOn, 2, 0);
  grid->addWidget(m_keywords, 2, 1);
  grid->addWidget(m_refreshOn, 3, 0);
  grid->addWidget(m_address, 3, 1);
  // The "Po" line goes in column 1 of row 4, under the address it belongs to; column 0 of that row
  // is left empty.
  grid->addLayout(delay, 4, 1);
  grid->addWidget(m_descriptionOn, 5, 0);
  grid->addWidget(m_description, 5, 1);
}

// An empty path means the picker was cancelled, and nothing changes. Otherwise the list gets the
// host's address for the file, while the preview loads the local path itself.
void PagePropertiesDialog::chooseBackground() {
  const QString path = experts::pickImage(m_host);
  if (path.isEmpty()) return;
  experts::setListText(m_background, m_host.addressFor(path));
  m_backgroundOn->setChecked(true);
  showPicture(path);
}

void PagePropertiesDialog::showPicture(const QString& path) {
  QImageReader reader(path);
  const QImage image = reader.read();
  // If the file cannot be read as an image, only a message is shown; the preview keeps the picture
  // it had.
  if (image.isNull()) {
    m_host.prompter().showMessage(
        fileerror::cannotRead(path, QStringLiteral("to nie jest obrazek, który umiem pokazać")));
    return;
  }
  m_preview->setPicture(QPixmap::fromImage(image));
}

// Follows the same pattern as chooseBackground, but without a preview.
void PagePropertiesDialog::chooseSound() {
  FileDialogRequest request;
  request.title = QStringLiteral("Wybierz muzykę");
  request.filters = {QStringLiteral("Dźwięki (*.mid *.midi *.wav *.mp3 *.ogg *.au)"),
                     QStringLiteral("Wszystkie pliki (*)")};
  const QString path = m_host.prompter().openFileName(request);
  if (path.isEmpty()) return;
  experts::setListText(m_sound, m_host.addressFor(path));
  m_soundOn->setChecked(true);
}

// Texts are copied whether or not their boxes are ticked; buildPageHead checks the On flags. So
// settings() followed by setSettings() keeps unticked values too.
PageSettings PagePropertiesDialog::settings() const {
  PageSettings s;
  s.backgroundOn = m_backgroundOn->isChecked();
  s.background = m_background->currentText();
  s.backgroundColourOn = m_backgroundColourOn->isChecked();
  s.backgroundColour = m_backgroundColour->text();
  s.textColourOn = m_textColourOn->isChecked();
  s.textColour = m_textColour->text();
  s.watermark = m_watermarkYes->isChecked();
  s.linkColoursOn = m_linkColoursOn->isChecked();
  s.activeLink = m_links[0]->text();
  s.link = m_links[1]->text();
  s.visitedLink = m_links[2]->text();
  s.marginsOn = m_marginsOn->isChecked();
  s.leftMargin = m_left->value();
  s.topMargin = m_top->value();
  s.soundOn = m_soundOn->isChecked();
  s.sound = m_sound->currentText();
  s.loop = m_loop->text();
  s.charsetOn = m_charsetOn->isChecked();
  s.charset = m_charset->currentText();
  s.authorOn = m_authorOn->isChecked();
  s.author = m_author->text();
  s.keywordsOn = m_keywordsOn->isChecked();
  s.keywords = m_keywords->text();
  s.refreshOn = m_refreshOn->isChecked();
  s.address = m_address->text();
  s.delayOn = m_delayOn->isChecked();
  s.delay = m_delay->text();
  s.descriptionOn = m_descriptionOn->isChecked();
  s.description = m_description->text();
  s.scriptOn = m_script->isOn();
  s.script = m_script->textWithLineEnds();
  s.styleOn = m_style->isOn();
  s.style = m_style->textWithLineEnds();
  return s;
}

void PagePropertiesDialog::setSettings(const PageSettings& s) {
  // Values first, boxes last: setting a value ticks its box.
  experts::setListText(m_background, s.background);
  m_backgroundColour->setText(s.backgroundColour);
  m_textColour->setText(s.textColour);
  m_links[0]->setText(s.activeLink);
  m_links[1]->setText(s.link);
  m_links[2]->setText(s.visitedLink);
  m_left->setValue(s.leftMargin);
  m_top->setValue(s.topMargin);
  experts::setListText(m_sound, s.sound);
  m_loop->setText(s.loop);
  experts::setListText(m_charset, s.charset);
  m_author->setText(s.author);
  m_keywords->setText(s.keywords);
  m_address->setText(s.address);
  m_delay->setText(s.delay);
  m_description->setText(s.description);
  m_script->setText(s.script);
  m_style->setText(s.style);

  m_backgroundOn->setChecked(s.backgroundOn);
  m_backgroundColourOn->setChecked(s.backgroundColourOn);
  m_textColourOn->setChecked(s.textColourOn);
  (s.watermark ? m_watermarkYes : m_watermarkNo)->setChecked(true);
  m_linkColoursOn->setChecked(s.linkColoursOn);
  m_marginsOn->setChecked(s.marginsOn);
  m_soundOn->setChecked(s.soundOn);
  m_charsetOn->setChecked(s.charsetOn);
  m_authorOn->setChecked(s.authorOn);
  m_keywordsOn->setChecked(s.keywordsOn);
  m_refreshOn->setChecked(s.refreshOn);
  m_delayOn->setChecked(s.delayOn);
  m_descriptionOn->setChecked(s.descriptionOn);
  m_script->setOn(s.scriptOn);
  m_style->setOn(s.styleOn);
}
