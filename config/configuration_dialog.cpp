/*
 * ConfigurationDialog edits the program's settings on seven tabs and saves them all at once.
 * m_config is read from konfig.ini when the dialog is built and stays the working copy for fonts,
 * colours and styles. The other settings of that file live in the widgets until save copies them
 * over it, while templates and tools are edited in m_templates and m_tools through the page
 * lambdas. m_loading silences change handlers while code fills the widgets. Shortcut groups are
 * written to their file one at a time, when another group is chosen and on saving. save then
 * writes everything through SaveConfiguration and reloads it into the ConfigurationTarget.
 */
#include "config/configuration_dialog.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "common/colour_swatch_button.h"
#include "config/color_value.h"
#include "config/configuration_loader.h"
#include "config/configuration_target.h"
#include "config/desktop_entry.h"
#include "app/html_lexer.h"
#include "common/prompter.h"
#include "config/save_configuration.h"
#include "config/shortcut_edit.h"
#include "config/shortcut_file.h"
#include "app/shortcut_groups.h"
#include "config/tag_dictionary_page.h"
#include "common/text_file.h"
#include "common/text_lines.h"

namespace {

// The first entry is empty, so the sample starts with a blank line once the lines are joined with
// '\n'. The other lines show tags, attribute names and values, a comment, plain text and an
// unknown tag, so most classes appear in colour.
const char* const kSample[] = {"",
                               "<HTML><BODY bgcolor=red text=\"black\">",
                               "<!-- komentarz //-->",
                               "VORNA to najlepszy edytor stron WWW",
                               "<NIEZNANY>",
                               "</BODY></HTML>"};

// The tick boxes of a class page, in their order, with their style bits.
struct StyleBox {
  const char* caption;
  const char* name;
  int bit;
};
// The boxes are not in bit order: box 1 is underline (4) and box 2 is italic (2). Code must go
// through .bit rather than the box index.
const StyleBox kStyleBoxes[4] = {{"Pogrubienie", "pogrubienie", stylebits::kBold},
                                 {"Podkreślenie", "podkreslenie", stylebits::kUnderline},
                                 {"Kursywa", "kursywa", stylebits::kItalic},
                                 {"Przekreślenie", "przekreslenie", stylebits::kStrikeOut}};

// A spin box whose value changes only by its arrows.
class ArrowsOnlySpinBox : public QSpinBox {
public:
  using QSpinBox::QSpinBox;
  // Only the text field is made read-only. The arrows and the spin keys still change the value.
  void lockText() { lineEdit()->setReadOnly(true); }
};

void paintSwatch(ColourSwatchButton* swatch, quint32 value) {
  // The tool tip shows the stored value as text, so a system colour can be told apart from a plain
  // one of the same shade.
  swatch->setColour(colorvalue::toQColor(value, QApplication::palette()));
  swatch->setToolTip(colorvalue::toText(value));
}

// A group holding one switch, named `name` (tests find it by name), with its tool tip.
QGroupBox* switchGroup(const QString& title, const QString& caption, const QString& name,
                       const QString& tip, QCheckBox*& box) {
  auto* group = new QGroupBox(title);
  // The new box is handed back through `box`, which is how the caller's member gets set.
  box = new QCheckBox(caption);
  box->setObjectName(name);
  box->setToolTip(tip);
  (new QVBoxLayout(group))->addWidget(box);
  return group;
}

QPushButton* button(const QString& caption, const QString& name) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  return b;
}

}  // namespace

ConfigurationDialog::ConfigurationDialog(ConfigurationTarget& target, Prompter& prompter,
                                         QWidget* parent)
    : QDialog(parent), m_target(target), m_prompter(prompter) {
  setWindowTitle(QStringLiteral("Konfiguracja"));
  setObjectName(QStringLiteral("TForm19"));
  m_pages = new QTabWidget;
  m_pages->setObjectName(QStringLiteral("strony"));
  // The file is read before the pages are built. Fields the file lacks keep the defaults
  // readForDialog applies.
  m_config = configuration::readForDialog(configpaths::konfig());

  // Pages are built in the order the dialog fills them on opening: the tag list, the default
  // text, the first shortcut group, templates and tools, then konfig.ini.
  QWidget* mainPage = buildMainPage();
  QWidget* shortcutsPage = buildShortcutsPage();
  QWidget* fontsPage = buildFontsPage();
  auto* tagsPage = new TagDictionaryPage(prompter);
  QWidget* defaultTextPage = buildDefaultTextPage();
  QWidget* templatesPage = buildTemplatesPage();
  QWidget* toolsPage = buildToolsPage();
  m_pages->addTab(mainPage, QStringLiteral("Główne"));
  m_pages->addTab(shortcutsPage, QStringLiteral("Skróty"));
  m_pages->addTab(fontsPage, QStringLiteral("Fonty i kolory"));
  m_pages->addTab(tagsPage, QStringLiteral("Znaczniki"));
  m_pages->addTab(defaultTextPage, QStringLiteral("Tekst domyślny"));
  m_pages->addTab(templatesPage, QStringLiteral("Szablony"));
  m_pages->addTab(toolsPage, QStringLiteral("Narzędzia"));

  auto* saveButton = button(QStringLiteral("&Zapisz"), QStringLiteral("zapisz"));
  auto* cancelButton = button(QStringLiteral("&Cofnij"), QStringLiteral("cofnij"));
  // With auto-default off, pressing Enter in a field of the dialog does not trigger Save or
  // Cancel.
  saveButton->setAutoDefault(false);
  cancelButton->setAutoDefault(false);
  connect(saveButton, &QPushButton::clicked, this, &ConfigurationDialog::save);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(saveButton);
  buttons->addWidget(cancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pages);
  layout->addLayout(buttons);

  // loadState touches widgets from every page, so it can only run once all of them exist.
  loadState();
  resize(720, 600);
}

ConfigurationDialog::~ConfigurationDialog() {
  // The sample editor lets go of the colourer before the colourer goes.
  if (m_okno) m_okno->setLexer(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Pages

QWidget* ConfigurationDialog::buildMainPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* verb = button(QStringLiteral("Dodaj do menu kontekstowego opcję    \"Otwórz w VORNY\" "),
                      QStringLiteral("menuKontekstowe"));
  // Writes a file manager entry for the running executable.
  connect(verb, &QPushButton::clicked, this, &ConfigurationDialog::registerFileManagerVerb);
  layout->addWidget(verb, 0, Qt::AlignLeft);

  auto* browsers = new QGroupBox(QStringLiteral("Przeglądarki"));
  auto* grid = new QGridLayout(browsers);
  const QString captions[3] = {QStringLiteral("Przeglądarka 1"), QStringLiteral("Przeglądarka2"),
                               QStringLiteral("Przeglądarka 3")};
  for (int i = 0; i < 3; ++i) {
    auto* choose = button(captions[i], QStringLiteral("przegladarka%1").arg(i + 1));
    m_browsers[i] = new QLineEdit;
    m_browsers[i]->setObjectName(QStringLiteral("browser%1").arg(i + 1));
    grid->addWidget(choose, i, 0);
    grid->addWidget(m_browsers[i], i, 1);
    // The caption is copied into the lambda. A cancelled file dialog returns an empty path, which
    // leaves the field as it was.
    connect(choose, &QPushButton::clicked, this, [this, i, caption = captions[i]] {
      FileDialogRequest request;
      request.title = caption;
      request.filters = {QStringLiteral("Wszystkie pliki (*)")};
      const QString path = m_prompter.openFileName(request);
      if (!path.isEmpty()) m_browsers[i]->setText(path);
    });
  }
  layout->addWidget(browsers);

  auto* visible = new QGroupBox(QStringLiteral("Widoczne zakładki"));
  visible->setToolTip(QStringLiteral("Zakładki widoczne po uruchomieniu programu"));
  auto* visibleLayout = new QVBoxLayout(visible);
  m_paski = new QListWidget;
  m_paski->setObjectName(QStringLiteral("paski"));
  for (const QString& name : configuration::toolbarNames()) {
    auto* item = new QListWidgetItem(name, m_paski);
    // Rows are user-checkable, but their check state is set only in loadState.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  }
  // All thirteen at once, no scrolling: the list is as tall as its rows.
  m_paski->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Example: with 20-pixel rows and a 1-pixel frame, 20 × 13 + 2 = 262 pixels.
  m_paski->setMinimumHeight(m_paski->sizeHintForRow(0) * m_paski->count() +
                            2 * m_paski->frameWidth());
  visibleLayout->addWidget(m_paski);
  layout->addWidget(visible, 1);

  // How often unsaved documents are copied aside for the case of a crash.
  auto* recovery = new QGroupBox(QStringLiteral("Odzyskiwanie po awarii"));
  auto* recoveryLayout = new QFormLayout(recovery);
  m_recovery = new QSpinBox;
  m_recovery->setObjectName(QStringLiteral("odzysk"));
  // The range matches the clamp in configuration::recoverySeconds, so any loaded value fits. At 0
  // the box shows the special text "wyłączone".
  m_recovery->setRange(0, kMaxRecoverySeconds);
  m_recovery->setSuffix(QStringLiteral(" s"));
  m_recovery->setSpecialValueText(QStringLiteral("wyłączone"));
  m_recovery->setToolTip(
      QStringLiteral("Co tyle sekund niezapisane dokumenty są zachowywane na wypadek awarii; "
                     "0 wyłącza zachowywanie"));
  recoveryLayout->addRow(QStringLiteral("Zachowuj niezapisane dokumenty co:"), m_recovery);
  layout->addWidget(recovery);

  auto* preview = switchGroup(
      QStringLiteral("Podgląd"), QStringLiteral("Podgląd na żywo"), QStringLiteral("nazywo"),
      QStringLiteral("Podgląd obok dokumentu, odświeżany w przerwach pisania"), m_livePreview);
  auto* session = switchGroup(
      QStringLiteral("Start"), QStringLiteral("Otwieraj dokumenty z ostatniej sesji"),
      QStringLiteral("otwieraj"),
      QStringLiteral("Strony otwarte przy zamknięciu programu wracają przy następnym starcie"),
      m_reopenDocuments);
  auto* editing = switchGroup(
      QStringLiteral("Edycja"), QStringLiteral("Domykaj znaczniki"), QStringLiteral("domykaj"),
      QStringLiteral("Po wpisaniu \"</\" dopisuj nazwę ostatniego otwartego elementu i \">\""),
      m_closeTags);
  // One-line groups side by side keep the page short.
  auto* switches = new QHBoxLayout;
  switches->addWidget(preview);
  switches->addWidget(editing);
  switches->addWidget(session);
  layout->addLayout(switches);

  auto* pages = new QGroupBox(QStringLiteral("Strony"));
  auto* pagesLayout = new QFormLayout(pages);
  m_codePage = new QComboBox;
  m_codePage->setObjectName(QStringLiteral("kodowa"));
  for (const codepages::CodePage p : {codepages::CodePage::Windows1250,
                                      codepages::CodePage::Iso8859_2, codepages::CodePage::Utf8})
    m_codePage->addItem(codepages::name(p), int(p));
  m_codePage->setToolTip(QStringLiteral(
      "Strona kodowa nowych dokumentów i plików, które jej nie deklarują ani nie są w UTF-8"));
  pagesLayout->addRow(QStringLiteral("Strona &kodowa:"), m_codePage);
  m_lineEnds = new QComboBox;
  m_lineEnds->setObjectName(QStringLiteral("konce"));
  // The item index is the rule constant itself (0 by code page, 1 CR LF, 2 as in file), and
  // loadState and save both use the index directly.
  m_lineEnds->addItems({QStringLiteral("UTF-8 jak w pliku, inne CR LF"),
                        QStringLiteral("CR LF dla każdej strony"),
                        QStringLiteral("jak w pliku dla każdej strony")});
  pagesLayout->addRow(QStringLiteral("Końce &wierszy:"), m_lineEnds);
  layout->addWidget(pages);
  return page;
}

QWidget* ConfigurationDialog::buildShortcutsPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* groupsBox = new QGroupBox(QStringLiteral("Skróty"));
  auto* grid = new QGridLayout(groupsBox);
  m_groups = new QButtonGroup(this);
  const QList<ShortcutGroup>& groups = shortcutGroups();
  // Rows are rounded up so the groups fill at most four columns: 10 groups give 3 rows, and group
  // i goes to row i % 3 and column i / 3, up to column 3.
  const int rows = int((groups.size() + 3) / 4);
  for (int i = 0; i < groups.size(); ++i) {
    auto* radio = new QRadioButton(groups[i].section);
    radio->setObjectName(QStringLiteral("grupa_") + groups[i].section);
    // The button id is the index into shortcutGroups(), which chooseGroup receives.
    m_groups->addButton(radio, i);
    grid->addWidget(radio, i % rows, i / rows);
  }
  connect(m_groups, &QButtonGroup::idClicked, this, &ConfigurationDialog::chooseGroup);
  layout->addWidget(groupsBox);

  auto* lists = new QHBoxLayout;
  m_commands = new QListWidget;
  m_commands->setObjectName(QStringLiteral("komendy"));
  m_shc = new QListWidget;
  m_shc->setObjectName(QStringLiteral("shc"));
  lists->addWidget(m_commands, 3);
  lists->addWidget(m_shc, 2);
  layout->addLayout(lists, 1);
  // Both lists report to the same slot, which keeps a command and its shortcut on the same row.
  connect(m_commands, &QListWidget::currentRowChanged, this, &ConfigurationDialog::selectShortcutRow);
  connect(m_shc, &QListWidget::currentRowChanged, this, &ConfigurationDialog::selectShortcutRow);

  auto* keyRow = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Skrót:"));
  m_shortcutField = new ShortcutEdit;
  m_shortcutField->setObjectName(QStringLiteral("skrot"));
  label->setBuddy(m_shortcutField);
  auto* remember = button(QStringLiteral("Zapamiętaj"), QStringLiteral("zapamietaj"));
  connect(remember, &QPushButton::clicked, this, &ConfigurationDialog::rememberShortcut);
  keyRow->addWidget(label);
  keyRow->addWidget(m_shortcutField, 1);
  keyRow->addWidget(remember);
  layout->addLayout(keyRow);
  return page;
}

QWidget* ConfigurationDialog::buildFontsPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);

  auto* sampleBox = new QGroupBox(QStringLiteral("Przykład"));
  auto* sampleLayout = new QVBoxLayout(sampleBox);
  m_okno = new QsciScintilla;
  m_okno->setObjectName(QStringLiteral("okno"));
  // The colourer is owned by the dialog, not by the editor, which is why the destructor detaches
  // it.
  m_html = new HtmlLexer(this);
  m_html->setObjectName(QStringLiteral("html"));
  m_okno->setLexer(m_html);
  QStringList sample;
  for (const char* line : kSample) sample << QString::fromUtf8(line);
  m_okno->setText(sample.join(u'\n'));
  m_okno->setReadOnly(true);
  m_okno->setMarginWidth(1, 0);
  // Hides the line-number margin and the horizontal scroll bar of the read-only sample.
  m_okno->SendScintilla(QsciScintillaBase::SCI_SETHSCROLLBAR, 0L);
  m_okno->setMinimumHeight(150);
  sampleLayout->addWidget(m_okno);
  layout->addWidget(sampleBox, 0, 0, 1, 2);

  auto* elementBox = new QGroupBox(QStringLiteral("Element"));
  auto* elementLayout = new QVBoxLayout(elementBox);
  m_elements = new QButtonGroup(this);
  // One more button than there are classes: the last one, id kHtmlTokenClassCount, is "Edytor",
  // which shows the font page.
  for (int i = 0; i <= kHtmlTokenClassCount; ++i) {
    const QString name = i < kHtmlTokenClassCount ? configuration::elementName(HtmlTokenClass(i))
                                                  : QStringLiteral("Edytor");
    auto* radio = new QRadioButton(name);
    radio->setObjectName(QStringLiteral("element%1").arg(i));
    m_elements->addButton(radio, i);
    elementLayout->addWidget(radio);
  }
  connect(m_elements, &QButtonGroup::idClicked, this, &ConfigurationDialog::chooseElement);
  layout->addWidget(elementBox, 1, 0);

  m_previewBox = new QGroupBox;
  m_previewBox->setObjectName(QStringLiteral("podglad"));
  auto* previewLayout = new QVBoxLayout(m_previewBox);
  m_elementPages = new QStackedWidget;
  previewLayout->addWidget(m_elementPages);

  auto* classPage = new QWidget;
  auto* classLayout = new QGridLayout(classPage);
  m_foreground = new ColourSwatchButton(&m_prompter);
  m_foreground->setObjectName(QStringLiteral("kolor"));
  m_background = new ColourSwatchButton(&m_prompter);
  m_background->setObjectName(QStringLiteral("kolorTla"));
  for (QPushButton* swatch : {m_foreground, m_background}) swatch->setFixedSize(60, 24);
  auto* fgLabel = new QLabel(QStringLiteral("Kolor:"));
  auto* bgLabel = new QLabel(QStringLiteral("Kolor tła:"));
  fgLabel->setBuddy(m_foreground);
  bgLabel->setBuddy(m_background);
  classLayout->addWidget(fgLabel, 0, 0);
  classLayout->addWidget(m_foreground, 0, 1);
  classLayout->addWidget(bgLabel, 1, 0);
  classLayout->addWidget(m_background, 1, 1);
  for (int i = 0; i < 4; ++i) {
    m_styleBoxes[i] = new QCheckBox(QString::fromUtf8(kStyleBoxes[i].caption));
    m_styleBoxes[i]->setObjectName(QLatin1String(kStyleBoxes[i].name));
    classLayout->addWidget(m_styleBoxes[i], i, 2);
    const int bit = kStyleBoxes[i].bit;
    // The bit is captured by value, so each box changes only its own bit of the current class.
    connect(m_styleBoxes[i], &QCheckBox::toggled, this,
            [this, bit](bool on) { setClassStyleBit(bit, on); });
  }
  classLayout->setColumnStretch(3, 1);
  classLayout->setRowStretch(4, 1);
  // Foreground picks pass false and background picks pass true as setClassColour's first argument.
  connect(m_foreground, &ColourSwatchButton::colourChosen, this,
          [this](const QColor& colour) { setClassColour(false, colour); });
  connect(m_background, &ColourSwatchButton::colourChosen, this,
          [this](const QColor& colour) { setClassColour(true, colour); });
  // The class page is index 0 and the editor page index 1 of the stack. showElement relies on
  // these indexes.
  m_elementPages->addWidget(classPage);

  auto* editorPage = new QWidget;
  auto* editorLayout = new QFormLayout(editorPage);
  m_fontName = new QComboBox;
  m_fontName->setObjectName(QStringLiteral("fontname"));
  // Only installed families are listed here. loadState adds the configured name when it is
  // missing.
  m_fontName->addItems(QFontDatabase::families());
  auto* size = new ArrowsOnlySpinBox;
  size->lockText();
  // Sizes run from 1 to 72, and 10 is in place before loadState sets the file's value.
  size->setRange(1, 72);
  size->setValue(10);
  m_fontSize = size;
  m_fontSize->setObjectName(QStringLiteral("fontsize"));
  editorLayout->addRow(QStringLiteral("Font:"), m_fontName);
  editorLayout->addRow(QStringLiteral("Rozmiar:"), m_fontSize);
  connect(m_fontName, &QComboBox::currentTextChanged, this, [this](const QString& name) {
    // While loadState fills the fields the handler does nothing, so m_config keeps what the file
    // gave.
    if (m_loading) return;
    m_config.fontName = name;
    updateSample();
  });
  connect(m_fontSize, &QSpinBox::valueChanged, this, [this](int value) {
    if (m_loading) return;
    m_config.fontSize = value;
    updateSample();
  });
  m_elementPages->addWidget(editorPage);
  layout->addWidget(m_previewBox, 1, 1);
  layout->setRowStretch(0, 2);
  layout->setRowStretch(1, 1);
  layout->setColumnStretch(1, 1);
  return page;
}

QWidget* ConfigurationDialog::buildDefaultTextPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  m_defaultText = new QPlainTextEdit;
  m_defaultText->setObjectName(QStringLiteral("tekstDomyslny"));
  m_defaultText->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(m_defaultText);
  return page;
}

QWidget* ConfigurationDialog::buildTemplatesPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  m_templateList = new QListWidget;
  m_templateList->setObjectName(QStringLiteral("szablony"));
  layout->addWidget(m_templateList, 0, 0, 4, 1);

  auto* textBox = new QGroupBox(QStringLiteral("Treść"));
  auto* textLayout = new QVBoxLayout(textBox);
  m_templateText = new QPlainTextEdit;
  m_templateText->setObjectName(QStringLiteral("sz_value"));
  m_templateText->setLineWrapMode(QPlainTextEdit::NoWrap);
  textLayout->addWidget(m_templateText);
  layout->addWidget(textBox, 0, 1, 1, 2);

  auto* nameBox = new QGroupBox(QStringLiteral("Nazwa"));
  auto* nameLayout = new QVBoxLayout(nameBox);
  m_templateName = new QLineEdit;
  m_templateName->setObjectName(QStringLiteral("sz_name"));
  nameLayout->addWidget(m_templateName);
  layout->addWidget(nameBox, 1, 1, 1, 2);

  auto* keyBox = new QGroupBox(QStringLiteral("Skrót"));
  auto* keyLayout = new QHBoxLayout(keyBox);
  m_templateShortcut = new ShortcutEdit;
  m_templateShortcut->setObjectName(QStringLiteral("sz_shortcut"));
  auto* ok = button(QStringLiteral("OK"), QStringLiteral("sz_ok"));
  keyLayout->addWidget(m_templateShortcut, 1);
  keyLayout->addWidget(ok);
  layout->addWidget(keyBox, 2, 1);

  auto* optionsBox = new QGroupBox(QStringLiteral("Opcje"));
  auto* optionsLayout = new QHBoxLayout(optionsBox);
  auto* add = button(QStringLiteral("Dodaj"), QStringLiteral("sz_dodaj"));
  auto* remove = button(QStringLiteral("Usuń"), QStringLiteral("sz_usun"));
  optionsLayout->addWidget(add);
  optionsLayout->addWidget(remove);
  layout->addWidget(optionsBox, 2, 2);
  layout->setRowStretch(0, 1);
  layout->setColumnStretch(1, 1);

  connect(m_templateList, &QListWidget::currentRowChanged, this, &ConfigurationDialog::showTemplate);
  // textEdited fires only for typing, not for setText, so filling the fields in showTemplate never
  // writes back and no m_loading check is needed.
  connect(m_templateName, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int row = m_templateList->currentRow();
    if (row < 0) return;
    m_templates[row].name = text;
    m_templateList->item(row)->setText(text);
  });
  connect(m_templateText, &QPlainTextEdit::textChanged, this, [this] {
    const int row = m_templateList->currentRow();
    // textChanged also fires for setPlainText, so showTemplate's fill is blocked by m_loading.
    if (m_loading || row < 0) return;
    // The text is stored with CR LF line ends and shown with '\n'. showTemplate converts it back
    // when the entry is shown again.
    m_templates[row].text = textlines::split(m_templateText->toPlainText()).join(QStringLiteral("\r\n"));
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    const int row = m_templateList->currentRow();
    // A typed shortcut is stored only when OK is pressed. Moving to another entry first discards
    // it.
    if (row >= 0) m_templates[row].shortcut = m_templateShortcut->value();
  });
  connect(add, &QPushButton::clicked, this, [this] {
    m_templates << TemplateEntry{QStringLiteral("Pusty szablon"), QString(), 0};
    m_templateList->addItem(m_templates.last().name);
    // Selecting the new row fires currentRowChanged, so showTemplate fills the fields with the new
    // entry.
    m_templateList->setCurrentRow(m_templateList->count() - 1);
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    const int row = m_templateList->currentRow();
    if (row < 0) return;
    // The entry is removed from m_templates before the item. If takeItem moves the current row,
    // the showTemplate it triggers then indexes a list of the same length.
    m_templates.removeAt(row);
    delete m_templateList->takeItem(row);
    // showTemplate is called again for the row now current. After the last entry goes that row is
    // -1, and the fields are cleared.
    showTemplate(m_templateList->currentRow());
  });
  return page;
}

QWidget* ConfigurationDialog::buildToolsPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  m_toolList = new QListWidget;
  m_toolList->setObjectName(QStringLiteral("ut_list"));
  layout->addWidget(m_toolList, 0, 0, 5, 1);

  auto* programBox = new QGroupBox(QStringLiteral("Program"));
  auto* programLayout = new QHBoxLayout(programBox);
  m_toolProgram = new QLineEdit;
  m_toolProgram->setObjectName(QStringLiteral("ut_prog"));
  auto* browse = button(QStringLiteral("..."), QStringLiteral("ut_wybierz"));
  programLayout->addWidget(m_toolProgram, 1);
  programLayout->addWidget(browse);
  layout->addWidget(programBox, 0, 1);

  auto* keyBox = new QGroupBox(QStringLiteral("Skrót"));
  auto* keyLayout = new QHBoxLayout(keyBox);
  m_toolShortcut = new ShortcutEdit;
  m_toolShortcut->setObjectName(QStringLiteral("ut_shc"));
  auto* ok = button(QStringLiteral("OK"), QStringLiteral("ut_ok"));
  keyLayout->addWidget(m_toolShortcut, 1);
  keyLayout->addWidget(ok);
  layout->addWidget(keyBox, 1, 1);

  auto* nameBox = new QGroupBox(QStringLiteral("Nazwa"));
  auto* nameLayout = new QVBoxLayout(nameBox);
  m_toolName = new QLineEdit;
  m_toolName->setObjectName(QStringLiteral("ut_name"));
  nameLayout->addWidget(m_toolName);
  layout->addWidget(nameBox, 2, 1);

  auto* kindBox = new QGroupBox(QStringLiteral("Parametry"));
  kindBox->setObjectName(QStringLiteral("ut_param"));
  auto* kindLayout = new QVBoxLayout(kindBox);
  m_toolKind = new QButtonGroup(this);
  const QStringList kinds = usertools::kindNames();
  for (int i = 0; i < kinds.size(); ++i) {
    auto* radio = new QRadioButton(kinds[i]);
    radio->setObjectName(QStringLiteral("ut_param%1").arg(i));
    m_toolKind->addButton(radio, i);
    kindLayout->addWidget(radio);
  }
  layout->addWidget(kindBox, 3, 1);

  auto* buttons = new QHBoxLayout;
  auto* add = button(QStringLiteral("Dodaj"), QStringLiteral("ut_dodaj"));
  auto* remove = button(QStringLiteral("Usuń"), QStringLiteral("ut_usun"));
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch();
  layout->addLayout(buttons, 4, 1);
  layout->setColumnStretch(1, 1);

  connect(m_toolList, &QListWidget::currentRowChanged, this, &ConfigurationDialog::showTool);
  // As on the templates page, textEdited ignores the programmatic fills done by showTool.
  connect(m_toolName, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int row = m_toolList->currentRow();
    if (row < 0) return;
    m_tools[row].name = text;
    m_toolList->item(row)->setText(text);
  });
  connect(m_toolProgram, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int row = m_toolList->currentRow();
    if (row >= 0) m_tools[row].program = text;
  });
  connect(browse, &QPushButton::clicked, this, [this] {
    const int row = m_toolList->currentRow();
    // Browsing does nothing while no tool is selected, and a cancelled file dialog changes
    // nothing.
    if (row < 0) return;
    FileDialogRequest request;
    request.title = QStringLiteral("Wybierz program");
    request.filters = {QStringLiteral("Wszystkie pliki (*)")};
    const QString path = m_prompter.openFileName(request);
    if (path.isEmpty()) return;
    m_tools[row].program = path;
    m_toolProgram->setText(path);
  });
  connect(m_toolKind, &QButtonGroup::idClicked, this, [this](int kind) {
    const int row = m_toolList->currentRow();
    // The button id is the kind index from usertools::kindNames().
    if (row >= 0) m_tools[row].type = kind;
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    const int row = m_toolList->currentRow();
    // As with templates, the shortcut is stored only on OK.
    if (row >= 0) m_tools[row].shortcut = m_toolShortcut->value();
  });
  connect(add, &QPushButton::clicked, this, [this] {
    // The new tool is appended and selected, so showTool shows it at once.
    m_tools << UserTool{QStringLiteral("Nowe narzędzie"), QString(), 0, 0};
    m_toolList->addItem(m_tools.last().name);
    m_toolList->setCurrentRow(m_toolList->count() - 1);
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    const int row = m_toolList->currentRow();
    if (row < 0) return;
    // Same order as for templates: the list entry first, then the widget item, then an explicit
    // refresh of the fields.
    m_tools.removeAt(row);
    delete m_toolList->takeItem(row);
    showTool(m_toolList->currentRow());
  });
  return page;
}

// ---------------------------------------------------------------------------------------------
// Opening

void ConfigurationDialog::loadState() {
  // Every fill below would otherwise run the change handlers that write into m_config or the
  // lists.
  m_loading = true;
  m_defaultText->setPlainText(
      textlines::split(textfile::read(configpaths::defaultText()).text).join(u'\n'));
  m_groups->button(0)->setChecked(true);
  // Shows the first shortcut group and makes it the group saveShownGroup writes later.
  chooseGroup(0);
  m_templates = templates::read(configpaths::templates());
  for (const TemplateEntry& t : m_templates) m_templateList->addItem(t.name);
  m_tools = usertools::read(configpaths::userTools());
  for (const UserTool& t : m_tools) m_toolList->addItem(t.name);
  // The first entries are shown at once, so the fields never stand empty beside a full list.
  if (!m_templates.isEmpty()) m_templateList->setCurrentRow(0);
  if (!m_tools.isEmpty()) m_toolList->setCurrentRow(0);

  for (int i = 0; i < 3; ++i) m_browsers[i]->setText(m_config.browsers[i]);
  for (int i = 0; i < kToolbarKeyCount; ++i)
    m_paski->item(i)->setCheckState(m_config.toolbars[i] ? Qt::Checked : Qt::Unchecked);
  m_fontSize->setValue(m_config.fontSize);
  m_recovery->setValue(m_config.recoverySeconds);
  m_livePreview->setChecked(m_config.livePreview);
  m_reopenDocuments->setChecked(m_config.reopenDocuments);
  m_closeTags->setChecked(m_config.closeTags);
  m_codePage->setCurrentIndex(m_codePage->findData(int(m_config.defaultCodePage)));
  m_lineEnds->setCurrentIndex(m_config.lineEndRule);
  // A font name the system lacks is inserted at the top, so setCurrentText can select it and save
  // keeps it.
  if (m_fontName->findText(m_config.fontName) < 0) m_fontName->insertItem(0, m_config.fontName);
  m_fontName->setCurrentText(m_config.fontName);
  // The flag is cleared before the element is chosen. showElement and updateSample must run for
  // real, and showElement guards its own check boxes.
  m_loading = false;
  m_elements->button(0)->setChecked(true);
  chooseElement(0);
  // The font handlers were silenced during the fill, so the sample is coloured and sized here once
  // from the loaded values.
  updateSample();
}

// ---------------------------------------------------------------------------------------------
// Shortcut groups

void ConfigurationDialog::saveShownGroup() {
  if (m_shownGroup < 0) return;
  const QString section = shortcutGroups().at(m_shownGroup).section;
  QList<int> values;
  // Values are rebuilt from the texts shown in the list, so an edit counts only after
  // rememberShortcut has put it there.
  for (int i = 0; i < m_shc->count(); ++i) values << shortcutValueFromText(m_shc->item(i)->text());
  // An empty group writes nothing and changes no shortcut.
  if (values.isEmpty()) return;
  QString error;
  if (!shortcutfile::writeGroup(configpaths::shortcuts(), section, values, &error))
    m_prompter.showMessage(error);
  // The menu takes the new shortcuts at once, also when the file could not be written.
  for (int i = 0; i < values.size(); ++i) m_target.setGroupShortcut(section, i, values[i]);
}

void ConfigurationDialog::chooseGroup(int index) {
  if (index < 0 || index >= shortcutGroups().size()) return;
  // The group being left is written before the lists are refilled. Choosing the shown group again
  // writes it and reloads it.
  saveShownGroup();
  m_shownGroup = index;
  if (QAbstractButton* radio = m_groups->button(index)) radio->setChecked(true);
  const QString section = shortcutGroups().at(index).section;
  m_commands->clear();
  m_shc->clear();
  const int count = m_target.groupCommandCount(section);
  for (int i = 0; i < count; ++i) {
    m_commands->addItem(m_target.groupCommandCaption(section, i));
    m_shc->addItem(shortcutValueToText(m_target.groupShortcut(section, i)));
  }
  // The key field is cleared so a key from the previous group is not remembered into the new one.
  m_shortcutField->clear();
}

void ConfigurationDialog::selectShortcutRow(int row) {
  if (row < 0) return;
  // Each list is moved only when it is on another row. The currentRowChanged of the second list
  // then finds both in step and stops there.
  if (m_commands->currentRow() != row) m_commands->setCurrentRow(row);
  if (m_shc->currentRow() != row) m_shc->setCurrentRow(row);
  if (row < m_shc->count()) m_shortcutField->setText(m_shc->item(row)->text());
}

void ConfigurationDialog::rememberShortcut() {
  const int row = m_commands->currentRow();
  if (row < 0 || row >= m_shc->count()) return;
  // Only the shown text changes. It reaches the file and the menus when the group is left or the
  // dialog saves.
  m_shc->item(row)->setText(shortcutValueToText(m_shortcutField->value()));
}

// ---------------------------------------------------------------------------------------------
// Fonts and colours

void ConfigurationDialog::chooseElement(int index) {
  // The range includes kHtmlTokenClassCount, the "Edytor" button.
  if (index < 0 || index > kHtmlTokenClassCount) return;
  m_element = index;
  if (QAbstractButton* radio = m_elements->button(index)) radio->setChecked(true);
  const QString name = m_elements->button(index)->text();
  m_previewBox->setTitle(QStringLiteral("Podgląd: ") + name);
  showElement();
}

void ConfigurationDialog::showElement() {
  // The editor element has no class style: only the font page, index 1, is shown.
  if (m_element == kHtmlTokenClassCount) {
    m_elementPages->setCurrentIndex(1);
    return;
  }
  m_elementPages->setCurrentIndex(0);
  const TokenClassStyle& s = m_config.classes[m_element];
  paintSwatch(m_foreground, s.foreground);
  paintSwatch(m_background, s.background);
  // Setting the boxes fires toggled. With m_loading set, setClassStyleBit ignores those calls
  // instead of rewriting the style.
  const bool wasLoading = std::exchange(m_loading, true);
  // A box is ticked when its bit is set: style 5 ticks "Pogrubienie" (1) and "Podkreślenie" (4).
  for (int i = 0; i < 4; ++i) m_styleBoxes[i]->setChecked(s.style & kStyleBoxes[i].bit);
  m_loading = wasLoading;
}

void ConfigurationDialog::setClassColour(bool background, const QColor& chosen) {
  // Colour picks are ignored while "Edytor" is chosen.
  if (m_element >= kHtmlTokenClassCount) return;
  TokenClassStyle& s = m_config.classes[m_element];
  quint32& value = background ? s.background : s.foreground;
  // The chosen colour becomes a plain value with alpha dropped. A system or "none" value the class
  // had is replaced.
  value = colorvalue::fromQColor(chosen);
  // The swatch and its tool tip are repainted from the new stored value.
  showElement();
  updateSample();
}

void ConfigurationDialog::setClassStyleBit(int bit, bool on) {
  if (m_loading || m_element >= kHtmlTokenClassCount) return;
  int& style = m_config.classes[m_element].style;
  // Example: with style 5 (bold and underline), unticking underline gives 5 & ~4 = 1.
  style = on ? (style | bit) : (style & ~bit);
  updateSample();
}

void ConfigurationDialog::updateSample() {
  const QPalette palette = QApplication::palette();
  // A size of 0 or less falls back to 10 for the sample only. m_config keeps its value.
  QFont font(m_config.fontName, m_config.fontSize > 0 ? m_config.fontSize : 10);
  font.setStyleHint(QFont::TypeWriter);
  m_html->setEditorFont(font);
  for (int i = 0; i < kHtmlTokenClassCount; ++i) {
    const TokenClassStyle& s = m_config.classes[i];
    QColor fg = colorvalue::toQColor(s.foreground, palette);
    QColor bg = colorvalue::toQColor(s.background, palette);
    // "None" and other values that give an invalid QColor fall back to the palette's text and base
    // colours.
    if (!fg.isValid()) fg = palette.color(QPalette::Text);
    if (!bg.isValid()) bg = palette.color(QPalette::Base);
    // Only the four known style bits reach the colourer: a stored 21 is drawn as 5.
    m_html->setClassStyle(HtmlTokenClass(i), fg, bg, s.style & stylebits::kAll);
  }
  // Redraws the sample with the new styles.
  m_okno->recolor();
}

// ---------------------------------------------------------------------------------------------
// Templates and tools

void ConfigurationDialog::showTemplate(int row) {
  // The flag stops the textChanged handler from writing the converted text back while the fields
  // are filled.
  const bool wasLoading = std::exchange(m_loading, true);
  // An out-of-range row, -1 after the last entry is removed included, clears all three fields.
  const bool valid = row >= 0 && row < m_templates.size();
  m_templateName->setText(valid ? m_templates[row].name : QString());
  m_templateShortcut->setValue(valid ? m_templates[row].shortcut : 0);
  m_templateText->setPlainText(valid ? textlines::split(m_templates[row].text).join(u'\n') : QString());
  m_loading = wasLoading;
}

void ConfigurationDialog::showTool(int row) {
  const bool valid = row >= 0 && row < m_tools.size();
  m_toolName->setText(valid ? m_tools[row].name : QString());
  m_toolShortcut->setValue(valid ? m_tools[row].shortcut : 0);
  m_toolProgram->setText(valid ? m_tools[row].program : QString());
  // The kind is clamped into 0 … 3, so a stored 7 selects button 3.
  const int kind = valid ? std::clamp(m_tools[row].type, 0, 3) : 0;
  if (QAbstractButton* radio = m_toolKind->button(kind)) radio->setChecked(valid);
}

// ---------------------------------------------------------------------------------------------
// Main page and saving

void ConfigurationDialog::registerFileManagerVerb() {
  QString error;
  if (!desktopentry::write(QCoreApplication::applicationFilePath(), &error))
    m_prompter.showMessage(error);
}

void ConfigurationDialog::save() {
  // The shown group is written first, so its shortcuts are saved even if the rest fails.
  saveShownGroup();
  ConfigurationDialogState state;
  state.defaultText = m_defaultText->toPlainText();
  // m_config already holds the font, colour and style edits. The fields set below overwrite its
  // copies with what the widgets show.
  state.configuration = m_config;
  for (int i = 0; i < 3; ++i) state.configuration.browsers[i] = m_browsers[i]->text();
  for (int i = 0; i < kToolbarKeyCount; ++i)
    state.configuration.toolbars[i] = m_paski->item(i)->checkState() == Qt::Checked;
  state.configuration.recoverySeconds = m_recovery->value();
  state.configuration.livePreview = m_livePreview->isChecked();
  state.configuration.reopenDocuments = m_reopenDocuments->isChecked();
  state.configuration.closeTags = m_closeTags->isChecked();
  state.configuration.defaultCodePage = codepages::CodePage(m_codePage->currentData().toInt());
  // The combo index is the rule constant, 0 … 2.
  state.configuration.lineEndRule = m_lineEnds->currentIndex();
  state.templates = m_templates;
  state.tools = m_tools;
  QString error;
  if (!SaveConfiguration(state, &error)) {
    // The dialog stays open: the user may correct the cause and save again, or leave.
    m_prompter.showMessage(error);
    return;
  }
  // Everything just written is loaded back into the target. The dialog closes even when the load
  // reports problems or fails.
  const ConfigurationLoadResult result = LoadConfiguration(m_target);
  for (const QString& problem : result.problems) m_prompter.showMessage(problem);
  if (!result.ok) m_prompter.showMessage(kConfigurationLoadFailed);
  accept();
}
