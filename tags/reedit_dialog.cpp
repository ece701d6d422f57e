/*
 * Builds the re-edit dialog and round-trips one tag through it. parseReeditText splits the working
 * text into grid rows, a style and a rest, which fill() shows in the grid and the "Styl" and
 * "Skrypt" tabs. result() reads everything back and passes it to rebuildTag. Moving to a grid row
 * loads that attribute's value file into the list. A click there, the colour button or the file
 * button writes into the value column of the current row. Style and script editors can be set
 * after construction and enable their "Edytor" buttons. Every question, message and picker goes
 * through the Prompter.
 */
#include "tags/reedit_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/program_dir.h"
#include "common/prompter.h"
#include "tags/tag_dictionary.h"
#include "tags/tag_reedit.h"
#include "common/text_file.h"
#include "common/text_lines.h"

namespace {

const QString kClearQuestion = QStringLiteral("Czy na pewno chcesz usunąć ten skrypt?");

QPlainTextEdit* codeEditor(const QString& name, QWidget* parent) {
  auto* editor = new QPlainTextEdit(parent);
  editor->setObjectName(name);
  editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  editor->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor->setTabChangesFocus(true);
  return editor;
}

}  // namespace

ReeditDialog::ReeditDialog(Prompter& prompter, const QString& tagName, const QString& working,
                           const QStringList& attributes, QWidget* parent)
    : QDialog(parent), m_prompter(prompter) {
  setObjectName(QStringLiteral("Form18"));
  setWindowTitle(QStringLiteral("Reedycja znaczników"));
  buildControls();
  // The name must be in the field before fill(), which hands m_tag->text() to parseReeditText.
  m_tag->setText(tagName);
  fill(working, attributes);
  // The size follows the layout's hint but is never smaller than 560 by 420, and the user cannot
  // resize it.
  setFixedSize(sizeHint().expandedTo(QSize(560, 420)));
}

void ReeditDialog::buildControls() {
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* tagLabel = new QLabel(QStringLiteral("&Znacznik"), this);
  m_tag = new QLineEdit(this);
  m_tag->setObjectName(QStringLiteral("tag"));
  tagLabel->setBuddy(m_tag);
  top->addWidget(tagLabel);
  top->addWidget(m_tag, 1);
  layout->addLayout(top);

  m_tabs = new QTabWidget(this);
  layout->addWidget(m_tabs, 1);

  // "Parametry": the grid, the possible values and the colour and file buttons.
  auto* attributesPage = new QWidget(m_tabs);
  auto* grid = new QGridLayout(attributesPage);
  // The grid starts with no rows; fill() sets the row count from the parsed fields.
  m_grid = new QTableWidget(0, 2, attributesPage);
  m_grid->setObjectName(QStringLiteral("redit1"));
  m_grid->setHorizontalHeaderLabels({QStringLiteral("PARAMETRY"), QStringLiteral("WARTOŚCI")});
  m_grid->horizontalHeader()->setStretchLastSection(true);
  m_grid->verticalHeader()->hide();
  // Rows are a little taller than the text so that a cell editor fits.
  m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);
  m_grid->setColumnWidth(0, 140);
  m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
  // Any click, double click or typed key opens a cell for editing.
  m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
  // The grid spans all three rows of column 0, beside the label, the value list and the two tool
  // buttons.
  grid->addWidget(m_grid, 0, 0, 3, 1);

  auto* valuesLabel = new QLabel(QStringLiteral("Możliwe wartości:"), attributesPage);
  m_values = new QListWidget(attributesPage);
  m_values->setObjectName(QStringLiteral("lista"));
  valuesLabel->setBuddy(m_values);
  grid->addWidget(valuesLabel, 0, 1, 1, 2);
  grid->addWidget(m_values, 1, 1, 1, 2);

  auto* colorButton = new QToolButton(attributesPage);
  colorButton->setObjectName(QStringLiteral("kolor"));
  colorButton->setText(QStringLiteral("#"));
  colorButton->setToolTip(QStringLiteral("Wstaw kolor"));
  auto* fileButton = new QToolButton(attributesPage);
  fileButton->setObjectName(QStringLiteral("plik"));
  fileButton->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  fileButton->setToolTip(QStringLiteral("Wstaw nazwę pliku"));
  grid->addWidget(colorButton, 2, 1);
  grid->addWidget(fileButton, 2, 2);
  // Stretches of 3:1:1 give the grid about three fifths of the page width.
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  m_tabs->addTab(attributesPage, QStringLiteral("Parametry"));

  // "Styl" and "Skrypt": an editor each with "Wyczyść".
  auto addTextTab = [this](const QString& caption, QPlainTextEdit*& editor, const QString& name) {
    auto* page = new QWidget(m_tabs);
    auto* box = new QVBoxLayout(page);
    editor = codeEditor(name, page);
    box->addWidget(editor, 1);
    auto* buttons = new QHBoxLayout;
    auto* clear = new QPushButton(QStringLiteral("Wyczyść"), page);
    buttons->addStretch(1);
    buttons->addWidget(clear);
    box->addLayout(buttons);
    QPlainTextEdit* target = editor;
    connect(clear, &QPushButton::clicked, this, [this, target] { clearEditor(target); });
    m_tabs->addTab(page, caption);
    return buttons;
  };
  // addTextTab stores the new editor in m_style through its reference parameter and returns the
  // button row, which then receives the style "Edytor" button.
  QHBoxLayout* styleButtons = addTextTab(QStringLiteral("Styl"), m_style, QStringLiteral("MEMO1"));
  // The button's parent is the tab page, which owns the editor.
  m_styleEditorButton = new QPushButton(QStringLiteral("Edytor"), m_style->parentWidget());
  m_styleEditorButton->setObjectName(QStringLiteral("edytorStylu"));
  m_styleEditorButton->setAutoDefault(false);
  // It stays disabled until setStyleEditor() supplies a callable.
  m_styleEditorButton->setEnabled(false);
  styleButtons->addWidget(m_styleEditorButton);
  connect(m_styleEditorButton, &QPushButton::clicked, this, &ReeditDialog::editStyle);
  QHBoxLayout* scriptButtons =
      addTextTab(QStringLiteral("Skrypt"), m_rest, QStringLiteral("memo2"));
  // Here "Edytor" comes before "Wyczyść".
  m_scriptEditorButton = new QPushButton(QStringLiteral("Edytor"), m_rest->parentWidget());
  m_scriptEditorButton->setObjectName(QStringLiteral("edytorSkryptu"));
  m_scriptEditorButton->setAutoDefault(false);
  m_scriptEditorButton->setEnabled(false);
  // Index 0 of the row is the stretch, so inserting at 1 puts "Edytor" before "Wyczyść".
  scriptButtons->insertWidget(1, m_scriptEditorButton);
  connect(m_scriptEditorButton, &QPushButton::clicked, this, &ReeditDialog::editScript);

  m_help = new QPlainTextEdit(m_tabs);
  m_help->setReadOnly(true);
  const QString helpFile = QStringLiteral("dane/opisy/reedycja.txt");
  // When the help file is missing or unreadable, the "opis" tab stays empty and no message is
  // shown.
  if (programdir::exists(helpFile)) {
    const textfile::ReadResult read = textfile::read(programdir::file(helpFile));
    if (read.ok) m_help->setPlainText(read.text);
  }
  m_tabs->addTab(m_help, QStringLiteral("opis"));

  auto* buttons = new QDialogButtonBox(this);
  auto* insert = buttons->addButton(QStringLiteral("&Wstaw"), QDialogButtonBox::AcceptRole);
  insert->setObjectName(QStringLiteral("wstaw"));
  auto* cancel = buttons->addButton(QStringLiteral("Cofnij  [Esc]"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cofnij"));
  // With no default or auto-default button, Enter in the grid or the editors presses no button,
  // while Esc still rejects through QDialog.
  insert->setDefault(false);
  insert->setAutoDefault(false);
  cancel->setAutoDefault(false);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  connect(m_grid, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int previousRow, int) {
            // Only a change of row reloads the values; moving between the columns of one row keeps
            // the list.
            if (row != previousRow) loadValuesOfRow(row);
          });
  connect(m_values, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { chooseValue(m_values->row(item)); });
  connect(colorButton, &QToolButton::clicked, this, &ReeditDialog::chooseColor);
  connect(fileButton, &QToolButton::clicked, this, &ReeditDialog::chooseFile);
}

void ReeditDialog::setStyleEditor(StyleEditor editor) {
  m_styleEditor = std::move(editor);
  // An empty std::function disables the button, so the button also follows later calls that unset
  // the editor.
  m_styleEditorButton->setEnabled(static_cast<bool>(m_styleEditor));
}

void ReeditDialog::editStyle() {
  if (!m_styleEditor) return;
  // An empty result means nothing was chosen, and the current style stays.
  const QString style = m_styleEditor(this);
  // The editor's text may end its lines with CR LF or a lone CR; the field holds plain lines.
  if (!style.isEmpty()) m_style->setPlainText(textlines::split(style).join(QLatin1Char('\n')));
}

void ReeditDialog::setScriptEditor(ScriptEditor editor) {
  m_scriptEditor = std::move(editor);
  m_scriptEditorButton->setEnabled(static_cast<bool>(m_scriptEditor));
}

void ReeditDialog::editScript() {
  if (!m_scriptEditor) return;
  // The script editor starts from the tab's current text; the same line splitting then applies to
  // its result.
  const QString script = m_scriptEditor(m_rest->toPlainText(), this);
  if (!script.isEmpty()) m_rest->setPlainText(textlines::split(script).join(QLatin1Char('\n')));
}

void ReeditDialog::fill(const QString& working, const QStringList& attributes) {
  // parseReeditText needs the tag name from the field, which the constructor has already set.
  const ReeditFields fields = parseReeditText(working, attributes, m_tag->text());
  m_style->setPlainText(fields.style);
  m_grid->setRowCount(int(fields.rows.size()));
  for (int row = 0; row < fields.rows.size(); ++row) {
    m_grid->setItem(row, 0, new QTableWidgetItem(fields.rows[row].name));
    m_grid->setItem(row, 1, new QTableWidgetItem(fields.rows[row].value));
  }
  // The value list is cleared because no attribute row has been chosen yet.
  m_values->clear();
  m_rest->setPlainText(fields.rest);
}

void ReeditDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The grid gets the focus on every show, so the keyboard starts in the attributes.
  m_grid->setFocus(Qt::OtherFocusReason);
}

QString ReeditDialog::result() const {
  QList<ReeditRow> rows;
  for (int row = 0; row < m_grid->rowCount(); ++row) {
    const QTableWidgetItem* name = m_grid->item(row, 0);
    const QTableWidgetItem* value = m_grid->item(row, 1);
    // A missing cell item reads as empty text, so rebuildTag gets exactly one row per grid row.
    rows.append({name ? name->text() : QString(), value ? value->text() : QString()});
  }
  return rebuildTag(m_tag->text(), rows, m_style->toPlainText(), m_rest->toPlainText());
}

void ReeditDialog::loadValuesOfRow(int row) {
  m_values->clear();
  // The row is -1 when the grid has no current cell; the list then stays empty.
  const QTableWidgetItem* name = row >= 0 ? m_grid->item(row, 0) : nullptr;
  if (!name) return;
  // valueFile() gives an empty path for names that cannot be file names, and readListFile reports
  // that as Missing, which leaves the list empty.
  const tagdict::ListFile file = tagdict::readListFile(tagdict::valueFile(name->text()));
  // Only a file that exists but cannot be read is reported; a missing file silently shows no
  // values.
  if (file.status == tagdict::ListFile::Unreadable) {
    m_prompter.showMessage(file.error);
    return;
  }
  m_values->addItems(file.lines);
}

void ReeditDialog::setCurrentValue(const QString& text) {
  const int row = m_grid->currentRow();
  // Without a current row, a picked value is dropped.
  if (row < 0) return;
  // A value always belongs in the value column, whichever cell of the row is current.
  if (!m_grid->item(row, 1)) m_grid->setItem(row, 1, new QTableWidgetItem);
  m_grid->item(row, 1)->setText(text);
}

void ReeditDialog::chooseValue(int row) {
  // Indexes outside the list are ignored.
  if (row < 0 || row >= m_values->count()) return;
  setCurrentValue(valueCellText(m_values->item(row)->text()));
}

void ReeditDialog::chooseColor() {
  // The picker starts at white; cancelling it changes nothing.
  const std::optional<QColor> colour = m_prompter.chooseColor(Qt::white);
  if (!colour) return;
  setCurrentValue(valueCellText(colorText(colour->red(), colour->green(), colour->blue())));
}

void ReeditDialog::chooseFile() {
  FileDialogRequest request;
  request.title = QStringLiteral("Wybierz plik");
  request.filters = {QStringLiteral("Wszystkie pliki (*)")};
  const QString file = m_prompter.openFileName(request);
  // An empty name from the prompter means no file was chosen.
  if (!file.isEmpty()) setCurrentValue(fileCellText(file));
}

void ReeditDialog::clearEditor(QPlainTextEdit* editor) {
  // Only a Yes answer clears the editor; any other answer keeps its text.
  if (m_prompter.askQuestion(windowTitle(), kClearQuestion, true, true, false) == Prompter::Yes)
    editor->clear();
}
