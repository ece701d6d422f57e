/*
 * Builds and runs the frames expert: a list of ready frame templates, a FRAMESET editor and an
 * IFRAME page, followed by a description tab. The FRAMESET page keeps one record per frame in
 * m_frames, and the tree mirrors them row for row. m_selected names the record that the frame
 * controls write into, and m_showing stops those writes while showRecord fills the controls from a
 * record. The set's own settings and the IFRAME page are plain controls, read only when
 * framesetSettings or inlineFrameSettings is called. "&Wstaw" and a template's double-click both
 * go through tryInsert, which asks output() for the current tab's text and closes the window only
 * when no error comes back.
 */
#include "experts/frame_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/document_address.h"
#include "common/colour_swatch_button.h"
#include "common/dialog_folders.h"
#include "common/prompter.h"
#include "experts/expert_controls.h"

namespace {

// Every number field of this window is made with 0 as the second argument of namedSpinBox.
QSpinBox* number(const QString& name, QWidget* parent) {
  return experts::namedSpinBox(name, 0, parent);
}

QLineEdit* textField(const QString& name, QWidget* parent) {
  return experts::namedLineEdit(name, parent);
}

// The lists of this window start on their first item.
QComboBox* list(const QString& name, const QStringList& items, bool editable, QWidget* parent) {
  return experts::namedList(name, items, editable, parent, experts::ListStart::FirstItem);
}

// A bare "..." button; each caller connects it to its own file chooser.
QToolButton* dots(const QString& name, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(QStringLiteral("..."));
  b->setToolTip(QStringLiteral("Wybierz plik"));
  return b;
}

// Each swatch starts black at a fixed 36 by 22. The prompter is handed on as given; the frame
// swatch gets null, and its clicks are handled by chooseFrameColour instead.
ColourSwatchButton* swatch(const QString& name, Prompter* prompter, QWidget* parent) {
  auto* s = new ColourSwatchButton(prompter, parent);
  s->setObjectName(name);
  s->setFixedSize(36, 22);
  s->setColour(Qt::black);
  s->setToolTip(QStringLiteral("Wybierz kolor"));
  return s;
}

// The alignment values offered by the IFRAME page's non-editable list.
const QStringList kAlignments{
    QStringLiteral("left"),   QStringLiteral("center"),    QStringLiteral("right"),
    QStringLiteral("justify"), QStringLiteral("top"),      QStringLiteral("middle"),
    QStringLiteral("bottom"), QStringLiteral("absmiddle"), QStringLiteral("absbottom"),
    QStringLiteral("texttop"), QStringLiteral("baseline")};

}  // namespace

// The pages are added in the order Templates, FRAMESET, IFRAME because currentTab and
// setCurrentTab use the Tab values as tab indices. The description tab comes last so that it
// shifts none of them.
FramesDialog::FramesDialog(Prompter& prompter, QWidget* parent)
    : ExpertWindow(QStringLiteral("TForm12"), QStringLiteral("Ekspert ramek"), parent),
      m_prompter(prompter) {
  cancelButton()->setText(QStringLiteral("&Cofnij  [Esc]"));
  // "&Wstaw" checks that there is something to insert before it closes.
  disconnect(insertButton(), &QPushButton::clicked, this, &QDialog::accept);
  // tryInsert calls accept only when output() reports no error. Without the disconnect, the
  // inherited accept connection would still close the window after a failed check.
  connect(insertButton(), &QPushButton::clicked, this, &FramesDialog::tryInsert);

  buildTemplatesPage();
  buildFramesetPage();
  buildInlineFramePage();
  addDescriptionTab(QStringLiteral("ramki.txt"));
}

void FramesDialog::buildTemplatesPage() {
  QVBoxLayout* layout = addPage(QStringLiteral("Szablony"), QStringLiteral("stronaSzablony"));
  QWidget* page = layout->parentWidget();
  auto* caption = new QLabel(QStringLiteral("&Gotowe zestawy ramek:"), page);
  m_templates = new QListWidget(page);
  m_templates->setObjectName(QStringLiteral("szablony"));
  caption->setBuddy(m_templates);
  m_templates->addItems(frameTemplateNames());
  layout->addWidget(caption);
  layout->addWidget(m_templates, 1);
  // A double-click goes through the same check as "&Wstaw": it either inserts the current template
  // and closes the window, or shows the template's read error.
  connect(m_templates, &QListWidget::itemDoubleClicked, this, [this] { tryInsert(); });
}

// Lays out the frame tree and its buttons, puts the selected frame's group beside them and the
// set's own group below, then connects everything. The frame controls reach records only through
// selectedRecord, so they change nothing until a frame is selected.
void FramesDialog::buildFramesetPage() {
  QVBoxLayout* layout = addPage(QStringLiteral("FRAMESET"), QStringLiteral("stronaFrameset"));
  QWidget* page = layout->parentWidget();
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);

  // The frame list and its commands.
  auto* listColumn = new QVBoxLayout;
  m_tree = new QTreeWidget(page);
  m_tree->setObjectName(QStringLiteral("Ramki"));
  m_tree->setHeaderLabel(QStringLiteral("Ramki"));
  m_tree->setRootIsDecorated(false);
  m_tree->setFixedWidth(130);
  auto* add = new QPushButton(QStringLiteral("&Dodaj"), page);
  add->setObjectName(QStringLiteral("dodaj"));
  add->setToolTip(QStringLiteral("Dodaj ramkę"));
  auto* remove = new QPushButton(QStringLiteral("&Usuń"), page);
  remove->setObjectName(QStringLiteral("usun"));
  remove->setToolTip(QStringLiteral("Usuń zaznaczoną ramkę"));
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(add);
  listButtons->addWidget(remove);
  listColumn->addWidget(m_tree, 1);
  listColumn->addLayout(listButtons);
  columns->addLayout(listColumn);

  // The selected frame's settings.
  auto* frameGroup = new QGroupBox(page);
  auto* frameLayout = new QVBoxLayout(frameGroup);
  // Shows the selected frame's caption once showRecord runs; until then it reads "Ramki".
  m_frameCaption = new QLabel(QStringLiteral("Ramki"), frameGroup);
  m_frameCaption->setObjectName(QStringLiteral("ramka"));
  QFont bold = m_frameCaption->font();
  bold.setBold(true);
  m_frameCaption->setFont(bold);
  frameLayout->addWidget(m_frameCaption);
  auto* grid = new QGridLayout;
  frameLayout->addLayout(grid);
  m_sourceOn =
      experts::namedCheckBox(QStringLiteral("Źódło"), QStringLiteral("chZrodlo"), frameGroup);
  // The source box starts ticked, unlike the other boxes.
  m_sourceOn->setChecked(true);
  m_source = textField(QStringLiteral("zrodlo"), frameGroup);
  auto* sourceButton = dots(QStringLiteral("wybierzZrodlo"), frameGroup);
  m_nameOn = experts::namedCheckBox(QStringLiteral("Nazwa"), QStringLiteral("chNazwa"), frameGroup);
  m_name = textField(QStringLiteral("nazwa"), frameGroup);
  m_scrollingOn = experts::namedCheckBox(QStringLiteral("Przewijanie"),
                                         QStringLiteral("chPrzewijanie"), frameGroup);
  m_scrolling = list(QStringLiteral("przewijanie"),
                     {QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("auto")}, true,
                     frameGroup);
  // Index 2 is "auto" in the list above.
  m_scrolling->setCurrentIndex(2);
  m_frameColourOn = experts::namedCheckBox(QStringLiteral("Kolor obramowania"),
                                           QStringLiteral("chKolorRamki"), frameGroup);
  m_frameColour = swatch(QStringLiteral("kolorRamki"), nullptr, frameGroup);
  m_noBorder = experts::namedCheckBox(QStringLiteral("Brak obramowania"),
                                      QStringLiteral("chBrakObramowania"), frameGroup);
  m_fixedSize = experts::namedCheckBox(QStringLiteral("Stała wielkość okna"),
                                       QStringLiteral("chStalaWielkosc"), frameGroup);
  m_spacingOn =
      experts::namedCheckBox(QStringLiteral("Odstęp"), QStringLiteral("chOdstep"), frameGroup);
  m_spacing = number(QStringLiteral("odstep"), frameGroup);
  auto* margins = new QLabel(QStringLiteral("Marginesy:"), frameGroup);
  m_hMarginOn =
      experts::namedCheckBox(QStringLiteral("Poziome"), QStringLiteral("chPoziome"), frameGroup);
  m_hMargin = number(QStringLiteral("poziome"), frameGroup);
  m_vMarginOn =
      experts::namedCheckBox(QStringLiteral("Pionowe"), QStringLiteral("chPionowe"), frameGroup);
  m_vMargin = number(QStringLiteral("pionowe"), frameGroup);
  m_sizeLabel = new QLabel(QStringLiteral("Szerokość:"), frameGroup);
  m_sizeLabel->setObjectName(QStringLiteral("etykietaRozmiaru"));
  m_size = textField(QStringLiteral("rozmiar"), frameGroup);
  m_size->setToolTip(QStringLiteral("Na przykład 200, 25% albo *"));
  m_sizeLabel->setBuddy(m_size);

  // Each row's last addWidget advances row. As a result, the source and name fields span columns 1
  // to 3, and the no-border and fixed-size boxes span columns 0 and 1.
  int row = 0;
  grid->addWidget(m_sourceOn, row, 0);
  auto* sourceRow = new QHBoxLayout;
  sourceRow->addWidget(m_source, 1);
  sourceRow->addWidget(sourceButton);
  grid->addLayout(sourceRow, row++, 1, 1, 3);
  grid->addWidget(m_nameOn, row, 0);
  grid->addWidget(m_name, row++, 1, 1, 3);
  grid->addWidget(m_scrollingOn, row, 0);
  grid->addWidget(m_scrolling, row++, 1);
  grid->addWidget(m_frameColourOn, row, 0);
  grid->addWidget(m_frameColour, row++, 1, Qt::AlignLeft);
  grid->addWidget(m_noBorder, row++, 0, 1, 2);
  grid->addWidget(m_fixedSize, row++, 0, 1, 2);
  grid->addWidget(m_spacingOn, row, 0);
  grid->addWidget(m_spacing, row++, 1);
  grid->addWidget(margins, row++, 0);
  grid->addWidget(m_hMarginOn, row, 0);
  grid->addWidget(m_hMargin, row++, 1);
  grid->addWidget(m_vMarginOn, row, 0);
  grid->addWidget(m_vMargin, row++, 1);
  grid->addWidget(m_sizeLabel, row, 0);
  grid->addWidget(m_size, row++, 1);
  frameLayout->addStretch(1);
  columns->addWidget(frameGroup, 1);

  // The frameset's own settings.
  auto* setGroup = new QGroupBox(QStringLiteral("Główne właściwości"), page);
  setGroup->setObjectName(QStringLiteral("glowneWlasciwosci"));
  auto* setGrid = new QGridLayout(setGroup);
  m_setColourOn = experts::namedCheckBox(QStringLiteral("Kolor obramowania"),
                                         QStringLiteral("chKolorObramowania"), setGroup);
  m_setColour = swatch(QStringLiteral("kolorObramowania"), &m_prompter, setGroup);
  m_borderWidthOn = experts::namedCheckBox(QStringLiteral("Grubość obramowania"),
                                           QStringLiteral("chGrubosc"), setGroup);
  m_borderWidth = number(QStringLiteral("grubosc"), setGroup);
  m_frameBorderOn = experts::namedCheckBox(QStringLiteral("Obramowanie"),
                                           QStringLiteral("chObramowanie"), setGroup);
  m_frameBorder = list(QStringLiteral("obramowanie"),
                       {QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("0")}, true, setGroup);
  // Index 0 is "yes"; because the list is editable, any other text can be typed as well.
  m_frameBorder->setCurrentIndex(0);
  auto* division = new QGroupBox(QStringLiteral("Podział na..."), setGroup);
  auto* divisionLayout = new QHBoxLayout(division);
  m_columns = new QRadioButton(QStringLiteral("Kolumny"), division);
  m_columns->setObjectName(QStringLiteral("kolumny"));
  m_columns->setChecked(true);
  m_rows = new QRadioButton(QStringLiteral("Wiersze"), division);
  m_rows->setObjectName(QStringLiteral("wiersze"));
  divisionLayout->addWidget(m_columns);
  divisionLayout->addWidget(m_rows);
  m_countLabel = new QLabel(QStringLiteral("Liczba kolumn:"), setGroup);
  m_countLabel->setObjectName(QStringLiteral("etykietaLiczby"));
  m_count = textField(QStringLiteral("liczba"), setGroup);
  // Read-only: updateCount writes the number of frames here after every add, remove and load.
  m_count->setReadOnly(true);
  m_count->setText(QStringLiteral("2"));
  m_count->setMaximumWidth(60);
  setGrid->addWidget(m_setColourOn, 0, 0);
  setGrid->addWidget(m_setColour, 0, 1, Qt::AlignLeft);
  setGrid->addWidget(m_borderWidthOn, 0, 2);
  setGrid->addWidget(m_borderWidth, 0, 3);
  setGrid->addWidget(m_frameBorderOn, 1, 0);
  setGrid->addWidget(m_frameBorder, 1, 1);
  setGrid->addWidget(m_countLabel, 1, 2);
  setGrid->addWidget(m_count, 1, 3, Qt::AlignLeft);
  setGrid->addWidget(division, 2, 0, 1, 4);
  layout->addWidget(setGroup);

  // The tree gets one item per frame already held, in the same order, so a row index is also a
  // record index.
  for (int i = 0; i < m_frames.count(); ++i)
    new QTreeWidgetItem(m_tree, QStringList{m_frames.at(i).caption});

  connect(add, &QPushButton::clicked, this, &FramesDialog::addFrame);
  connect(remove, &QPushButton::clicked, this, &FramesDialog::removeFrame);
  // A click selects the item even when it is already current, which shows its record again.
  connect(m_tree, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { selectFrame(m_tree->indexOfTopLevelItem(item)); });
  // Follows every other change of the current item, such as one made from the keyboard. A change
  // to the row already selected is skipped, and selectFrame's own change is signal-blocked so it
  // cannot come back here.
  connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    const int index = item ? m_tree->indexOfTopLevelItem(item) : -1;
    if (index != m_selected) selectFrame(index);
  });

  // Each control writes into the selected frame's record at once; a few also switch their
  // setting on. Showing a record writes nothing.
  const auto store = [this](auto&& write) {
    // Stops writes while showRecord fills the controls. The spin boxes emit valueChanged on
    // setValue, so without this guard, showing a record would rewrite it and tick its boxes.
    if (m_showing) return;
    // With no frame selected, the control keeps its new value but no record changes.
    if (FrameRecord* r = selectedRecord()) write(*r);
  };
  // textEdited fires only on typing, so the setText calls in showRecord and chooseFrameSource do
  // not come back here.
  connect(m_source, &QLineEdit::textEdited, this, [this, store](const QString& text) {
    store([&](FrameRecord& r) {
      r.source = text;
      r.sourceOn = true;
      // setChecked does not emit clicked, so the box's own handler below does not run; the
      // record's flag is set directly above.
      m_sourceOn->setChecked(true);
    });
  });
  connect(m_name, &QLineEdit::textEdited, this, [this, store](const QString& text) {
    store([&](FrameRecord& r) {
      r.name = text;
      r.nameOn = true;
      m_nameOn->setChecked(true);
    });
  });
  const auto scrollingChanged = [this, store] {
    store([&](FrameRecord& r) {
      r.scrolling = m_scrolling->currentText();
      r.scrollingOn = true;
      m_scrollingOn->setChecked(true);
    });
  };
  connect(m_scrolling, &QComboBox::activated, this, scrollingChanged);
  // Both picking an item and typing into the editable list store the text. lineEdit exists because
  // the list was made editable.
  connect(m_scrolling->lineEdit(), &QLineEdit::textEdited, this, scrollingChanged);
  connect(m_spacing, &QSpinBox::valueChanged, this, [this, store](int value) {
    store([&](FrameRecord& r) {
      r.spacing = value;
      r.spacingOn = true;
      m_spacingOn->setChecked(true);
    });
  });
  connect(m_vMargin, &QSpinBox::valueChanged, this, [this, store](int value) {
    store([&](FrameRecord& r) {
      r.verticalMargin = value;
      r.verticalMarginOn = true;
      m_vMarginOn->setChecked(true);
    });
  });
  connect(m_hMargin, &QSpinBox::valueChanged, this,
          [store](int value) { store([&](FrameRecord& r) { r.horizontalMargin = value; }); });
  // The size has no box; its text is stored exactly as typed, such as 200, 25% or *.
  connect(m_size, &QLineEdit::textEdited, this,
          [store](const QString& text) { store([&](FrameRecord& r) { r.size = text; }); });
  // Connects a box to one bool of the record through a pointer to member. clicked comes only from
  // the user, so the ticks made in code above are not written a second time.
  const auto boxStores = [this, store](QCheckBox* b, bool FrameRecord::*field) {
    connect(b, &QCheckBox::clicked, this,
            [store, field](bool on) { store([&](FrameRecord& r) { r.*field = on; }); });
  };
  boxStores(m_sourceOn, &FrameRecord::sourceOn);
  boxStores(m_nameOn, &FrameRecord::nameOn);
  boxStores(m_scrollingOn, &FrameRecord::scrollingOn);
  boxStores(m_frameColourOn, &FrameRecord::borderColourOn);
  boxStores(m_noBorder, &FrameRecord::noBorder);
  boxStores(m_fixedSize, &FrameRecord::fixedSize);
  boxStores(m_spacingOn, &FrameRecord::spacingOn);
  boxStores(m_hMarginOn, &FrameRecord::horizontalMarginOn);
  boxStores(m_vMarginOn, &FrameRecord::verticalMarginOn);
  connect(sourceButton, &QToolButton::clicked, this, &FramesDialog::chooseFrameSource);
  // The frame colour goes through chooseFrameColour, which also ticks its box.
  connect(m_frameColour, &QPushButton::clicked, this, &FramesDialog::chooseFrameColour);

  // The set's own controls are not stored anywhere until framesetSettings reads them.
  experts::tickOnChange(m_setColourOn, m_setColour);
  experts::tickOnChange(m_borderWidthOn, m_borderWidth);
  experts::tickOnChange(m_frameBorderOn, m_frameBorder);
  // Only the labels change here; whether the set is divided into rows is read from m_rows when the
  // settings are taken.
  connect(m_columns, &QRadioButton::toggled, this, [this](bool on) { setDivision(!on); });
}

// The IFRAME page has no records: each value stays in its control until inlineFrameSettings reads
// it, and changing a value ticks its box.
void FramesDialog::buildInlineFramePage() {
  QVBoxLayout* layout = addPage(QStringLiteral("IFRAME"), QStringLiteral("stronaIframe"));
  QWidget* page = layout->parentWidget();
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  m_ifSourceOn =
      experts::namedCheckBox(QStringLiteral("Źródło"), QStringLiteral("chIfZrodlo"), page);
  m_ifSource = textField(QStringLiteral("ifZrodlo"), page);
  auto* sourceButton = dots(QStringLiteral("ifWybierzZrodlo"), page);
  m_ifNameOn = experts::namedCheckBox(QStringLiteral("Nazwa"), QStringLiteral("chIfNazwa"), page);
  m_ifName = textField(QStringLiteral("ifNazwa"), page);
  m_ifMarginHeightOn = experts::namedCheckBox(QStringLiteral("Margines pionowy"),
                                              QStringLiteral("chIfMarginesPionowy"), page);
  m_ifMarginHeight = number(QStringLiteral("ifMarginesPionowy"), page);
  m_ifMarginWidthOn = experts::namedCheckBox(QStringLiteral("Margines poziomy"),
                                             QStringLiteral("chIfMarginesPoziomy"), page);
  m_ifMarginWidth = number(QStringLiteral("ifMarginesPoziomy"), page);
  m_ifScrollingOn = experts::namedCheckBox(QStringLiteral("Przewijanie"),
                                           QStringLiteral("chIfPrzewijanie"), page);
  m_ifYes = new QRadioButton(QStringLiteral("Tak"), page);
  m_ifYes->setObjectName(QStringLiteral("ifTak"));
  m_ifNo = new QRadioButton(QStringLiteral("Nie"), page);
  m_ifNo->setObjectName(QStringLiteral("ifNie"));
  // The group keeps the two radios exclusive; setInlineFrameSettings lifts that briefly so it can
  // clear both.
  m_ifScrollingGroup = new QButtonGroup(this);
  m_ifScrollingGroup->addButton(m_ifYes);
  m_ifScrollingGroup->addButton(m_ifNo);
  m_ifFrameBorderOn =
      experts::namedCheckBox(QStringLiteral("Ramka"), QStringLiteral("chIfRamka"), page);
  m_ifFrameBorder = number(QStringLiteral("ifRamka"), page);
  m_ifHspaceOn = experts::namedCheckBox(QStringLiteral("Odstęp poziomy"),
                                        QStringLiteral("chIfOdstepPoziomy"), page);
  m_ifHspace = number(QStringLiteral("ifOdstepPoziomy"), page);
  m_ifVspaceOn = experts::namedCheckBox(QStringLiteral("Odstęp pionowy"),
                                        QStringLiteral("chIfOdstepPionowy"), page);
  m_ifVspace = number(QStringLiteral("ifOdstepPionowy"), page);
  m_ifHeightOn =
      experts::namedCheckBox(QStringLiteral("Wysokość"), QStringLiteral("chIfWysokosc"), page);
  m_ifHeight = number(QStringLiteral("ifWysokosc"), page);
  m_ifWidthOn =
      experts::namedCheckBox(QStringLiteral("Szerokość"), QStringLiteral("chIfSzerokosc"), page);
  m_ifWidth = number(QStringLiteral("ifSzerokosc"), page);
  m_ifAlignOn =
      experts::namedCheckBox(QStringLiteral("Wyrównanie"), QStringLiteral("chIfWyrownanie"), page);
  m_ifAlign = list(QStringLiteral("ifWyrownanie"), kAlignments, false, page);
  // No alignment is chosen at first, and since the list is not editable, an unlisted value cannot
  // be typed.
  m_ifAlign->setCurrentIndex(-1);
  m_ifTextOn =
      experts::namedCheckBox(QStringLiteral("Tekst zastępczy"), QStringLiteral("chIfTekst"), page);
  m_ifText = textField(QStringLiteral("ifTekst"), page);
  m_ifText->setToolTip(QStringLiteral("Tekst dla przeglądarek, które nie pokazują ramek"));

  int row = 0;
  grid->addWidget(m_ifSourceOn, row, 0);
  auto* sourceRow = new QHBoxLayout;
  sourceRow->addWidget(m_ifSource, 1);
  sourceRow->addWidget(sourceButton);
  grid->addLayout(sourceRow, row++, 1, 1, 3);
  grid->addWidget(m_ifNameOn, row, 0);
  grid->addWidget(m_ifName, row++, 1, 1, 3);
  grid->addWidget(m_ifMarginHeightOn, row, 0);
  grid->addWidget(m_ifMarginHeight, row, 1);
  grid->addWidget(m_ifMarginWidthOn, row, 2);
  grid->addWidget(m_ifMarginWidth, row++, 3);
  grid->addWidget(m_ifHspaceOn, row, 0);
  grid->addWidget(m_ifHspace, row, 1);
  grid->addWidget(m_ifVspaceOn, row, 2);
  grid->addWidget(m_ifVspace, row++, 3);
  grid->addWidget(m_ifHeightOn, row, 0);
  grid->addWidget(m_ifHeight, row, 1);
  grid->addWidget(m_ifWidthOn, row, 2);
  grid->addWidget(m_ifWidth, row++, 3);
  grid->addWidget(m_ifFrameBorderOn, row, 0);
  grid->addWidget(m_ifFrameBorder, row, 1);
  grid->addWidget(m_ifScrollingOn, row, 2);
  auto* radios = new QHBoxLayout;
  radios->addWidget(m_ifYes);
  radios->addWidget(m_ifNo);
  grid->addLayout(radios, row++, 3);
  grid->addWidget(m_ifAlignOn, row, 0);
  grid->addWidget(m_ifAlign, row++, 1);
  grid->addWidget(m_ifTextOn, row, 0);
  grid->addWidget(m_ifText, row++, 1, 1, 3);
  layout->addStretch(1);

  experts::tickOnChange(m_ifSourceOn, m_ifSource);
  experts::tickOnChange(m_ifNameOn, m_ifName);
  experts::tickOnChange(m_ifMarginHeightOn, m_ifMarginHeight);
  experts::tickOnChange(m_ifMarginWidthOn, m_ifMarginWidth);
  // Either radio ticks the scrolling box.
  experts::tickOnChange(m_ifScrollingOn, m_ifYes);
  experts::tickOnChange(m_ifScrollingOn, m_ifNo);
  experts::tickOnChange(m_ifFrameBorderOn, m_ifFrameBorder);
  experts::tickOnChange(m_ifHspaceOn, m_ifHspace);
  experts::tickOnChange(m_ifVspaceOn, m_ifVspace);
  experts::tickOnChange(m_ifHeightOn, m_ifHeight);
  experts::tickOnChange(m_ifWidthOn, m_ifWidth);
  experts::tickOnChange(m_ifAlignOn, m_ifAlign);
  experts::tickOnChange(m_ifTextOn, m_ifText);
  connect(sourceButton, &QToolButton::clicked, this, &FramesDialog::chooseInlineSource);
}

FramesDialog::Tab FramesDialog::currentTab() const {
  const int index = tabs()->currentIndex();
  // Any other index, such as the description tab's, counts as Templates, so output() then builds
  // from the template list.
  return index == Frameset ? Frameset : index == InlineFrame ? InlineFrame : Templates;
}

void FramesDialog::setCurrentTab(Tab tab) { tabs()->setCurrentIndex(tab); }

QStringList FramesDialog::templateNames() const {
  QStringList names;
  for (int i = 0; i < m_templates->count(); ++i) names << m_templates->item(i)->text();
  return names;
}

bool FramesDialog::selectTemplate(const QString& name) {
  // With several equal names, the first match is made current.
  const QList<QListWidgetItem*> found = m_templates->findItems(name, Qt::MatchExactly);
  if (found.isEmpty()) return false;
  m_templates->setCurrentItem(found.first());
  return true;
}

FrameRecord* FramesDialog::selectedRecord() {
  // Returns null both when nothing is selected and when m_selected is past the last record.
  if (m_selected < 0 || m_selected >= m_frames.count()) return nullptr;
  return &m_frames.record(m_selected);
}

void FramesDialog::selectFrame(int index) {
  // Any index outside the records becomes -1, meaning no selection.
  m_selected = index >= 0 && index < m_frames.count() ? index : -1;
  QTreeWidgetItem* item = m_selected >= 0 ? m_tree->topLevelItem(m_selected) : nullptr;
  if (m_tree->currentItem() != item) {
    // Blocked so that changing the current item does not call selectFrame again through
    // currentItemChanged.
    const QSignalBlocker blocker(m_tree);
    m_tree->setCurrentItem(item);
    // With no item to select, this clears the highlight that would otherwise stay on the old row.
    if (!item) m_tree->clearSelection();
  }
  // With no selection, showRecord returns at once, so the frame controls keep what they showed and
  // store writes nothing.
  showRecord();
}

void FramesDialog::showRecord() {
  const FrameRecord* r = selectedRecord();
  if (!r) return;
  // Set for the whole fill so that store ignores the signals the setters raise. It must be cleared
  // at the end, or every later edit would be dropped.
  m_showing = true;
  m_frameCaption->setText(m_frames.at(m_selected).caption);
  m_sourceOn->setChecked(r->sourceOn);
  m_source->setText(r->source);
  m_nameOn->setChecked(r->nameOn);
  m_name->setText(r->name);
  m_scrollingOn->setChecked(r->scrollingOn);
  // A typed value is not in the list, so findText gives -1 and clears the choice; setEditText then
  // puts the text back. For example, "auto" selects index 2, while "1" selects nothing but shows
  // 1.
  m_scrolling->setCurrentIndex(m_scrolling->findText(r->scrolling));
  m_scrolling->setEditText(r->scrolling);
  m_frameColourOn->setChecked(r->borderColourOn);
  m_frameColour->setColour(r->borderColour);
  m_noBorder->setChecked(r->noBorder);
  m_fixedSize->setChecked(r->fixedSize);
  m_spacingOn->setChecked(r->spacingOn);
  m_spacing->setValue(r->spacing);
  m_hMarginOn->setChecked(r->horizontalMarginOn);
  m_hMargin->setValue(r->horizontalMargin);
  m_vMarginOn->setChecked(r->verticalMarginOn);
  m_vMargin->setValue(r->verticalMargin);
  m_size->setText(r->size);
  m_showing = false;
}

void FramesDialog::addFrame() {
  // The tree item is appended last, so rows and records stay aligned only while add returns the
  // last index; the new frame is then selected.
  const int index = m_frames.add();
  new QTreeWidgetItem(m_tree, QStringList{m_frames.at(index).caption});
  updateCount();
  selectFrame(index);
}

void FramesDialog::removeFrame() {
  if (m_selected < 0) return;
  const int removed = m_selected;
  // Cleared first so that no store or showRecord touches the record while it is being removed.
  m_selected = -1;
  // The returned index is the frame to select next; selectFrame turns any out-of-range value into
  // no selection.
  const int next = m_frames.remove(removed);
  {
    // Blocked so that taking the item does not run selectFrame; the selection is made once below,
    // with the index the records gave.
    const QSignalBlocker blocker(m_tree);
    delete m_tree->takeTopLevelItem(removed);
  }
  updateCount();
  selectFrame(next);
}

void FramesDialog::updateCount() { m_count->setText(QString::number(m_frames.count())); }

void FramesDialog::setDivision(bool rows) {
  m_countLabel->setText(rows ? QStringLiteral("Liczba wierszy:") : QStringLiteral("Liczba kolumn:"));
  m_sizeLabel->setText(rows ? QStringLiteral("Wysokość") : QStringLiteral("Szerokość:"));
}

void FramesDialog::chooseFrameSource() {
  // Needs a selected frame, because the chosen address goes into that frame's record.
  if (!selectedRecord()) return;
  FileDialogRequest request;
  request.title = QStringLiteral("Źródło ramki");
  request.filters = {QStringLiteral("Strony HTML (*.htm *.html)"), QStringLiteral("Wszystkie pliki (*)")};
  const QString path = dialogfolders::openFile(m_prompter, request, dialogfolders::Kind::Pages);
  if (path.isEmpty()) return;
  // The file path is made relative to m_documentPath before it is shown and stored.
  const QString address = documentaddress::relativeTo(m_documentPath, path);
  // setText does not emit textEdited, so the record and its box are written here directly.
  m_source->setText(address);
  // The record is looked up again after the file dialog has closed.
  FrameRecord* r = selectedRecord();
  r->source = address;
  r->sourceOn = true;
  m_sourceOn->setChecked(true);
}

void FramesDialog::chooseFrameColour() {
  FrameRecord* r = selectedRecord();
  if (!r) return;
  const std::optional<QColor> chosen = m_prompter.chooseColor(r->borderColour);
  // Cancelling, or getting an invalid colour, leaves the swatch and the record as they were.
  if (!chosen || !chosen->isValid()) return;
  // The dialog may have changed the selection meanwhile only through this window, which it
  // blocks; the record is still the selected one.
  m_frameColour->setColour(*chosen);
  r->borderColour = *chosen;
  r->borderColourOn = true;
  m_frameColourOn->setChecked(true);
}

void FramesDialog::chooseInlineSource() {
  // Needs no selection; only this page's controls change.
  FileDialogRequest request;
  request.title = QStringLiteral("Źródło ramki");
  request.filters = {QStringLiteral("Strony HTML (*.htm *.html)"), QStringLiteral("Wszystkie pliki (*)")};
  const QString path = dialogfolders::openFile(m_prompter, request, dialogfolders::Kind::Pages);
  if (path.isEmpty()) return;
  m_ifSource->setText(documentaddress::relativeTo(m_documentPath, path));
  // The box is ticked even if it was cleared before.
  m_ifSourceOn->setChecked(true);
}

// Takes the frames from m_frames and the set's values from the controls as they stand; the count
// field is not read.
FramesetSettings FramesDialog::framesetSettings() const {
  FramesetSettings s;
  s.frames = m_frames.entries();
  s.rows = m_rows->isChecked();
  s.borderColourOn = m_setColourOn->isChecked();
  s.borderColour = m_setColour->colour();
  s.borderWidthOn = m_borderWidthOn->isChecked();
  s.borderWidth = m_borderWidth->value();
  s.frameBorderOn = m_frameBorderOn->isChecked();
  s.frameBorder = m_frameBorder->currentText();
  return s;
}

void FramesDialog::setFramesetSettings(const FramesetSettings& s) {
  // Cleared before the records are replaced so that no old index points into the new ones.
  m_selected = -1;
  m_frames.setEntries(s.frames);
  {
    // Blocked so that rebuilding the tree does not select a frame. After loading, none is
    // selected, and the frame controls keep what they showed.
    const QSignalBlocker blocker(m_tree);
    m_tree->clear();
    for (const FrameEntry& entry : s.frames) new QTreeWidgetItem(m_tree, QStringList{entry.caption});
  }
  updateCount();
  (s.rows ? m_rows : m_columns)->setChecked(true);
  // Values are set before boxes, as in setInlineFrameSettings: the tickOnChange links on these
  // controls would otherwise leave ticked a box that the settings have off.
  m_setColour->setColour(s.borderColour);
  m_borderWidth->setValue(s.borderWidth);
  // As in showRecord, an unlisted value clears the choice and setEditText shows the text.
  m_frameBorder->setCurrentIndex(m_frameBorder->findText(s.frameBorder));
  m_frameBorder->setEditText(s.frameBorder);
  m_setColourOn->setChecked(s.borderColourOn);
  m_borderWidthOn->setChecked(s.borderWidthOn);
  m_frameBorderOn->setChecked(s.frameBorderOn);
}

InlineFrameSettings FramesDialog::inlineFrameSettings() const {
  InlineFrameSettings s;
  s.sourceOn = m_ifSourceOn->isChecked();
  s.source = m_ifSource->text();
  s.nameOn = m_ifNameOn->isChecked();
  s.name = m_ifName->text();
  s.marginHeightOn = m_ifMarginHeightOn->isChecked();
  s.marginHeight = m_ifMarginHeight->value();
  s.marginWidthOn = m_ifMarginWidthOn->isChecked();
  s.marginWidth = m_ifMarginWidth->value();
  s.scrollingOn = m_ifScrollingOn->isChecked();
  s.scrollingYes = m_ifYes->isChecked();
  s.frameBorderOn = m_ifFrameBorderOn->isChecked();
  s.frameBorder = m_ifFrameBorder->value();
  s.hspaceOn = m_ifHspaceOn->isChecked();
  s.hspace = m_ifHspace->value();
  s.vspaceOn = m_ifVspaceOn->isChecked();
  s.vspace = m_ifVspace->value();
  s.heightOn = m_ifHeightOn->isChecked();
  s.height = m_ifHeight->value();
  s.widthOn = m_ifWidthOn->isChecked();
  s.width = m_ifWidth->value();
  s.alignOn = m_ifAlignOn->isChecked();
  s.align = m_ifAlign->currentText();
  s.textOn = m_ifTextOn->isChecked();
  s.text = m_ifText->text();
  return s;
}

void FramesDialog::setInlineFrameSettings(const InlineFrameSettings& s) {
  // Values first, boxes last: setting a value ticks its box.
  m_ifSource->setText(s.source);
  m_ifName->setText(s.name);
  m_ifMarginHeight->setValue(s.marginHeight);
  m_ifMarginWidth->setValue(s.marginWidth);
  // An exclusive group will not uncheck its checked radio, so both could not be cleared. With
  // scrollingOn false, neither "Tak" nor "Nie" ends up checked.
  m_ifScrollingGroup->setExclusive(false);
  m_ifYes->setChecked(s.scrollingOn && s.scrollingYes);
  m_ifNo->setChecked(s.scrollingOn && !s.scrollingYes);
  m_ifScrollingGroup->setExclusive(true);
  m_ifFrameBorder->setValue(s.frameBorder);
  m_ifHspace->setValue(s.hspace);
  m_ifVspace->setValue(s.vspace);
  m_ifHeight->setValue(s.height);
  m_ifWidth->setValue(s.width);
  // An alignment that is not in the list gives -1, so no alignment is shown.
  m_ifAlign->setCurrentIndex(m_ifAlign->findText(s.align));
  m_ifText->setText(s.text);
  // Boxes are set last, so each ends as the settings say even after the value setters have ticked
  // it.
  m_ifSourceOn->setChecked(s.sourceOn);
  m_ifNameOn->setChecked(s.nameOn);
  m_ifMarginHeightOn->setChecked(s.marginHeightOn);
  m_ifMarginWidthOn->setChecked(s.marginWidthOn);
  m_ifScrollingOn->setChecked(s.scrollingOn);
  m_ifFrameBorderOn->setChecked(s.frameBorderOn);
  m_ifHspaceOn->setChecked(s.hspaceOn);
  m_ifVspaceOn->setChecked(s.vspaceOn);
  m_ifHeightOn->setChecked(s.heightOn);
  m_ifWidthOn->setChecked(s.widthOn);
  m_ifAlignOn->setChecked(s.alignOn);
  m_ifTextOn->setChecked(s.textOn);
}

FramesDialog::Output FramesDialog::output() const {
  switch (currentTab()) {
    case Templates: {
      const QListWidgetItem* item = m_templates->currentItem();
      // With no template highlighted, this returns an Output with neither text nor error.
      if (!item || !item->isSelected()) return {};
      const FrameTemplate read = readFrameTemplate(item->text());
      // A failed read returns its error, which tryInsert shows instead of closing the window.
      if (!read.ok) return {QString(), read.error};
      return {read.text, QString()};
    }
    case Frameset:
      // A set with no frames is refused with a message that names the "Dodaj" button.
      if (m_frames.count() == 0)
        return {QString(), QStringLiteral("Zestaw ramek musi mieć co najmniej jedną ramkę. "
                                          "Dodaj ramkę przyciskiem \u201EDodaj\u201D.")};
      return {buildFrameset(framesetSettings()), QString()};
    case InlineFrame:
      // The IFRAME page always builds, whatever boxes are ticked.
      return {buildInlineFrame(inlineFrameSettings()), QString()};
  }
  // Reached only for a value outside the three cases.
  return {};
}

void FramesDialog::tryInsert() {
  const Output out = output();
  // On an error, the message is shown and the window stays open for another try.
  if (!out.error.isEmpty()) {
    m_prompter.showMessage(out.error);
    return;
  }
  accept();
}
