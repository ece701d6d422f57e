#pragma once
// "Ekspert ramek" (`TForm12`): a frameset template, a FRAMESET built from a list of frames, or
// an IFRAME, chosen by the active tab; the text follows the selection.
#include "experts/expert_controls.h"
#include "experts/frame_expert.h"

class ColourSwatchButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

class FramesDialog : public experts::ExpertWindow {
  Q_OBJECT
public:
  enum Tab { Templates = 0, Frameset = 1, InlineFrame = 2 };

  explicit FramesDialog(Prompter& prompter, QWidget* parent = nullptr);

  // The path of the document the frames go into: chosen sources are written relative to its
  // folder (see documentaddress::relativeTo). Unset, they keep their full paths.
  void setDocumentPath(const QString& path) { m_documentPath = path; }

  Tab currentTab() const;
  void setCurrentTab(Tab tab);

  // The template list.
  QStringList templateNames() const;
  // Selects a template by name; false when the list has no such entry.
  bool selectTemplate(const QString& name);

  // The frame list and the frameset's own settings. Setting them selects no frame.
  FramesetSettings framesetSettings() const;
  void setFramesetSettings(const FramesetSettings& settings);
  // The frame list commands and a click on an entry (-1 selects none).
  void addFrame();
  void removeFrame();
  void selectFrame(int index);
  int selectedFrame() const { return m_selected; }

  InlineFrameSettings inlineFrameSettings() const;
  void setInlineFrameSettings(const InlineFrameSettings& settings);

  // The text "&Wstaw" inserts for the active tab, or why there is none.
  struct Output {
    QString text;   // empty: nothing to insert
    QString error;  // a Polish message when the text cannot be made
  };
  Output output() const;

private:
  void buildTemplatesPage();
  void buildFramesetPage();
  void buildInlineFramePage();
  // "&Wstaw": closes with the text, or tells why not and stays open, the settings kept.
  void tryInsert();
  void showRecord();
  void setDivision(bool rows);
  void updateCount();
  // The record of the selected frame, or null when none is selected (then nothing is stored).
  FrameRecord* selectedRecord();
  void chooseFrameSource();
  void chooseFrameColour();
  void chooseInlineSource();

  Prompter& m_prompter;
  QString m_documentPath;
  FrameList m_frames;
  int m_selected = -1;
  bool m_showing = false;

  QListWidget* m_templates;

  QTreeWidget* m_tree;
  QLabel* m_frameCaption;
  QCheckBox* m_sourceOn;
  QLineEdit* m_source;
  QCheckBox* m_nameOn;
  QLineEdit* m_name;
  QCheckBox* m_scrollingOn;
  QComboBox* m_scrolling;
  QCheckBox* m_frameColourOn;
  ColourSwatchButton* m_frameColour;
  QCheckBox* m_noBorder;
  QCheckBox* m_fixedSize;
  QCheckBox* m_spacingOn;
  QSpinBox* m_spacing;
  QCheckBox* m_hMarginOn;
  QSpinBox* m_hMargin;
  QCheckBox* m_vMarginOn;
  QSpinBox* m_vMargin;
  QLabel* m_sizeLabel;
  QLineEdit* m_size;

  QCheckBox* m_setColourOn;
  ColourSwatchButton* m_setColour;
  QCheckBox* m_borderWidthOn;
  QSpinBox* m_borderWidth;
  QCheckBox* m_frameBorderOn;
  QComboBox* m_frameBorder;
  QRadioButton* m_columns;
  QRadioButton* m_rows;
  QLabel* m_countLabel;
  QLineEdit* m_count;

  QCheckBox* m_ifSourceOn;
  QLineEdit* m_ifSource;
  QCheckBox* m_ifNameOn;
  QLineEdit* m_ifName;
  QCheckBox* m_ifMarginHeightOn;
  QSpinBox* m_ifMarginHeight;
  QCheckBox* m_ifMarginWidthOn;
  QSpinBox* m_ifMarginWidth;
  QCheckBox* m_ifScrollingOn;
  QButtonGroup* m_ifScrollingGroup;
  QRadioButton* m_ifYes;
  QRadioButton* m_ifNo;
  QCheckBox* m_ifFrameBorderOn;
  QSpinBox* m_ifFrameBorder;
  QCheckBox* m_ifHspaceOn;
  QSpinBox* m_ifHspace;
  QCheckBox* m_ifVspaceOn;
  QSpinBox* m_ifVspace;
  QCheckBox* m_ifHeightOn;
  QSpinBox* m_ifHeight;
  QCheckBox* m_ifWidthOn;
  QSpinBox* m_ifWidth;
  QCheckBox* m_ifAlignOn;
  QComboBox* m_ifAlign;
  QCheckBox* m_ifTextOn;
  QLineEdit* m_ifText;
};
