#pragma once
// The open documents: tab i of `Pagina2` holds the editor of document i and item i of `pliki`
// holds its path; both change together. A never-saved document's path is exactly
// "nowy dokument". There is no modified flag.
#include <QObject>
#include <QString>
#include <functional>

#include "app/editor_operations.h"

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
  bool loadFile(int index, const QString& file, QString* error = nullptr,
                const std::function<bool(qsizetype longest)>& breakLongLines = {});
  // Writes a document's text (every line followed by CR LF) to a file, atomically.
  // With `references` characters outside Windows-1250 are written as "&#8364;" and the like.
  bool saveToFile(int index, const QString& file, QString* error = nullptr,
                  bool references = false);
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

private:
  QTabWidget* m_tabs;
  QListWidget* m_list;
  HtmlLexer* m_lexer = nullptr;
};
