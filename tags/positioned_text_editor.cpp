#include "tags/positioned_text.h"

// The editor view lives apart from the string view, so that code reading plain strings needs no
// editor control.
#include <Qsci/qsciscintilla.h>

#include <algorithm>

#include "app/editor_operations.h"

namespace {

// "<" and ">" are single bytes in the editor's UTF-8 buffer and never part of another
// character, so the buffer is searched as bytes, in place; only the position found is
// converted to a character position.
int findBracketInEditor(const EditorOperations& editor, int start, QChar* found) {
  QsciScintilla* sci = editor.editor();
  long end = editor.bytePosition(start + 1);
  constexpr long kChunk = 1 << 16;
  while (end > 0) {
    const long from = std::max(0L, end - kChunk);
    const auto* bytes = reinterpret_cast<const char*>(
        sci->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, from, end - from));
    if (!bytes) return 0;
    for (long i = end - from - 1; i >= 0; --i) {
      if (bytes[i] == '<' || bytes[i] == '>') {
        *found = QChar::fromLatin1(bytes[i]);
        return editor.positionFromByte(from + i);
      }
    }
    end = from;
  }
  return 0;
}

}  // namespace

PositionedText PositionedText::ofEditor(const EditorOperations& editor) {
  return PositionedText(
      editor.length(), [editor](int from, int to) { return editor.textRange(from, to); },
      [editor](int start, QChar* found) { return findBracketInEditor(editor, start, found); });
}
