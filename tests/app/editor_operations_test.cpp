#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include "app/editor_operations.h"
#include "common/cp1250.h"
#include "app/html_lexer.h"
#include "app/workspace.h"

#include <QAccessible>
#include <algorithm>
#include <QBuffer>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTabWidget>

namespace {

class EditorOperationsTest : public ::testing::Test {
protected:
  EditorOperationsTest() : workspace(&tabs, &list) { workspace.newDocumentTab("nowy dokument"); }
  EditorOperations ops() { return workspace.active(); }

  QTabWidget tabs;
  QListWidget list;
  Workspace workspace;
};

TEST_F(EditorOperationsTest, PositionsCountLineBreaksAsTwo) {
  ops().setText("ab\r\ncd");
  // a=1 b=2 CR=3 LF=4 c=5
  ops().setSelStart(5);
  ops().setSelEnd(6);
  EXPECT_EQ(ops().selText(), "c");
  EXPECT_EQ(ops().selStart(), 5);
  EXPECT_EQ(ops().selEnd(), 6);
  EXPECT_EQ(ops().caretLine(), 2);
}

TEST_F(EditorOperationsTest, PolishLettersCountOnePositionEach) {
  ops().setText(QString::fromUtf8("żółw\r\nąę"));
  ops().setSelStart(7);
  ops().setSelEnd(9);
  EXPECT_EQ(ops().selText(), QString::fromUtf8("ąę"));
  ops().setCaretPosition(3);
  EXPECT_EQ(ops().caretColumn(), 3);
  EXPECT_EQ(ops().charAt(2), QChar(0xF3));  // ó
  EXPECT_EQ(ops().length(), 8);
}

TEST_F(EditorOperationsTest, GetTextEndsEveryLineWithCrLf) {
  struct Case {
    const char* set;
    const char* get;
  } cases[] = {
      {"", ""},
      {"abc", "abc\r\n"},
      {"a\nb", "a\r\nb\r\n"},
      {"a\rb\r\n", "a\r\nb\r\n"},
      {"a\n\n", "a\r\n\r\n"},
  };
  for (const Case& c : cases) {
    ops().setText(c.set);
    EXPECT_EQ(ops().text(), QString(c.get)) << c.set;
  }
}

TEST_F(EditorOperationsTest, SetSelTextReplacesSelectionAndLeavesCaretAfter) {
  ops().setText("hello world");
  ops().setSelStart(7);
  ops().setSelEnd(12);
  ops().setSelText("<B>świat</B>\nx");
  EXPECT_EQ(ops().text(), QString::fromUtf8("hello <B>świat</B>\r\nx\r\n"));
  EXPECT_EQ(ops().selText(), "");
  EXPECT_EQ(ops().selStart(), 7 + 12 + 2 + 1);
  EXPECT_EQ(ops().caretLine(), 2);
  EXPECT_EQ(ops().caretColumn(), 2);
}

TEST_F(EditorOperationsTest, SetSelTextIsOneUndoStepAndSetTextIsNone) {
  ops().setText("abc");
  ops().setSelStart(2);
  ops().setSelEnd(3);
  ops().setSelText("XYZ");
  EXPECT_EQ(ops().text(), "aXYZc\r\n");
  ops().undo();
  EXPECT_EQ(ops().text(), "abc\r\n");
  ops().redo();
  EXPECT_EQ(ops().text(), "aXYZc\r\n");
  ops().setText("fresh");
  ops().undo();
  EXPECT_EQ(ops().text(), "fresh\r\n");
}

TEST_F(EditorOperationsTest, NulCharactersSurviveTextAndSelection) {
  const QString withNul = QString("a") + QChar(0) + QString("b");
  ops().setText(withNul);
  EXPECT_EQ(ops().text(), withNul + "\r\n");
  ops().selectAll();
  EXPECT_EQ(ops().selText(), withNul);
  ops().setSelText(withNul + withNul);
  EXPECT_EQ(ops().text(), withNul + withNul + "\r\n");
}

TEST_F(EditorOperationsTest, TextRangeReadsOnlyTheSlice) {
  ops().setText(QString::fromUtf8("<IMG SRC=\"ż.gif\">\r\nnext"));
  EXPECT_EQ(ops().textRange(2, 5), "IMG");
  EXPECT_EQ(ops().textRange(11, 16), QString::fromUtf8("ż.gif"));
  EXPECT_EQ(ops().charAt(19), QChar('\n'));
  EXPECT_EQ(ops().charAt(100), QChar());
}

}  // namespace

namespace {

// Every tab is coloured, not only the last one opened, and all follow the shared colourer.
// Loading in pieces of 1 MB: line breaks split between two pieces are still one break, and the
// text is the same as converted in one go.
TEST_F(EditorOperationsTest, LoadingInPiecesKeepsBreaksAcrossPieceBoundaries) {
  constexpr int kPiece = 1 << 20;
  struct Case {
    const char* name;
    QByteArray atBoundary;  // bytes placed so that the first ends a piece
  } cases[] = {
      {"CR LF split", "\r\n"},
      {"lone CR at the end of a piece", "\rx"},
      {"CR CR LF", "\r\r\n"},
      {"Polish letter", "\xb9\xea"},
  };
  for (const Case& c : cases) {
    QByteArray bytes(kPiece - 1, 'a');
    bytes += c.atBoundary;
    bytes += QByteArray(100, 'b') + "\r";
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    ASSERT_TRUE(ops().setTextCp1250(device)) << c.name;
    const QString inPieces = ops().text();
    ops().setTextUtf8(cp1250::toUtf8WithCrLf(bytes));
    EXPECT_EQ(inPieces, ops().text()) << c.name;
  }
  // An empty device gives an empty text.
  QByteArray none;
  QBuffer empty(&none);
  ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ops().setTextCp1250(empty));
  EXPECT_EQ(ops().text(), "");
}

// A file that breaks between the pass that measures it and the pass that fills the editor
// leaves no part of a page in the editor.
TEST_F(EditorOperationsTest, AReadFailingHalfWayLeavesTheEditorEmpty) {
  class BreaksOnSecondPass : public QBuffer {
  public:
    using QBuffer::QBuffer;
    bool seek(qint64 pos) override {
      ++m_seeks;
      return QBuffer::seek(pos);
    }

  protected:
    qint64 readData(char* data, qint64 size) override {
      if (m_seeks > 0 && pos() > 0) return -1;
      return QBuffer::readData(data, size);
    }

  private:
    int m_seeks = 0;
  };
  ops().setText("stary tekst");
  QByteArray bytes(3 << 20, 'a');
  BreaksOnSecondPass device(&bytes);
  ASSERT_TRUE(device.open(QIODevice::ReadOnly));
  EXPECT_FALSE(ops().setTextCp1250(device));
  EXPECT_EQ(ops().length(), 0);
}

// Every change is reported once the change is done, also on pages over 2 MB; the editor's
// accessible counts in UTF-16 units like the positions (less one).
TEST_F(EditorOperationsTest, ChangesAreReportedAndTheAccessibleCountsLikePositions) {
  QsciScintilla* editor = workspace.activeEditor();
  QSignalSpy changed(editor, &QsciScintilla::textChanged);
  ops().setText(QString(3 * 1024 * 1024, u'x') + QString::fromUtf8("\r\nżółw"));
  ops().setCaretPosition(ops().length() + 1);
  ops().setSelText("!");
  QTRY_VERIFY(changed.count() > 0);
  changed.clear();
  ops().undo();
  QTRY_VERIFY(changed.count() > 0);

  ops().setText(QString::fromUtf8("ab\r\nżółw\r\nkoniec"));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(editor);
  ASSERT_NE(accessible, nullptr);
  QAccessibleTextInterface* text = accessible->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), ops().length());
  ops().setCaretPosition(7);  // after "żó"
  EXPECT_EQ(text->cursorPosition(), 6);
  EXPECT_EQ(text->text(4, 8), QString::fromUtf8("żółw"));
  int start = 0, end = 0;
  EXPECT_EQ(text->textAtOffset(5, QAccessible::LineBoundary, &start, &end),
            QString::fromUtf8("żółw\r\n"));
  EXPECT_EQ(start, 4);
  EXPECT_EQ(end, 10);
  EXPECT_EQ(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end),
            QString::fromUtf8("żółw"));
  text->setSelection(0, 4, 6);
  EXPECT_EQ(ops().selText(), QString::fromUtf8("żó"));
}

// Document tabs coloured by their own colourers, which follow one shared colourer.
class DocumentColouring : public ::testing::Test {
protected:
  DocumentColouring() : workspace(&tabs, &list) { workspace.setLexer(&shared); }

  QTabWidget tabs;
  QListWidget list;
  HtmlLexer shared;
  Workspace workspace;
};

TEST_F(DocumentColouring, EveryTabIsColouredAndFollowsTheSharedColourer) {
  const int first = workspace.newDocumentTab("a");
  workspace.newDocumentTab("b");
  for (int i : {first, 1}) {
    QsciScintilla* editor = workspace.editor(i);
    workspace.operations(i).setText("<B>x</B>");
    editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
    EXPECT_EQ(editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 1L), long(HtmlKnownTag))
        << i;
  }
  shared.setClassStyle(HtmlKnownTag, Qt::red, Qt::yellow, 1);
  for (int i : {first, 1}) {
    HtmlLexer* own = Workspace::colourerOf(workspace.editor(i));
    EXPECT_EQ(own->classForeground(HtmlKnownTag), QColor(Qt::red));
    EXPECT_EQ(own->classBackground(HtmlKnownTag), QColor(Qt::yellow));
    EXPECT_EQ(own->classStyleBits(HtmlKnownTag), 1);
  }
}

// The styles of a line as the tokenizer gives them for the whole line at once, one per byte.
QByteArray expectedStyles(const QString& line) {
  QByteArray styles;
  for (const HtmlToken& t : tokenizeHtml(line).tokens)
    styles.append(QStringView(line).mid(t.start, t.length).toUtf8().size(), char(t.tokenClass));
  return styles;
}

TEST_F(DocumentColouring, ALongLineColouredInPiecesGetsTheStylesOfTheWholeLine) {
  workspace.newDocumentTab("a");
  // Polish letters make bytes and characters differ; the comment holds a ">" a piece may end
  // after, and the line is a few pieces long but short of a jump.
  QString line;
  while (line.size() < 150000)
    line += QString::fromUtf8("<TD class=\"zółw\">zażółć gęślą</TD><!-- ą > ę --><Xyz>ŁÓDŹ ");
  workspace.active().setText(line + "\r\n<B>x</B>");
  QsciScintilla* editor = workspace.activeEditor();
  editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
  const QByteArray expected = expectedStyles(line);
  QByteArray actual(expected.size(), '\0');
  for (int i = 0; i < expected.size(); ++i)
    actual[i] = char(editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, long(i)));
  ASSERT_EQ(actual.size(), expected.size());
  const auto firstDifference = std::mismatch(actual.begin(), actual.end(), expected.begin());
  EXPECT_EQ(firstDifference.first, actual.end())
      << "first different style at byte " << (firstDifference.first - actual.begin());
  EXPECT_EQ(editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, long(expected.size() + 3)),
            long(HtmlKnownTag));
}

}  // namespace
