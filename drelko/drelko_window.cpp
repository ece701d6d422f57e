/*
 * The main window of the program. A column of buttons switches a stack of pages, where each
 * button's id is both the stack index and the Page value that showPage takes. The design lives in
 * the window's widgets and members (texts, links, m_backgrounds, m_fonts, m_folder and the option
 * controls) and design() gathers it into a ButtonDesign for generation and for the HTML page.
 * refreshPreviews redraws the three state previews whenever the texts, a font or the backgrounds
 * change. The Extra page stamps on working copies of the backgrounds, which replace them only when
 * OK is pressed.
 */
#include "drelko/drelko_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "drelko/button_files.h"
#include "drelko/button_renderer.h"
#include "common/colour_swatch_button.h"
#include "common/desktop_services.h"
#include "drelko/font_page.h"
#include "drelko/generate_command.h"
#include "drelko/help_text.h"
#include "drelko/pattern_gallery.h"
#include "drelko/picture_chooser.h"
#include "drelko/progress_bars.h"
#include "common/qt_prompter.h"
#include "drelko/stamp_canvas.h"
#include "common/text_file.h"
#include "common/text_lines.h"

namespace drelko {
namespace {

// Wraps a widget in a titled group box with a vertical layout; the box belongs to parent.
QGroupBox* groupWith(const QString& title, QWidget* child, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(child);
  return box;
}

}  // namespace

// The prompter and desktop services may be passed in; when either is null the window makes and
// owns its own, so m_prompter and m_desktop are never null afterwards.
DrelkoWindow::DrelkoWindow(const QString& dataFolder, Prompter* prompter,
                           DesktopServices* desktop, QWidget* parent)
    : QWidget(parent), m_library(dataFolder), m_prompter(prompter), m_desktop(desktop) {
  if (!m_prompter) {
    m_ownPrompter = std::make_unique<QtPrompter>(this, QStringLiteral("Drelko"));
    m_prompter = m_ownPrompter.get();
  }
  if (!m_desktop) {
    m_ownDesktop = std::make_unique<RealDesktopServices>();
    m_desktop = m_ownDesktop.get();
  }
  setWindowTitle(QStringLiteral("Drelko"));
  setObjectName(QStringLiteral("Drelko"));
  // The output folder starts as the process's current directory.
  m_folder = QDir::currentPath();

  // The pages must be added in the same order as the captions in buildButtonColumn, because a
  // button's id is used directly as the stack index.
  m_pages = new QStackedWidget(this);
  m_pages->addWidget(buildFolderPage());
  m_pages->addWidget(buildTextsPage());
  // Each FontPage edits one state's font, starting from m_fonts[k - 1]; its changes come back
  // through setFont with a 1-based state.
  for (int k = 1; k <= kStateCount; ++k) {
    auto* page = new FontPage(k, m_fonts[k - 1], *m_prompter, m_pages);
    page->setObjectName(QStringLiteral("font%1").arg(k));
    connect(page, &FontPage::fontChanged, this, &DrelkoWindow::setFont);
    m_pages->addWidget(page);
  }
  m_pages->addWidget(buildPatternsPage());
  m_pages->addWidget(buildHtmlPage());
  m_pages->addWidget(buildExtraPage());
  m_pages->addWidget(buildOptionsPage());
  m_pages->addWidget(buildHelpPage());

  auto* root = new QVBoxLayout(this);
  root->addWidget(buildPreviewRow());
  auto* body = new QHBoxLayout;
  body->addWidget(buildButtonColumn());
  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::StyledPanel);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(m_pages);
  body->addWidget(frame, 1);
  root->addLayout(body, 1);

  // This runs only after every page and the preview row exist, since choosePattern touches the
  // pattern list, the gallery and the preview labels.
  choosePattern(kInitialPattern);
  showPage(Wzorek);
  setFixedSize(900, 640);
  // Centres the window on the primary screen when there is one.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

DrelkoWindow::~DrelkoWindow() = default;

// For each state, a label in a scroll area shows the preview and a progress bar sits below it;
// m_progress is later handed to ProgressBars in generate.
QWidget* DrelkoWindow::buildPreviewRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int k = 0; k < kStateCount; ++k) {
    auto* box = new QGroupBox(QStringLiteral("Stan %1").arg(k + 1), row);
    auto* column = new QVBoxLayout(box);
    auto* scroll = new QScrollArea(box);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setFixedHeight(84);
    scroll->setFrameShape(QFrame::NoFrame);
    m_previews[k] = new QLabel(scroll);
    m_previews[k]->setObjectName(QStringLiteral("stan%1").arg(k + 1));
    scroll->setWidget(m_previews[k]);
    column->addWidget(scroll);
    m_progress[k] = new QProgressBar(box);
    m_progress[k]->setObjectName(QStringLiteral("postep%1").arg(k + 1));
    m_progress[k]->setTextVisible(false);
    m_progress[k]->setFixedHeight(10);
    // The bar is hidden when the window is built.
    m_progress[k]->hide();
    column->addWidget(m_progress[k]);
    layout->addWidget(box);
  }
  return row;
}

QWidget* DrelkoWindow::buildButtonColumn() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(3);
  // The & in each caption gives its Alt shortcut. The order of these entries fixes the button ids
  // and so must match the page stack.
  const QStringList captions{QStringLiteral("&KATALOG"), QStringLiteral("&NAPISY"),
                             QStringLiteral("FONT &1"),  QStringLiteral("FONT &2"),
                             QStringLiteral("FONT &3"),  QStringLiteral("&WZÓR"),
                             QStringLiteral("&HTML"),    QStringLiteral("&EXTRA"),
                             QStringLiteral("&OPCJE"),   QStringLiteral("&POMOC")};
  const QStringList names{"katalog", "napisy", "font1", "font2", "font3",
                          "wzorek",  "HTML",   "Extra", "Opcje", "pomoc"};
  auto* group = new QButtonGroup(column);
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = new QPushButton(captions[i], column);
    button->setObjectName(QStringLiteral("przycisk_") + names[i]);
    button->setCheckable(true);
    button->setMinimumWidth(110);
    group->addButton(button, i);
    layout->addWidget(button);
  }
  // A click shows the page whose index equals the button's id.
  connect(group, &QButtonGroup::idClicked, this, [this](int id) { showPage(Page(id)); });
  // The reverse link keeps the checked button in step when a page is shown from code, as the
  // constructor does with showPage.
  connect(m_pages, &QStackedWidget::currentChanged, this,
          [group](int id) { group->button(id)->setChecked(true); });
  layout->addStretch();
  auto* generate = new QPushButton(QStringLiteral("&GENERUJ"), column);
  generate->setObjectName(QStringLiteral("generuj"));
  QFont bold = generate->font();
  bold.setBold(true);
  generate->setFont(bold);
  generate->setMinimumHeight(36);
  connect(generate, &QPushButton::clicked, this, &DrelkoWindow::generate);
  layout->addWidget(generate);
  auto* close = new QPushButton(QStringLiteral("&ZAMKNIJ"), column);
  close->setObjectName(QStringLiteral("zamknij"));
  // Closing goes through closeEvent, which asks for confirmation first.
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  layout->addWidget(close);
  return column;
}

QWidget* DrelkoWindow::buildFolderPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("katalog"));
  auto* layout = new QVBoxLayout(page);
  m_drives = new QComboBox(page);
  // Only volumes that are valid and ready are listed, and "/" is put first when it is not among
  // them.
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) m_drives->addItem(volume.rootPath());
  if (m_drives->findText(QStringLiteral("/")) < 0) m_drives->insertItem(0, QStringLiteral("/"));
  layout->addWidget(m_drives);
  m_folderModel = new QFileSystemModel(page);
  // The tree shows directories only, without the . and .. entries.
  m_folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  m_folderModel->setRootPath(QStringLiteral("/"));
  m_folderTree = new QTreeView(page);
  m_folderTree->setModel(m_folderModel);
  // Only the name column stays visible.
  for (int c = 1; c < m_folderModel->columnCount(); ++c) m_folderTree->hideColumn(c);
  m_folderTree->setHeaderHidden(true);
  layout->addWidget(m_folderTree, 1);
  m_folderLabel = new QLabel(page);
  m_folderLabel->setObjectName(QStringLiteral("folderLabel"));
  m_folderLabel->setWordWrap(true);
  layout->addWidget(m_folderLabel);
  // Choosing a volume only moves the tree's root; the output folder stays as it was.
  connect(m_drives, &QComboBox::textActivated, this, [this](const QString& root) {
    m_folderTree->setRootIndex(m_folderModel->index(root));
  });
  connect(m_folderTree, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    setOutputFolder(m_folderModel->filePath(index));
  });
  // Shows and selects the starting folder.
  setOutputFolder(m_folder);
  return page;
}

// m_folder is read by design() and by savePage as its starting directory; the label shows it with
// native separators.
void DrelkoWindow::setOutputFolder(const QString& folder) {
  m_folder = folder;
  m_folderLabel->setText(QDir::toNativeSeparators(folder));
  const QModelIndex index = m_folderModel->index(folder);
  m_folderTree->setCurrentIndex(index);
  m_folderTree->scrollTo(index);
}

QWidget* DrelkoWindow::buildTextsPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("napisy"));
  auto* layout = new QHBoxLayout(page);
  m_numbers = new QListWidget(page);
  m_numbers->setObjectName(QStringLiteral("numery"));
  m_numbers->setFixedWidth(60);
  m_texts = new QPlainTextEdit(QStringLiteral("Tekst"), page);
  m_texts->setObjectName(QStringLiteral("Memo1"));
  m_links = new QPlainTextEdit(QStringLiteral("Tekst"), page);
  m_links->setObjectName(QStringLiteral("links"));
  for (QPlainTextEdit* edit : {m_texts, m_links}) edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(groupWith(QStringLiteral("Nr."), m_numbers, page));
  layout->addWidget(groupWith(QStringLiteral("Napisy"), m_texts, page), 1);
  layout->addWidget(groupWith(QStringLiteral("Adresy odnośników"), m_links, page), 1);
  // A change of texts renumbers the list and redraws the previews with the new text.
  connect(m_texts, &QPlainTextEdit::textChanged, this, [this] {
    rebuildNumbers();
    refreshPreviews();
  });
  connect(m_links, &QPlainTextEdit::textChanged, this, &DrelkoWindow::rebuildNumbers);
  // Row -1, sent when the list empties, is ignored; any other row chooses which text the previews
  // show.
  connect(m_numbers, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    m_previewIndex = row;
    refreshPreviews();
  });
  rebuildNumbers();
  return page;
}

// Numbers start at 0 and are rebuilt only when the line count changes. Signals are blocked so that
// clearing and refilling the list does not move m_previewIndex.
void DrelkoWindow::rebuildNumbers() {
  const int count = int(textBoxLines(m_texts->toPlainText()).size());
  if (m_numbers->count() == count) return;
  const QSignalBlocker block(m_numbers);
  m_numbers->clear();
  for (int i = 0; i < count; ++i) m_numbers->addItem(QString::number(i));
}

QWidget* DrelkoWindow::buildPatternsPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("wzorek"));
  auto* layout = new QGridLayout(page);
  m_patternList = new QListWidget(page);
  m_patternList->setObjectName(QStringLiteral("Wzory"));
  m_patternList->addItems(patternNames());
  m_patternList->setFlow(QListView::TopToBottom);
  m_patternList->setWrapping(true);
  m_patternList->setResizeMode(QListView::Adjust);
  // A fixed grid cell with wrapping from top to bottom lays the pattern names out in columns.
  m_patternList->setGridSize(QSize(110, 18));
  m_patternList->setFixedWidth(236);
  m_patternList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(groupWith(QStringLiteral("Wzory"), m_patternList, page), 0, 0);
  m_gallery = new PatternGallery(m_library, page);
  m_gallery->setObjectName(QStringLiteral("galeria"));
  layout->addWidget(m_gallery, 0, 1, 2, 1);
  auto* own = new QPushButton(QStringLiteral("Wybierz wł&asne"), page);
  own->setObjectName(QStringLiteral("wybierzWlasne"));
  layout->addWidget(own, 1, 0);
  layout->setColumnStretch(1, 1);
  // Selecting the pattern that is already chosen does nothing.
  connect(m_patternList, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row != m_pattern) choosePattern(row);
  });
  connect(m_gallery, &PatternGallery::patternClicked, this, &DrelkoWindow::choosePattern);
  connect(own, &QPushButton::clicked, this, &DrelkoWindow::chooseOwnPictures);
  return page;
}

// Out-of-range values, including -1, are ignored.
void DrelkoWindow::choosePattern(int pattern) {
  if (pattern < 0 || pattern >= kPatternCount) return;
  m_pattern = pattern;
  setBackgrounds(m_library.pattern(pattern));
  // Blocking stops setCurrentRow from coming back into choosePattern through the list's
  // currentRowChanged.
  const QSignalBlocker block(m_patternList);
  m_patternList->setCurrentRow(pattern);
  m_gallery->highlight(pattern);
}

// Every background is converted to RGB32 before previews are drawn. When the Extra page is
// showing, its canvases are reloaded, which drops edits not yet accepted with OK.
void DrelkoWindow::setBackgrounds(const std::array<QImage, kStateCount>& pictures) {
  m_backgrounds = pictures;
  for (QImage& picture : m_backgrounds) picture = picture.convertToFormat(QImage::Format_RGB32);
  refreshPreviews();
  if (m_pages->currentIndex() == Extra) loadCanvases();
}

// The dialog starts from the current backgrounds; if it is not accepted nothing changes. Own
// pictures leave no pattern chosen, so m_pattern becomes -1 and the gallery highlights none.
void DrelkoWindow::chooseOwnPictures() {
  PictureChooser chooser(m_backgrounds, *m_prompter, this);
  if (chooser.exec() != QDialog::Accepted) return;
  m_pattern = -1;
  m_gallery->highlight(-1);
  setBackgrounds(chooser.slotPictures());
}

QWidget* DrelkoWindow::buildHtmlPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("HTML"));
  auto* layout = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  auto* build = new QPushButton(QStringLiteral("Generuj"), page);
  build->setObjectName(QStringLiteral("generujHtml"));
  auto* save = new QPushButton(QStringLiteral("Zapisz"), page);
  auto* copy = new QPushButton(QStringLiteral("Kopiuj do schowka"), page);
  for (QPushButton* b : {build, save, copy}) row->addWidget(b);
  row->addStretch();
  layout->addLayout(row);
  m_page = new QPlainTextEdit(page);
  m_page->setObjectName(QStringLiteral("Memo2"));
  m_page->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_page->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(m_page, 1);
  connect(build, &QPushButton::clicked, this, &DrelkoWindow::buildPage);
  connect(save, &QPushButton::clicked, this, &DrelkoWindow::savePage);
  connect(copy, &QPushButton::clicked, this, &DrelkoWindow::copyPage);
  return page;
}

// The text box holds the page built from the current design; savePage and copyPage take the box's
// text, so edits made there are what gets saved or copied.
void DrelkoWindow::buildPage() {
  m_page->setPlainText(buttonPageFor(design()).join(QLatin1Char('\n')));
}

void DrelkoWindow::savePage() {
  FileDialogRequest request;
  request.title = QStringLiteral("Zapisz");
  request.filters = {QStringLiteral("Strony HTML (*.html *.htm)"),
                     QStringLiteral("Wszystkie pliki (*)")};
  request.defaultSuffix = QStringLiteral("html");
  request.directory = m_folder;
  const QString path = m_prompter->chooseSaveFile(request);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  QString error;
  // The box's text is split back into lines for writeLines; a failure shows writeLines' message.
  if (!textfile::writeLines(path, textlines::split(m_page->toPlainText()), &error))
    m_prompter->showMessage(error);
}

void DrelkoWindow::copyPage() {
  // Selecting everything stays visible in the box after the copy.
  m_page->selectAll();
  m_page->copy();
}

QWidget* DrelkoWindow::buildExtraPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("Extra"));
  auto* layout = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  auto* instruction = new QLabel(extraInstructionLines().join(QLatin1Char('\n')), page);
  instruction->setAlignment(Qt::AlignCenter);
  left->addWidget(instruction);
  auto* stampBox = new QGroupBox(QStringLiteral("Wzorki"), page);
  auto* stampGrid = new QGridLayout(stampBox);
  m_stampButtons = new QButtonGroup(stampBox);
  const QList<int>& ids = stampIds();
  // Stamps are laid out five to a row. Each button's id is the stamp's id, and the one matching
  // m_stamp starts checked.
  for (int i = 0; i < ids.size(); ++i) {
    auto* button = new QToolButton(stampBox);
    button->setObjectName(QStringLiteral("stempel%1").arg(ids[i]));
    button->setIcon(QPixmap::fromImage(m_library.stamp(ids[i])));
    button->setIconSize(QSize(kStampSize, kStampSize));
    button->setCheckable(true);
    button->setChecked(ids[i] == m_stamp);
    m_stampButtons->addButton(button, ids[i]);
    stampGrid->addWidget(button, i / 5, i % 5);
  }
  connect(m_stampButtons, &QButtonGroup::idClicked, this, &DrelkoWindow::selectStamp);
  left->addWidget(stampBox);
  auto* colourBox = new QGroupBox(QStringLiteral("Kolor"), page);
  auto* colourLayout = new QGridLayout(colourBox);
  m_ownColour = new QRadioButton(QStringLiteral("Kolor własny"), colourBox);
  m_chosenColour = new QRadioButton(QStringLiteral("Kolor wybrany"), colourBox);
  m_ownColour->setChecked(true);
  m_stampSwatch = new ColourSwatchButton(m_prompter, colourBox);
  m_stampSwatch->setObjectName(QStringLiteral("kolorWzorka"));
  m_stampSwatch->setToolTip(QStringLiteral("Wybierz kolor"));
  m_stampSwatch->setColour(m_stampColour);
  // Choosing a colour only stores it; whether stamping uses it depends on the radio buttons.
  connect(m_stampSwatch, &ColourSwatchButton::colourChosen, this,
          [this](const QColor& colour) { m_stampColour = colour; });
  // Even a cancelled dialog switches stamping to the chosen colour.
  connect(m_stampSwatch, &ColourSwatchButton::dialogClosed, this,
          [this] { m_chosenColour->setChecked(true); });
  colourLayout->addWidget(m_ownColour, 0, 0);
  colourLayout->addWidget(m_chosenColour, 1, 0);
  colourLayout->addWidget(m_stampSwatch, 1, 1);
  left->addWidget(colourBox);
  left->addStretch();
  layout->addLayout(left);

  auto* canvases = new QVBoxLayout;
  // Each state gets a canvas with OK and Cancel; the lambdas capture the state 1-based.
  for (int k = 0; k < kStateCount; ++k) {
    auto* box = new QGroupBox(QStringLiteral("Stan %1").arg(k + 1), page);
    auto* grid = new QGridLayout(box);
    auto* scroll = new QScrollArea(box);
    scroll->setFixedHeight(90);
    scroll->setAlignment(Qt::AlignCenter);
    m_canvases[k] = new StampCanvas(scroll);
    m_canvases[k]->setObjectName(QStringLiteral("plotno%1").arg(k + 1));
    scroll->setWidget(m_canvases[k]);
    grid->addWidget(scroll, 0, 0, 1, 2);
    auto* ok = new QPushButton(QStringLiteral("OK"), box);
    ok->setToolTip(QStringLiteral("Zatwierdź zmiany"));
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), box);
    cancel->setToolTip(QStringLiteral("Anuluj zmiany"));
    grid->addWidget(ok, 1, 0);
    grid->addWidget(cancel, 1, 1);
    const int state = k + 1;
    connect(m_canvases[k], &StampCanvas::pressedAt, this,
            [this, state](QPoint p) { stampAt(state, p); });
    connect(ok, &QPushButton::clicked, this, [this, state] { acceptCanvas(state); });
    connect(cancel, &QPushButton::clicked, this, [this, state] { cancelCanvas(state); });
    canvases->addWidget(box);
  }
  canvases->addStretch();
  layout->addLayout(canvases, 1);
  return page;
}

// Called when Extra is entered and when the backgrounds change while it is shown.
void DrelkoWindow::loadCanvases() {
  for (int k = 0; k < kStateCount; ++k) m_canvases[k]->setImage(m_backgrounds[k]);
}

// Keeps the buttons in step when the stamp is chosen from code.
void DrelkoWindow::selectStamp(int id) {
  m_stamp = id;
  if (auto* button = m_stampButtons->button(id)) button->setChecked(true);
}

// With own colour checked no colour is passed to applyStamp; with chosen colour checked
// m_stampColour is passed. The canvas is repainted afterwards.
void DrelkoWindow::stampAt(int state, QPoint point) {
  StampCanvas* canvas = m_canvases[state - 1];
  std::optional<QColor> colour;
  if (m_chosenColour->isChecked()) colour = m_stampColour;
  applyStamp(canvas->image(), m_library.stamp(m_stamp), point, colour);
  canvas->update();
}

void DrelkoWindow::chooseStampColour() {
  m_stampSwatch->choose();
}

bool DrelkoWindow::stampInChosenColour() const { return m_chosenColour->isChecked(); }

// state is 1-based.
QImage DrelkoWindow::canvas(int state) const { return m_canvases[state - 1]->image(); }

// Until OK is pressed, previews and generation keep the old background for this state.
void DrelkoWindow::acceptCanvas(int state) {
  m_backgrounds[state - 1] = m_canvases[state - 1]->image();
  refreshPreviews();
}

// Cancel puts the stored background back on the canvas and drops the stamps made since.
void DrelkoWindow::cancelCanvas(int state) {
  m_canvases[state - 1]->setImage(m_backgrounds[state - 1]);
}

QWidget* DrelkoWindow::buildOptionsPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("opcje"));
  auto* grid = new QGridLayout(page);

  auto* formatBox = new QGroupBox(QStringLiteral("Zapisuj jako:"), page);
  auto* formatLayout = new QVBoxLayout(formatBox);
  m_formats = new QButtonGroup(formatBox);
  // The radio ids 0, 1 and 2 are cast to ImageFormat in design(), so this order must stay that of
  // the enum: Bmp, Jpg, Gif.
  const QStringList words{QStringLiteral("BMP"), QStringLiteral("JPG"), QStringLiteral("GIF")};
  for (int i = 0; i < words.size(); ++i) {
    auto* radio = new QRadioButton(words[i], formatBox);
    radio->setObjectName(QStringLiteral("format") + words[i]);
    // BMP starts checked, so checkedId() has a valid id from the start.
    radio->setChecked(i == 0);
    m_formats->addButton(radio, i);
    formatLayout->addWidget(radio);
  }
  grid->addWidget(formatBox, 0, 0);

  auto* statesBox = new QGroupBox(QStringLiteral("Generuj stany"), page);
  auto* statesLayout = new QVBoxLayout(statesBox);
  for (int k = 0; k < kStateCount; ++k) {
    m_states[k] = new QCheckBox(QString::number(k + 1), statesBox);
    m_states[k]->setObjectName(QStringLiteral("stan%1wlaczony").arg(k + 1));
    m_states[k]->setChecked(true);
    statesLayout->addWidget(m_states[k]);
  }
  grid->addWidget(statesBox, 0, 1);

  auto* qualityBox = new QGroupBox(QStringLiteral("Jakość zapisu plików JPEG (0-100%)"), page);
  auto* qualityLayout = new QHBoxLayout(qualityBox);
  m_quality = new QSlider(Qt::Horizontal, qualityBox);
  m_quality->setObjectName(QStringLiteral("jakosc"));
  m_quality->setRange(0, 100);
  m_quality->setTickInterval(10);
  m_quality->setTickPosition(QSlider::TicksBelow);
  // The slider starts at 100, the same as ButtonDesign's default quality.
  m_quality->setValue(100);
  auto* qualityValue = new QLabel(QStringLiteral("100"), qualityBox);
  qualityValue->setMinimumWidth(30);
  connect(m_quality, &QSlider::valueChanged, qualityValue,
          [qualityValue](int v) { qualityValue->setText(QString::number(v)); });
  qualityLayout->addWidget(m_quality, 1);
  qualityLayout->addWidget(qualityValue);
  grid->addWidget(qualityBox, 1, 0, 1, 2);

  auto* gifBox = new QGroupBox(QStringLiteral("Opcje zapisu do plików GIF"), page);
  auto* gifLayout = new QGridLayout(gifBox);
  m_interlaced = new QCheckBox(QStringLiteral("z przeplotem"), gifBox);
  m_interlaced->setChecked(true);
  m_transparent = new QCheckBox(QStringLiteral("Kolor przeźroczysty"), gifBox);
  m_transparentSwatch = new ColourSwatchButton(m_prompter, gifBox);
  m_transparentSwatch->setObjectName(QStringLiteral("kolorPrzezroczysty"));
  m_transparentSwatch->setToolTip(QStringLiteral("Kolor przeźroczysty"));
  m_transparentSwatch->setColour(m_transparentColour);
  // The chosen colour is stored; the checkbox decides whether GIF writing uses it.
  connect(m_transparentSwatch, &ColourSwatchButton::colourChosen, this,
          [this](const QColor& colour) { m_transparentColour = colour; });
  gifLayout->addWidget(m_interlaced, 0, 0);
  gifLayout->addWidget(m_transparent, 1, 0);
  gifLayout->addWidget(m_transparentSwatch, 1, 1);
  grid->addWidget(gifBox, 2, 0, 1, 2);

  auto* htmlBox = new QGroupBox(QStringLiteral("Opcje HTML"), page);
  auto* htmlLayout = new QVBoxLayout(htmlBox);
  m_generateHtml = new QCheckBox(QStringLiteral("Generuj kod HTML"), htmlBox);
  m_generateHtml->setChecked(true);
  htmlLayout->addWidget(m_generateHtml);
  grid->addWidget(htmlBox, 3, 0, 1, 2);
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(2, 1);
  return page;
}

QWidget* DrelkoWindow::buildHelpPage() {
  auto* help = new QPlainTextEdit(this);
  help->setObjectName(QStringLiteral("pomoc"));
  help->setReadOnly(true);
  help->setLineWrapMode(QPlainTextEdit::NoWrap);
  help->setPlainText(helpLines().join(QLatin1Char('\n')));
  return help;
}

int DrelkoWindow::currentPage() const { return m_pages->currentIndex(); }

// Canvases are loaded before the switch, so each visit to Extra starts from the current
// backgrounds and drops earlier unaccepted edits.
void DrelkoWindow::showPage(Page page) {
  // Entering "Extra" starts the work canvases from the current backgrounds.
  if (page == Extra) loadCanvases();
  m_pages->setCurrentIndex(page);
  // Put the keyboard where the page's work is.
  if (page == Napisy) m_texts->setFocus();
  if (page == Wzorek) m_patternList->setFocus();
  if (page == Html) m_page->setFocus();
}

// state is 1-based, as FontPage sends it.
void DrelkoWindow::setFont(int state, const StateFont& font) {
  m_fonts[state - 1] = font;
  refreshPreviews();
}

void DrelkoWindow::refreshPreviews() {
  // Returns when the texts box does not exist yet.
  if (!m_texts) return;
  const QStringList texts = textBoxLines(m_texts->toPlainText());
  const QString text = texts.value(std::min<int>(m_previewIndex, int(texts.size()) - 1));
  const QtTextMeasurer measurer;
  for (int k = 0; k < kStateCount; ++k) {
    // A state without a background is skipped, and its label keeps whatever it showed before.
    if (m_backgrounds[k].isNull()) continue;
    m_previews[k]->setPixmap(
        QPixmap::fromImage(renderButton(m_backgrounds[k], text, m_fonts[k], measurer)));
    // The label takes the picture's size so the scroll area centres it.
    m_previews[k]->setFixedSize(m_backgrounds[k].size());
  }
}

ButtonDesign DrelkoWindow::design() const {
  ButtonDesign d;
  d.texts = textBoxLines(m_texts->toPlainText());
  d.links = textBoxLines(m_links->toPlainText());
  d.backgrounds = m_backgrounds;
  d.fonts = m_fonts;
  d.folder = m_folder;
  // The checked radio's id is taken as the format value.
  d.format = ImageFormat(m_formats->checkedId());
  for (int k = 0; k < kStateCount; ++k) d.states[k] = m_states[k]->isChecked();
  d.jpegQuality = m_quality->value();
  d.gifInterlaced = m_interlaced->isChecked();
  d.gifTransparent = m_transparent->isChecked();
  d.gifTransparentColor = m_transparentColour;
  d.generateHtml = m_generateHtml->isChecked();
  return d;
}

void DrelkoWindow::generate() {
  // With the page wanted, the HTML box is refreshed first, so it shows the page that is about to
  // be written.
  if (m_generateHtml->isChecked()) buildPage();
  ProgressBars bars(m_progress);
  // The wait cursor covers the whole run and is restored before the result is reported.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ButtonDesign d = design();
  const GenerationResult result = generateButtons(d, QtTextMeasurer(), &bars);
  QApplication::restoreOverrideCursor();
  reportGeneration(result, d.folder, *m_prompter, *m_desktop);
}

void DrelkoWindow::closeEvent(QCloseEvent* event) {
  const int answer = m_prompter->askQuestion(QStringLiteral("Ważne pytanie"),
                                             QStringLiteral("Czy na pewno chcesz zakończyć program?"),
                                             true, true, false);
  // Only a Yes answer closes the window; any other answer keeps it open.
  if (answer == Prompter::Yes)
    event->accept();
  else
    event->ignore();
}

}  // namespace drelko
