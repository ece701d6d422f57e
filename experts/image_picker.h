#pragma once
// The image picker "Podgląd obrazków": a returning dialog in which the user chooses a picture
// file, seeing it before choosing.
//  - a folder list and a list of the folder's files that match the chosen filter ("Grafika",
//    "GIF", "JPG", "BMP", "TIF"; masks match without regard to letter case);
//  - a button one folder up (from the root folder to the list of mounted volumes);
//  - selecting an existing file shows its full path, its height and its width in the status
//    fields ("Wys:" and "Szer:" before the first selection) and the picture at its natural
//    size, or tiled over the preview with "Pokaż jako tło";
//  - "OK" or Enter gives the path of the status field, "Cofnij" or Escape gives nothing.
#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QStringList>

class ExpertHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace experts {

// Empties the host's `dialogResult`, runs the picker through the host's dialog runner and gives
// `dialogResult` back: the full path of the chosen picture, empty when nothing was chosen.
QString pickImage(ExpertHost& host);
// Where the picker starts: the active document's folder, else where the last picture was
// chosen, else the home folder.
QString pickerStartFolder(ExpertHost& host);

// The picker's filters, in their order: caption and masks.
struct ImageFilter {
  QString caption;
  QStringList masks;  // "*.gif" ...
};
const QList<ImageFilter>& imageFilters();
// Whether a file name matches one of the masks, without regard to letter case.
bool matchesMasks(const QString& fileName, const QStringList& masks);

// The preview: the picture once at its natural size, or tiled over the whole area.
class ImagePreview : public QWidget {
  Q_OBJECT
public:
  explicit ImagePreview(QWidget* parent = nullptr);
  void setPicture(const QPixmap& picture);
  QPixmap picture() const { return m_picture; }
  void setTiled(bool tiled);
  bool tiled() const { return m_tiled; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void fitToPicture();
  QPixmap m_picture;
  bool m_tiled = false;
};

}  // namespace experts

// `TForm22`.
class ImagePickerDialog : public QDialog {
  Q_OBJECT
public:
  explicit ImagePickerDialog(QWidget* parent = nullptr);

  // The folder the lists show; empty while they show the list of volumes.
  QString folder() const { return m_folder; }
  // Shows a folder (a folder that cannot be listed shows empty lists).
  void setFolder(const QString& folder);
  // One folder up; from the root folder to the list of volumes.
  void goUp();
  // Index into experts::imageFilters().
  void setFilter(int index);
  int filter() const;

  // The file names the file list shows, in order.
  QStringList fileNames() const;
  // Selects a file of the list by name, as a click would; false when the list has no such name.
  bool selectFile(const QString& name);
  // Shows the folder of a full path and selects the file there: what a user choosing that
  // picture does. False when the file is not listed under the current filter.
  bool choosePath(const QString& path);
  // Enters a folder of the folder list by name, as a double click would.
  bool enterFolder(const QString& name);
  // What Enter in the path field does with its text: a folder is shown, a picture is shown in
  // its folder and selected; anything else is named in a message under the field. False then.
  bool goToTypedPath();

  // The full path of the status field: what "OK" gives.
  QString chosenPath() const { return m_chosen; }

  QCheckBox* tiledBox() const { return m_tiled; }
  experts::ImagePreview* preview() const { return m_preview; }

private:
  void refill();
  void fileSelected(QListWidgetItem* item);
  void folderActivated(QListWidgetItem* item);

  QString m_folder;
  QString m_chosen;
  QComboBox* m_filter;
  QToolButton* m_up;
  QLabel* m_folderLabel;
  QLineEdit* m_pathEdit;
  QLabel* m_pathProblem;
  QListWidget* m_folders;
  QListWidget* m_files;
  QCheckBox* m_tiled;
  QScrollArea* m_scroll;
  experts::ImagePreview* m_preview;
  QLabel* m_pathField;
  QLabel* m_heightField;
  QLabel* m_widthField;
  QProgressBar* m_progress;
  QPushButton* m_ok;
  QPushButton* m_cancel;
};
