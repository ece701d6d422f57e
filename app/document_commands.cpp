/*
 * Commands that create, open, save and close editor tabs of the Workspace, asking their questions
 * through the Prompter and choosing files through dialogfolders. Documents are held as QPointer to
 * their editor rather than by index: every dialog or question may let tabs close and indexes move,
 * so each step after one looks the index up again through indexOf() and stops with
 * SaveStatus::Gone when the editor no longer exists. saveTo() is the one writer; saveWithDialog(),
 * saveDocument(), saveAll(), close(), closeAll() and confirmExit() build on it. m_writeFailed is
 * set by saveTo() on a refused or failed write and read by close() to keep the text open.
 */
#include "app/document_commands.h"

#include <QDir>
#include <QFileInfo>
#include <Qsci/qsciscintilla.h>

#include "common/cp1250.h"
#include "common/dialog_folders.h"
#include "common/program_dir.h"
#include "common/prompter.h"
#include "app/recent_files.h"
#include "app/workspace.h"

namespace {
const QString kSaveTitle = QStringLiteral("Zapisz plik");
}

DocumentCommands::DocumentCommands(Workspace& workspace, RecentFiles& recent,
                                   Prompter*& prompter, QObject* parent)
    : QObject(parent), m_workspace(workspace), m_recent(recent), m_prompter(prompter) {}

QString DocumentCommands::defaultTemplatePath() {
  // Resolved against the program folder on each call.
  return programdir::file(QStringLiteral("szablony/zwykły.htm"));
}

const QStringList& DocumentCommands::openFilters() {
  // A function-local static, built once on first use; callers get a reference to the same list
  // every time.
  static const QStringList filters = {
      QStringLiteral("Wszystkie pliki (*)"),
      QStringLiteral("HTML (*.html *.htm *.shtml)"),
      QStringLiteral("Grafika (*.jpg *.gif *.png *.pcx *.bmp *.wmf)"),
      QStringLiteral("Tekst (*.txt *.doc *.rtf)"),
      QStringLiteral("Muzyka (*.wav *.mid *.ra *.mp2 *.mp3 *.vqf)"),
      QStringLiteral("Projekty (*.kpr)")};
  return filters;
}

const QStringList& DocumentCommands::saveFilters() {
  static const QStringList filters = {
      QStringLiteral("Wszystkie pliki (*)"),
      QStringLiteral("HTML (*.html *.htm)"),
      QStringLiteral("Grafika (*.bmp *.jpg *.pcx *.gif *.wmf *.png)"),
      QStringLiteral("Dźwięk (*.mid *.ra *.wav)"),
      QStringLiteral("Projekty (*.kpr)"),
      QStringLiteral("Tekst (*.doc *.txt *.rtf)")};
  return filters;
}

QString DocumentCommands::folderOf(int index) const {
  // Empty for a document never saved, and also when the saved file's folder no longer exists. For
  // "/home/a/b.html" with "/home/a" present this gives "/home/a".
  if (m_workspace.isNeverSaved(index)) return QString();
  const QFileInfo file(m_workspace.path(index));
  return file.absoluteDir().exists() ? file.absolutePath() : QString();
}

QString DocumentCommands::html5TemplatePath() {
  return programdir::file(QStringLiteral("szablony/html5.htm"));
}

void DocumentCommands::newDocument() {
  const int index = m_workspace.newDocumentTab(Workspace::kNewDocument);
  // A UTF-8 default starts from the HTML5 page, which declares UTF-8.
  const QString templ = m_workspace.defaultCodePage() == codepages::CodePage::Utf8
                            ? html5TemplatePath()
                            : defaultTemplatePath();
  // The template is loaded only when it is an existing file; otherwise the new tab stays empty.
  if (QFileInfo(templ).isFile()) m_workspace.loadFile(index, templ);
}

void DocumentCommands::newDocumentWithExpert() {
  m_workspace.newDocumentTab(Workspace::kNewDocument);
  // Without an installed expert this leaves only the empty new tab.
  if (m_pageExpert) m_pageExpert();
}

void DocumentCommands::open() {
  FileDialogRequest request;
  request.title = QStringLiteral("Otwórz plik");
  request.filters = openFilters();
  request.filterIndex = 1;
  // The dialog starts beside the active document; for a document never saved it starts where
  // the last page was chosen.
  if (m_workspace.hasActive()) request.directory = folderOf(m_workspace.activeIndex());
  const QString path = dialogfolders::openFile(*m_prompter, request, dialogfolders::Kind::Pages);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  // The path is added to the recent files before it is opened, so it is listed even when reading
  // it fails.
  m_recent.addFile(path);
  openInNewTab(path);
}

bool DocumentCommands::openInNewTab(const QString& path) {
  const int index = m_workspace.newDocumentTab(path);
  // Held as a QPointer because the long-lines question inside loadFile runs its own event loop,
  // during which tabs may close and this tab's index may change.
  const Document document(m_workspace.editor(index));
  QString error;
  if (m_workspace.loadFile(index, path, &error,
                           [&](qsizetype longest) { return offerBreakingLines(path, longest); }))
    return true;
  // A tab for a file that could not be read would only invite saving an empty text over it.
  m_workspace.remove(indexOf(document));
  m_prompter->showMessage(error);
  return false;
}

bool DocumentCommands::offerBreakingLines(const QString& path, qsizetype longest) {
  // Only a Yes answer breaks the lines; any other answer opens the page as it is.
  return m_prompter->askQuestion(QStringLiteral("Bardzo długi wiersz"),
                                 longLinesQuestion(path, longest), true, true, false) ==
         Prompter::Yes;
}

QString DocumentCommands::longLinesQuestion(const QString& path, qsizetype longest) {
  return QStringLiteral(
             "Plik %1 ma wiersz długi na %2 znaków. Edytor pracuje z tak długimi wierszami "
             "bardzo wolno.\n\nPodzielić długie wiersze wewnątrz znaczników (przed znakiem "
             "„>”, po którym zaczyna się następny znacznik)? Strona wygląda w przeglądarce tak "
             "samo, a plik zmieni się dopiero, gdy go zapiszesz.")
      .arg(path)
      .arg(longest);
}

QString DocumentCommands::unencodableQuestion(const QString& path, char32_t first,
                                              qsizetype count, const QString& codePage) {
  // The code point in at least four upper-case hex digits: 0xE9 gives "00E9", 0x1F600 gives
  // "1F600" (rightJustified pads but does not cut).
  const QString code = QString::number(quint32(first), 16).toUpper().rightJustified(4, u'0');
  // Short lines: the question box does not wrap.
  return QStringLiteral(
             "Dokument %1\n"
             "zawiera znaki, których nie ma w stronie kodowej %6:\n"
             "pierwszy to „%2” (U+%3), a wszystkich jest %4.\n"
             "Czy zapisać je jako kody HTML (na przykład %5)?\n"
             "„Cofnij” przerywa zapisywanie.")
      .arg(path, QString::fromUcs4(&first, 1), code, QString::number(count),
           cp1250::reference(first), codePage);
}

QString DocumentCommands::closedDuringDialogMessage(const QString& path) {
  return QStringLiteral("Dokument „%1” został zamknięty, gdy było otwarte okno dotyczące go, "
                        "więc nic z nim nie zrobiono.")
      .arg(path);
}

int DocumentCommands::indexOf(const Document& document) const {
  // A QPointer turns null once its editor is destroyed, so a closed document gives -1 without
  // asking the workspace.
  return document ? m_workspace.indexOfEditor(document) : -1;
}

bool DocumentCommands::goneDuringDialog(const Document& document, const QString& path) {
  // The message is shown only when the document is gone; false means it is still open and the
  // caller goes on.
  if (indexOf(document) >= 0) return false;
  m_prompter->showMessage(closedDuringDialogMessage(path));
  return true;
}

SaveStatus DocumentCommands::saveTo(const Document& document, const QString& path) {
  // Taken before the question so that a "closed during the dialog" message can still name the
  // document.
  const QString shownPath = m_workspace.path(indexOf(document));
  // Text pasted from elsewhere may hold characters the page's code page lacks; they are never
  // written as '?' behind the user's back.
  const codepages::CodePage page = m_workspace.format(indexOf(document)).codePage;
  const Unencodable unencodable = m_workspace.operations(indexOf(document)).unencodable(page);
  if (unencodable.count > 0) {
    const QString name = codepages::name(page);
    const int answer = m_prompter->askQuestion(
        QStringLiteral("Znaki spoza ") + name,
        unencodableQuestion(path, unencodable.first, unencodable.count, name), true, false, true);
    // Checked after the question, which may have let the document close.
    if (goneDuringDialog(document, shownPath)) return SaveStatus::Gone;
    if (answer != Prompter::Yes) {
      // Not saved: a close or the exit question must not lose the text.
      m_writeFailed = true;
      return SaveStatus::Cancelled;
    }
  }
  QString error;
  // The last argument tells saveToFile that unencodable characters were found and the user agreed
  // to write them as HTML references.
  if (m_workspace.saveToFile(indexOf(document), path, &error, unencodable.count > 0))
    return SaveStatus::Saved;
  m_writeFailed = true;
  m_prompter->showMessage(error);
  return SaveStatus::Failed;
}

SaveStatus DocumentCommands::saveWithDialog(const Document& document, const QString& title) {
  const int index = indexOf(document);
  // The current path, captured before the dialog, names the document in the message if it is
  // closed meanwhile.
  const QString shownPath = m_workspace.path(index);
  FileDialogRequest request;
  request.title = title;
  request.filters = saveFilters();
  request.defaultSuffix = QStringLiteral("html");
  request.directory = folderOf(index);
  const QString path = dialogfolders::saveFile(*m_prompter, request, dialogfolders::Kind::Pages);
  // Checked before the empty path, so a document closed during the dialog is reported even if the
  // dialog was also cancelled.
  if (goneDuringDialog(document, shownPath)) return SaveStatus::Gone;
  if (path.isEmpty()) return SaveStatus::Cancelled;
  const SaveStatus status = saveTo(document, path);
  if (status != SaveStatus::Saved) return status;
  // The new path is stored only after a successful write, with the index looked up again because
  // saveTo's question may have moved it.
  m_workspace.setPath(indexOf(document), path);
  return SaveStatus::Saved;
}

SaveStatus DocumentCommands::saveDocument(QsciScintilla* editor) {
  const Document document(editor);
  const int index = indexOf(document);
  // An editor that is null or not in the workspace is treated as a cancelled save.
  if (index < 0) return SaveStatus::Cancelled;
  if (!m_workspace.isNeverSaved(index)) return saveTo(document, m_workspace.path(index));
  return saveWithDialog(document, kSaveTitle);
}

SaveStatus DocumentCommands::save() {
  if (!m_workspace.hasActive()) return SaveStatus::Cancelled;
  return saveDocument(m_workspace.activeEditor());
}

SaveStatus DocumentCommands::saveAs() {
  if (!m_workspace.hasActive()) return SaveStatus::Cancelled;
  const int index = m_workspace.activeIndex();
  // The dialog title is the save title followed directly by the document's current path.
  return saveWithDialog(Document(m_workspace.editor(index)), kSaveTitle + m_workspace.path(index));
}

SaveStatus DocumentCommands::saveAll() {
  // The documents as they stand now; one closed during another's dialog is no longer there to
  // be saved, and one closed during its own dialog is skipped with a word.
  QList<Document> documents;
  for (int i = 0; i < m_workspace.count(); ++i) documents << Document(m_workspace.editor(i));
  for (const Document& document : documents) {
    const int index = indexOf(document);
    if (index < 0) continue;
    if (!m_workspace.isNeverSaved(index)) {
      // Commands over several files stop at the first failure.
      const SaveStatus status = saveTo(document, m_workspace.path(index));
      // A document closed during its own question is skipped; any other non-Saved result,
      // including a refused code-page question, ends the loop.
      if (status == SaveStatus::Gone) continue;
      if (status != SaveStatus::Saved) return status;
      continue;
    }
    const QString shownPath = m_workspace.path(index);
    FileDialogRequest request;
    // A never-saved document's dialog is titled with its shown path and given no start folder.
    request.title = shownPath;
    request.filters = saveFilters();
    request.defaultSuffix = QStringLiteral("html");
    const QString path = dialogfolders::saveFile(*m_prompter, request, dialogfolders::Kind::Pages);
    if (goneDuringDialog(document, shownPath)) continue;
    // A cancelled dialog skips only this document.
    if (path.isEmpty()) continue;
    const SaveStatus status = saveTo(document, path);
    if (status == SaveStatus::Gone) continue;
    if (status != SaveStatus::Saved) return status;
    m_workspace.setPath(indexOf(document), path);
  }
  // Reached only when no write stopped the loop, so the closing message and Saved also cover
  // skipped documents.
  m_prompter->showMessage(QStringLiteral("Skończyłem zapisywać pliki."));
  return SaveStatus::Saved;
}

void DocumentCommands::close() {
  if (!m_workspace.hasActive()) return;
  const Document document(m_workspace.activeEditor());
  const QString shownPath = m_workspace.activePath();
  const int answer =
      m_prompter->askQuestion(QStringLiteral("Zamykanie dokumentu"),
                              QStringLiteral("Czy chcesz zapisać ten dokument przed zamknięciem?"));
  // Nothing is done when the document closed while the question was open; any answer other than
  // Yes or No leaves it open.
  if (goneDuringDialog(document, shownPath)) return;
  if (answer == Prompter::Yes) {
    // A cancelled save dialog still closes; a write that failed keeps the text open.
    m_writeFailed = false;
    const SaveStatus status = saveDocument(document);
    if (status != SaveStatus::Gone && !m_writeFailed) m_workspace.remove(indexOf(document));
  } else if (answer == Prompter::No) {
    m_workspace.remove(indexOf(document));
  }
  // After any answer, the first remaining tab becomes the active one.
  if (m_workspace.count() > 0) m_workspace.setActive(0);
}

void DocumentCommands::removeAllDocuments() {
  while (m_workspace.count() > 0) m_workspace.remove(0);
}

void DocumentCommands::closeAll() {
  const int answer = m_prompter->askQuestion(
      QString(), QStringLiteral("Czy chcesz zapisać dokumenty przed zamknięciem?"));
  if (answer == Prompter::Yes) {
    // saveAll() returns Saved even when some save dialogs were cancelled, so those documents are
    // removed unsaved as well.
    if (saveAll() == SaveStatus::Saved) removeAllDocuments();
  } else if (answer == Prompter::No) {
    removeAllDocuments();
  }
}

bool DocumentCommands::confirmExit() {
  const int answer =
      m_prompter->askQuestion(QStringLiteral("Zakończenie programu"),
                              QStringLiteral("Czy chcesz zapisać pliki z którymi pracowałeś?"));
  if (answer == Prompter::Yes) return saveAll() == SaveStatus::Saved;
  // Yes ends the program only when every write succeeded; No ends it without saving; any other
  // answer keeps it running.
  return answer == Prompter::No;
}
