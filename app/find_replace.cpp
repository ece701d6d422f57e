#include "app/find_replace.h"

#include <Qsci/qsciscintilla.h>

#include "app/editor_operations.h"
#include "common/prompter.h"
#include "app/text_search.h"

const QString FindReplace::kNotFound = QStringLiteral("Nie ma!");
const QString FindReplace::kReplaceDone = QStringLiteral("Skończyłem zamianę.");

namespace {

QByteArray editorBytes(const QsciScintilla* editor, const QString& text) {
  return editor->isUtf8() ? text.toUtf8() : text.toLatin1();
}

// Every kind of line break as CR LF, the form the control keeps.
QString withCrLf(const QString& text) {
  QString out = text;
  out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return out;
}


// A read-only view of the editor's bytes from `from` to the end. Asking for the range that
// starts at the gap of the control's buffer (right after the last edit) moves nothing.
const char* rangePointer(QsciScintilla* editor, long from, long length) {
  return reinterpret_cast<const char*>(
      editor->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, from, length));
}

// The byte offset of the first match at or after byte `from`, or -1. The searched text is
// that of GetText less its final LF: a buffer that ends with a line break loses its last
// byte, one that does not gains the CR of the CR LF that GetText adds.
long searchBytes(QsciScintilla* editor, long from, const QByteArray& needle, bool matchCase) {
  const long total = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  if (needle.isEmpty() || total == 0) return -1;
  const char last = char(editor->SendScintilla(QsciScintillaBase::SCI_GETCHARAT, total - 1));
  const bool endsWithBreak = last == '\n' || last == '\r';
  const long searchable = endsWithBreak ? total - 1 : total;
  if (from < 0 || from > searchable) return -1;
  const long length = searchable - from;
  const char* hay = length > 0 ? rangePointer(editor, from, length) : nullptr;
  if (hay) {
    const qsizetype at = textsearch::findBytes(hay, length, needle, matchCase);
    if (at >= 0) return from + at;
  }
  if (!endsWithBreak && needle.endsWith('\r')) {
    const QByteArray head = needle.chopped(1);
    const long start = total - head.size();
    if (start >= from &&
        (head.isEmpty() || textsearch::findBytes(hay + (start - from), head.size(), head,
                                                 matchCase) == 0))
      return start;
  }
  return -1;
}

// Keeps the control from reporting each change to its container while a replace-all runs:
// that report costs time in proportion to the document's size, which made replacing
// thousands of matches in a large page take minutes. The control's own bookkeeping (undo,
// display, line index) is not affected; listeners hear of the change once at the end.
class QuietModifications {
public:
  explicit QuietModifications(QsciScintilla* editor)
      : m_editor(editor),
        m_mask(editor->SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK)) {
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0L);
  }
  ~QuietModifications() {
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, m_mask);
    if (m_changed) emit m_editor->textChanged();
  }
  void changed() { m_changed = true; }

private:
  QsciScintilla* m_editor;
  long m_mask;
  bool m_changed = false;
};

}  // namespace

FindReplace::FindReplace(SearchState& state, Prompter& prompter)
    : m_state(state), m_prompter(prompter) {}

int FindReplace::search(const EditorOperations& ops, const QString& text, int from,
                        bool matchCase) {
  QsciScintilla* editor = ops.editor();
  if (from < 1 || from > ops.length() + 1) return 0;
  const long start = ops.bytePosition(from);
  const long at = searchBytes(editor, start, editorBytes(editor, text), matchCase);
  // The control's line index turns the byte offset into a position without counting from
  // the start of the text.
  return at < 0 ? 0 : ops.positionFromByte(at);
}

bool FindReplace::findFrom(EditorOperations& ops, const QString& text, bool matchCase,
                           int& position) {
  if (text != m_state.lastText) position = 1;
  m_state.lastText = text;
  const int m = search(ops, text, position, matchCase);
  if (m == 0) {
    m_prompter.showMessage(kNotFound);
    return false;
  }
  ops.select(m, m + int(text.size()));
  position = m + int(text.size());
  return true;
}

bool FindReplace::findNext(EditorOperations& ops, const QString& text, bool matchCase) {
  return findFrom(ops, text, matchCase, m_state.findPosition);
}

bool FindReplace::findNextForReplace(EditorOperations& ops, const QString& text, bool matchCase) {
  return findFrom(ops, text, matchCase, m_state.replacePosition);
}

void FindReplace::replace(EditorOperations& ops, const QString& replacement) {
  ops.setSelText(replacement);
}

int FindReplace::replaceAll(EditorOperations& ops, const QString& text,
                            const QString& replacement, bool matchCase) {
  QsciScintilla* editor = ops.editor();
  if (text != m_state.lastText) m_state.findPosition = 1;
  m_state.lastText = text;

  int count = 0;
  const int from = m_state.findPosition;
  if (from >= 1 && from <= ops.length() + 1) {
    const QByteArray needle = editorBytes(editor, text);
    // Byte offsets from here on: each search starts where the last replacement ended, so the
    // whole run reads the text once.
    long next = ops.bytePosition(from);
    QuietModifications quiet(editor);
    // Each match is replaced as the selection would be (one undo step, line breaks of the
    // replacement as CR LF), but through the control's target so that the view does not
    // scroll to every match; the caret ends after the last replacement.
    const QByteArray with = editorBytes(editor, withCrLf(replacement));
    for (;;) {
      const long at = searchBytes(editor, next, needle, matchCase);
      if (at < 0) break;
      editor->beginUndoAction();
      editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, at, at + long(needle.size()));
      editor->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, long(with.size()),
                            with.constData());
      editor->endUndoAction();
      next = at + long(with.size());
      quiet.changed();
      ++count;
    }
    if (count > 0) editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, next);
    if (count > 0) m_state.findPosition = ops.caretPosition();
  }
  m_prompter.showMessage(kReplaceDone);
  return count;
}
