#pragma once
// The open documents: tab i of `Pagina2` holds the editor of document i and item i of `pliki`
// holds its path; both change together. A never-saved document's path is exactly
// "nowy dokument". There is no modified flag.
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "common/code_pages.h"

#include "app/editor_operations.h"

class QIODevice;
class QListWidget;
class QTabWidget;
class HtmlLexer;
class QsciScintilla;

class Workspace : public QObject {
  Q_OBJECT
public:
  static const QString kNewDocument;  // "nowy dokument"

  Workspace(QTabWidget* tabs, QListWidget* list, QObject* parent = nullptr);

  // The shared HTML colourer; every editor gets a colourer of its own that follows it.
  void setLexer(HtmlLexer* lexer) { m_lexer = lexer; }
  HtmlLexer* lexer() const { return m_lexer; }
  // The colourer of one editor (also while its colouring is switched off).
  static HtmlLexer* colourerOf(const QsciScintilla* editor);

  int count() const;
  int activeIndex() const;   // -1 with no document
  bool hasActive() const { return activeIndex() >= 0; }
  void setActive(int index);
  // The row selected in `pliki` (-1 with none): the document its menu commands act on.
  int chosenRow() const;
  QString path(int index) const;
  QString activePath() const { return hasActive() ? path(activeIndex()) : QString(); }
  bool isNeverSaved(int index) const { return path(index) == kNewDocument; }
  // Sets the path, the `pliki` item and the tab caption.
  void setPath(int index, const QString& path);
  QsciScintilla* editor(int index) const;
  QsciScintilla* activeEditor() const;
  // The operations on the active document (call only when hasActive()).
  EditorOperations active() const;
  EditorOperations operations(int index) const;
  int indexOfEditor(const QsciScintilla* editor) const;

  // Appends a document for the path, empty, and brings it to the front; returns its index.
  int newDocumentTab(const QString& path);
  // Loads a file's text into a document (lines split at CR LF / CR / LF, kept as CR LF).
  // A file with a line longer than longlines::kOfferAbove is first offered to `breakLongLines`
  // with the length of that line; when it answers true the long lines are broken at tags
  // (app/long_lines.h) and the document, no longer what the file holds, counts as changed.
  // The file's code page and line ends are found as codepages::detect says, unless `codePage`
  // chooses the code page.
  bool loadFile(int index, const QString& file, QString* error = nullptr,
                const std::function<bool(qsizetype longest)>& breakLongLines = {},
                std::optional<codepages::CodePage> codePage = std::nullopt);
  // Puts a page's bytes (an import, not a file of the document's) into a document, in the code
  // page found as for a file unless `codePage` chooses it. The document stays changed.
  bool loadBytes(int index, const QByteArray& bytes,
                 std::optional<codepages::CodePage> codePage = std::nullopt);
  // Writes a document's text in its format (a Windows-1250 page: every line followed by CR LF)
  // to a file, atomically. With `references` characters outside a single-byte code page are
  // written as "&#8364;" and the like.
  bool saveToFile(int index, const QString& file, QString* error = nullptr,
                  bool references = false);

  // The code page and line ends a document is saved in: found when its file was opened,
  // Windows-1250 with CR LF for a new document unless the default says otherwise.
  codepages::TextFormat format(int index) const;
  void setFormat(int index, const codepages::TextFormat& format);
  // The document holds what it held when it was last loaded or saved (undoing back counts).
  bool isUnchanged(int index) const;
  // What opening a file found beyond its format: a declaration its bytes disagree with.
  bool declarationDisagrees(int index) const;

  // Which line ends a saved page gets.
  enum class LineEndRule {
    ByCodePage,  // a UTF-8 page keeps its own, a single-byte page gets CR LF (the default)
    CrLfAlways,  // "CR LF dla każdej strony"
    AsInFile,    // "jak w pliku" for every page
  };
  void setLineEndRule(LineEndRule rule) { m_lineEndRule = rule; }
  LineEndRule lineEndRule() const { return m_lineEndRule; }
  // The code page of a file that neither declares one nor is evidently UTF-8, and of a new
  // document.
  void setDefaultCodePage(codepages::CodePage page) { m_defaultCodePage = page; }
  codepages::CodePage defaultCodePage() const { return m_defaultCodePage; }
  void remove(int index);

  // The tab caption for a path: the text after its last '/' or '\\'; the path itself otherwise.
  static QString captionForPath(const QString& path);

signals:
  // A new document editor exists; modules attach their key handling and menus here.
  void editorCreated(QsciScintilla* editor);
  void activeChanged(int index);
  void countChanged(int count);
  // A document now holds exactly what its file holds: it was loaded from it or written to it.
  void matchesFile(int index);
  // A document's code page or line ends changed (it was opened, reopened or converted).
  void formatChanged(int index);

private:
  QTabWidget* m_tabs;
  QListWidget* m_list;
  HtmlLexer* m_lexer = nullptr;
  struct DocumentFormat {
    codepages::TextFormat format;
    bool declarationDisagrees = false;
  };
  QHash<const QsciScintilla*, DocumentFormat> m_formats;
  LineEndRule m_lineEndRule = LineEndRule::ByCodePage;
  codepages::CodePage m_defaultCodePage = codepages::CodePage::Windows1250;

  // The format of a file opened for reading, which is left at its start; nothing when it
  // cannot be read.
  std::optional<codepages::Detection> detectFormat(
      QIODevice& file, std::optional<codepages::CodePage> codePage) const;
};
