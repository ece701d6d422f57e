// Tag detection and the re-edit's search read an editor's buffer in place; they must find
// exactly what they find in the same text as a string, Polish letters and CR LF included.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include "tags/check_in_tag.h"
#include "app/editor_operations.h"
#include "tests/tags/qstring_printer.h"
#include "tags/tag_reedit.h"

namespace {

class EditorCheckInTagTest : public testing::TestWithParam<QString> {};

TEST_P(EditorCheckInTagTest, EditorAndStringGiveTheSameResult) {
  // Set up as the workspace sets up its editors.
  QsciScintilla editor;
  editor.setUtf8(true);
  editor.setEolMode(QsciScintilla::EolWindows);
  editor.SendScintilla(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
                       long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
  EditorOperations ops(&editor);
  ops.setText(GetParam());
  const QString text = ops.textRange(1, ops.length() + 1);
  ASSERT_EQ(ops.length(), text.size());
  const PositionedText inEditor = PositionedText::ofEditor(ops);
  // Every position of short texts; in long ones the ends and every 997th position between.
  QList<int> starts;
  for (int start = -1; start <= text.size() + 2; ++start) {
    if (text.size() < 1000 || start < 50 || start > text.size() - 50 || start % 997 == 0)
      starts << start;
  }
  for (const int start : starts) {
    const TagAtPosition a = checkInTag(start, text);
    const TagAtPosition b = checkInTag(start, inEditor);
    EXPECT_EQ(a.inTag, b.inTag) << "start " << start;
    EXPECT_EQ(a.name, b.name) << "start " << start;
    EXPECT_EQ(a.nameStart, b.nameStart) << "start " << start;
    const auto anyFile = [](const QString&) { return true; };
    const ReeditTarget ta = findReeditTarget(PositionedText::ofString(text), start, anyFile);
    const ReeditTarget tb = findReeditTarget(inEditor, start, anyFile);
    EXPECT_EQ(ta.status, tb.status) << "start " << start;
    EXPECT_EQ(ta.working, tb.working) << "start " << start;
    EXPECT_EQ(ta.closeAt, tb.closeAt) << "start " << start;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EditorCheckInTagTest,
    testing::Values(QString("<IMG SRC=a.gif ALT=\"żółw\">\r\nZażółć <B>gęślą</B> jaźń\r\n"),
                    QString("ąę\r\n<P\r\nALIGN=left>ść</P>"),
                    QString("bez znaczników: ąćęłńóśźż"),
                    QString("<<A>>\r\n<!-- ż -->\r\n</B"),
                    QString("x") + QString(70000, u'ł') + "<TD " + QString(70000, u'ą')));

}  // namespace
