/*
 * Builds the "Aplet" page: a grid of ticked attribute fields, side-by-side lists of parameter
 * names and values, and a description. settings() reads the widgets into an AppletSettings, and
 * setSettings() writes one back. The two parameter lists are kept as parallel rows, with row i of
 * the names belonging to row i of the values. The file button and the "+" and "--" buttons go
 * through the Prompter for file choice and text input.
 */
#include "experts/applet_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/prompter.h"
#include "experts/expert_controls.h"

namespace {

// Shortens the many calls that create a named line edit on the page.
QLineEdit* field(const QString& name, QWidget* parent) {
  return experts::namedLineEdit(name, parent);
}

}  // namespace

// The widgets are parented to the page that addPage returns, and the layouts are attached to that
// page's layout, so the page owns all of them.
AppletDialog::AppletDialog(Prompter& prompter, QWidget* parent)
    : ExpertWindow(QStringLiteral("TForm11"), QStringLiteral("Aplet"), parent),
      m_prompter(prompter) {
  cancelButton()->setText(QStringLiteral("&Cofnij  [Esc]"));
  QVBoxLayout* pageLayout = addPage(QStringLiteral("Aplet"), QStringLiteral("aplet"));
  QWidget* page = pageLayout->parentWidget();
  auto* columns = new QHBoxLayout;
  pageLayout->addLayout(columns);
  auto* grid = new QGridLayout;
  columns->addLayout(grid);

  m_codeOn = experts::namedCheckBox(QStringLiteral("&Kod"), QStringLiteral("chKod"), page);
  // "Kod" and "nazwa" start ticked, like codeOn and nameOn in a default AppletSettings, so a fresh
  // dialog and a fresh AppletSettings describe the same element.
  m_codeOn->setChecked(true);
  m_code = field(QStringLiteral("kod"), page);
  m_code->setMinimumWidth(200);
  QPushButton* codeFile = experts::namedButton(QStringLiteral("..."), QStringLiteral("plikKodu"),
                                               QStringLiteral("Wybierz plik klasy apletu"), page);
  m_codebaseOn =
      experts::namedCheckBox(QStringLiteral("K&atalog"), QStringLiteral("chKatalog"), page);
  m_codebaseOn->setToolTip(QStringLiteral("codebase"));
  m_codebase = field(QStringLiteral("katalog"), page);
  m_codebase->setToolTip(QStringLiteral("codebase"));
  m_altOn =
      experts::namedCheckBox(QStringLiteral("&Text alternatywny"), QStringLiteral("chAlt"), page);
  m_alt = field(QStringLiteral("alt"), page);
  m_alignOn =
      experts::namedCheckBox(QStringLiteral("Wy&równanie"), QStringLiteral("chWyrownanie"), page);
  m_align = new QComboBox(page);
  m_align->setObjectName(QStringLiteral("wyrownanie"));
  m_align->addItems({QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("top"),
                     QStringLiteral("middle"), QStringLiteral("bottom"),
                     QStringLiteral("absmiddle"), QStringLiteral("texttop"),
                     QStringLiteral("absbottom"), QStringLiteral("baseline")});
  // No entry is chosen at first, so currentText() is empty and buildApplet leaves out "align" even
  // when its box is ticked.
  m_align->setCurrentIndex(-1);
  m_heightOn =
      experts::namedCheckBox(QStringLiteral("W&ysokość"), QStringLiteral("chWysokosc"), page);
  m_height = field(QStringLiteral("wysokosc"), page);
  m_widthOn =
      experts::namedCheckBox(QStringLiteral("&Szerokość"), QStringLiteral("chSzerokosc"), page);
  m_width = field(QStringLiteral("szerokosc"), page);
  m_hspaceOn =
      experts::namedCheckBox(QStringLiteral("margines p&oziomy"), QStringLiteral("chHspace"), page);
  m_hspace = field(QStringLiteral("hspace"), page);
  m_vspaceOn =
      experts::namedCheckBox(QStringLiteral("margines &pionowy"), QStringLiteral("chVspace"), page);
  m_vspace = field(QStringLiteral("vspace"), page);
  m_nameOn = experts::namedCheckBox(QStringLiteral("&nazwa"), QStringLiteral("chNazwa"), page);
  m_nameOn->setChecked(true);
  m_name = field(QStringLiteral("nazwa"), page);

  // Each pair is one grid row, with the box in column 0 and its field in column 1, in the same
  // order as the attributes that buildApplet writes.
  const QList<std::pair<QCheckBox*, QWidget*>> rows = {
      {m_codeOn, m_code},     {m_codebaseOn, m_codebase}, {m_altOn, m_alt},
      {m_alignOn, m_align},   {m_heightOn, m_height},     {m_widthOn, m_width},
      {m_hspaceOn, m_hspace}, {m_vspaceOn, m_vspace},     {m_nameOn, m_name}};
  for (int i = 0; i < rows.size(); ++i) {
    grid->addWidget(rows[i].first, i, 0);
    grid->addWidget(rows[i].second, i, 1);
    // Each box is linked to its own field through tickOnChange, which is given both widgets of the
    // row.
    experts::tickOnChange(rows[i].first, rows[i].second);
  }
  // The "..." button sits in column 2 of the first row, beside the "Kod" field that it fills.
  grid->addWidget(codeFile, 0, 2);
  // The stretch goes on the row after the last one, so the nine rows stay packed at the top of the
  // grid.
  grid->setRowStretch(rows.size(), 1);

  // The parameters: names and values side by side, one row each.
  auto* parameters = new QGridLayout;
  columns->addLayout(parameters);
  m_parametersOn =
      experts::namedCheckBox(QStringLiteral("Para&metry"), QStringLiteral("chParametry"), page);
  m_names = new QListWidget(page);
  m_names->setObjectName(QStringLiteral("nazwyParametrow"));
  m_values = new QListWidget(page);
  m_values->setObjectName(QStringLiteral("wartosciParametrow"));
  // Both lists get the same minimum size, so their rows line up side by side.
  for (QListWidget* l : {m_names, m_values}) l->setMinimumSize(120, 180);
  QPushButton* add = experts::namedButton(QStringLiteral("+"), QStringLiteral("dodajParametr"),
                                          QStringLiteral("Dodaj parametr"), page);
  QPushButton* remove = experts::namedButton(QStringLiteral("--"), QStringLiteral("usunParametr"),
                                             QStringLiteral("Usuń parametr"), page);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(add);
  listButtons->addWidget(remove);
  listButtons->addStretch(1);
  parameters->addWidget(m_parametersOn, 0, 0, 1, 2);
  parameters->addWidget(new QLabel(QStringLiteral("Nazwa"), page), 1, 0);
  parameters->addWidget(new QLabel(QStringLiteral("Wartość"), page), 1, 1);
  parameters->addWidget(m_names, 2, 0);
  parameters->addWidget(m_values, 2, 1);
  parameters->addLayout(listButtons, 3, 0, 1, 2);

  // The description, or the expert's own three lines while its file is missing.
  auto* description = experts::descriptionPage(QStringLiteral("aplet.txt"), page);
  // When descriptionPage gives an empty text, these built-in lines are shown instead.
  if (description->toPlainText().isEmpty())
    description->setPlainText(QStringLiteral("Znacznik APPLET pozwala na \n"
                                             "umieszczenie na stronie apletów \nJavy."));
  // Capping the height leaves most of the page's room to the fields and lists above.
  description->setMaximumHeight(90);
  pageLayout->addWidget(description);

  // Each button is connected to the public method of the same job, so the methods can also be
  // called directly.
  connect(codeFile, &QPushButton::clicked, this, &AppletDialog::chooseCode);
  connect(add, &QPushButton::clicked, this, &AppletDialog::addParameter);
  connect(remove, &QPushButton::clicked, this, &AppletDialog::removeParameter);
  // A row chosen in one list is chosen in the other.
  connect(m_names, &QListWidget::currentRowChanged, m_values,
          [this](int row) { m_values->setCurrentRow(row); });
  // Setting a row that is already current emits nothing, so the two handlers do not call each
  // other without end.
  connect(m_values, &QListWidget::currentRowChanged, m_names,
          [this](int row) { m_names->setCurrentRow(row); });
}

// Copies every widget into a new AppletSettings, with no checks, so empty or non-numeric sizes are
// passed on unchanged.
AppletSettings AppletDialog::settings() const {
  AppletSettings s;
  s.codeOn = m_codeOn->isChecked();
  s.code = m_code->text();
  s.codebaseOn = m_codebaseOn->isChecked();
  s.codebase = m_codebase->text();
  s.altOn = m_altOn->isChecked();
  s.alt = m_alt->text();
  s.alignOn = m_alignOn->isChecked();
  s.align = m_align->currentText();
  s.heightOn = m_heightOn->isChecked();
  s.height = m_height->text();
  s.widthOn = m_widthOn->isChecked();
  s.width = m_width->text();
  s.hspaceOn = m_hspaceOn->isChecked();
  s.hspace = m_hspace->text();
  s.vspaceOn = m_vspaceOn->isChecked();
  s.vspace = m_vspace->text();
  s.nameOn = m_nameOn->isChecked();
  s.name = m_name->text();
  s.parametersOn = m_parametersOn->isChecked();
  // Only rows that both lists have are paired. With 3 names and 2 values, for example, the third
  // name is left out.
  for (int i = 0; i < m_names->count() && i < m_values->count(); ++i)
    s.parameters << AppletParameter{m_names->item(i)->text(), m_values->item(i)->text()};
  return s;
}

// The texts and list rows are written before the boxes.
void AppletDialog::setSettings(const AppletSettings& s) {
  m_code->setText(s.code);
  m_codebase->setText(s.codebase);
  m_alt->setText(s.alt);
  // findText returns -1 for a value that is not in the list, which clears the choice just as an
  // empty align does.
  m_align->setCurrentIndex(m_align->findText(s.align));
  m_height->setText(s.height);
  m_width->setText(s.width);
  m_hspace->setText(s.hspace);
  m_vspace->setText(s.vspace);
  m_name->setText(s.name);
  m_names->clear();
  m_values->clear();
  for (const AppletParameter& p : s.parameters) {
    m_names->addItem(p.name);
    m_values->addItem(p.value);
  }
  // The boxes are set last, so the saved flags win over any ticking that tickOnChange causes while
  // the texts above are set.
  m_codeOn->setChecked(s.codeOn);
  m_codebaseOn->setChecked(s.codebaseOn);
  m_altOn->setChecked(s.altOn);
  m_alignOn->setChecked(s.alignOn);
  m_heightOn->setChecked(s.heightOn);
  m_widthOn->setChecked(s.widthOn);
  m_hspaceOn->setChecked(s.hspaceOn);
  m_vspaceOn->setChecked(s.vspaceOn);
  m_nameOn->setChecked(s.nameOn);
  m_parametersOn->setChecked(s.parametersOn);
}

// Uses the Prompter's file dialog. The chosen file's name fills "Kod", that name without its
// extension fills "nazwa", and "Kod" is ticked.
void AppletDialog::chooseCode() {
  FileDialogRequest request;
  request.title = QStringLiteral("Otwórz plik");
  request.filters = {QStringLiteral("Klasy Javy (*.class)"), QStringLiteral("Wszystkie pliki (*)")};
  const QString path = m_prompter.openFileName(request);
  // An empty path means the dialog was cancelled, and the fields are left as they were.
  if (path.isEmpty()) return;
  // For example, "/home/a/Clock.class" gives the code "Clock.class" and the name "Clock".
  const QString code = appletCodeFromPath(path);
  m_code->setText(code);
  m_codeOn->setChecked(true);
  m_name->setText(appletNameFromCode(code));
}

// The two questions are always asked in turn, and each answer is appended even if it is empty, so
// both lists grow by one row together.
void AppletDialog::addParameter() {
  m_names->addItem(m_prompter.inputBox(QStringLiteral("Dodaj parametr"),
                                       QStringLiteral("Pdaj nazwę parametru"), QString()));
  m_values->addItem(m_prompter.inputBox(QStringLiteral("Wartość"),
                                        QStringLiteral("Podaj wartość parametru"), QString()));
}

// The row is taken from the names list. Selecting in either list moves both, so it is the selected
// row of the pair.
void AppletDialog::removeParameter() {
  const int row = m_names->currentRow();
  // With no current row, currentRow() is -1 and nothing is removed.
  if (row < 0) return;
  delete m_names->takeItem(row);
  // The value row is removed only when it exists, so a values list shorter than the names list is
  // left alone.
  if (row < m_values->count()) delete m_values->takeItem(row);
}
