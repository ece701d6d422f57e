#pragma once
// "Wybierz przyciski": picks the three backgrounds of a custom pattern from picture files.
#include <QDialog>
#include <QImage>
#include <array>

class Prompter;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QTreeView;

namespace drelko {

class PictureChooser : public QDialog {
  Q_OBJECT
public:
  PictureChooser(const std::array<QImage, 3>& current, Prompter& prompter,
                 QWidget* parent = nullptr);
  // The three slots (valid after accept).
  const std::array<QImage, 3>& slotPictures() const { return m_slots; }
  const QImage& preview() const { return m_preview; }

  // Loads a file into the large preview; a file that is not a readable picture is reported and
  // leaves the preview as it was.
  bool showFile(const QString& path);
  // The arrow beside slot k (0..2): the preview becomes that slot's picture.
  void copyPreviewToSlot(int slot);

private:
  void showFolder(const QString& folder);
  void refreshSlot(int slot);

  Prompter& m_prompter;
  std::array<QImage, 3> m_slots;
  QImage m_preview;
  QComboBox* m_drives = nullptr;
  QTreeView* m_folders = nullptr;
  QListView* m_files = nullptr;
  QFileSystemModel* m_folderModel = nullptr;
  QFileSystemModel* m_fileModel = nullptr;
  QLabel* m_previewLabel = nullptr;
  std::array<QLabel*, 3> m_slotLabels{};
};

}  // namespace drelko
