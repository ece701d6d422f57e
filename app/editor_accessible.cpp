#include "app/editor_accessible.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextBoundaryFinder>

#include "app/editor_operations.h"

namespace {

// Offsets are UTF-16 units from 0. In a control holding UTF-8 (every editor of documents,
// scripts and experts) they are converted through the control's UTF-16 line index, as
// EditorOperations does (its positions count the same units from 1); in a control in its
// single-byte mode (the configuration's font sample) an offset is the byte offset. Offsets
// outside the text are brought to its nearest end: the control must never be asked about a
// place outside its text, which ends the program.
class EditorAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
  explicit EditorAccessible(QsciScintilla* editor)
      : QAccessibleWidget(editor, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !editor()->isReadOnly();
    s.readOnly = editor()->isReadOnly();
    s.multiLine = true;
    s.selectableText = true;
    return s;
  }

  // --- text
  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (index != 0 || selectionCount() == 0) return;
    *startOffset = fromByte(editor()->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
    *endOffset = fromByte(editor()->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
  }
  int selectionCount() const override {
    return editor()->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEMPTY) ? 0 : 1;
  }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int index) override {
    if (index == 0) setCursorPosition(cursorPosition());
  }
  void setSelection(int index, int startOffset, int endOffset) override {
    if (index == 0)
      editor()->SendScintilla(QsciScintillaBase::SCI_SETSEL, toByte(startOffset), toByte(endOffset));
  }
  int cursorPosition() const override {
    return fromByte(editor()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
  }
  void setCursorPosition(int position) override {
    editor()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, toByte(position));
  }
  // Ranges reaching past either end are cut to the text; an end of -1 is the end of the text.
  QString text(int startOffset, int endOffset) const override {
    const int count = characterCount();
    const int from = qBound(0, startOffset, count);
    const int to = endOffset == -1 ? count : qBound(0, endOffset, count);
    if (to <= from) return QString();
    if (!isUtf8()) return singleByteText(toByte(from), toByte(to));
    return ops().textRange(from + 1, to + 1);
  }
  int characterCount() const override {
    if (!isUtf8()) return int(editor()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    return ops().length();
  }
  QRect characterRect(int offset) const override {
    QsciScintilla* ed = editor();
    offset = inText(offset);
    const long position = toByte(offset);
    const int x = int(ed->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L, position));
    const int y = int(ed->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0L, position));
    const int height = int(ed->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L));
    const QFontMetrics metrics(ed->font());
    QRect rect(x, y, metrics.horizontalAdvance(text(offset, offset + 1)), height);
    rect.moveTo(ed->viewport()->mapToGlobal(rect.topLeft()));
    return rect;
  }
  int offsetAtPoint(const QPoint& point) const override {
    QsciScintilla* ed = editor();
    const QPoint p = ed->viewport()->mapFromGlobal(point);
    const long position =
        ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE, long(p.x()), long(p.y()));
    return position < 0 ? -1 : fromByte(position);
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    editor()->SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE, toByte(endIndex),
                            toByte(startIndex));
  }
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return QString();
  }

  // Boundaries are looked for inside the line of the offset only, so no question reads more
  // than one line.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    *startOffset = *endOffset = -1;
    int from = 0, to = 0;
    if (!inRange(&offset) || !boundaries(offset, type, &from, &to)) return QString();
    *startOffset = from;
    *endOffset = to;
    return text(from, to);
  }
  // The piece before the one at the offset; at the end of the text (where there is no piece),
  // the last one.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                           int* endOffset) const override {
    *startOffset = *endOffset = -1;
    if (!inRange(&offset)) return QString();
    int from = 0, to = 0;
    const int before = boundaries(offset, type, &from, &to) ? from - 1 : offset - 1;
    if (before < 0) return QString();
    return textAtOffset(before, type, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                          int* endOffset) const override {
    *startOffset = *endOffset = -1;
    int from = 0, to = 0;
    if (!inRange(&offset) || !boundaries(offset, type, &from, &to) || to >= characterCount())
      return QString();
    return textAtOffset(to, type, startOffset, endOffset);
  }

  // --- editable text
  void deleteText(int startOffset, int endOffset) override {
    replaceText(startOffset, endOffset, QString());
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    if (editor()->isReadOnly()) return;
    setSelection(0, startOffset, endOffset);
    if (isUtf8())
      ops().setSelText(text);  // the line breaks as the editors keep them
    else
      editor()->replaceSelectedText(text);
  }

private:
  QsciScintilla* editor() const { return static_cast<QsciScintilla*>(widget()); }
  bool isUtf8() const { return editor()->isUtf8(); }
  // The document tabs and the script editor keep the UTF-16 line index; other editors (the
  // experts' panels) do not, and asking a control without one aborts inside the control, so
  // it is made on the first question.
  EditorOperations ops() const {
    QsciScintilla* ed = editor();
    if (!(ed->SendScintilla(QsciScintillaBase::SCI_GETLINECHARACTERINDEX) &
          QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16))
      ed->SendScintilla(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
                        long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
    return EditorOperations(ed);
  }
  int inText(int offset) const { return qBound(0, offset, characterCount()); }
  // The offset a question names, -1 standing for the end of the text; false outside the text.
  bool inRange(int* offset) const {
    const int count = characterCount();
    if (*offset == -1) *offset = count;
    return *offset >= 0 && *offset <= count;
  }
  long toByte(int offset) const {
    offset = inText(offset);
    return isUtf8() ? ops().bytePosition(offset + 1) : long(offset);
  }
  int fromByte(long bytePosition) const {
    return isUtf8() ? ops().positionFromByte(bytePosition) - 1 : int(bytePosition);
  }
  QString singleByteText(long start, long end) const {
    QByteArray buffer(int(end - start) + 1, '\0');
    editor()->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, start, end, buffer.data());
    return QString::fromLatin1(buffer.constData(), int(end - start));
  }

  // The offsets of the line holding `offset` (its line break included).
  void lineOf(int offset, int* from, int* to) const {
    QsciScintilla* ed = editor();
    const long line =
        ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, toByte(offset));
    *from = fromByte(ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
    const long next = ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1);
    *to = next < 0 ? characterCount() : fromByte(next);
  }

  bool boundaries(int offset, QAccessible::TextBoundaryType type, int* from, int* to) const {
    const int count = characterCount();
    switch (type) {
      case QAccessible::CharBoundary:
        if (offset >= count) return false;
        *from = offset;
        *to = offset + 1;
        if (text(offset, offset + 1).front().isHighSurrogate()) ++*to;
        return true;
      case QAccessible::LineBoundary:
      case QAccessible::ParagraphBoundary:
        lineOf(offset, from, to);
        return *to > *from;
      case QAccessible::NoBoundary:
        *from = 0;
        *to = count;
        return true;
      case QAccessible::WordBoundary:
      case QAccessible::SentenceBoundary: {
        int lineFrom = 0, lineTo = 0;
        lineOf(offset, &lineFrom, &lineTo);
        const QString line = text(lineFrom, lineTo);
        QTextBoundaryFinder finder(type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                     : QTextBoundaryFinder::Sentence,
                                   line);
        finder.setPosition(qBound(0, offset - lineFrom, int(line.size())));
        if (!finder.isAtBoundary() || finder.position() == line.size()) finder.toPreviousBoundary();
        const int start = qMax(0, int(finder.position()));
        const int end = int(finder.toNextBoundary());
        *from = lineFrom + start;
        *to = lineFrom + (end < 0 ? int(line.size()) : end);
        return *to > *from;
      }
    }
    return false;
  }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
  if ((className == QLatin1String("QsciScintilla") ||
       className == QLatin1String("QsciScintillaBase")) &&
      object && object->isWidgetType())
    if (auto* editor = qobject_cast<QsciScintilla*>(object)) return new EditorAccessible(editor);
  return nullptr;
}

}  // namespace

namespace editoraccessible {

void install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // The control installs its own factory when the first editor is made; factories installed
  // later are asked first, so make one editor before installing ours.
  delete new QsciScintilla;
  QAccessible::installFactory(factory);
}

void caretMoved(QsciScintilla* editor) {
  if (!QAccessible::isActive()) return;
  QAccessibleTextCursorEvent event(editor, EditorOperations(editor).caretPosition() - 1);
  QAccessible::updateAccessibility(&event);
}

void textInserting(QsciScintilla* editor, long bytePosition, const char* text, long length) {
  if (!QAccessible::isActive() || !text) return;
  QAccessibleTextInsertEvent event(editor, EditorOperations(editor).positionFromByte(bytePosition) - 1,
                                   QString::fromUtf8(text, qsizetype(length)));
  QAccessible::updateAccessibility(&event);
}

void textRemoving(QsciScintilla* editor, long bytePosition, long length) {
  if (!QAccessible::isActive()) return;
  QAccessibleTextRemoveEvent event(
      editor, EditorOperations(editor).positionFromByte(bytePosition) - 1,
      EditorOperations::byteRangeText(editor, bytePosition, bytePosition + length));
  QAccessible::updateAccessibility(&event);
}

}  // namespace editoraccessible
