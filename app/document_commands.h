#pragma once
// The commands that create, open, save and close documents, with their dialogs and questions.
#include <QObject>
#include <QString>
#include <functional>

class Prompter;
class RecentFiles;
class Workspace;

// What a save came to: written, given up by the user (a save dialog cancelled), or a write
// that failed (its message was shown).
enum class SaveStatus { Saved, Cancelled, Failed };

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
  SaveStatus saveAs();
  // Every document in order; ends with "Skończyłem zapisywać pliki.". Failed at the first write
  // that failed; a cancelled dialog only skips its document, so the rest is Saved.
  SaveStatus saveAll();
  void close();
  void closeAll();
  // The exit question; true when the program may end.
  bool confirmExit();

  // The question asked before saving a text with characters outside Windows-1250.
  static QString unencodableQuestion(const QString& path, char32_t first, qsizetype count,
                                     const QString& codePage = QStringLiteral("Windows-1250"));
  // The question before a page with a very long line is opened, and asking it: true breaks
  // the long lines at tags ("&Tak"), false opens the page as it is ("&Nie").
  static QString longLinesQuestion(const QString& path, qsizetype longest);
  bool offerBreakingLines(const QString& path, qsizetype longest);

private:
  // Cancelled when the user stops the save at the question about characters the code page lacks.
  SaveStatus saveIndexTo(int index, const QString& path);
  SaveStatus saveWithDialog(int index, const QString& title);
  void removeAllDocuments();
  // The folder of a saved document, where its dialogs start; empty for one never saved.
  QString folderOf(int index) const;

  Workspace& m_workspace;
  RecentFiles& m_recent;
  Prompter*& m_prompter;
  std::function<void()> m_pageExpert;
  bool m_writeFailed = false;
};
