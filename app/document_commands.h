#pragma once
// The commands that create, open, save and close documents, with their dialogs and questions.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class Prompter;
class QsciScintilla;
class RecentFiles;
class Workspace;

// What a save came to: written, given up by the user (a save dialog cancelled), a write that
// failed (its message was shown), or nothing done because the document was closed while one of
// its dialogs was open (that was said too).
enum class SaveStatus { Saved, Cancelled, Failed, Gone };

class DocumentCommands : public QObject {
  Q_OBJECT
public:
  DocumentCommands(Workspace& workspace, RecentFiles& recent, Prompter*& prompter,
                   QObject* parent = nullptr);

  // The default new-document text: "szablony/zwykły.htm" of the program folder.
  static QString defaultTemplatePath();
  // "szablony/html5.htm": the new document when the default code page is UTF-8.
  static QString html5TemplatePath();
  static const QStringList& openFilters();
  static const QStringList& saveFilters();

  // A document from the default template.
  void newDocument();
  // An empty document; the page expert is opened on it when one is installed.
  void newDocumentWithExpert();
  void setPageExpert(std::function<void()> expert) { m_pageExpert = std::move(expert); }
  void open();
  // A path in a new tab and its text loaded (no recent-files entry); false when it cannot be read.
  bool openInNewTab(const QString& path);
  // Save the active document (Cancelled also when no document is open).
  SaveStatus save();
  // Save one document, named by its editor: a dialog runs an event loop of its own, in which
  // other programs and plug-ins may close documents and so move the others' indexes.
  SaveStatus saveDocument(QsciScintilla* editor);
  SaveStatus saveAs();
  // Every document in order; ends with "Skończyłem zapisywać pliki.". Failed at the first write
  // that failed; a cancelled dialog only skips its document, so the rest is Saved.
  SaveStatus saveAll();
  void close();
  void closeAll();
  // The exit question; true when the program may end.
  bool confirmExit();

  // What is said when a document went away while a dialog about it was open.
  static QString closedDuringDialogMessage(const QString& path);

  // The question asked before saving a text with characters outside Windows-1250.
  static QString unencodableQuestion(const QString& path, char32_t first, qsizetype count,
                                     const QString& codePage = QStringLiteral("Windows-1250"));
  // The question before a page with a very long line is opened, and asking it: true breaks
  // the long lines at tags ("&Tak"), false opens the page as it is ("&Nie").
  static QString longLinesQuestion(const QString& path, qsizetype longest);
  bool offerBreakingLines(const QString& path, qsizetype longest);

private:
  using Document = QPointer<QsciScintilla>;
  // Cancelled when the user stops the save at the question about characters the code page lacks.
  SaveStatus saveTo(const Document& document, const QString& path);
  SaveStatus saveWithDialog(const Document& document, const QString& title);
  // The document's index now; -1 when it is gone.
  int indexOf(const Document& document) const;
  // True (and the user told) when the document was closed during a dialog.
  bool goneDuringDialog(const Document& document, const QString& path);
  void removeAllDocuments();
  // The folder of a saved document, where its dialogs start; empty for one never saved.
  QString folderOf(int index) const;

  Workspace& m_workspace;
  RecentFiles& m_recent;
  Prompter*& m_prompter;
  std::function<void()> m_pageExpert;
  bool m_writeFailed = false;
};
