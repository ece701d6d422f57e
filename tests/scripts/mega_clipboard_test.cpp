/*
 * Checks the ten-slot text store behind the Vivezevorka menus: how a slot's caption is built, how
 * slots are set and read, and how each of the four modes moves text between a slot and an editor's
 * selection. The editor tests drive a real QsciScintilla through EditorOperations and read the raw
 * buffer back, so line breaks are compared exactly.
 */
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include "app/editor_operations.h"
#include "scripts/mega_clipboard.h"

namespace {

// A caption is the slot number, a colon and the text. Text of up to ten characters stays whole;
// longer text keeps nine characters and gets "...", so "01234567890" (11 characters) becomes
// "5:012345678...". Length counts characters, not UTF-8 bytes, and line breaks are kept.
TEST(MegaClipboard, Captions) {
  struct C {
    int k;
    const char* text;
    const char* caption;
  };
  const C cases[] = {{3, "abc", "3:abc"},
                     {3, "abcdefghijkl", "3:abcdefghi..."},
                     {0, "", "0:"},
                     {9, "0123456789", "9:0123456789"},
                     {5, "01234567890", "5:012345678..."},
                     {1, "żółć żółć!", "1:żółć żółć!"},
                     {2, "a\r\nb", "2:a\r\nb"}};
  for (const C& c : cases)
    EXPECT_EQ(MegaClipboard::caption(c.k, QString::fromUtf8(c.text)), QString::fromUtf8(c.caption))
        << c.text;
}

TEST(MegaClipboard, SlotsStartEmptyAndTakeAnyText) {
  MegaClipboard mega;
  EXPECT_EQ(mega.allSlots(), QStringList(10, QString()));
  EXPECT_EQ(mega.mode(), MegaClipboard::Insert);
  mega.setAllSlots({"a", "b"});
  EXPECT_EQ(mega.slot(1), "b");
  EXPECT_EQ(mega.slot(2), "");
  // Indexes outside 0..9 are ignored instead of growing the list.
  mega.setSlot(10, "ignored");
  mega.setSlot(-1, "ignored");
  EXPECT_EQ(mega.slot(10), "");
  EXPECT_EQ(mega.allSlots().size(), 10);
}

class MegaEditorTest : public ::testing::Test {
protected:
  MegaEditorTest() : ops(&editor) {
    editor.setUtf8(true);
    editor.setEolMode(QsciScintilla::EolWindows);
    // Allocates Scintilla's UTF-16 line index so positions can be converted between UTF-16
    // characters and bytes.
    editor.SendScintilla(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
                         long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
  }
  QString buffer() {
    return EditorOperations::byteRangeText(&editor, 0,
                                           editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  }
  QsciScintilla editor;
  EditorOperations ops;
  MegaClipboard mega;
};

TEST_F(MegaEditorTest, CopyThenInsertKeepsTheSelectionInFront) {
  ops.setText("abc xy");
  // Selections are 1-based with an exclusive end: (1, 4) takes "abc" and (5, 7) takes "xy". Insert
  // then puts the slot after the selection.
  ops.select(1, 4);
  mega.setMode(MegaClipboard::Copy);
  mega.choose(3, ops);
  EXPECT_EQ(mega.caption(3), "3:abc");
  ops.select(5, 7);
  mega.setMode(MegaClipboard::Insert);
  mega.choose(3, ops);
  EXPECT_EQ(buffer(), "abc xyabc");
}

TEST_F(MegaEditorTest, CopyWithNothingSelectedEmptiesTheSlot) {
  mega.setSlot(4, "old");
  ops.setText("text");
  ops.select(2, 2);
  mega.setMode(MegaClipboard::Copy);
  mega.choose(4, ops);
  EXPECT_EQ(mega.slot(4), "");
}

TEST_F(MegaEditorTest, ScriptModesReplaceTheSelection) {
  mega.setSlot(0, "NEW");
  ops.setText("old text");
  ops.select(1, 4);
  mega.setMode(MegaClipboard::InsertIntoScript);
  mega.choose(0, ops);
  EXPECT_EQ(buffer(), "NEW text");
  ops.select(5, 9);
  mega.setMode(MegaClipboard::CopyFromScript);
  mega.choose(1, ops);
  EXPECT_EQ(mega.slot(1), "text");
}

TEST_F(MegaEditorTest, MultiLineSlotsKeepTheirLineBreaks) {
  ops.setText("a\r\nb");
  ops.selectAll();
  mega.setMode(MegaClipboard::Copy);
  mega.choose(2, ops);
  EXPECT_EQ(mega.slot(2), "a\r\nb");
  ops.setText("");
  mega.setMode(MegaClipboard::Insert);
  mega.choose(2, ops);
  EXPECT_EQ(buffer(), "a\r\nb");
}

}  // namespace
