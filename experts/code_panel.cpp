/*
 * A panel for script or style code: an "on" box, a Scintilla editor with a lexer chosen by kind,
 * and buttons to save, load, paste or hand the text to an external editor. When the user edits the
 * text, the box is ticked. Text set in code through setText leaves the box as it is. output()
 * gives the text with normalized line ends only while the box is ticked. File dialogs, messages
 * and the external editors are all reached through the ExpertHost.
 */
#include "experts/code_panel.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/html_lexer.h"
#include "common/program_dir.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "common/text_lines.h"
#include "experts/expert_host.h"

namespace experts {

CodePanel::CodePanel(ExpertHost& host, Kind kind, const QString& caption,
                     const QString& designText, QWidget* parent)
    : QWidget(parent), m_host(host), m_kind(kind) {
  // The object name follows the kind, so the two panels can be found apart by name.
  setObjectName(kind == Kind::Script ? QStringLiteral("panelSkryptu")
                                     : QStringLiteral("panelStylu"));
  m_box = new QCheckBox(caption, this);
  m_box->setObjectName(QStringLiteral("wlaczony"));

  m_editor = new QsciScintilla(this);
  m_editor->setObjectName(QStringLiteral("tekst"));
  m_editor->setUtf8(true);
  // Margin 1 is set to width 0, which leaves no gutter beside the text.
  m_editor->setMarginWidth(1, 0);
  if (kind == Kind::Script)
    m_editor->setLexer(new HtmlLexer(m_editor));
  else
    m_editor->setLexer(new QsciLexerCSS(m_editor));
  m_editor->setMinimumSize(360, 160);

  m_save = new QPushButton(tr("&Zapisz"), this);
  m_load = new QPushButton(tr("wczyt&aj"), this);
  m_paste = new QPushButton(tr("w&Klej"), this);
  m_openEditor = new QPushButton(tr("&Edytor"), this);
  m_save->setObjectName(QStringLiteral("zapisz"));
  m_load->setObjectName(QStringLiteral("wczytaj"));
  m_paste->setObjectName(QStringLiteral("wklej"));
  m_openEditor->setObjectName(QStringLiteral("edytor"));
  // Without auto-default, pressing Enter in a dialog does not press one of these buttons.
  for (QPushButton* button : {m_save, m_load, m_paste, m_openEditor}) button->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_save);
  buttons->addWidget(m_load);
  buttons->addWidget(m_paste);
  buttons->addWidget(m_openEditor);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_box);
  layout->addWidget(m_editor, 1);
  layout->addLayout(buttons);

  // The starting text is set before the textChanged handler is connected, and setText's guard
  // covers it too, so the box keeps its unticked state.
  setText(designText);
  connect(m_editor, &QsciScintilla::textChanged, this, [this] {
    // Only edits made while setText is not running tick the box.
    if (!m_settingText) m_box->setChecked(true);
  });
  connect(m_save, &QPushButton::clicked, this, &CodePanel::save);
  connect(m_load, &QPushButton::clicked, this, &CodePanel::load);
  connect(m_paste, &QPushButton::clicked, this, &CodePanel::paste);
  connect(m_openEditor, &QPushButton::clicked, this, &CodePanel::openEditor);
  const auto& editor = kind == Kind::Script ? host.scriptEditor : host.styleEditor;
  // An empty host callback disables "&Edytor", and openEditor also checks for it.
  m_openEditor->setEnabled(static_cast<bool>(editor));
}

QString CodePanel::emptyLines(int count) {
  // For example, 3 gives "\n\n\n".
  return QString(count, QLatin1Char('\n'));
}

QString CodePanel::styleDesignText(int emptyLineCount) {
  // For example, 2 gives two newlines followed by style=" ", so the style attribute starts on the
  // third line.
  return emptyLines(emptyLineCount) + QStringLiteral("style=\" \"");
}

bool CodePanel::isOn() const { return m_box->isChecked(); }
void CodePanel::setOn(bool on) { m_box->setChecked(on); }

QString CodePanel::text() const { return m_editor->text(); }

void CodePanel::setText(const QString& text) {
  // This flag stops the textChanged handler from ticking the box while the text is set in code.
  m_settingText = true;
  m_editor->setText(text);
  m_settingText = false;
}

QString CodePanel::textWithLineEnds() const { return textlines::normalize(text()); }

// A panel whose box is unticked adds nothing to the output, whatever text it holds.
QString CodePanel::output() const { return isOn() ? textWithLineEnds() : QString(); }

QString CodePanel::folder() const {
  const QString folder = programdir::file(m_kind == Kind::Script ? QStringLiteral("skrypt")
                                                                 : QStringLiteral("styl"));
  // A dialog told to start in a folder that is not there offers the folder's name as the file
  // name: the folder is made, and where it cannot be, the dialog starts beside the page.
  if (QDir().mkpath(folder)) return folder;
  return m_host.activeDocumentFolder();
}

void CodePanel::save() {
  FileDialogRequest request;
  request.title = tr("Zapisz");
  request.directory = folder();
  request.filters = {tr("Wszystkie pliki (*)")};
  const QString path = m_host.prompter().chooseSaveFile(request);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  QString error;
  // The file gets the normalized text, the same as output() gives, and any write error is shown as
  // a message.
  if (!textfile::writeText(path, textWithLineEnds(), &error)) m_host.prompter().showMessage(error);
}

void CodePanel::load() {
  FileDialogRequest request;
  request.title = tr("Otwórz");
  request.directory = folder();
  request.filters = {tr("Wszystkie pliki (*)")};
  const QString path = m_host.prompter().openFileName(request);
  if (path.isEmpty()) return;
  const textfile::ReadResult read = textfile::read(path);
  if (!read.ok) {
    m_host.prompter().showMessage(read.error);
    return;
  }
  // Splitting into lines and joining them with '\n' gives the editor one line-end form, whatever
  // the file used.
  setText(textlines::split(read.text).join(QLatin1Char('\n')));
}

void CodePanel::paste() {
  const QString clip = QGuiApplication::clipboard()->text();
  // An empty clipboard leaves any selection in place instead of deleting it.
  if (clip.isEmpty()) return;
  m_editor->replaceSelectedText(clip);
}

void CodePanel::openEditor() {
  const auto& editor = m_kind == Kind::Script ? m_host.scriptEditor : m_host.styleEditor;
  if (!editor) return;
  const QString result = editor(text(), window());
  // An empty answer from the external editor leaves the panel's text unchanged, so it cannot clear
  // the text.
  if (!result.isEmpty()) setText(result);
}

}  // namespace experts
