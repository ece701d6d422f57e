/*
 * Builds the applet-code generator window and keeps one AppletSession in step with its controls.
 * Picking a description in the list loads it into the session, and showDescription then copies the
 * session into the options, parameter and count fields. Edits flow the other way through signal
 * handlers that write straight into the session. The back and forward buttons move the session's
 * current parameter, and loadParam shows it on the matching page of a widget stack. Every output
 * command first rebuilds the code from the session with getCode.
 */
#include "ostrel/ostrel_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ostrel/applet_code.h"
#include "ostrel/applet_description.h"
#include "ostrel/applet_files.h"
#include "ostrel/color_choice_dialog.h"
#include "ostrel/color_format.h"
#include "common/cp1250.h"
#include "common/desktop_services.h"
#include "common/program_dir.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "common/text_lines.h"

namespace ostrel {

namespace {

// Folder under the program directory that holds the applet descriptions and applet files, and
// where the preview page is written.
const QString kAppletsFolder = QStringLiteral("aplety");

// The field must be a QComboBox or a QLineEdit: any other widget is cast to QLineEdit unchecked.
QString fieldText(QWidget* field) {
  if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->currentText();
  return static_cast<QLineEdit*>(field)->text();
}

void setFieldText(QWidget* field, const QString& text) {
  if (auto* combo = qobject_cast<QComboBox*>(field))
    combo->setCurrentText(text);
  else
    static_cast<QLineEdit*>(field)->setText(text);
}

// Used for the directory and the two counts, which come from the description and are not edited.
QLineEdit* readOnlyField(const char* name, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(name));
  e->setReadOnly(true);
  return e;
}

// Shown text: the memo controls want plain '\n' line ends.
QString forDisplay(const QString& text) {
  // The pair is replaced first, so "a\r\nb" becomes "a\nb"; in the other order it would become
  // "a\n\nb".
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

}  // namespace

// The flags leave out a maximize button, which fits the fixed size set at the end.
OstrelWindow::OstrelWindow(Prompter& prompter, DesktopServices& desktop, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_prompter(prompter),
      m_desktop(desktop) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(QStringLiteral("Ostrel 1"));

  auto* appletsBox = new QGroupBox(QStringLiteral("Aplety"), this);
  m_lista = new QListWidget(appletsBox);
  m_lista->setObjectName(QStringLiteral("lista"));
  auto* appletsLayout = new QVBoxLayout(appletsBox);
  appletsLayout->addWidget(m_lista);
  appletsBox->setFixedWidth(170);
  connect(m_lista, &QListWidget::currentRowChanged, this, &OstrelWindow::readDescription);

  m_pages = new QTabWidget(this);
  m_pages->setObjectName(QStringLiteral("strony"));
  m_pages->addTab(buildOptionsPage(), QStringLiteral("Opcje apletu"));
  m_pages->addTab(buildParamsPage(), QStringLiteral("Parametry"));
  m_pages->addTab(buildCodePage(), QStringLiteral("Kod"));
  m_pages->addTab(buildInfoPage(), QStringLiteral("Informacje"));
  connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
    if (m_pages->widget(index)->objectName() == QLatin1String("Kod")) getCode();
  });

  // Each action is a member-function pointer, so the loop connects every button to its handler
  // directly.
  struct Button {
    const char* name;
    const char* caption;
    const char* hint;
    void (OstrelWindow::*action)();
  };
  const Button buttons[] = {
      {"podglad", "&Podgląd", "Podgląd apletu w przeglądarce", &OstrelWindow::preview},
      {"zapisz", "&Zapisz do pliku", "Zapisz kod do pliku", &OstrelWindow::saveToFile},
      {"kopiujPliki", "&Kopiuj pliki", "kopiuj pliki apletu", &OstrelWindow::copyFiles},
      {"schowek", "Kopiuj do s&chowka", "kopiuj kod do schowka", &OstrelWindow::copyToClipboard},
      {"informacje", "Informacje", "", &OstrelWindow::showAbout},
  };
  auto* buttonColumn = new QVBoxLayout;
  for (const Button& b : buttons) {
    auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
    button->setObjectName(QLatin1String(b.name));
    button->setToolTip(QString::fromUtf8(b.hint));
    connect(button, &QPushButton::clicked, this, b.action);
    buttonColumn->addWidget(button);
    // Adds a gap after the clipboard button, setting the "Informacje" button apart from the output
    // commands.
    if (b.action == &OstrelWindow::copyToClipboard) buttonColumn->addSpacing(16);
  }
  buttonColumn->addStretch();
  auto* quit = new QPushButton(QStringLiteral("Koniec"), this);
  quit->setObjectName(QStringLiteral("koniec"));
  quit->setToolTip(QStringLiteral("Zakończ pracę z programem"));
  connect(quit, &QPushButton::clicked, this, &QWidget::close);
  buttonColumn->addWidget(quit);

  auto* main = new QHBoxLayout(this);
  main->addWidget(appletsBox);
  main->addWidget(m_pages, 1);
  main->addLayout(buttonColumn);

  // Fixed size: the page layouts are built for this size only.
  setFixedSize(860, 500);
}

// Each attribute gets a tick box and a field, and every change writes straight into the session's
// attribute slot for that index.
QWidget* OstrelWindow::buildOptionsPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("Opcje apletu"));
  auto* grid = new QGridLayout;
  struct Attr {
    AttributeIndex index;
    const char* caption;
    const char* field;
    const char* tick;
  };
  // Shown in this order; the session keeps the order of the description.
  const Attr attrs[] = {{AttrAlt, "Tekst zastępczy", "ap_alt", "tk_alt"},
                        {AttrAlign, "Wyrównanie", "ap_align", "tk_align"},
                        {AttrHeight, "Wysokość", "ap_height", "tk_height"},
                        {AttrWidth, "Szerokość", "ap_width", "tk_width"},
                        {AttrId, "Identyfikator", "ap_id", "tk_id"},
                        {AttrHspace, "Odstęp poziomy", "ap_hspace", "tk_hspace"},
                        {AttrVspace, "Odstęp pionowy", "ap_vspace", "tk_vspace"}};
  int row = 0;
  for (const Attr& a : attrs) {
    auto* tick = new QCheckBox(QString::fromUtf8(a.caption), page);
    tick->setObjectName(QLatin1String(a.tick));
    QWidget* field;
    // Only alignment offers fixed choices; it is editable, so other text can still be typed.
    if (a.index == AttrAlign) {
      auto* combo = new QComboBox(page);
      combo->setEditable(true);
      combo->addItems({"left", "right", "top", "texttop", "middle", "absmiddle", "baseline",
                       "bottom", "absbottom"});
      // Without this, the combo would start on its first item, "left", instead of empty.
      combo->setCurrentText(QString());
      connect(combo, &QComboBox::currentTextChanged, this, [this, i = a.index](const QString& t) {
        m_session.attributes()[i].text = t;
      });
      field = combo;
    } else {
      auto* edit = new QLineEdit(page);
      connect(edit, &QLineEdit::textChanged, this, [this, i = a.index](const QString& t) {
        m_session.attributes()[i].text = t;
      });
      field = edit;
    }
    field->setObjectName(QLatin1String(a.field));
    connect(tick, &QCheckBox::toggled, this,
            [this, i = a.index](bool on) { m_session.attributes()[i].ticked = on; });
    // showDescription walks these arrays by index up to kAttributeCount, so every AttributeIndex
    // needs a row in the table above or it reads a null pointer.
    m_attrTicks[a.index] = tick;
    m_attrFields[a.index] = field;
    grid->addWidget(tick, row, 0);
    grid->addWidget(field, row, 1);
    ++row;
  }
  grid->setRowStretch(row, 1);

  auto* filesBox = new QGroupBox(QStringLiteral("Pliki"), page);
  m_files = new QListWidget(filesBox);
  m_files->setObjectName(QStringLiteral("files"));
  auto* filesLayout = new QVBoxLayout(filesBox);
  filesLayout->addWidget(m_files);

  m_dir = readOnlyField("ap_dir", page);
  m_fileCount = readOnlyField("ap_files", page);
  m_paramCount = readOnlyField("ap_params", page);
  auto* counts = new QFormLayout;
  counts->addRow(QStringLiteral("Katalog:"), m_dir);
  counts->addRow(QStringLiteral("Liczba plików:"), m_fileCount);
  counts->addRow(QStringLiteral("Liczba parametrów:"), m_paramCount);

  auto* right = new QVBoxLayout;
  right->addWidget(filesBox, 1);
  right->addLayout(counts);
  auto* layout = new QHBoxLayout(page);
  // The attribute grid and the files column share the width in a 3:2 ratio.
  layout->addLayout(grid, 3);
  layout->addLayout(right, 2);
  return page;
}

// Puts a bold heading, an optional word-wrapped description, an optional input row with an extra
// button, and an optional include box on one stack page. Passed widgets are reparented to the
// page, which then owns them.
QWidget* OstrelWindow::buildInputPage(const QString& name, const QString& heading,
                                      QWidget* input, QCheckBox* include, QLabel** description,
                                      QWidget* extra) {
  auto* page = new QWidget;
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  auto* title = new QLabel(heading, page);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title);
  if (description) {
    *description = new QLabel(page);
    (*description)->setWordWrap(true);
    layout->addWidget(*description);
  }
  if (input) {
    auto* row = new QHBoxLayout;
    input->setParent(page);
    row->addWidget(input, 1);
    if (extra) {
      extra->setParent(page);
      row->addWidget(extra);
    }
    layout->addLayout(row);
  }
  if (include) {
    include->setParent(page);
    layout->addWidget(include);
    // Connected to clicked, not toggled, so that the setChecked in loadParam does not write back
    // into the session.
    connect(include, &QCheckBox::clicked, this, &OstrelWindow::storeChecked);
  }
  layout->addStretch();
  return page;
}

QWidget* OstrelWindow::buildParamsPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("Parametry"));
  // Placeholder text until showDescription puts the description's own text here.
  m_opis = new QPlainTextEdit(QStringLiteral("Tu znajdzie się opis skryptu"), page);
  m_opis->setObjectName(QStringLiteral("ap_opis"));
  m_opis->setReadOnly(true);
  m_opis->setMaximumHeight(110);

  auto include = [](const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromUtf8(caption));
    box->setObjectName(QLatin1String(name));
    return box;
  };
  // Order matches the stack pages 0 to 4 (file, number, text, color, choice), which loadParam
  // indexes by parameter type.
  m_include = {include("ch_file", "Uwzględniaj"), include("ch_liczba", "Uwzględniaj"),
               include("ch_text", "Uwzględnia"), include("ch_color", "Uwzględniaj"),
               include("ch_select", "Uwzględniaj")};

  m_plValue = new QLineEdit;
  m_plValue->setObjectName(QStringLiteral("pl_value"));
  auto* fileButton = new QPushButton(QStringLiteral("..."));
  fileButton->setObjectName(QStringLiteral("pl_browse"));
  fileButton->setFixedWidth(32);
  connect(fileButton, &QPushButton::clicked, this, &OstrelWindow::chooseFile);

  m_lbValue = new QLineEdit(QStringLiteral("0"));
  m_lbValue->setObjectName(QStringLiteral("lb_value"));
  // Accepts an optional minus sign followed by digits, so "", "-" and "-12" pass but "1.5" does
  // not.
  m_lbValue->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d*")), m_lbValue));

  m_txValue = new QLineEdit;
  m_txValue->setObjectName(QStringLiteral("tx_value"));

  m_clValue = new QComboBox;
  m_clValue->setObjectName(QStringLiteral("cl_value"));
  m_clValue->setEditable(true);
  for (const NamedColor& c : namedColors()) m_clValue->addItem(c.english);
  m_clValue->setCurrentText(QString());
  auto* colorButton = new QPushButton(QStringLiteral("..."));
  colorButton->setObjectName(QStringLiteral("cl_browse"));
  colorButton->setFixedWidth(32);
  connect(colorButton, &QPushButton::clicked, this, &OstrelWindow::chooseColor);

  m_slValue = new QComboBox;
  m_slValue->setObjectName(QStringLiteral("sl_value"));
  m_slValue->setEditable(true);

  // All five inputs share storeValue; the session's edited parameter decides which value it sets,
  // not the widget that changed.
  for (QLineEdit* e : {m_plValue, m_lbValue, m_txValue})
    connect(e, &QLineEdit::textChanged, this, &OstrelWindow::storeValue);
  for (QComboBox* c : {m_clValue, m_slValue})
    connect(c, &QComboBox::currentTextChanged, this, &OstrelWindow::storeValue);

  m_inputs = new QStackedWidget(page);
  m_inputs->setObjectName(QStringLiteral("n1"));
  // Page order here must follow the ParamType values, since loadParam casts the type straight to a
  // stack index.
  m_inputs->addWidget(buildInputPage(QStringLiteral("Plik"), QStringLiteral("Wybierz plik"),
                                     m_plValue, m_include[0], &m_paramOpis[0], fileButton));
  m_inputs->addWidget(buildInputPage(QStringLiteral("Liczba"), QStringLiteral("Wpisz liczbę"),
                                     m_lbValue, m_include[1], &m_paramOpis[1]));
  m_inputs->addWidget(buildInputPage(QStringLiteral("Tekst"), QStringLiteral("Wpisz tekst"),
                                     m_txValue, m_include[2], &m_paramOpis[2]));
  m_inputs->addWidget(buildInputPage(QStringLiteral("Kolor"), QStringLiteral("Wybierz kolor"),
                                     m_clValue, m_include[3], &m_paramOpis[3], colorButton));
  m_inputs->addWidget(buildInputPage(QStringLiteral("opcja"), QStringLiteral("Opcje do wyboru"),
                                     m_slValue, m_include[4], &m_paramOpis[4]));
  // Page 5 has no input, include box or description, so the five-entry arrays hold nothing for it.
  m_inputs->addWidget(buildInputPage(QStringLiteral("noparam"),
                                     QStringLiteral("Ten aplet nie wymaga\npodawania parametrów"),
                                     nullptr, nullptr, nullptr));
  // Each label sits on its input page, so the names come out as "Plik_opis", "Liczba_opis" and so
  // on.
  for (QLabel* l : m_paramOpis) l->setObjectName(l->parentWidget()->objectName() + "_opis");

  m_back = new QPushButton(kBackCaption, page);
  m_back->setObjectName(QStringLiteral("back"));
  // Starts disabled; updateSteps sets both buttons once a description is shown.
  m_back->setEnabled(false);
  m_go = new QPushButton(kForwardCaption, page);
  m_go->setObjectName(QStringLiteral("go"));
  m_krok = new QLabel(QStringLiteral("Parametr x z x"), page);
  m_krok->setObjectName(QStringLiteral("krok"));
  m_krok->setAlignment(Qt::AlignCenter);
  connect(m_back, &QPushButton::clicked, this, &OstrelWindow::goBack);
  connect(m_go, &QPushButton::clicked, this, &OstrelWindow::goForward);

  auto* steps = new QHBoxLayout;
  steps->addWidget(m_back);
  steps->addWidget(m_krok, 1);
  steps->addWidget(m_go);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(m_opis);
  auto* frame = new QGroupBox(page);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(m_inputs);
  layout->addWidget(frame, 1);
  layout->addLayout(steps);
  return page;
}

QWidget* OstrelWindow::buildCodePage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("Kod"));
  m_addHtml = new QCheckBox(QStringLiteral("Zbuduj stronę"), page);
  m_addHtml->setObjectName(QStringLiteral("AddHTML"));
  m_addHtml->setChecked(true);
  // A user click stores the choice and regenerates the memo right away.
  connect(m_addHtml, &QCheckBox::clicked, this, [this](bool on) {
    m_session.setAddHtml(on);
    getCode();
  });
  m_kod = new QPlainTextEdit(page);
  m_kod->setObjectName(QStringLiteral("kod"));
  m_kod->setReadOnly(true);
  m_kod->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Monospaced so the generated markup lines up.
  m_kod->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(m_addHtml);
  layout->addWidget(m_kod, 1);
  return page;
}

QWidget* OstrelWindow::buildInfoPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("Informacje"));
  auto* memo = new QPlainTextEdit(usageNotes(), page);
  memo->setObjectName(QStringLiteral("info"));
  memo->setReadOnly(true);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(memo);
  return page;
}

void OstrelWindow::reloadList() {
  // Blocks currentRowChanged while the list is refilled, so that setCurrentRow(0) does not read
  // the first description a second time, with its error message, besides the explicit call below.
  const QSignalBlocker block(m_lista);
  m_lista->clear();
  m_lista->addItems(listAppletDescriptions(programdir::file(kAppletsFolder)));
  if (m_lista->count() > 0) {
    m_lista->setCurrentRow(0);
    readDescription(0);
  }
}

void OstrelWindow::readDescription(int row) {
  // Guards against the -1 row that the list reports when it is cleared or empty.
  if (row < 0 || row >= m_lista->count()) return;
  const QString path =
      programdir::file(kAppletsFolder + QLatin1Char('/') + m_lista->item(row)->text());
  const AppletDescription description = readAppletDescription(path);
  m_session.load(description);
  showDescription();
  // Problems are reported after the description is shown, so a flawed description still loads.
  if (!description.problems.isEmpty())
    m_prompter.showMessage(QStringLiteral("Opis apletu %1 zawiera błędy:\n")
                               .arg(m_lista->item(row)->text()) +
                           description.problems.join(QLatin1Char('\n')));
}

void OstrelWindow::showDescription() {
  const AppletDescription& d = m_session.description();
  m_opis->setPlainText(forDisplay(d.opis));
  // Setting the fields fires their change handlers, which write the same values back into the
  // session, leaving it unchanged.
  for (int i = 0; i < kAttributeCount; ++i) {
    const AttributeSetting a = m_session.attributes()[i];
    setFieldText(m_attrFields[i], a.text);
    m_attrTicks[i]->setChecked(a.ticked);
  }
  m_dir->setText(d.dir);
  m_fileCount->setText(QString::number(d.fileCount));
  m_paramCount->setText(QString::number(d.paramCount));
  m_files->clear();
  m_files->addItems(d.files);
  // loadParam first shows the current parameter, then updateSteps refreshes the step label and
  // buttons for it.
  loadParam();
  updateSteps();
}

void OstrelWindow::loadParam() {
  const ParamType type = m_session.pageType();
  // The stack page is switched even when no parameter is edited, so an applet without parameters
  // shows the "noparam" page.
  m_inputs->setCurrentIndex(static_cast<int>(type));
  const int index = m_session.editedParam();
  if (index < 0) return;
  const ParamDescription& p = m_session.description().params[index];
  const int page = static_cast<int>(type);
  // Filling fires textChanged; the flag stops storeValue, or a choice list's clear() would first
  // store an empty value into the session.
  m_filling = true;
  const QString value = m_session.value(index);
  switch (type) {
    case ParamType::File:
      m_plValue->setText(value);
      break;
    case ParamType::Number:
      m_lbValue->setText(value);
      break;
    case ParamType::Text:
      m_txValue->setText(value);
      break;
    case ParamType::Color:
      m_clValue->setCurrentText(value);
      break;
    case ParamType::Choice:
      m_slValue->clear();
      m_slValue->addItems(p.choices);
      m_slValue->setCurrentText(value);
      break;
    case ParamType::NoParam:
      break;
  }
  m_filling = false;
  m_paramOpis[page]->setText(p.opis);
  // Parameters whose required value is "t" hide the include box; the box is ticked when the stored
  // checked value is "t".
  m_include[page]->setVisible(p.required != QLatin1String("t"));
  m_include[page]->setChecked(m_session.checked(index) == QLatin1String("t"));
}

void OstrelWindow::updateSteps() {
  m_krok->setText(m_session.stepLabel());
  m_go->setText(m_session.forwardCaption());
  m_go->setEnabled(m_session.forwardEnabled());
  m_back->setEnabled(m_session.backEnabled());
}

// Ignores changes made while loadParam fills the fields, so only user edits reach the session.
void OstrelWindow::storeValue(const QString& text) {
  if (m_filling) return;
  m_session.setValue(m_session.editedParam(), text);
}

void OstrelWindow::storeChecked(bool on) { m_session.setChecked(m_session.editedParam(), on); }

void OstrelWindow::goForward() {
  // The parameter is reloaded only when the session moved; the step controls are refreshed either
  // way.
  if (m_session.forward()) loadParam();
  updateSteps();
}

void OstrelWindow::goBack() {
  if (m_session.back()) loadParam();
  updateSteps();
}

void OstrelWindow::chooseFile() {
  FileDialogRequest request;
  request.title = QStringLiteral("Wybierz plik");
  request.filters = {QStringLiteral("HTML (*.htm *.html)"), QStringLiteral("Tekstowe (*.txt)"),
                     QStringLiteral("Graficzne (*.jpg *.gif *.bmp *.pcx *.png)"),
                     QStringLiteral("Wszystkie (*)")};
  const QString chosen = m_prompter.openFileName(request);
  if (!chosen.isEmpty()) m_plValue->setText(chosen);
  // Stores the field's current text whether or not a file was chosen.
  storeValue(m_plValue->text());
}

void OstrelWindow::chooseColor() {
  ColorChoiceDialog dialog(m_prompter, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // Setting the text of the editable combo also fires storeValue through its change signal.
  m_clValue->setCurrentText(dialog.colorText());
  storeValue(m_clValue->currentText());
}

QString OstrelWindow::getCode() {
  // Reads the box itself because programmatic setChecked calls, as in preview and saveToFile, do
  // not emit clicked and so skip the handler.
  m_session.setAddHtml(m_addHtml->isChecked());
  m_code = buildAppletCode(m_session);
  m_kod->setPlainText(forDisplay(m_code));
  return m_code;
}

void OstrelWindow::preview() {
  // Preview needs a whole page, so the option is forced on before the code is built.
  m_addHtml->setChecked(true);
  const QString code = getCode();
  // Each preview writes to this same file in the applets folder and then opens it with the
  // desktop.
  const QString path = programdir::file(kAppletsFolder + QStringLiteral("/index.html"));
  QString error;
  // HTML code: characters the code page lacks are written as numeric references, never '?'.
  if (!textfile::writeBytes(path, cp1250::encodeWithReferences(code), &error)) {
    m_prompter.showMessage(error);
    return;
  }
  m_desktop.openPath(path);
}

void OstrelWindow::saveToFile() {
  // Refreshes the memo before the dialog; the code is built again below, once the page option is
  // known.
  getCode();
  FileDialogRequest request;
  request.title = QStringLiteral("Zapisz plik jako...");
  request.defaultSuffix = QStringLiteral("html");
  request.filters = {QStringLiteral("Strona internetowa (*.htm *.html)"),
                     QStringLiteral("Plik tekstowy (*.txt)"), QStringLiteral("Wszystkie (*)")};
  const QString path = m_prompter.chooseSaveFile(request);
  if (path.isEmpty()) return;
  // The page is built when the first filter was chosen; where the dialog cannot tell, a name
  // ending in .htm/.html stands for it.
  const int filter = m_prompter.chosenFilterIndex();
  const QString suffix = QFileInfo(path).suffix().toLower();
  // For example, filter 1 (text) gives no page even for "a.html"; with no filter reported (-1),
  // "Strona.HTML" has suffix "html" and gives a page.
  m_addHtml->setChecked(filter >= 0 ? filter == 0
                                    : suffix == QLatin1String("htm") ||
                                          suffix == QLatin1String("html"));
  const QString code = getCode();
  QString error;
  if (!textfile::writeBytes(path, cp1250::encodeWithReferences(code), &error))
    m_prompter.showMessage(error);
}

void OstrelWindow::copyToClipboard() { QApplication::clipboard()->setText(getCode()); }

void OstrelWindow::copyFiles() {
  // An empty folder means the dialog was cancelled.
  const QString folder = m_prompter.existingDirectory(QStringLiteral("Wybieraj katalog;"), {});
  if (folder.isEmpty()) return;
  // copyAppletFiles copies from the applets folder into the chosen one, and its outcome is shown
  // as a message.
  m_prompter.showMessage(
      copyReport(copyAppletFiles(m_session, programdir::file(kAppletsFolder), folder)));
}

void OstrelWindow::showAbout() {
  // Falls back to the main prompter when no about-box prompter was set.
  Prompter& p = m_aboutPrompter ? *m_aboutPrompter : m_prompter;
  p.showMessage(aboutText());
}

QString OstrelWindow::aboutText() {
  // Lines here are separated by carriage returns, unlike the "\n" line ends of usageNotes.
  return QStringLiteral(
      "\rNazwa:    ostrel 1.0\r"
      "Autor:    zespół programu vorna\r"
      "E-mail:   ostrel@example.org\r\r");
}

// Text of the "Informacje" page.
QString OstrelWindow::usageNotes() {
  return QStringLiteral(
      "JAK POSŁUGIWAĆ SIĘ TYM PROGRAMEM:\n"
      "\n"
      "1. Wybierz aplet z listy \"Aplety\".\n"
      "2. Na stronie \"Parametry\" podaj kolejno wartości parametrów apletu; przyciskami "
      "\"<< Wróć\" i \"Dalej >>\" przechodzisz między parametrami.\n"
      "3. W razie potrzeby wypełnij pola na stronie \"Opcje apletu\" (tekst zastępczy, "
      "wyrównanie, wymiary, odstępy).\n"
      "4. Przyciskiem \"Kopiuj pliki\" skopiuj pliki apletu do katalogu, w którym leży "
      "Twoja strona.\n"
      "5. Wstaw kod na stronę przez schowek (\"Kopiuj do schowka\") albo zapisz go do pliku.\n"
      "\n"
      "UWAGI:\n"
      "- Pliki apletu trafiają do podkatalogu, zwykle nazwanego tak jak aplet; kod apletu "
      "uwzględnia ten podkatalog (atrybut codebase), więc nie trzeba go poprawiać.\n"
      "- Opcje zaznaczone domyślnie najlepiej pozostawić zaznaczone.\n"
      "- Różne aplety przyjmują kolory w różnych formatach (nazwa, R:G:B, R,G,B, liczba "
      "szesnastkowa) - sprawdź w opisie apletu, którego formatu oczekuje.\n"
      "- Masz własny aplet? Przygotuj jego opis (plik .apl) i przyślij go nam, a dołączymy "
      "go do następnej wersji.\n"
      "\n"
      "KONTAKT:\n"
      "zespół programu vorna\n"
      "ostrel@example.org\n");
}

}  // namespace ostrel
