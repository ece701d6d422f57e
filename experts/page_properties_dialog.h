#pragma once
// "Właściwości Strony" (`TForm3`): the selected text made into a whole page. A preview shows the
// chosen background picture and colours; "META" holds the head's optional lines; a script and a
// style panel reach the BODY start tag.
#include <QColor>
#include <QFrame>
#include <QPixmap>

#include "experts/expert_controls.h"
#include "experts/page_properties.h"

class ExpertHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace experts {

class CodePanel;

// The preview area: the background colour, the background picture tiled over it, and sample
// texts in the text and link colours.
class PagePreview : public QFrame {
  Q_OBJECT
public:
  explicit PagePreview(QWidget* parent = nullptr);
  void setBackground(const QColor& colour);
  void setPicture(const QPixmap& picture);
  void setTextColour(const QColor& colour);
  // 0 active, 1 not yet visited, 2 visited.
  void setLinkColour(int which, const QColor& colour);
  QColor background() const { return m_background; }
  QColor textColour() const;
  QColor linkColour(int which) const;
  bool hasPicture() const { return !m_picture.isNull(); }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QColor m_background = Qt::white;
  QPixmap m_picture;
  QLabel* m_text;
  QLabel* m_links[3];
};

}  // namespace experts

class PagePropertiesDialog : public experts::ExpertWindow {
  Q_OBJECT
public:
  explicit PagePropertiesDialog(ExpertHost& host, QWidget* parent = nullptr);

  PageSettings settings() const;
  void setSettings(const PageSettings& settings);

  experts::PagePreview* preview() const { return m_preview; }
  experts::CodePanel* scriptPanel() const { return m_script; }
  experts::CodePanel* stylePanel() const { return m_style; }

  // What the buttons beside "Obraz w tle" and "Dźwięk w tle" do.
  void chooseBackground();
  void chooseSound();

private:
  void buildPropertiesPage();
  void buildMetaPage();
  // A colour field of the page: ticks its box on a change and, when its colour dialog closes,
  // ticks the box also after Cancel and shows the dialog's colour in the preview.
  experts::ColourField* colourField(const char* name, QCheckBox* box,
                                    const std::function<void(const QColor&)>& show);
  void showPicture(const QString& path);

  ExpertHost& m_host;
  QColor m_dialogColour = Qt::black;  // what the colour dialog showed when it last closed
  experts::PagePreview* m_preview = nullptr;
  QCheckBox* m_backgroundOn;
  QComboBox* m_background;
  QCheckBox* m_backgroundColourOn;
  experts::ColourField* m_backgroundColour;
  QCheckBox* m_textColourOn;
  experts::ColourField* m_textColour;
  QRadioButton* m_watermarkYes;
  QRadioButton* m_watermarkNo;
  QCheckBox* m_linkColoursOn;
  experts::ColourField* m_links[3];
  QCheckBox* m_marginsOn;
  QSpinBox* m_left;
  QSpinBox* m_top;
  QCheckBox* m_soundOn;
  QComboBox* m_sound;
  QLineEdit* m_loop;
  QCheckBox* m_charsetOn;
  QComboBox* m_charset;
  QCheckBox* m_authorOn;
  QLineEdit* m_author;
  QCheckBox* m_keywordsOn;
  QLineEdit* m_keywords;
  QCheckBox* m_refreshOn;
  QLineEdit* m_address;
  QCheckBox* m_delayOn;
  QLineEdit* m_delay;
  QCheckBox* m_descriptionOn;
  QLineEdit* m_description;
  experts::CodePanel* m_script;
  experts::CodePanel* m_style;
};
