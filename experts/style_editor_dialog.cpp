/*
 * Builds a style editor from six stacked pages, each picked by a flat caption button on the left,
 * with "Wstaw" and "Anuluj" below the captions. Each page row is a check box plus its controls,
 * and the row builders record a reader and a writer for every field they bind. settings() runs the
 * readers over a default StyleSettings, and setSettings() runs the value writers before the box
 * writers. The options page chooses between a style attribute and a STYLE declaration, and its
 * selector list is enabled only for a declaration.
 */
#include "experts/style_editor_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/colour_swatch_button.h"
#include "common/dialog_folders.h"
#include "common/prompter.h"
#include "experts/expert_controls.h"

namespace experts {

// The tag-name source may be empty, and refill() then offers only the four link states.
SelectorList::SelectorList(std::function<QStringList()> tagNames, QWidget* parent)
    : QComboBox(parent), m_tagNames(std::move(tagNames)) {
  // Editable so a selector outside the list can be typed, and NoInsert keeps typed text from being
  // added as an item.
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
}

// Rebuilding runs on every drop-down, so the tag names are fetched fresh each time rather than at
// construction.
void SelectorList::refill() {
  // The text is saved first because clear() empties the edit text along with the items.
  const QString typed = currentText();
  clear();
  addItems({QStringLiteral("A:visited"), QStringLiteral("A:link"), QStringLiteral("A:hover"),
            QStringLiteral("A:active")});
  if (m_tagNames) addItems(m_tagNames());
  // No item is selected, so the saved text is shown as typed even when it matches an entry.
  setCurrentIndex(-1);
  setEditText(typed);
}

void SelectorList::showPopup() {
  refill();
  QComboBox::showPopup();
}

}  // namespace experts

namespace {

// Eleven steps from "0" to "100" in tens, offered in the editable position lists.
QStringList hundreds() {
  QStringList out;
  for (int i = 0; i <= 100; i += 10) out << QString::number(i);
  return out;
}

// Thirteen entries: the four keyword weights, then "100" to "900" in hundreds.
QStringList weights() {
  QStringList out{QStringLiteral("normal"), QStringLiteral("bold"), QStringLiteral("bolder"),
                  QStringLiteral("lighter")};
  for (int i = 100; i <= 900; i += 100) out << QString::number(i);
  return out;
}

QStringList strings(std::initializer_list<const char*> items) {
  QStringList out;
  for (const char* item : items) out << QString::fromUtf8(item);
  return out;
}

// Puts a widget at the end of the last property's line, before its stretch.
void addToLine(QGridLayout* grid, QWidget* widget) {
  // The last grid row holds the newest property, and column 1 of that row is its line layout. Its
  // final item is the stretch, so a line of [edit, stretch] has count 2 and the widget goes in at
  // index 1.
  auto* line = static_cast<QBoxLayout*>(grid->itemAtPosition(grid->rowCount() - 1, 1)->layout());
  line->insertWidget(line->count() - 1, widget);
}

// A list shows the text it is given: an item when it holds one, else nothing (or the typed
// text, when it is editable).
void showText(QComboBox* combo, const QString& text) {
  // The match is exact and case-sensitive, so "Repeat" does not select "repeat". With no match the
  // index is -1 and the list shows no item.
  const int index = combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  combo->setCurrentIndex(index);
  // For a non-editable list with no matching text, currentText() is then empty, and reading it
  // back writes an empty string.
  if (combo->isEditable()) combo->setEditText(text);
}

}  // namespace

// Widgets bound to fields take their shown values from a default StyleSettings as they are made. A
// later setSettings() replaces those values.
StyleEditorDialog::StyleEditorDialog(Prompter& prompter, std::function<QStringList()> tagNames,
                                     QWidget* parent)
    : QDialog(parent), m_prompter(prompter) {
  setObjectName(QStringLiteral("Tstyle"));
  setWindowTitle(QStringLiteral("Edytor stylu"));

  m_pages = new QStackedWidget(this);
  m_pages->setObjectName(QStringLiteral("strony"));

  // "Tło"
  {
    QGridLayout* g = addPage(QStringLiteral("Tło"), QStringLiteral("Opcje tła"),
                             QStringLiteral("tlo"));
    // The grid's parent is the holder widget that addPage creates, so the page's controls are
    // parented there.
    QWidget* p = g->parentWidget();
    QCheckBox* colourOn = property(g, QStringLiteral("Kolor tła"), "chKolorTla",
                                   &StyleSettings::backgroundColourOn,
                                   {swatch(p, "kolorTla", &StyleSettings::backgroundColour)});
    // "Przeźroczyste" gets its own reader and box writer through flag but no row. It is placed at
    // the end of the background-colour line.
    QCheckBox* transparent = flag(p, QStringLiteral("Przeźroczyste"), "przezroczyste",
                                  &StyleSettings::transparent);
    addToLine(g, transparent);
    experts::tickOnChange(colourOn, transparent);

    m_backgroundImage = new QLineEdit(p);
    m_backgroundImage->setObjectName(QStringLiteral("obrazTla"));
    // The image name is bound by hand rather than through a builder, because the choose button
    // must reach this same edit.
    m_readers.push_back([this](StyleSettings& s) { s.backgroundImage = m_backgroundImage->text(); });
    m_valueWriters.push_back(
        [this](const StyleSettings& s) { m_backgroundImage->setText(s.backgroundImage); });
    auto* choose = new QToolButton(p);
    choose->setObjectName(QStringLiteral("wybierzObraz"));
    choose->setText(QStringLiteral("..."));
    choose->setToolTip(QStringLiteral("Wybierz obrazek"));
    connect(choose, &QToolButton::clicked, this, &StyleEditorDialog::chooseBackgroundImage);
    // The box is kept in a member so chooseBackgroundImage can tick it after a file is picked.
    m_backgroundImageOn = property(g, QStringLiteral("Obraz w tle"), "chObrazTla",
                                   &StyleSettings::backgroundImageOn, {m_backgroundImage});
    addToLine(g, choose);

    property(g, QStringLiteral("Sposób powtarzania"), "chPowtarzanie", &StyleSettings::repeatOn,
             {list(p, "powtarzanie", strings({"repeat", "repeat-x", "repeat-y", "no-repeat"}),
                   &StyleSettings::repeat)});
    // The editable position lists take any typed value, not only the tens from hundreds(), and the
    // unit lists offer no empty entry.
    QCheckBox* position = property(
        g, QStringLiteral("Pozycja początkowa tła"), "chPozycjaTla",
        &StyleSettings::backgroundPositionOn,
        {list(p, "pozycjaX", hundreds(), &StyleSettings::positionX, true),
         units(p, "jednostkaX", &StyleSettings::positionXUnit, false),
         list(p, "pozycjaY", hundreds(), &StyleSettings::positionY, true),
         units(p, "jednostkaY", &StyleSettings::positionYUnit, false)});
    position->setToolTip(QStringLiteral("Istotne tylko, jeśli wybrano obrazek jako tło"));
  }

  // "Pozycja"
  {
    QGridLayout* g = addPage(QStringLiteral("Pozycja"), QStringLiteral("Pozycja"),
                             QStringLiteral("pozycja"));
    QWidget* p = g->parentWidget();
    QComboBox* mode = list(p, "tryb", strings({"absolute", "relative"}), &StyleSettings::position);
    property(g, QStringLiteral("Pozycja"), "chPozycja", &StyleSettings::positionOn,
             {mode, new QLabel(QStringLiteral("od góry"), p), number(p, "odGory", &StyleSettings::top),
              units(p, "jednostkaGora", &StyleSettings::topUnit, false),
              new QLabel(QStringLiteral("od lewej"), p), number(p, "odLewej", &StyleSettings::left),
              units(p, "jednostkaLewa", &StyleSettings::leftUnit, false)});
    property(g, QStringLiteral("Z-index"), "chZIndex", &StyleSettings::zIndexOn,
             {number(p, "zIndex", &StyleSettings::zIndex)});
    property(g, QStringLiteral("Widoczność"), "chWidocznosc", &StyleSettings::visibilityOn,
             {list(p, "widocznosc", strings({"hide", "show", "inherit", "visible", "hidden"}),
                   &StyleSettings::visibility)});
    property(g, QStringLiteral("Szerokość"), "chSzerokosc", &StyleSettings::widthOn,
             {number(p, "szerokosc", &StyleSettings::width),
              units(p, "jednostkaSzerokosci", &StyleSettings::widthUnit, false)});
    property(g, QStringLiteral("Wysokość"), "chWysokosc", &StyleSettings::heightOn,
             {number(p, "wysokosc", &StyleSettings::height),
              units(p, "jednostkaWysokosci", &StyleSettings::heightUnit, false)});
  }

  // "Font"
  {
    QGridLayout* g = addPage(QStringLiteral("Font"), QStringLiteral("Fonty"),
                             QStringLiteral("font"));
    QWidget* p = g->parentWidget();
    // The installed font families fill the list, so the default empty font matches no item and
    // shows blank.
    property(g, QStringLiteral("Font"), "chFont", &StyleSettings::fontOn,
             {list(p, "font", QFontDatabase::families(), &StyleSettings::font)});
    property(g, QStringLiteral("Styl"), "chStyl", &StyleSettings::fontStyleOn,
             {list(p, "styl", strings({"normal", "italic", "oblique"}), &StyleSettings::fontStyle)});
    property(g, QStringLiteral("Wielkość"), "chWielkosc", &StyleSettings::fontSizeOn,
             {list(p, "wielkosc",
                   strings({"smaller", "xx-small", "x-small", "small", "medium", "large", "x-large",
                            "xx-large", "larger"}),
                   &StyleSettings::fontSize, true),
              units(p, "jednostkaWielkosci", &StyleSettings::fontSizeUnit, false)});
    property(g, QStringLiteral("Grubość"), "chGrubosc", &StyleSettings::fontWeightOn,
             {list(p, "grubosc", weights(), &StyleSettings::fontWeight)});
    property(g, QStringLiteral("Kolor"), "chKolor", &StyleSettings::colourOn,
             {swatch(p, "kolor", &StyleSettings::colour)});
    property(g, QStringLiteral("Wariant"), "chWariant", &StyleSettings::variantOn,
             {list(p, "wariant", strings({"normal", "small-caps"}), &StyleSettings::variant)});
  }

  // "Tekst"
  {
    QGridLayout* g = addPage(QStringLiteral("Tekst"), QStringLiteral("Właściwości tekstu"),
                             QStringLiteral("tekst"));
    QWidget* p = g->parentWidget();
    property(g, QStringLiteral("Odstępy między słowami"), "chOdstepySlow",
             &StyleSettings::wordSpacingOn,
             {number(p, "odstepySlow", &StyleSettings::wordSpacing),
              units(p, "jednostkaOdstepowSlow", &StyleSettings::wordSpacingUnit, true)});
    property(g, QStringLiteral("Odstępy między literami"), "chOdstepyLiter",
             &StyleSettings::letterSpacingOn,
             {number(p, "odstepyLiter", &StyleSettings::letterSpacing),
              units(p, "jednostkaOdstepowLiter", &StyleSettings::letterSpacingUnit, true)});
    property(g, QStringLiteral("Wcięcie"), "chWciecie", &StyleSettings::indentOn,
             {number(p, "wciecie", &StyleSettings::indent),
              units(p, "jednostkaWciecia", &StyleSettings::indentUnit, true)});
    property(g, QStringLiteral("Wyrównanie"), "chWyrownanie", &StyleSettings::alignOn,
             {list(p, "wyrownanie", strings({"left", "right", "center", "justify"}),
                   &StyleSettings::align)});
    property(g, QStringLiteral("Wyrównanie pionowe"), "chWyrownaniePionowe",
             &StyleSettings::verticalAlignOn,
             {list(p, "wyrownaniePionowe",
                   strings({"baseline", "sub", "super", "top", "text-top", "middle", "bottom",
                            "text-bottom"}),
                   &StyleSettings::verticalAlign)});
    property(g, QStringLiteral("Transformacje"), "chTransformacje", &StyleSettings::transformOn,
             {list(p, "transformacje", strings({"capitalize", "lowercase", "uppercase", "none"}),
                   &StyleSettings::transform)});
    property(g, QStringLiteral("Załamywanie"), "chZalamywanie", &StyleSettings::whiteSpaceOn,
             {list(p, "zalamywanie", strings({"normal", "pre", "nowrap"}),
                   &StyleSettings::whiteSpace)});
    // The decoration flags share a group box instead of property rows, so each one has a box but
    // no value controls.
    auto* decorations = new QGroupBox(QStringLiteral("Dekoracje"), p);
    decorations->setObjectName(QStringLiteral("dekoracje"));
    auto* row = new QHBoxLayout(decorations);
    row->addWidget(flag(decorations, QStringLiteral("Migający"), "migajacy", &StyleSettings::blink));
    row->addWidget(flag(decorations, QStringLiteral("Podkreślony"), "podkreslony",
                        &StyleSettings::underline));
    row->addWidget(flag(decorations, QStringLiteral("Nadkreślony"), "nadkreslony",
                        &StyleSettings::overline));
    row->addWidget(flag(decorations, QStringLiteral("Przekreślony"), "przekreslony",
                        &StyleSettings::lineThrough));
    row->addWidget(flag(decorations, QStringLiteral("Zadne"), "zadne", &StyleSettings::noDecoration));
    // The group takes a new row spanning both columns, and the "Cień" row goes below it.
    g->addWidget(decorations, g->rowCount(), 0, 1, 2);
    property(g, QStringLiteral("Cień"), "chCien", &StyleSettings::shadowOn,
             {swatch(p, "cien", &StyleSettings::shadow)});
  }

  // "Ramki"
  {
    QGridLayout* g = addPage(QStringLiteral("Ramki"), QStringLiteral("Obramowanie"),
                             QStringLiteral("ramki"));
    QWidget* p = g->parentWidget();
    property(g, QStringLiteral("Grubość"), "chGruboscRamki", &StyleSettings::borderWidthOn,
             {number(p, "gruboscRamki", &StyleSettings::borderWidth),
              units(p, "jednostkaRamki", &StyleSettings::borderWidthUnit, true)});
    property(g, QStringLiteral("Styl"), "chStylRamki", &StyleSettings::borderStyleOn,
             {list(p, "stylRamki",
                   strings({"none", "solid", "dotted", "dashed", "double", "groove", "ridge",
                            "inset", "outset"}),
                   &StyleSettings::borderStyle)});
    property(g, QStringLiteral("Kolor"), "chKolorRamki", &StyleSettings::borderColourOn,
             {swatch(p, "kolorRamki", &StyleSettings::borderColour)});
  }

  // "Ustawienia"
  {
    QGridLayout* g = addPage(QStringLiteral("Ustawienia"), QStringLiteral("Ustawienia"),
                             QStringLiteral("opcje"));
    QWidget* p = g->parentWidget();
    auto* group = new QGroupBox(QStringLiteral("Sposób wstawiania"), p);
    group->setObjectName(QStringLiteral("sposobWstawiania"));
    auto* column = new QVBoxLayout(group);
    m_intoTag = new QRadioButton(QStringLiteral("wstaw do znacznika"), group);
    m_intoTag->setObjectName(QStringLiteral("doZnacznika"));
    m_declaration = new QRadioButton(QStringLiteral("utwórz deklarację stylu"), group);
    m_declaration->setObjectName(QStringLiteral("deklaracja"));
    // The two radio buttons share a parent, so checking one clears the other. This one starts
    // checked to match the default insertion.
    m_intoTag->setChecked(true);
    column->addWidget(m_intoTag);
    column->addWidget(m_declaration);
    m_selectorLabel = new QLabel(QStringLiteral("Deklaracja stylu dla..."), p);
    m_selector = new experts::SelectorList(std::move(tagNames), p);
    m_selector->setObjectName(QStringLiteral("tag"));
    m_selector->setMinimumWidth(160);
    m_selectorLabel->setBuddy(m_selector);
    g->addWidget(group, 0, 0, 1, 2);
    g->addWidget(m_selectorLabel, 1, 0);
    g->addWidget(m_selector, 1, 1);
    // toggled fires on both checking and unchecking, so a single connection covers both radio
    // buttons.
    connect(m_declaration, &QRadioButton::toggled, this, &StyleEditorDialog::updateInsertion);
    // Called once here so the selector starts disabled, since "wstaw do znacznika" is checked.
    updateInsertion();
  }

  // The captions at the side, then "Wstaw" and "Anuluj".
  auto* side = new QVBoxLayout;
  // Six names, one for each addPage call above and in the same order, because m_captions is
  // indexed alongside them.
  const char* captionNames[] = {"lblTlo", "lblPozycja", "lblFont", "lblTekst", "lblRamki",
                                "lblUstawienia"};
  for (int i = 0; i < m_captions.size(); ++i) {
    QPushButton* caption = m_captions[i];
    caption->setObjectName(QString::fromLatin1(captionNames[i]));
    caption->setFlat(true);
    // Caption buttons do not take Enter as auto-default buttons.
    caption->setAutoDefault(false);
    caption->setStyleSheet(QStringLiteral(
        "QPushButton { text-align: left; padding: 4px 10px; border: none; }"
        "QPushButton:hover { color: #FFFFFF; background-color: #3060A0; }"
        "QPushButton:focus { text-decoration: underline; }"));
    // Wide enough for the caption in bold, as the shown page's caption is.
    QFont bold = caption->font();
    bold.setBold(true);
    // The width is measured in bold so a caption does not widen when its page is shown. The margin
    // beyond the text is 28 pixels.
    caption->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(caption->text()) + 28);
    // i is captured by value, so each caption opens the page created with it.
    connect(caption, &QPushButton::clicked, this, [this, i] { showPage(i); });
    side->addWidget(caption);
  }
  side->addStretch(1);
  m_insert = new QPushButton(QStringLiteral("Wstaw"), this);
  m_insert->setObjectName(QStringLiteral("wstaw"));
  m_cancel = new QPushButton(QStringLiteral("Anuluj"), this);
  m_cancel->setObjectName(QStringLiteral("anuluj"));
  // Neither button is auto-default, so Enter does not press whichever one has focus.
  m_insert->setAutoDefault(false);
  m_cancel->setAutoDefault(false);
  side->addWidget(m_insert);
  side->addWidget(m_cancel);
  connect(m_insert, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(side);
  layout->addWidget(m_pages, 1);
  // The dialog is fixed to its layout's size hint, and the stacked pages take the largest page's
  // hint. The window therefore does not resize when the page changes.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The keyboard walks the captions first, then the shown page, then "Wstaw" and "Anuluj".
  for (int i = 1; i < m_captions.size(); ++i) setTabOrder(m_captions[i - 1], m_captions[i]);
  experts::cancelOnEscape(this);
  // The dialog opens on "Ustawienia", and this call also sets the bold caption.
  showPage(5);
}

// The caption button is created here together with the page. Caption index i therefore always
// names stacked page i.
QGridLayout* StyleEditorDialog::addPage(const QString& caption, const QString& title,
                                        const QString& name) {
  auto* page = new QWidget(m_pages);
  page->setObjectName(name);
  auto* column = new QVBoxLayout(page);
  auto* heading = new QLabel(title, page);
  heading->setObjectName(name + QStringLiteral("Tytul"));
  QFont font = heading->font();
  font.setBold(true);
  // The heading is 1.4 times the default point size. A 10-point font gives 14 points.
  font.setPointSizeF(font.pointSizeF() * 1.4);
  heading->setFont(font);
  column->addWidget(heading);
  // The grid sits on a widget of its own, which its controls take as their parent.
  auto* holder = new QWidget(page);
  auto* grid = new QGridLayout(holder);
  grid->setContentsMargins(0, 0, 0, 0);
  // Column 1 holds the control lines and takes all spare width, so the check boxes in column 0
  // stay at their natural width.
  grid->setColumnStretch(1, 1);
  column->addWidget(holder);
  // The stretch below the holder keeps the rows at the top of a page taller than they need.
  column->addStretch(1);
  m_pages->addWidget(page);
  m_captions << new QPushButton(caption, this);
  return grid;
}

// Any index is passed to the stack. An index matching no caption sets no caption bold.
void StyleEditorDialog::showPage(int index) {
  m_pages->setCurrentIndex(index);
  // The shown page's caption stands out in bold.
  for (int i = 0; i < m_captions.size(); ++i) {
    QFont font = m_captions[i]->font();
    font.setBold(i == index);
    m_captions[i]->setFont(font);
  }
}

QCheckBox* StyleEditorDialog::flag(QWidget* parent, const QString& caption, const char* name,
                                   bool StyleSettings::*on) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  // The pair captures the box and the member pointer, so one StyleSettings bool is bound to one
  // check box in both directions.
  m_readers.push_back([box, on](StyleSettings& s) { s.*on = box->isChecked(); });
  m_boxWriters.push_back([box, on](const StyleSettings& s) { box->setChecked(s.*on); });
  return box;
}

QCheckBox* StyleEditorDialog::property(QGridLayout* grid, const QString& caption,
                                       const char* name, bool StyleSettings::*on,
                                       const QList<QWidget*>& controls) {
  // The box goes on the same holder widget as the controls passed in.
  QWidget* page = grid->parentWidget();
  QCheckBox* box = flag(page, caption, name, on);
  // The new row index is read before adding, so the box and its line share a row.
  const int row = grid->rowCount();
  grid->addWidget(box, row, 0);
  auto* line = new QHBoxLayout;
  for (QWidget* control : controls) {
    line->addWidget(control);
    // Labels such as "od góry" are placed in the line but are not passed to experts::tickOnChange
    // with the box.
    if (!qobject_cast<QLabel*>(control)) experts::tickOnChange(box, control);
  }
  // The trailing stretch is what addToLine inserts in front of.
  line->addStretch(1);
  grid->addLayout(line, row, 1);
  return box;
}

QComboBox* StyleEditorDialog::list(QWidget* parent, const char* name, const QStringList& items,
                                   QString StyleSettings::*field, bool editable) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  combo->setEditable(editable);
  // Typed text in an editable list is read straight from currentText() and never added as an item.
  if (editable) combo->setInsertPolicy(QComboBox::NoInsert);
  combo->addItems(items);
  combo->setMaxVisibleItems(16);
  // Shows the field's default, for example "center" for the alignment list and "absolute" for the
  // position mode.
  showText(combo, StyleSettings().*field);
  m_readers.push_back([combo, field](StyleSettings& s) { s.*field = combo->currentText(); });
  m_valueWriters.push_back([combo, field](const StyleSettings& s) { showText(combo, s.*field); });
  return combo;
}

// emptyFirst adds an empty entry so the number can be written with no unit. Without it, a default
// empty unit matches nothing and shows blank, yet still reads back as empty.
QComboBox* StyleEditorDialog::units(QWidget* parent, const char* name,
                                    QString StyleSettings::*field, bool emptyFirst) {
  QStringList items = styleUnits();
  if (emptyFirst) items.prepend(QString());
  QComboBox* combo = list(parent, name, items, field);
  // The unit lists stay at least three characters wide.
  combo->setMinimumContentsLength(3);
  return combo;
}

// Returned as a plain QWidget so it fits the controls list given to property.
QWidget* StyleEditorDialog::number(QWidget* parent, const char* name, int StyleSettings::*field) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  // Values are not checked: what the field shows is written.
  spin->setRange(-99999, 99999);
  spin->setValue(StyleSettings().*field);
  m_readers.push_back([spin, field](StyleSettings& s) { s.*field = spin->value(); });
  m_valueWriters.push_back([spin, field](const StyleSettings& s) { spin->setValue(s.*field); });
  return spin;
}

QWidget* StyleEditorDialog::swatch(QWidget* parent, const char* name,
                                   QColor StyleSettings::*field) {
  // The button gets the prompter the dialog was built with.
  auto* button = new ColourSwatchButton(&m_prompter, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setColour(StyleSettings().*field);
  button->setFixedSize(40, 22);
  // Not auto-default, so Enter in the dialog does not open a colour choice.
  button->setAutoDefault(false);
  m_readers.push_back([button, field](StyleSettings& s) { s.*field = button->colour(); });
  m_valueWriters.push_back(
      [button, field](const StyleSettings& s) { button->setColour(s.*field); });
  return button;
}

void StyleEditorDialog::chooseBackgroundImage() {
  FileDialogRequest request;
  request.title = QStringLiteral("Obraz w tle");
  request.filters = {QStringLiteral("Obrazki (*.gif *.jpg *.jpeg *.png *.bmp)"),
                     QStringLiteral("Wszystkie pliki (*)")};
  // The picture folder kind is passed along with the title and the two filters.
  const QString path = dialogfolders::openFile(m_prompter, request, dialogfolders::Kind::Pictures);
  // An empty path means nothing was chosen, and the edit and its box stay as they were.
  if (path.isEmpty()) return;
  // Only the name: the picture is expected beside the page.
  m_backgroundImage->setText(QFileInfo(path).fileName());
  // Picking a file ticks "Obraz w tle", so the name is written without a second step.
  m_backgroundImageOn->setChecked(true);
}

void StyleEditorDialog::updateInsertion() {
  const bool declaration = m_declaration->isChecked();
  m_selectorLabel->setEnabled(declaration);
  m_selector->setEnabled(declaration);
}

StyleSettings StyleEditorDialog::settings() const {
  // Every bound field is overwritten by its reader. Fields with no control keep their defaults
  // until the two lines below set insertion and selector.
  StyleSettings s;
  for (const auto& read : m_readers) read(s);
  // The insertion is read from the declaration button alone, because the two radio buttons are
  // exclusive.
  s.insertion = m_declaration->isChecked() ? StyleSettings::Insertion::Declaration
                                           : StyleSettings::Insertion::IntoTag;
  s.selector = m_selector->currentText();
  return s;
}

void StyleEditorDialog::setSettings(const StyleSettings& s) {
  // The order of the two loops matters, for the reason given where the writer lists are declared.
  for (const auto& write : m_valueWriters) write(s);
  for (const auto& write : m_boxWriters) write(s);
  (s.insertion == StyleSettings::Insertion::Declaration ? m_declaration : m_intoTag)
      ->setChecked(true);
  // Clearing the index first lets a selector that is not a list item still be shown as text.
  m_selector->setCurrentIndex(-1);
  m_selector->setEditText(s.selector);
}
