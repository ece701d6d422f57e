#include "app/editor_operations.h"

#include <Qsci/qsciscintilla.h>

#include <QIODevice>

#include "common/cp1250.h"
#include "common/text_lines.h"

// Positions are UTF-16 units of the document from 1. The control keeps UTF-8 bytes and a line
// index in UTF-16 units (allocated by the workspace for every editor), so each conversion is a
// line look-up plus a walk inside one line, independent of the document's size.

namespace {

// The control's own text accessors stop at a NUL byte; these take lengths, so binary files
// survive a load and a save.
QString rangeText(const QsciScintilla* editor, long start, long end) {
  if (end <= start) return QString();
  QByteArray buffer(int(end - start) + 1, '\0');
  editor->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, start, end, buffer.data());
  return QString::fromUtf8(buffer.constData(), int(end - start));
}

QString toCrLf(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / 32);
  const QChar* p = text.constData();
  const QChar* end = p + text.size();
  const QChar* runStart = p;
  for (; p < end; ++p) {
    if (*p == u'\r' || *p == u'\n') {
      out.append(runStart, p - runStart);
      out.append(QLatin1String("\r\n"));
      if (*p == u'\r' && p + 1 < end && p[1] == u'\n') ++p;
      runStart = p + 1;
    }
  }
  out.append(runStart, end - runStart);
  return out;
}

}  // namespace

EditorOperations::EditorOperations(QsciScintilla* editor) : m_editor(editor) {}

long EditorOperations::bytePosition(int position) const {
  const long index = qMax(0, position - 1);
  const long line =
      m_editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION, index,
                              long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
  const long lineIndex =
      m_editor->SendScintilla(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line,
                              long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
  const long lineStart = m_editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  return m_editor->SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVECODEUNITS, lineStart,
                                 index - lineIndex);
}

int EditorOperations::positionFromByte(long bytePosition) const {
  const long line = m_editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, bytePosition);
  const long lineStart = m_editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  const long lineIndex =
      m_editor->SendScintilla(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line,
                              long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
  const long inLine = m_editor->SendScintilla(QsciScintillaBase::SCI_COUNTCODEUNITS, lineStart,
                                              bytePosition);
  return int(lineIndex + inLine + 1);
}

QString EditorOperations::byteRangeText(const QsciScintilla* editor, long start, long end) {
  return rangeText(editor, start, end);
}

QString EditorOperations::selText() const {
  return rangeText(m_editor, m_editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART),
                   m_editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
}

void EditorOperations::setSelText(const QString& text) {
  // The control keeps CR LF; every kind of break is brought to that form first.
  const QByteArray bytes = toCrLf(text).toUtf8();
  m_editor->beginUndoAction();
  m_editor->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, "");
  m_editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, (unsigned long)bytes.size(),
                          bytes.constData());
  m_editor->endUndoAction();
}

QString EditorOperations::text() const {
  const QString all =
      rangeText(m_editor, 0, m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  if (all.isEmpty() || all.endsWith('\n') || all.endsWith('\r')) return all;
  return all + textlines::kCrLf;
}

void EditorOperations::setText(const QString& text) {
  setTextUtf8(toCrLf(text).toUtf8(), Entry::Change);
}

void EditorOperations::loadText(const QString& text) { setTextUtf8(toCrLf(text).toUtf8()); }

long EditorOperations::changeReportMask() {
  return QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;
}

namespace {

// Empties the control for a new text of `bytes` bytes, without undo history. A load reports
// nothing; a change keeps the control reporting what is about to happen (the deletion of the old
// text and each appended piece), which costs nothing per character. Keeping the position index
// up to date during a large insertion costs far more than building it once afterwards;
// reserving the room at once saves the buffer's regrowth (which would hold two copies of the
// page for a moment).
void beginLoad(QsciScintilla* editor, qsizetype bytes, EditorOperations::Entry entry) {
  editor->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
  editor->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK,
                        entry == EditorOperations::Entry::Change
                            ? EditorOperations::changeReportMask()
                            : 0L);
  editor->SendScintilla(QsciScintillaBase::SCI_RELEASELINECHARACTERINDEX,
                        long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
  editor->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
  editor->SendScintilla(QsciScintillaBase::SCI_ALLOCATE, (unsigned long)bytes + 4096);
}

void endLoad(QsciScintilla* editor, bool undo, EditorOperations::Entry entry) {
  editor->SendScintilla(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
                        long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
  // An empty history is the control's "unmodified" state, so a change is remembered apart (a
  // reopen of the file then asks first) without an undo step that would undo nothing.
  editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  editor->setProperty(EditorOperations::kReplacedProperty,
                      entry == EditorOperations::Entry::Change);
  editor->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, long(undo));
  editor->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK,
                        EditorOperations::changeReportMask());
  // Room in the margin for the line numbers of the page.
  const long lines = editor->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
  editor->setMarginWidth(0, QString(qMax(4, int(QString::number(lines).size()) + 1), '0'));
}

// Reads the device in pieces converted to UTF-8 with CR LF breaks; a CR that ends a piece waits
// for the next one, where an LF may follow it, and so does the start of a UTF-8 sequence cut by
// the piece's end. Calls `take` with each converted piece.
template <typename Take>
bool readPieces(QIODevice& device, codepages::CodePage page, Take take) {
  constexpr qint64 kPiece = 1 << 20;
  QByteArray held;
  for (;;) {
    QByteArray bytes = device.read(kPiece);
    const bool end = device.atEnd();
    if (bytes.isEmpty() && !end) return false;
    if (!held.isEmpty()) bytes.prepend(held);
    held.clear();
    if (!end) {
      qsizetype keep = bytes.size();
      if (keep > 0 && bytes[keep - 1] == '\r') --keep;
      if (page == codepages::CodePage::Utf8) {
        // Back over the continuation bytes to the lead byte of a sequence that may be cut.
        qsizetype lead = keep;
        while (lead > 0 && keep - lead < 4 && (uchar(bytes[lead - 1]) & 0xC0) == 0x80) --lead;
        if (lead > 0 && uchar(bytes[lead - 1]) >= 0xC0) keep = lead - 1;
      }
      held = bytes.mid(keep);
      bytes.truncate(keep);
    }
    if (!bytes.isEmpty()) take(codepages::toEditor(bytes, page));
    if (end) return true;
  }
}

}  // namespace

void EditorOperations::setTextUtf8(const QByteArray& bytes, Entry entry) {
  const bool undo = m_editor->SendScintilla(QsciScintillaBase::SCI_GETUNDOCOLLECTION);
  beginLoad(m_editor, bytes.size(), entry);
  m_editor->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, (unsigned long)bytes.size(),
                          bytes.constData());
  endLoad(m_editor, undo, entry);
}

bool EditorOperations::setTextCp1250(QIODevice& device, Entry entry) {
  return setTextFromFile(device, codepages::CodePage::Windows1250, entry);
}

bool EditorOperations::setTextFromFile(QIODevice& device, codepages::CodePage page, Entry entry) {
  if (device.isSequential()) {
    setTextUtf8(codepages::toEditor(device.readAll(), page), entry);
    return true;
  }
  // The exact size first, so the control's buffer is allocated once.
  const qint64 start = device.pos();
  qsizetype size = 0;
  if (!readPieces(device, page, [&](const QByteArray& piece) { size += piece.size(); }))
    return false;
  if (!device.seek(start)) return false;
  const bool undo = m_editor->SendScintilla(QsciScintillaBase::SCI_GETUNDOCOLLECTION);
  beginLoad(m_editor, size, entry);
  const bool ok = readPieces(device, page, [&](const QByteArray& piece) {
    m_editor->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, (unsigned long)piece.size(),
                            piece.constData());
  });
  // A read that failed half way leaves no part of a page behind.
  if (!ok) m_editor->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
  endLoad(m_editor, undo, entry);
  return ok;
}

QByteArray EditorOperations::textCp1250(bool references) const {
  return singleByteText(codepages::CodePage::Windows1250, references);
}

QByteArray EditorOperations::singleByteText(codepages::CodePage page, bool references) const {
  const long size = m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  // The control's buffer made contiguous; valid until the next change.
  const auto* data = reinterpret_cast<const char*>(
      m_editor->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  const SingleByteCodePage& single = *codepages::singleByte(page);
  QByteArray bytes = references ? single.fromUtf8WithReferences(data, size)
                                : single.fromUtf8(data, size);
  if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r')) bytes += "\r\n";
  return bytes;
}

QByteArray EditorOperations::fileBytes(const codepages::TextFormat& format, bool references) const {
  if (format.codePage != codepages::CodePage::Utf8 && format.lineEnd == codepages::LineEnd::CrLf)
    return singleByteText(format.codePage, references);
  const long size = m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  const auto* data = reinterpret_cast<const char*>(
      m_editor->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  return codepages::fromEditor(data, size, format, references);
}

Unencodable EditorOperations::unencodable(codepages::CodePage page) const {
  const long size = m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  const auto* data = reinterpret_cast<const char*>(
      m_editor->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  return codepages::findUnencodable(data, size, page);
}

cp1250::Unencodable EditorOperations::unencodable() const {
  const long size = m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  const auto* data = reinterpret_cast<const char*>(
      m_editor->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  return cp1250::findUnencodableUtf8(data, size);
}

int EditorOperations::selStart() const {
  return positionFromByte(m_editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
}

void EditorOperations::setSelStart(int position) {
  const long start = bytePosition(position);
  long end = m_editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
  if (end < start) end = start;
  m_editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
}

int EditorOperations::selEnd() const {
  return positionFromByte(m_editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
}

void EditorOperations::setSelEnd(int position) {
  const long end = bytePosition(position);
  long start = m_editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
  if (start > end) start = end;
  m_editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
}

int EditorOperations::caretLine() const {
  const long pos = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
  return int(m_editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, pos)) + 1;
}

int EditorOperations::caretColumn() const {
  const long pos = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
  const long line = m_editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, pos);
  const long lineStart = m_editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  return int(m_editor->SendScintilla(QsciScintillaBase::SCI_COUNTCODEUNITS, lineStart, pos)) + 1;
}

int EditorOperations::length() const {
  const long bytes = m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  return positionFromByte(bytes) - 1;
}

QString EditorOperations::textRange(int from, int to) const {
  if (to <= from) return QString();
  const long start = bytePosition(from);
  const long end = bytePosition(to);
  return rangeText(m_editor, start, end);
}

QChar EditorOperations::charAt(int position) const {
  const QString one = textRange(position, position + 1);
  return one.isEmpty() ? QChar() : one.at(0);
}

int EditorOperations::caretPosition() const {
  return positionFromByte(m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
}

void EditorOperations::setCaretPosition(int position) { select(position, position); }

void EditorOperations::select(int from, int to) {
  m_editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, bytePosition(from), bytePosition(to));
}

void EditorOperations::undo() { m_editor->undo(); }
void EditorOperations::redo() { m_editor->redo(); }
void EditorOperations::cut() { m_editor->cut(); }
void EditorOperations::copy() { m_editor->copy(); }
void EditorOperations::paste() { m_editor->paste(); }
void EditorOperations::selectAll() { m_editor->selectAll(true); }
void EditorOperations::beginUndoStep() { m_editor->beginUndoAction(); }
void EditorOperations::endUndoStep() { m_editor->endUndoAction(); }
