#include "app/editor_accessible.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextBoundaryFinder>

#include "app/editor_operations.h"

namespace {

// Offsets are UTF-16 units from 0; EditorOperations positions count the same units from 1.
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
    *startOffset = ops().selStart() - 1;
    *endOffset = ops().selEnd() - 1;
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
    if (index == 0) ops().select(startOffset + 1, endOffset + 1);
  }
  int cursorPosition() const override { return ops().caretPosition() - 1; }
  void setCursorPosition(int position) override { ops().setCaretPosition(position + 1); }
  QString text(int startOffset, int endOffset) const override {
    return ops().textRange(startOffset + 1, endOffset + 1);
  }
  int characterCount() const override { return ops().length(); }
  QRect characterRect(int offset) const override {
    QsciScintilla* ed = editor();
    const long position = ops().bytePosition(offset + 1);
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
    return position < 0 ? -1 : ops().positionFromByte(position) - 1;
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    editor()->SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE, ops().bytePosition(endIndex + 1),
                            ops().bytePosition(startIndex + 1));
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
    const int count = characterCount();
    if (offset == -1) offset = count;
    if (offset < 0 || offset > count) return QString();
    int from = 0, to = 0;
    if (!boundaries(offset, type, &from, &to)) return QString();
    *startOffset = from;
    *endOffset = to;
    return text(from, to);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                           int* endOffset) const override {
    *startOffset = *endOffset = -1;
    int from = 0, to = 0;
    if (offset == -1) offset = characterCount();
    if (!boundaries(offset, type, &from, &to) || from <= 0) return QString();
    return textAtOffset(from - 1, type, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                          int* endOffset) const override {
    *startOffset = *endOffset = -1;
    int from = 0, to = 0;
    if (offset == -1) offset = characterCount();
    if (!boundaries(offset, type, &from, &to) || to >= characterCount()) return QString();
    return textAtOffset(to, type, startOffset, endOffset);
  }

  // --- editable text
  void deleteText(int startOffset, int endOffset) override {
    replaceText(startOffset, endOffset, QString());
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    if (editor()->isReadOnly()) return;
    EditorOperations o = ops();
    o.select(startOffset + 1, endOffset + 1);
    o.setSelText(text);
  }

private:
  QsciScintilla* editor() const { return static_cast<QsciScintilla*>(widget()); }
  EditorOperations ops() const { return EditorOperations(editor()); }

  // The offsets of the line holding `offset` (its line break included).
  void lineOf(int offset, int* from, int* to) const {
    QsciScintilla* ed = editor();
    const long line =
        ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, ops().bytePosition(offset + 1));
    *from = ops().positionFromByte(ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line)) - 1;
    const long next = ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1);
    *to = next < 0 ? characterCount() : ops().positionFromByte(next) - 1;
  }

  bool boundaries(int offset, QAccessible::TextBoundaryType type, int* from, int* to) const {
    const int count = characterCount();
    switch (type) {
      case QAccessible::CharBoundary:
        if (offset >= count) return false;
        *from = offset;
        *to = offset + 1;
        if (text(offset, offset + 1).at(0).isHighSurrogate()) ++*to;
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
