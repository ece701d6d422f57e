/*
 * Code-page and line-end commands on a workspace document chosen by index: reread its file in a
 * given code page, switch the code page it will be saved in (offering to rewrite the page's own
 * declaration), set its line ends, and give status-bar and warning text. Every method first checks
 * that the index is within the workspace, returning false, nothing or an empty string otherwise.
 */
#include "app/document_format_commands.h"

#include <Qsci/qsciscintilla.h>

#include "app/workspace.h"
#include "common/prompter.h"

using codepages::CodePage;

namespace {

const QString kCaption = QStringLiteral("Strona kodowa");

// The declared label of the document's text as a range of editor positions.
struct DeclaredLabel {
  int from = 0;
  int to = 0;
  QByteArray label;
};

// Only the first kDeclarationBytes bytes (or the whole text if shorter) are searched, read
// directly from the editor's buffer; the byte offsets of the label found are turned into editor
// positions. No declaration gives nullopt.
std::optional<DeclaredLabel> declaredLabel(EditorOperations& ops) {
  const long size = ops.editor()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  const long headSize = qMin<long>(size, codepages::kDeclarationBytes);
  const auto* data = reinterpret_cast<const char*>(
      ops.editor()->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, 0L, headSize));
  const codepages::Declaration d = codepages::findDeclaration(QByteArrayView(data, headSize));
  if (!d.found()) return std::nullopt;
  return DeclaredLabel{ops.positionFromByte(d.start),
                       ops.positionFromByte(d.start + d.label.size()), d.label};
}

}  // namespace

bool DocumentFormatCommands::reopenAs(int index, CodePage page) {
  if (index < 0 || index >= m_workspace.count()) return false;
  if (m_workspace.isNeverSaved(index)) {
    m_prompter->showTitledMessage(
        kCaption, QStringLiteral("Dokument nie był jeszcze zapisany: nie ma pliku, który można "
                                 "otworzyć ponownie. Użyj „Konwertuj na”."));
    return false;
  }
  const QString path = m_workspace.path(index);
  if (!m_workspace.isUnchanged(index) &&
      m_prompter->askQuestion(
          kCaption,
          QStringLiteral("Dokument %1 ma niezapisane zmiany, które przepadną, gdy otworzę plik "
                         "ponownie jako %2. Otworzyć go ponownie?")
              .arg(path, codepages::name(page)),
          true, true, false) != Prompter::Yes)
    return false;
  EditorOperations ops = m_workspace.operations(index);
  // Remembered before the reload, which replaces the text.
  const int line = ops.caretLine();
  QString error;
  // The empty callback means no long-lines question is asked on this reread.
  if (!m_workspace.loadFile(index, path, &error, {}, page)) {
    m_prompter->showMessage(error);
    return false;
  }
  ops.editor()->setCursorPosition(line - 1, 0);
  return true;
}

void DocumentFormatCommands::convertTo(int index, CodePage page, bool bom) {
  if (index < 0 || index >= m_workspace.count()) return;
  codepages::TextFormat format = m_workspace.format(index);
  format.codePage = page;
  // A byte order mark is kept only for UTF-8; any other page is saved without one.
  format.bom = bom && page == CodePage::Utf8;
  m_workspace.setFormat(index, format);
  EditorOperations ops = m_workspace.operations(index);
  const std::optional<DeclaredLabel> declared = declaredLabel(ops);
  // The new code page is already set, so declining the question or having no declaration still
  // converts the document.
  if (!declared || codepages::fromLabel(declared->label) == page) return;
  const QString wanted = QString::fromLatin1(codepages::label(page));
  if (m_prompter->askQuestion(
          kCaption,
          QStringLiteral("Strona deklaruje stronę kodową „%1”, a zapiszę ją jako %2. Zmienić "
                         "deklarację na „%3”?")
              .arg(QString::fromLatin1(declared->label), codepages::name(page), wanted),
          true, true, false) != Prompter::Yes)
    return;
  const int caret = ops.caretPosition();
  ops.select(declared->from, declared->to);
  ops.setSelText(wanted);
  // The length change of the label: a 12-character label replaced by a 5-character one gives -7,
  // so a caret at 40 after the label's start moves to 33, while a caret at or before the start
  // stays put.
  const int shift = int(wanted.size()) - (declared->to - declared->from);
  ops.setCaretPosition(caret > declared->from ? caret + shift : caret);
}

void DocumentFormatCommands::setLineEnd(int index, codepages::LineEnd end) {
  if (index < 0 || index >= m_workspace.count()) return;
  codepages::TextFormat format = m_workspace.format(index);
  format.lineEnd = end;
  m_workspace.setFormat(index, format);
}

QString DocumentFormatCommands::statusText(int index) const {
  if (index < 0 || index >= m_workspace.count()) return {};
  const codepages::TextFormat format = m_workspace.format(index);
  // Code page and line ends joined by a middle dot.
  return codepages::describe(format) + QStringLiteral(" · ") +
         codepages::lineEndName(format.lineEnd);
}

QString DocumentFormatCommands::disagreementText(int index) const {
  if (index < 0 || index >= m_workspace.count() || !m_workspace.declarationDisagrees(index))
    return {};
  return QStringLiteral("Strona deklaruje UTF-8, ale jej bajty nie są UTF-8: otwarto ją jako %1.")
      .arg(codepages::name(m_workspace.format(index).codePage));
}
