#pragma once
// `TForm19` "Konfiguracja": browsers and toolbars, shortcut groups, font and colours, the tag
// dictionary, the default text of a new document, templates and user tools. "&Zapisz" saves
// and reloads the configuration into the main window; "&Cofnij" and Esc leave without saving
// what the pages hold (shortcut groups switched away from and tag files are already written).
#include <QDialog>

#include "config/configuration.h"
#include "config/templates.h"
#include "config/user_tools.h"

class ConfigurationTarget;
class HtmlLexer;
class Prompter;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class ColourSwatchButton;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QsciScintilla;
class ShortcutEdit;

class ConfigurationDialog : public QDialog {
  Q_OBJECT
public:
  ConfigurationDialog(ConfigurationTarget& target, Prompter& prompter, QWidget* parent = nullptr);
  ~ConfigurationDialog() override;

  QTabWidget* pages() const { return m_pages; }
  // The shortcut group shown, by its index in the group table; -1 before the first.
  int shownGroup() const { return m_shownGroup; }
  void chooseGroup(int index);
  // Writes the key field into the shortcut row of the selected command.
  void rememberShortcut();
  void chooseElement(int index);
  void save();
  void registerFileManagerVerb();

  HtmlLexer* sampleColourer() const { return m_html; }
  const Configuration& configuration() const { return m_config; }
  const QList<TemplateEntry>& templateEntries() const { return m_templates; }
  const QList<UserTool>& userTools() const { return m_tools; }

private:
  QWidget* buildMainPage();
  QWidget* buildShortcutsPage();
  QWidget* buildFontsPage();
  QWidget* buildDefaultTextPage();
  QWidget* buildTemplatesPage();
  QWidget* buildToolsPage();
  void loadState();
  void saveShownGroup();
  void selectShortcutRow(int row);
  void showElement();
  void setClassColour(bool background, const QColor& chosen);
  void setClassStyleBit(int bit, bool on);
  void updateSample();
  void showTemplate(int row);
  void showTool(int row);

  ConfigurationTarget& m_target;
  Prompter& m_prompter;
  Configuration m_config;
  QList<TemplateEntry> m_templates;
  QList<UserTool> m_tools;
  int m_shownGroup = -1;
  int m_element = 0;
  bool m_loading = false;

  QTabWidget* m_pages = nullptr;
  QLineEdit* m_browsers[3] = {};
  QListWidget* m_paski = nullptr;
  QButtonGroup* m_groups = nullptr;
  QListWidget* m_commands = nullptr;
  QListWidget* m_shc = nullptr;
  ShortcutEdit* m_shortcutField = nullptr;
  HtmlLexer* m_html = nullptr;
  QsciScintilla* m_okno = nullptr;
  QButtonGroup* m_elements = nullptr;
  QGroupBox* m_previewBox = nullptr;
  QStackedWidget* m_elementPages = nullptr;
  ColourSwatchButton* m_foreground = nullptr;
  ColourSwatchButton* m_background = nullptr;
  QCheckBox* m_styleBoxes[4] = {};
  QComboBox* m_fontName = nullptr;
  QSpinBox* m_fontSize = nullptr;
  QSpinBox* m_recovery = nullptr;
  QCheckBox* m_livePreview = nullptr;
  QCheckBox* m_reopenDocuments = nullptr;
  QCheckBox* m_closeTags = nullptr;
  QComboBox* m_codePage = nullptr;
  QComboBox* m_lineEnds = nullptr;
  QPlainTextEdit* m_defaultText = nullptr;
  QListWidget* m_templateList = nullptr;
  QPlainTextEdit* m_templateText = nullptr;
  QLineEdit* m_templateName = nullptr;
  ShortcutEdit* m_templateShortcut = nullptr;
  QListWidget* m_toolList = nullptr;
  QLineEdit* m_toolProgram = nullptr;
  ShortcutEdit* m_toolShortcut = nullptr;
  QLineEdit* m_toolName = nullptr;
  QButtonGroup* m_toolKind = nullptr;
};
