#pragma once
// What assistive technology sees of a document editor. The editor control's own accessible
// counts every offset from the start of the text on each caret move and change, which makes a
// key at the end of a large page cost a walk over the whole page. This one converts offsets
// through the control's UTF-16 line index (EditorOperations), so each conversion costs a line,
// and it reports caret moves and changes only while assistive technology listens.
class QsciScintilla;

namespace editoraccessible {

// Makes every editor control use this accessible (installed once; later calls do nothing).
// An editor whose text changed before it keeps the control's own: the control asks for an
// editor's accessible at its first change. The workspace calls it when it is made, before any
// module makes an editor, and again before it creates an editor.
void install();

// Reports to assistive technology that the caret of the editor moved (when it listens).
void caretMoved(QsciScintilla* editor);
// Reports text about to be inserted at / removed from a byte offset (when it listens).
void textInserting(QsciScintilla* editor, long bytePosition, const char* text, long length);
void textRemoving(QsciScintilla* editor, long bytePosition, long length);

}  // namespace editoraccessible
