#pragma once
// "Obrazek" (`TForm2`): an IMG element after the selection, the picture shown beside the tabs,
// and the picture gallery on the tab "Galeria".
#include "experts/expert_controls.h"
#include "experts/image_expert.h"

class ExpertHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace experts {
class CodePanel;
}

class ImageDialog : public experts::ExpertWindow {
  Q_OBJECT
public:
  explicit ImageDialog(ExpertHost& host, QWidget* parent = nullptr);

  ImageSettings settings() const;
  void setSettings(const ImageSettings& settings);

  experts::CodePanel* scriptPanel() const { return m_script; }
  experts::CodePanel* stylePanel() const { return m_style; }
  const ImageGallery& gallery() const { return m_gallery; }

  // What the buttons and lists do.
  void openPicture();           // "Otwórz"
  void selectCategory(int row);
  void selectPicture(int row);
  void addCategory();           // "+"
  void removeCategory();        // "-"
  void addPicture();            // "Dodaj"
  void removePicture();         // "Usuń"
  void addCurrentPicture();     // "Dodaj aktualny"

  // Shows a picture file beside the tabs and offers its size; false (with a message) when it
  // cannot be read or decoded.
  bool showPicture(const QString& path);

  void done(int result) override;

private:
  QWidget* buildPicturePage();
  QWidget* buildGalleryPage();
  void saveCategoryPictures();
  QString selectedCategory() const;

  ExpertHost& m_host;
  ImageGallery m_gallery;
  QComboBox* m_address;
  QCheckBox* m_altOn;
  QLineEdit* m_alt;
  QCheckBox* m_alignOn;
  QComboBox* m_align;
  QCheckBox* m_borderOn;
  QSpinBox* m_border;
  QCheckBox* m_widthOn;
  QSpinBox* m_width;
  QCheckBox* m_heightOn;
  QSpinBox* m_height;
  QLabel* m_size;
  QListWidget* m_categories;
  QListWidget* m_pictures;
  QLabel* m_preview;
  QScrollArea* m_previewArea;
  experts::CodePanel* m_style;
  experts::CodePanel* m_script;
};
