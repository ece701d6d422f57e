#pragma once
// The editor operations every command and expert uses on a document editor. Positions count
// characters of the text as text() returns it, from 1, a line break counting 2 (CR LF);
// position p is the place before the p-th character. The text "ab" CR LF "cd" has c at 5.
// None of the position operations copies the document: they cost the same on 100 KB and 50 MB.
#include <QString>

#include "common/code_pages.h"
#include "common/cp1250.h"
class QIODevice;

class QsciScintilla;

class EditorOperations {
public:
  explicit EditorOperations(QsciScintilla* editor);
  QsciScintilla* editor() const { return m_editor; }

  // The selected text, lines joined by CR LF; "" when nothing is selected.
  QString selText() const;
  // Replaces the selection (or inserts at the caret), leaves the caret after the inserted text
  // with nothing selected; one undo step. CR LF, lone LF and lone CR each start a new line.
  void setSelText(const QString& text);
  // Every line, the last one included, followed by CR LF.
  QString text() const;

  // Two ways of putting a whole text into the control, neither entered into the undo history:
  //  - a load (a file read from disk, a recovered copy, a script given to its editor) makes the
  //    document hold what it was loaded from, so no change is reported;
  //  - a replacement (an import, a conversion, a text set from outside) is a change like any
  //    other: the listeners (textChanged(), the recovery keeper) hear of it through one
  //    reported deletion and one reported insertion per piece, whatever the text's size.
  enum class Entry { Load, Change };

  // Replaces the whole text as a change.
  void setText(const QString& text);
  // Loads a text: no change is reported.
  void loadText(const QString& text);
  // Loads UTF-8 bytes whose line breaks are CR LF already (the fast way of loading).
  void setTextUtf8(const QByteArray& bytes, Entry entry = Entry::Load);
  // Loads Windows-1250 bytes read from a device (a file), converted piece by piece straight
  // into the control, so no other copy of the text exists at any time. False when the device
  // could not be read; the document is then left empty.
  bool setTextCp1250(QIODevice& device, Entry entry = Entry::Load);
  // The same from a file in any of the code pages of a page.
  bool setTextFromFile(QIODevice& device, codepages::CodePage page, Entry entry = Entry::Load);
  // The same bytes as a replacement of the text (an import): a change.
  bool replaceTextCp1250(QIODevice& device) { return setTextCp1250(device, Entry::Change); }

  // The changes the control reports to the editor's owners: those about to happen. The control
  // turns a report of a change that happened into a character offset counted from the start of
  // the text, which would make every key on a large page cost a walk over the page; reports of
  // changes about to happen carry no such cost. The workspace turns them into textChanged().
  static long changeReportMask();
  // The editor's property that is true while the text is a whole-text replacement not yet
  // saved (the control itself counts it as unmodified: it has no undo history).
  static constexpr const char* kReplacedProperty = "vornaReplacedText";
  // text() as Windows-1250 bytes, read straight from the control's buffer (the fast way of
  // saving); characters outside the code page become '?', or with `references` HTML numeric
  // character references ("&#8364;").
  QByteArray textCp1250(bool references = false) const;
  // The characters of the text that Windows-1250 has no byte for.
  cp1250::Unencodable unencodable() const;
  // The text as a file of the format holds it. Single-byte pages end with a line end, as
  // textCp1250(); a UTF-8 page is written as it stands.
  QByteArray fileBytes(const codepages::TextFormat& format, bool references = false) const;
  // The characters of the text the code page has no byte for (none for UTF-8).
  Unencodable unencodable(codepages::CodePage page) const;

  int selStart() const;
  void setSelStart(int position);
  int selEnd() const;
  void setSelEnd(int position);
  // Caret line and column, both from 1.
  int caretLine() const;
  int caretColumn() const;
  // Characters in the editor's buffer (CR LF counting 2); the text() length less a final
  // CR LF that text() adds.
  int length() const;
  // The characters of the buffer between two positions (from <= to), without copying the rest.
  QString textRange(int from, int to) const;
  QChar charAt(int position) const;   // the character after position; QChar() past the end
  // Caret position (= selection end side where the caret stands).
  int caretPosition() const;
  void setCaretPosition(int position);
  // Selects [from, to) with the caret at `to`.
  void select(int from, int to);

  void undo();
  void redo();
  void cut();
  void copy();
  void paste();
  void selectAll();
  // Groups several changes into one undo step.
  void beginUndoStep();
  void endUndoStep();

  // Converting between positions and the control's own byte offsets.
  long bytePosition(int position) const;
  int positionFromByte(long bytePosition) const;
  // The text between two byte offsets of a control, NUL characters included.
  static QString byteRangeText(const QsciScintilla* editor, long start, long end);

private:
  QByteArray singleByteText(codepages::CodePage page, bool references) const;

  QsciScintilla* m_editor;
};
