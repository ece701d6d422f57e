/*
 * Provides the picture chooser used by the image experts. pickImage opens ImagePickerDialog at a
 * start folder and returns the chosen path, which dialogfolders remembers. The dialog keeps its
 * folder in m_folder, where empty means the list of volumes. refill() rebuilds the folder and file
 * lists whenever the folder or the type filter changes, and each list item holds its absolute path
 * in Qt::UserRole. Selecting a file runs fileSelected, which records m_chosen, fills the status
 * fields and hands the decoded pixmap to ImagePreview; the preview draws it once at natural size
 * or tiled.
 */
#include "experts/image_picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStorageInfo>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/dialog_folders.h"
#include "experts/expert_controls.h"
#include "experts/expert_frame.h"
#include "experts/expert_host.h"

namespace experts {

// The dialog is created at the home folder by its constructor and is moved to the start folder
// before it runs. dialogfolders::remember gets the returned path as it is, empty included.
QString pickImage(ExpertHost& host) {
  ImagePickerDialog dialog(host.window());
  dialog.setFolder(pickerStartFolder(host));
  const QString path = runReturningDialog(host, dialog, [&dialog] { return dialog.chosenPath(); });
  dialogfolders::remember(dialogfolders::Kind::Pictures, path);
  return path;
}

// Tries the active document's folder, then the last picture folder, then the home folder; an empty
// value at each step falls through to the next.
QString pickerStartFolder(ExpertHost& host) {
  // Pictures usually sit beside the page; a page never saved has no place of its own yet.
  QString folder = host.activeDocumentFolder();
  if (folder.isEmpty()) folder = dialogfolders::last(dialogfolders::Kind::Pictures);
  return folder.isEmpty() ? QDir::homePath() : folder;
}

// The order is the order of the combo items, and refill looks filters up by combo index, so
// entries must not be reordered. The first entry combines all five masks.
const QList<ImageFilter>& imageFilters() {
  static const QList<ImageFilter> filters{
      {QStringLiteral("Grafika"),
       {QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.jpg"),
        QStringLiteral("*.png"), QStringLiteral("*.tif")}},
      {QStringLiteral("GIF"), {QStringLiteral("*.gif")}},
      {QStringLiteral("JPG"), {QStringLiteral("*.jpg")}},
      {QStringLiteral("BMP"), {QStringLiteral("*.bmp")}},
      {QStringLiteral("TIF"), {QStringLiteral("*.tif")}},
  };
  return filters;
}

// The unanchored regex is accepted only if its match covers the whole name, so "PHOTO.JPG" matches
// "*.jpg" but "a.jpg.txt" does not: its match "a.jpg" is 5 characters of 9. Case is ignored, and a
// pattern is built for each mask on every call.
bool matchesMasks(const QString& fileName, const QStringList& masks) {
  for (const QString& mask : masks) {
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(
                                         mask, QRegularExpression::UnanchoredWildcardConversion),
                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (match.hasMatch() && match.capturedStart() == 0 && match.capturedLength() == fileName.size())
      return true;
  }
  return false;
}

ImagePreview::ImagePreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("podglad"));
}

void ImagePreview::setPicture(const QPixmap& picture) {
  m_picture = picture;
  fitToPicture();
  update();
}

void ImagePreview::setTiled(bool tiled) {
  m_tiled = tiled;
  fitToPicture();
  update();
}

// The scroll area resizes the preview to its viewport but never below this minimum, so a picture
// shown once scrolls while a tiled one fills the view.
void ImagePreview::fitToPicture() {
  // Once, the picture keeps its natural size and the scroll area scrolls over it; tiled, the
  // preview is as large as the area shows.
  setMinimumSize(m_tiled || m_picture.isNull() ? QSize(0, 0) : m_picture.size());
}

// Tiles start at the widget's top-left corner and cover its whole rect; a single picture is drawn
// at (0, 0).
void ImagePreview::paintEvent(QPaintEvent*) {
  if (m_picture.isNull()) return;
  QPainter painter(this);
  if (m_tiled)
    painter.drawTiledPixmap(rect(), m_picture);
  else
    painter.drawPixmap(0, 0, m_picture);
}

}  // namespace experts

namespace {

// Shown alone when no size is known.
const QString kHeightCaption = QStringLiteral("Wys:");
const QString kWidthCaption = QStringLiteral("Szer:");
// Used to set the file list's minimum height at 1.5 line heights per row; a 16-pixel font gives 12
// × 16 × 3 / 2 = 288 pixels.
constexpr int kVisibleFileRows = 12;

QLabel* statusField(const QString& name, const QString& text, QWidget* parent) {
  auto* field = new QLabel(text, parent);
  field->setObjectName(name);
  field->setFrameShape(QFrame::StyledPanel);
  field->setFrameShadow(QFrame::Sunken);
  return field;
}

}  // namespace

ImagePickerDialog::ImagePickerDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm22"));
  setWindowTitle(QStringLiteral("Podgląd obrazków"));

  m_filter = new QComboBox(this);
  m_filter->setObjectName(QStringLiteral("filtr"));
  for (const experts::ImageFilter& f : experts::imageFilters())
    m_filter->addItem(f.caption);
  // Each item's tooltip lists its masks, e.g. "*.gif" or all five joined with ';'.
  for (int i = 0; i < m_filter->count(); ++i)
    m_filter->setItemData(i, experts::imageFilters().at(i).masks.join(QLatin1Char(';')),
                          Qt::ToolTipRole);
  m_up = new QToolButton(this);
  m_up->setObjectName(QStringLiteral("wyzej"));
  m_up->setText(QStringLiteral("Wyżej"));
  m_up->setToolTip(QStringLiteral("Folder wyżej"));
  m_up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
  m_up->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  m_folderLabel = new QLabel(this);
  m_folderLabel->setObjectName(QStringLiteral("folder"));
  m_folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_folderLabel->setMinimumWidth(200);
  m_pathEdit = new QLineEdit(this);
  m_pathEdit->setObjectName(QStringLiteral("wpisanaSciezka"));
  m_pathEdit->setToolTip(QStringLiteral("Wpisz folder lub obrazek i naciśnij Enter"));
  auto* pathCaption = new QLabel(QStringLiteral("Ś&cieżka:"), this);
  pathCaption->setBuddy(m_pathEdit);
  m_pathProblem = new QLabel(this);
  m_pathProblem->setObjectName(QStringLiteral("bladSciezki"));
  m_pathProblem->setTextFormat(Qt::PlainText);
  m_pathProblem->setWordWrap(true);
  m_pathProblem->hide();
  m_folders = new QListWidget(this);
  m_folders->setObjectName(QStringLiteral("foldery"));
  m_files = new QListWidget(this);
  m_files->setObjectName(QStringLiteral("pliki"));
  auto* foldersCaption = new QLabel(QStringLiteral("&Foldery:"), this);
  foldersCaption->setBuddy(m_folders);
  auto* filesCaption = new QLabel(QStringLiteral("&Pliki:"), this);
  filesCaption->setBuddy(m_files);
  auto* filterCaption = new QLabel(QStringLiteral("&Typ plików:"), this);
  filterCaption->setBuddy(m_filter);

  m_tiled = new QCheckBox(QStringLiteral("Pokaż &jako tło"), this);
  m_tiled->setObjectName(QStringLiteral("jakoTlo"));
  // Created without a parent; setWidget below makes the scroll area its parent.
  m_preview = new experts::ImagePreview;
  m_scroll = new QScrollArea(this);
  m_scroll->setObjectName(QStringLiteral("obszarPodgladu"));
  // Resizable, unlike the preview in the image dialog; ImagePreview's minimum size decides whether
  // it scrolls.
  m_scroll->setWidgetResizable(true);
  m_scroll->setWidget(m_preview);
  m_scroll->setMinimumSize(360, 300);

  auto* statusBar = new QStatusBar(this);
  statusBar->setSizeGripEnabled(false);
  m_pathField = statusField(QStringLiteral("sciezka"), QString(), statusBar);
  m_heightField = statusField(QStringLiteral("wysokosc"), kHeightCaption, statusBar);
  m_widthField = statusField(QStringLiteral("szerokosc"), kWidthCaption, statusBar);
  m_heightField->setMinimumWidth(70);
  m_widthField->setMinimumWidth(70);
  m_progress = new QProgressBar(statusBar);
  m_progress->setObjectName(QStringLiteral("postep"));
  m_progress->setRange(0, 100);
  m_progress->setValue(0);
  m_progress->setTextVisible(false);
  m_progress->setMaximumWidth(100);
  statusBar->addWidget(m_pathField, 1);
  statusBar->addWidget(m_heightField);
  statusBar->addWidget(m_widthField);
  statusBar->addWidget(m_progress);

  m_ok = new QPushButton(QStringLiteral("OK"), this);
  m_ok->setObjectName(QStringLiteral("ok"));
  m_ok->setDefault(true);
  m_cancel = new QPushButton(QStringLiteral("Cofnij"), this);
  m_cancel->setObjectName(QStringLiteral("cofnij"));

  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(m_folderLabel, 1);
  folderRow->addWidget(m_up);
  leftLayout->addLayout(folderRow);
  leftLayout->addWidget(pathCaption);
  leftLayout->addWidget(m_pathEdit);
  leftLayout->addWidget(m_pathProblem);
  leftLayout->addWidget(foldersCaption);
  leftLayout->addWidget(m_folders, 1);
  leftLayout->addWidget(filesCaption);
  leftLayout->addWidget(m_files, 3);
  leftLayout->addWidget(filterCaption);
  leftLayout->addWidget(m_filter);
  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(m_scroll, 1);
  rightLayout->addWidget(m_tiled);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(left);
  splitter->addWidget(right);
  splitter->setStretchFactor(1, 1);
  splitter->setChildrenCollapsible(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);
  layout->addWidget(statusBar);
  // A dozen file names at a glance, and room beside them for the picture.
  m_files->setMinimumHeight(kVisibleFileRows * m_files->fontMetrics().height() * 3 / 2);
  // The folder list gets room for four rows by the same rule as the file list.
  m_folders->setMinimumHeight(4 * m_folders->fontMetrics().height() * 3 / 2);
  resize(860, 680);

  connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
  experts::cancelOnEscape(this);
  connect(m_up, &QToolButton::clicked, this, &ImagePickerDialog::goUp);
  // A new filter rebuilds both lists for the same folder.
  connect(m_filter, &QComboBox::currentIndexChanged, this, [this] { refill(); });
  // Both signals lead to fileSelected. It returns early for a path already shown, so a click that
  // also changes the current item decodes only once.
  connect(m_files, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* item) { fileSelected(item); });
  connect(m_files, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { fileSelected(item); });
  connect(m_folders, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { folderActivated(item); });
  connect(m_tiled, &QCheckBox::toggled, m_preview, &experts::ImagePreview::setTiled);
  // Enter is "OK" wherever the focus is, but in the folder list, where it opens the folder.
  const auto enter = [this] {
    // Enter in the path field goes to the typed path instead of closing the dialog.
    if (focusWidget() == m_pathEdit) {
      goToTypedPath();
      return;
    }
    if (focusWidget() == m_folders) {
      if (QListWidgetItem* item = m_folders->currentItem()) folderActivated(item);
      return;
    }
    accept();
  };
  experts::onKeyBeforeControls(this, Qt::Key_Return, enter);
  experts::onKeyBeforeControls(this, Qt::Key_Enter, enter);

  // Starts at the home folder; callers such as pickImage then call setFolder again.
  setFolder(QDir::homePath());
  m_files->setFocus();
}

// An empty folder selects the volume list. Any other folder is made absolute and cleaned, e.g.
// "a/../b" under /home/u becomes "/home/u/b".
void ImagePickerDialog::setFolder(const QString& folder) {
  m_folder = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
  refill();
}

// From a root the next step up is the volume list; from the volume list there is nothing further
// up.
void ImagePickerDialog::goUp() {
  if (m_folder.isEmpty()) return;
  QDir dir(m_folder);
  if (dir.isRoot()) {
    setFolder(QString());
    return;
  }
  const QString previous = QFileInfo(m_folder).fileName();
  dir.cdUp();
  setFolder(dir.absolutePath());
  // The folder we came from stays selected, so that going back down is one key.
  const QList<QListWidgetItem*> found = m_folders->findItems(previous, Qt::MatchExactly);
  // The name of the folder just left is found among the parent's subfolders.
  if (!found.isEmpty()) m_folders->setCurrentItem(found.first());
}

void ImagePickerDialog::setFilter(int index) { m_filter->setCurrentIndex(index); }

int ImagePickerDialog::filter() const { return m_filter->currentIndex(); }

QStringList ImagePickerDialog::fileNames() const {
  QStringList names;
  for (int i = 0; i < m_files->count(); ++i) names << m_files->item(i)->text();
  return names;
}

// Only names in the current, filtered list can be selected. fileSelected is called directly
// because setCurrentItem emits no change when the item is already current.
bool ImagePickerDialog::selectFile(const QString& name) {
  const QList<QListWidgetItem*> found = m_files->findItems(name, Qt::MatchExactly);
  if (found.isEmpty()) return false;
  m_files->setCurrentItem(found.first());
  fileSelected(found.first());
  return true;
}

// The file is found only if the type filter lets it into the list; otherwise the result is false,
// with the folder still changed.
bool ImagePickerDialog::choosePath(const QString& path) {
  const QFileInfo info(path);
  setFolder(info.absolutePath());
  return selectFile(info.fileName());
}

// Matches a name in the folder list and opens its path from UserRole, as a double click does.
bool ImagePickerDialog::enterFolder(const QString& name) {
  const QList<QListWidgetItem*> found = m_folders->findItems(name, Qt::MatchExactly);
  if (found.isEmpty()) return false;
  folderActivated(found.first());
  return true;
}

// A leading "~" is replaced by the home folder, so "~/obrazki" becomes the home path plus
// "/obrazki". A folder is opened; a file opens its folder and is selected. Anything else, an empty
// entry included, shows a message under the field and returns false.
bool ImagePickerDialog::goToTypedPath() {
  QString typed = m_pathEdit->text().trimmed();
  if (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/")))
    typed = QDir::homePath() + typed.mid(1);
  const QFileInfo info(QDir::fromNativeSeparators(typed));
  if (!typed.isEmpty() && info.isDir()) {
    setFolder(info.absoluteFilePath());
    return true;
  }
  if (!typed.isEmpty() && info.isFile()) {
    setFolder(info.absolutePath());
    if (selectFile(info.fileName())) return true;
    // The file exists but the type filter keeps it out of the list, so it cannot be selected.
    m_pathProblem->setText(
        QStringLiteral("Plik %1 nie pasuje do wybranego typu plików.").arg(info.fileName()));
    m_pathProblem->show();
    return false;
  }
  m_pathProblem->setText(QStringLiteral("Nie ma takiego folderu ani pliku: %1").arg(typed));
  m_pathProblem->show();
  return false;
}

void ImagePickerDialog::folderActivated(QListWidgetItem* item) {
  // Opens the absolute path stored in the item, not its shown text, which for volumes is the root
  // path itself.
  if (!item) return;
  setFolder(item->data(Qt::UserRole).toString());
}

// Both lists are cleared first, so neither keeps entries from the previous folder or filter.
void ImagePickerDialog::refill() {
  m_folders->clear();
  m_files->clear();
  m_up->setEnabled(!m_folder.isEmpty());
  if (m_folder.isEmpty()) {
    // The list of volumes, as "one folder up" from a root folder leads to.
    m_folderLabel->setText(QStringLiteral("Napędy"));
    // The volume list has no path of its own, so the path field is emptied.
    m_pathEdit->clear();
    m_pathProblem->hide();
    QStringList roots;
    // Only valid, ready volumes are listed, each root once even when several volumes share it.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
      if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
        roots << volume.rootPath();
    roots.sort(Qt::CaseInsensitive);
    for (const QString& root : roots) {
      auto* item = new QListWidgetItem(root, m_folders);
      item->setData(Qt::UserRole, root);
    }
    return;
  }
  m_folderLabel->setText(QDir::toNativeSeparators(m_folder));
  // The path field shows the folder so that it can be edited and entered again.
  m_pathEdit->setText(m_folderLabel->text());
  m_pathProblem->hide();
  m_folderLabel->setToolTip(m_folderLabel->text());
  const QDir dir(m_folder);
  const QFileInfoList folders =
      dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& info : folders) {
    auto* item = new QListWidgetItem(info.fileName(), m_folders);
    item->setData(Qt::UserRole, info.absoluteFilePath());
  }
  // An index of -1 falls back to the first filter, "Grafika".
  const int index = std::max(0, m_filter->currentIndex());
  const QStringList& masks = experts::imageFilters().at(index).masks;
  const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& info : files) {
    if (!experts::matchesMasks(info.fileName(), masks)) continue;
    auto* item = new QListWidgetItem(info.fileName(), m_files);
    item->setData(Qt::UserRole, info.absoluteFilePath());
  }
}

// Items that are not existing files are ignored. The path already shown is skipped only while its
// preview holds a picture, so a failed decode is tried again on the next selection.
void ImagePickerDialog::fileSelected(QListWidgetItem* item) {
  if (!item) return;
  const QString path = item->data(Qt::UserRole).toString();
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) return;
  if (path == m_chosen && !m_preview->picture().isNull()) return;
  m_chosen = path;
  m_pathField->setText(QDir::toNativeSeparators(path));
  m_progress->setValue(0);
  QImageReader reader(path);
  reader.setAutoTransform(true);
  // The size is known before the picture is decoded (for most formats without decoding).
  const QSize size = reader.size();
  // Progress goes 0, 30, 100: before reading the header, after it, and after decoding.
  m_progress->setValue(30);
  const QImage image = reader.read();
  m_progress->setValue(100);
  const QSize shown = image.isNull() ? size : image.size();
  m_heightField->setText(shown.isValid() ? QString::number(shown.height()) : kHeightCaption);
  m_widthField->setText(shown.isValid() ? QString::number(shown.width()) : kWidthCaption);
  m_preview->setPicture(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
  // On a failed decode the tooltip carries the reader's error and the preview is emptied, while
  // the size fields may still show the header size.
  if (image.isNull())
    m_pathField->setToolTip(QStringLiteral("Nie można odczytać obrazka: %1").arg(reader.errorString()));
  else
    m_pathField->setToolTip(QString());
}
