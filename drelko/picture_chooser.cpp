/*
 * A modal dialog with a list of volume roots and the home folder, a folder tree, a file list
 * limited to BMP, JPEG and GIF, a large preview, and three slot labels showing working copies of
 * the backgrounds. Choosing a volume or clicking a folder calls showFolder, which selects it in
 * the tree and points the file list at it. Clicking a file calls showFile, which loads it into
 * m_preview. Arrow k copies the preview into slot k. m_slots starts as a copy of current and
 * changes only through copyPreviewToSlot; the caller reads slotPictures after accept.
 */
#include "drelko/picture_chooser.h"

#include "drelko/image_writers.h"

#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/prompter.h"

namespace drelko {

PictureChooser::PictureChooser(const std::array<QImage, 3>& current, Prompter& prompter,
                               QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_slots(current) {
  setWindowTitle(QStringLiteral("Wybierz przyciski"));
  setModal(true);
  auto* grid = new QGridLayout(this);

  m_drives = new QComboBox(this);
  // Only valid, ready volumes are listed.
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) m_drives->addItem(volume.rootPath());
  const QString home = QDir::homePath();
  // The home folder is added at the top unless it is already one of the roots, so setCurrentText
  // below always finds it.
  if (m_drives->findText(home) < 0) m_drives->insertItem(0, home);
  m_drives->setCurrentText(home);
  grid->addWidget(m_drives, 0, 0);

  m_folderModel = new QFileSystemModel(this);
  // Only folders and drives appear in the tree; files are left to the second model.
  m_folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  m_folderModel->setRootPath(QStringLiteral("/"));
  m_folders = new QTreeView(this);
  m_folders->setModel(m_folderModel);
  // Only the name column stays visible.
  for (int c = 1; c < m_folderModel->columnCount(); ++c) m_folders->hideColumn(c);
  m_folders->setHeaderHidden(true);
  grid->addWidget(m_folders, 1, 0);

  m_fileModel = new QFileSystemModel(this);
  m_fileModel->setFilter(QDir::Files);
  m_fileModel->setNameFilters({QStringLiteral("*.bmp"), QStringLiteral("*.jpg"),
                               QStringLiteral("*.gif")});
  // Files that don't match are hidden rather than shown greyed out.
  m_fileModel->setNameFilterDisables(false);
  m_files = new QListView(this);
  m_files->setModel(m_fileModel);
  grid->addWidget(m_files, 2, 0);

  auto* previewBox = new QGroupBox(QStringLiteral("Podgląd"), this);
  auto* previewLayout = new QVBoxLayout(previewBox);
  auto* scroll = new QScrollArea(previewBox);
  m_previewLabel = new QLabel(scroll);
  m_previewLabel->setAlignment(Qt::AlignCenter);
  scroll->setWidget(m_previewLabel);
  scroll->setWidgetResizable(true);
  scroll->setMinimumSize(320, 200);
  previewLayout->addWidget(scroll);
  grid->addWidget(previewBox, 0, 1, 2, 1);

  auto* slotsBox = new QGroupBox(QStringLiteral("Stany przycisku"), this);
  auto* slotsLayout = new QGridLayout(slotsBox);
  for (int k = 0; k < 3; ++k) {
    auto* arrow = new QPushButton(QStringLiteral("→ &%1").arg(k + 1), slotsBox);
    arrow->setToolTip(QStringLiteral("Podgląd jako tło stanu %1").arg(k + 1));
    connect(arrow, &QPushButton::clicked, this, [this, k] { copyPreviewToSlot(k); });
    slotsLayout->addWidget(arrow, k, 0);
    m_slotLabels[k] = new QLabel(slotsBox);
    m_slotLabels[k]->setMinimumSize(80, 30);
    slotsLayout->addWidget(m_slotLabels[k], k, 1);
    // Each slot starts out showing its picture from current.
    refreshSlot(k);
  }
  grid->addWidget(slotsBox, 2, 1);

  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton(QDialogButtonBox::Ok);
  ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  auto* cancel = buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
  cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  grid->addWidget(buttons, 3, 0, 1, 2);

  // Connected after the home folder is selected, so that selection does not reach showFolder; the
  // explicit call below shows it instead.
  connect(m_drives, &QComboBox::currentTextChanged, this, &PictureChooser::showFolder);
  connect(m_folders, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { showFolder(m_folderModel->filePath(index)); });
  connect(m_files, &QListView::clicked, this,
          [this](const QModelIndex& index) { showFile(m_fileModel->filePath(index)); });
  showFolder(home);
  resize(760, 560);
}

void PictureChooser::showFolder(const QString& folder) {
  m_folders->setCurrentIndex(m_folderModel->index(folder));
  // setRootPath returns the model index of the folder, which becomes the list's root, so the list
  // shows that folder's files.
  m_files->setRootIndex(m_fileModel->setRootPath(folder));
}

bool PictureChooser::showFile(const QString& path) {
  QString error;
  const QImage picture = readPicture(path, &error);
  if (picture.isNull()) {
    // readPicture's message already names the file.
    m_prompter.showMessage(error);
    return false;
  }
  // The preview is stored as RGB32, so slots filled from it share one format.
  m_preview = picture.convertToFormat(QImage::Format_RGB32);
  m_previewLabel->setPixmap(QPixmap::fromImage(m_preview));
  return true;
}

void PictureChooser::copyPreviewToSlot(int slot) {
  // Does nothing before any picture has been previewed, or for a slot outside 0 to 2.
  if (m_preview.isNull() || slot < 0 || slot > 2) return;
  m_slots[slot] = m_preview;
  refreshSlot(slot);
}

void PictureChooser::refreshSlot(int slot) {
  m_slotLabels[slot]->setPixmap(QPixmap::fromImage(m_slots[slot]));
}

}  // namespace drelko
