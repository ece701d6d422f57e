/*
 * Declares the main widget that collects a button design and hands it to generation, building a
 * page, saving it and copying it. The private build functions create each page and fill the
 * control pointers, which stay null until then, so later calls depend on those functions having
 * run. States are numbered from 1, while every per-state array is indexed from 0. On the "Extra"
 * page, stamps go onto one canvas per state, and each canvas is then accepted or cancelled on its
 * own.
 */
#pragma once
// The window "Drelko": state previews, the column of page buttons, the pages, generate and
// close. It holds the design's pictures and fonts and reads the rest from its controls; the
// drawing, files and page text come from the logic functions.
#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

#include "drelko/button_design.h"
#include "drelko/pattern_library.h"

class ColourSwatchButton;
class DesktopServices;
class Prompter;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QTreeView;

namespace drelko {

class FontPage;
class PatternGallery;
class StampCanvas;

class DrelkoWindow : public QWidget {
  Q_OBJECT
public:
  // Pages are numbered in order from Katalog = 0 to Pomoc = 9, so PageCount is 10 and counts the
  // real pages rather than naming one.
  enum Page { Katalog, Napisy, Font1, Font2, Font3, Wzorek, Html, Extra, Opcje, Pomoc, PageCount };

  // Without a prompter or desktop services the window makes the real ones.
  explicit DrelkoWindow(const QString& dataFolder, Prompter* prompter = nullptr,
                        DesktopServices* desktop = nullptr, QWidget* parent = nullptr);
  ~DrelkoWindow() override;

  ButtonDesign design() const;
  // Returns a plain int rather than a Page, so callers compare it with the enum values.
  int currentPage() const;
  void showPage(Page page);
  int currentPattern() const { return m_pattern; }
  void choosePattern(int pattern);
  const std::array<QImage, kStateCount>& backgrounds() const { return m_backgrounds; }
  void setBackgrounds(const std::array<QImage, kStateCount>& pictures);
  // The state is 1-based, so state 1 reads m_previews[0], and only 1 to kStateCount is in range.
  QLabel* preview(int state) const { return m_previews[state - 1]; }
  void setOutputFolder(const QString& folder);

  void generate();
  void buildPage();   // "Generuj"
  void savePage();    // "Zapisz"
  void copyPage();    // "Kopiuj do schowka"
  void chooseOwnPictures();

  // Page "Extra".
  void selectStamp(int id);
  void stampAt(int state, QPoint point);
  void chooseStampColour();
  bool stampInChosenColour() const;
  QImage canvas(int state) const;
  void acceptCanvas(int state);
  void cancelCanvas(int state);

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  QWidget* buildFolderPage();
  QWidget* buildTextsPage();
  QWidget* buildPatternsPage();
  QWidget* buildHtmlPage();
  QWidget* buildExtraPage();
  QWidget* buildOptionsPage();
  QWidget* buildHelpPage();
  QWidget* buildPreviewRow();
  QWidget* buildButtonColumn();
  void rebuildNumbers();
  void refreshPreviews();
  void loadCanvases();
  void setFont(int state, const StateFont& font);

  // Members are initialised in declaration order, so the library is ready before the prompter and
  // desktop pointers are set.
  PatternLibrary m_library;
  // Holds a prompter only when the window had to make its own, and m_prompter points at whichever
  // one is in use; the same holds for the desktop pair below.
  std::unique_ptr<Prompter> m_ownPrompter;
  std::unique_ptr<DesktopServices> m_ownDesktop;
  Prompter* m_prompter;
  DesktopServices* m_desktop;

  std::array<QImage, kStateCount> m_backgrounds;
  std::array<StateFont, kStateCount> m_fonts;
  // Starts at -1 until choosePattern is called.
  int m_pattern = -1;
  int m_previewIndex = 0;
  QString m_folder;
  int m_stamp = 0;
  // The stamp colour starts as (0, 255, 0) and the transparent colour as black until the user
  // picks others.
  QColor m_stampColour = QColor(0, 255, 0);
  QColor m_transparentColour = QColor(0, 0, 0);

  QStackedWidget* m_pages = nullptr;
  std::array<QLabel*, kStateCount> m_previews{};
  std::array<QProgressBar*, kStateCount> m_progress{};
  QLabel* m_folderLabel = nullptr;
  QComboBox* m_drives = nullptr;
  QTreeView* m_folderTree = nullptr;
  QFileSystemModel* m_folderModel = nullptr;
  QListWidget* m_numbers = nullptr;
  QPlainTextEdit* m_texts = nullptr;   // Memo1
  QPlainTextEdit* m_links = nullptr;   // links
  QListWidget* m_patternList = nullptr;  // Wzory
  PatternGallery* m_gallery = nullptr;
  QPlainTextEdit* m_page = nullptr;    // Memo2
  QButtonGroup* m_stampButtons = nullptr;
  QRadioButton* m_ownColour = nullptr;
  QRadioButton* m_chosenColour = nullptr;
  ColourSwatchButton* m_stampSwatch = nullptr;
  std::array<StampCanvas*, kStateCount> m_canvases{};
  QButtonGroup* m_formats = nullptr;
  std::array<QCheckBox*, kStateCount> m_states{};
  QSlider* m_quality = nullptr;
  QCheckBox* m_interlaced = nullptr;
  QCheckBox* m_transparent = nullptr;
  ColourSwatchButton* m_transparentSwatch = nullptr;
  QCheckBox* m_generateHtml = nullptr;
};

}  // namespace drelko
