/*
 * Runs the "Obrazek" expert: a picture page whose fields map to ImageSettings, style and script
 * code panels, a description tab, a fixed preview beside the tabs, and a gallery page backed by
 * ImageGallery files. A picture picked from disk or from a gallery entry goes through showPicture,
 * which decodes it, shows it and fills width and height; only on success does
 * host.addressFor(path) go into the address box. Gallery edits are written as they happen: a
 * category's picture list after each add or remove, and a category file when it is created or
 * deleted. The category list is written only in done().
 */
#include "experts/image_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/file_error.h"
#include "common/program_dir.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "experts/code_panel.h"
#include "experts/expert_host.h"
#include "experts/image_picker.h"
#include "experts/panel_settings.h"
#include "experts/expert_controls.h"

namespace {

// Border, width and height are all built with 0 as namedSpinBox's second argument.
QSpinBox* pixelField(const QString& name, QWidget* parent) {
  return experts::namedSpinBox(name, 0, parent);
}

// The trailing '/' matches what ImageGallery keeps in its folder; its constructor adds one if it
// is missing.
QString galleryFolder() { return programdir::file(QStringLiteral("galerie")) + QLatin1Char('/'); }

}  // namespace

// m_gallery is initialised from the program's "galerie" folder before the body runs, because the
// body reads its categories at the end.
ImageDialog::ImageDialog(ExpertHost& host, QWidget* parent)
    : ExpertWindow(QStringLiteral("TForm2"), QStringLiteral("Obrazek"), parent),
      m_host(host),
      m_gallery(galleryFolder()) {
  // Only the label changes; the button keeps the role ExpertWindow gives it.
  cancelButton()->setText(QStringLiteral("Cofnij  [Esc]"));

  tabs()->addTab(buildPicturePage(), QStringLiteral("Obraz"));
  tabs()->addTab(buildGalleryPage(), QStringLiteral("Galeria"));
  m_style = new experts::CodePanel(host, experts::CodePanel::Kind::Style, QStringLiteral("styl"),
                                   experts::CodePanel::styleDesignText(7));
  tabs()->addTab(m_style, QStringLiteral("Styl"));
  m_script = new experts::CodePanel(host, experts::CodePanel::Kind::Script,
                                    QStringLiteral("Skrypt"), experts::CodePanel::emptyLines(6));
  tabs()->addTab(m_script, QStringLiteral("Skrypt"));
  addDescriptionTab(QStringLiteral("obrazek.txt"));

  // The picture, at its natural size, beside the tabs.
  m_preview = new QLabel;
  m_preview->setObjectName(QStringLiteral("podglad"));
  m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The label is not resizable inside the area, so it keeps the size showPicture gives it, and the
  // fixed 240×300 area scrolls over larger pictures.
  m_previewArea = new QScrollArea(this);
  m_previewArea->setObjectName(QStringLiteral("obszarPodgladu"));
  m_previewArea->setWidget(m_preview);
  m_previewArea->setWidgetResizable(false);
  m_previewArea->setFixedSize(240, 300);
  // The cast relies on ExpertWindow's outer layout being a QVBoxLayout. The tabs are taken out of
  // it and put back in a row with the preview; the row is inserted at index 0, so it comes before
  // everything else in the outer layout.
  auto* outer = static_cast<QVBoxLayout*>(layout());
  outer->removeWidget(tabs());
  auto* row = new QHBoxLayout;
  row->addWidget(tabs(), 1);
  row->addWidget(m_previewArea);
  outer->insertLayout(0, row);

  // Enter inserts wherever the focus is, the script and style panels included.
  for (int key : {Qt::Key_Return, Qt::Key_Enter})
    experts::onKeyBeforeControls(this, key, [this] { insertButton()->click(); });

  // The gallery lives in "galerie" of the program folder; a missing folder is made at once, so
  // that new categories can be saved.
  bool created = false;
  // A failed ensureFolder only shows its message. The category list below is still read, and
  // categories() returns an empty list when its file is absent.
  QString error;
  if (!m_gallery.ensureFolder(&created, &error))
    host.prompter().showMessage(error);
  else if (created)
    host.prompter().showMessage(QStringLiteral("Nie było folderu galerii obrazków, więc został "
                                               "utworzony: %1")
                                    .arg(m_gallery.folder()));
  // m_categories exists here only because buildGalleryPage ran earlier in this constructor.
  m_categories->addItems(m_gallery.categories());
}

// Builds the "Obraz" tab. Each attribute is a check box beside its field; only ticked attributes
// reach buildImage.
QWidget* ImageDialog::buildPicturePage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("obraz"));
  auto* grid = new QGridLayout(page);

  auto* addressLabel = new QLabel(QStringLiteral("&Adres obrazka:"), page);
  m_address = new QComboBox(page);
  m_address->setObjectName(QStringLiteral("adres"));
  m_address->setEditable(true);
  m_address->setInsertPolicy(QComboBox::NoInsert);
  // The empty first entry is current, so the address starts blank. NoInsert keeps typed addresses
  // out of the preset list.
  m_address->addItems({QString(), QStringLiteral("http://www."), QStringLiteral("file://"),
                       QStringLiteral("res://")});
  m_address->setCurrentIndex(0);
  m_address->setMinimumWidth(260);
  addressLabel->setBuddy(m_address);
  QPushButton* open = experts::namedButton(QStringLiteral("&Otwórz"), QStringLiteral("otworz"),
                                           QStringLiteral("Wybierz obrazek z dysku"), page);

  m_altOn = experts::namedCheckBox(QStringLiteral("&tekst"), QStringLiteral("chTekst"), page);
  // Starts ticked, as ImageSettings::altOn does.
  m_altOn->setChecked(true);
  m_alt = new QLineEdit(page);
  m_alt->setObjectName(QStringLiteral("tekst"));
  m_alt->setToolTip(QStringLiteral("tekst zastępczy"));
  m_alignOn =
      experts::namedCheckBox(QStringLiteral("Wyrów&nanie"), QStringLiteral("chWyrownanie"), page);
  m_align = new QComboBox(page);
  m_align->setObjectName(QStringLiteral("wyrownanie"));
  m_align->addItems({QStringLiteral("right"), QStringLiteral("left"), QStringLiteral("top"),
                     QStringLiteral("center")});
  // No alignment is selected, so align reads as "" until one is picked.
  m_align->setCurrentIndex(-1);
  m_borderOn = experts::namedCheckBox(QStringLiteral("&ramka"), QStringLiteral("chRamka"), page);
  m_border = pixelField(QStringLiteral("ramka"), page);
  m_widthOn =
      experts::namedCheckBox(QStringLiteral("&szerokość"), QStringLiteral("chSzerokosc"), page);
  m_width = pixelField(QStringLiteral("szerokosc"), page);
  m_heightOn =
      experts::namedCheckBox(QStringLiteral("w&ysokość"), QStringLiteral("chWysokosc"), page);
  m_height = pixelField(QStringLiteral("wysokosc"), page);
  // Filled by showPicture with the decoded size, e.g. "Rozmiar obrazka: 640 × 480 pikseli".
  m_size = new QLabel(page);
  m_size->setObjectName(QStringLiteral("rozmiar"));

  grid->addWidget(addressLabel, 0, 0, 1, 3);
  grid->addWidget(m_address, 1, 0, 1, 2);
  grid->addWidget(open, 1, 2);
  grid->addWidget(m_altOn, 2, 0);
  grid->addWidget(m_alt, 2, 1, 1, 2);
  grid->addWidget(m_alignOn, 3, 0);
  grid->addWidget(m_align, 3, 1);
  grid->addWidget(m_borderOn, 4, 0);
  grid->addWidget(m_border, 4, 1);
  grid->addWidget(m_widthOn, 5, 0);
  grid->addWidget(m_width, 5, 1);
  grid->addWidget(m_heightOn, 6, 0);
  grid->addWidget(m_height, 6, 1);
  grid->addWidget(m_size, 7, 0, 1, 3);
  // An empty stretching row 8 keeps the fields packed at the top, and column 1 takes the spare
  // width.
  grid->setRowStretch(8, 1);
  grid->setColumnStretch(1, 1);

  experts::tickOnChange(m_altOn, m_alt);
  experts::tickOnChange(m_alignOn, m_align);
  experts::tickOnChange(m_borderOn, m_border);
  experts::tickOnChange(m_widthOn, m_width);
  experts::tickOnChange(m_heightOn, m_height);
  connect(open, &QPushButton::clicked, this, &ImageDialog::openPicture);
  return page;
}

// Builds the "Galeria" tab: the categories on the left, the pictures of the current category on
// the right, with their buttons below each list.
QWidget* ImageDialog::buildGalleryPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("galeria"));
  auto* grid = new QGridLayout(page);
  auto* categoriesLabel = new QLabel(QStringLiteral("&Kategorie:"), page);
  m_categories = new QListWidget(page);
  m_categories->setObjectName(QStringLiteral("kategorie"));
  categoriesLabel->setBuddy(m_categories);
  auto* picturesLabel = new QLabel(QStringLiteral("O&brazki:"), page);
  m_pictures = new QListWidget(page);
  m_pictures->setObjectName(QStringLiteral("obrazki"));
  picturesLabel->setBuddy(m_pictures);

  QPushButton* add = experts::namedButton(QStringLiteral("+"), QStringLiteral("nowaKategoria"),
                                          QStringLiteral("Nowa kategoria"), page);
  QPushButton* remove = experts::namedButton(QStringLiteral("-"), QStringLiteral("usunKategorie"),
                                             QStringLiteral("Usuń kategorię"), page);
  QPushButton* addPicture =
      experts::namedButton(QStringLiteral("&Dodaj"), QStringLiteral("dodaj"),
                           QStringLiteral("Dodaj obrazek z dysku do listy"), page);
  QPushButton* removePicture = experts::namedButton(QStringLiteral("&Usuń"), QStringLiteral("usun"),
                                                    QStringLiteral("Usuń obrazek z listy"), page);
  QPushButton* addCurrent =
      experts::namedButton(QStringLiteral("Dodaj aktua&lny"), QStringLiteral("dodajAktualny"),
                           QStringLiteral("Dodaj aktualny obrazek do listy"), page);

  auto* categoryButtons = new QHBoxLayout;
  categoryButtons->addWidget(add);
  categoryButtons->addWidget(remove);
  categoryButtons->addStretch(1);
  auto* pictureButtons = new QHBoxLayout;
  pictureButtons->addWidget(addPicture);
  pictureButtons->addWidget(removePicture);
  pictureButtons->addWidget(addCurrent);
  pictureButtons->addStretch(1);

  grid->addWidget(categoriesLabel, 0, 0);
  grid->addWidget(picturesLabel, 0, 1);
  grid->addWidget(m_categories, 1, 0);
  grid->addWidget(m_pictures, 1, 1);
  grid->addLayout(categoryButtons, 2, 0);
  grid->addLayout(pictureButtons, 2, 1);
  // Pictures get twice the width of categories.
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(0, 1);

  // Changing the current category reloads the picture list from that category's file.
  connect(m_categories, &QListWidget::currentRowChanged, this, &ImageDialog::selectCategory);
  // itemClicked, unlike a current-row change, fires again on the item that is already current, so
  // clicking the same entry reloads its picture.
  connect(m_pictures, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { selectPicture(m_pictures->row(item)); });
  connect(add, &QPushButton::clicked, this, &ImageDialog::addCategory);
  connect(remove, &QPushButton::clicked, this, &ImageDialog::removeCategory);
  connect(addPicture, &QPushButton::clicked, this, &ImageDialog::addPicture);
  connect(removePicture, &QPushButton::clicked, this, &ImageDialog::removePicture);
  connect(addCurrent, &QPushButton::clicked, this, &ImageDialog::addCurrentPicture);
  return page;
}

// The code panels report their text and on-state through readPanel; everything else is read
// straight from the widgets.
ImageSettings ImageDialog::settings() const {
  ImageSettings s;
  s.address = m_address->currentText();
  s.altOn = m_altOn->isChecked();
  s.alt = m_alt->text();
  s.alignOn = m_alignOn->isChecked();
  s.align = m_align->currentText();
  s.borderOn = m_borderOn->isChecked();
  s.border = m_border->value();
  s.widthOn = m_widthOn->isChecked();
  s.width = m_width->value();
  s.heightOn = m_heightOn->isChecked();
  s.height = m_height->value();
  experts::readPanel(*m_script, s.scriptOn, s.script);
  experts::readPanel(*m_style, s.styleOn, s.style);
  return s;
}

// setEditText puts any address into the editable combo, even one that is not among the presets.
void ImageDialog::setSettings(const ImageSettings& s) {
  // Values first, boxes last: setting a value ticks its box.
  m_address->setEditText(s.address);
  m_alt->setText(s.alt);
  m_align->setCurrentIndex(m_align->findText(s.align));
  m_border->setValue(s.border);
  m_width->setValue(s.width);
  m_height->setValue(s.height);
  m_altOn->setChecked(s.altOn);
  m_alignOn->setChecked(s.alignOn);
  m_borderOn->setChecked(s.borderOn);
  m_widthOn->setChecked(s.widthOn);
  m_heightOn->setChecked(s.heightOn);
  experts::writePanel(*m_script, s.scriptOn, s.script);
  experts::writePanel(*m_style, s.styleOn, s.style);
}

// File problems are checked first so that the message gives the reason the file cannot be read.
// QImageReader::size() comes from the header and may be invalid for some formats; the decoded
// image's size is used then.
bool ImageDialog::showPicture(const QString& path) {
  Prompter& prompter = m_host.prompter();
  const QString unreadable = textfile::unreadableReason(path);
  if (!unreadable.isEmpty()) {
    prompter.showMessage(fileerror::cannotRead(path, unreadable));
    return false;
  }
  QImageReader reader(path);
  const QSize size = reader.size();
  const QImage image = reader.read();
  if (image.isNull()) {
    prompter.showMessage(QStringLiteral("Nie mogę pokazać obrazka %1: plik nie jest obrazkiem "
                                        "w znanym formacie albo jest uszkodzony.")
                             .arg(path));
    return false;
  }
  // The label is not resizable in its scroll area, so it is resized to the picture to show it
  // whole and let the area scroll.
  m_preview->setPixmap(QPixmap::fromImage(image));
  m_preview->resize(image.size());
  // The real size is offered in the fields; their boxes stay as the user left them.
  const QSize real = size.isValid() ? size : image.size();
  {
    // The blockers stop the fields' change signals for this block only, so filling in the real
    // size leaves their boxes untouched. A 640×480 picture puts 640 and 480 into the fields while
    // the width and height boxes stay as they were.
    const QSignalBlocker blockWidth(m_width);
    const QSignalBlocker blockHeight(m_height);
    m_width->setValue(real.width());
    m_height->setValue(real.height());
  }
  m_size->setText(QStringLiteral("Rozmiar obrazka: %1 × %2 pikseli")
                      .arg(real.width())
                      .arg(real.height()));
  return true;
}

// An empty path means nothing was picked; the address changes only when the picture could be
// shown.
void ImageDialog::openPicture() {
  const QString path = experts::pickImage(m_host);
  if (path.isEmpty()) return;
  if (showPicture(path)) m_address->setEditText(m_host.addressFor(path));
}

// Empty when no category is current.
QString ImageDialog::selectedCategory() const {
  QListWidgetItem* item = m_categories->currentItem();
  return item ? item->text() : QString();
}

void ImageDialog::selectCategory(int row) {
  // The row is -1 when the list loses its current item, e.g. after it is cleared, and then there
  // is nothing to load.
  if (row < 0) return;
  // A category without its file shows an empty list, so that nothing of another category is
  // saved into it.
  m_pictures->clear();
  // pictures() gives nothing for an unusable name, a missing file or a failed read; the list then
  // stays empty.
  if (std::optional<QStringList> pictures = m_gallery.pictures(m_categories->item(row)->text()))
    m_pictures->addItems(*pictures);
}

// Entries are resolved by picturePath: absolute entries as they are, relative ones below the
// program folder. An empty entry gives an empty path, which is reported like a missing file.
void ImageDialog::selectPicture(int row) {
  if (row < 0 || row >= m_pictures->count()) return;
  const QString path = ImageGallery::picturePath(m_pictures->item(row)->text());
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    m_host.prompter().showMessage(QStringLiteral("Ten plik nie istnieje!"));
    return;
  }
  if (showPicture(path)) m_address->setEditText(m_host.addressFor(path));
}

void ImageDialog::addCategory() {
  const QString name = m_host.prompter().inputBox(
      QStringLiteral("Nowa kategoria"), QStringLiteral("Podaj nazwę nowej kategorii"), QString());
  // Names with '/' or '\' and the names "." and ".." are refused, since the name becomes a file
  // name in the gallery folder.
  if (!ImageGallery::isUsableName(name)) {
    m_host.prompter().showMessage(
        QStringLiteral("Nazwa kategorii nie może zawierać znaków / ani \\."));
    return;
  }
  // The name is listed before its file is made, and it stays listed whatever createCategory
  // returns. createCategory writes an empty ".kat" file, and that empties an existing file of the
  // same name.
  m_categories->addItem(name);
  QString error;
  if (!m_gallery.createCategory(name, &error)) m_host.prompter().showMessage(error);
}

void ImageDialog::removeCategory() {
  const int row = m_categories->currentRow();
  if (row < 0) return;
  Prompter& prompter = m_host.prompter();
  // Nothing is removed unless the answer is Prompter::Yes.
  if (prompter.askQuestion(QStringLiteral("Potwierdzenie"),
                           QStringLiteral("Czy chcesz usunąć tę kategorię?"), true, true,
                           false) != Prompter::Yes)
    return;
  QString error;
  // The file goes first; the list row and the picture list are cleared only when that succeeds, so
  // a failure leaves the list as it was.
  if (!m_gallery.removeCategory(m_categories->item(row)->text(), &error)) {
    prompter.showMessage(error);
    return;
  }
  delete m_categories->takeItem(row);
  m_pictures->clear();
}

// Rewrites the whole picture file of the current category from the list as it is now. Both callers
// first check that a category is current.
void ImageDialog::saveCategoryPictures() {
  QStringList pictures;
  for (int i = 0; i < m_pictures->count(); ++i) pictures << m_pictures->item(i)->text();
  QString error;
  if (!m_gallery.savePictures(selectedCategory(), pictures, &error))
    m_host.prompter().showMessage(error);
}

namespace {
// Stored as UTF-8 and read with fromUtf8 because of the Polish letters and quotation marks.
const char* const kNoCategory = "Najpierw wybierz kategorię na karcie „Galeria”.";
}

// The path from the picker goes into the list unchanged and is saved at once.
void ImageDialog::addPicture() {
  if (!m_categories->currentItem()) {
    m_host.prompter().showMessage(QString::fromUtf8(kNoCategory));
    return;
  }
  const QString path = experts::pickImage(m_host);
  if (path.isEmpty()) return;
  m_pictures->addItem(path);
  saveCategoryPictures();
}

// Does nothing without a current category or picture; otherwise the entry is deleted and the
// category file rewritten.
void ImageDialog::removePicture() {
  const int row = m_pictures->currentRow();
  if (!m_categories->currentItem() || row < 0) return;
  delete m_pictures->takeItem(row);
  saveCategoryPictures();
}

// Adds the address box text as it stands, which may be a URL or the result of addressFor, not
// necessarily a file path. picturePath later treats a relative entry as lying below the program
// folder.
void ImageDialog::addCurrentPicture() {
  const QString address = m_address->currentText();
  if (address.isEmpty()) return;
  if (!m_categories->currentItem()) {
    m_host.prompter().showMessage(QString::fromUtf8(kNoCategory));
    return;
  }
  m_pictures->addItem(address);
  saveCategoryPictures();
}

void ImageDialog::done(int result) {
  // The category list is written back on every close, "Cofnij" and Escape included.
  QStringList names;
  for (int i = 0; i < m_categories->count(); ++i) names << m_categories->item(i)->text();
  QString error;
  // Written only when the gallery folder exists, so a folder that ensureFolder could not make
  // gives no second error on close. The base done() then runs in every case.
  if (QFileInfo(m_gallery.folder()).isDir() && !m_gallery.saveCategories(names, &error))
    m_host.prompter().showMessage(error);
  ExpertWindow::done(result);
}
