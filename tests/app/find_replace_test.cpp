// Find, replace and replace-all with the shared search state.
#include <gtest/gtest.h>

#include "app/find_replace.h"
#include "tests/app/markup_test_editor.h"
#include "app/text_search.h"

namespace {

class FindReplaceTest : public ::testing::Test {
protected:
  MarkupEditor doc;
  SearchState state;
  // The tests read state after calling search, so FindReplace records its positions there. doc and
  // state are declared first, so they exist before search.
  FindReplace search{state, doc.prompter};
};

TEST_F(FindReplaceTest, FindsOnceThenNieMaWithoutWrappingAround) {
  // The last two arguments are 1-based selection bounds. At 342, (5, 8) covers "two", and (2, 2)
  // at 345 is an empty selection before "b".
  doc.load("x abc y", 1, 1);
  EXPECT_TRUE(search.findNext(doc.ops, "abc", false));
  EXPECT_EQ(doc.ops.selStart(), 3);
  EXPECT_EQ(doc.ops.selText(), "abc");
  // The match starts at 3 and is 3 long, so the next search starts at 6.
  EXPECT_EQ(state.findPosition, 6);
  EXPECT_EQ(state.lastText, "abc");

  // Searching from 6 finds nothing and does not wrap around to the start. It shows "Nie ma!" on
  // every try and leaves the position at 6.
  EXPECT_FALSE(search.findNext(doc.ops, "abc", false));
  EXPECT_EQ(doc.prompter.messages, QStringList({"Nie ma!"}));
  EXPECT_EQ(state.findPosition, 6);
  EXPECT_FALSE(search.findNext(doc.ops, "abc", false));
  EXPECT_EQ(doc.prompter.messages.size(), 2);

  // Closing the dialog starts the next search at the beginning again.
  search.findDialogClosed();
  EXPECT_TRUE(search.findNext(doc.ops, "abc", false));
  EXPECT_EQ(doc.ops.selStart(), 3);
}

TEST_F(FindReplaceTest, CaseFoldingTouchesOnlyAsciiLetters) {
  doc.load(QString::fromUtf8("żaba abc"), 1, 1);
  EXPECT_TRUE(search.findNext(doc.ops, "ABC", false));
  EXPECT_EQ(doc.ops.selStart(), 6);
  // Only ASCII letters are folded. "ŻABA" misses "żaba", but "żABA" matches because its "ż" is
  // already lower case.
  EXPECT_FALSE(search.findNext(doc.ops, QString::fromUtf8("ŻABA"), false));
  EXPECT_FALSE(search.findNext(doc.ops, "ABC", true));
  EXPECT_TRUE(search.findNext(doc.ops, QString::fromUtf8("żABA"), false));
  EXPECT_EQ(doc.ops.selText(), QString::fromUtf8("żaba"));
}

TEST_F(FindReplaceTest, NewTextStartsAtTheBeginning) {
  doc.load("ab ab ab", 1, 1);
  search.findNext(doc.ops, "ab", true);
  search.findNext(doc.ops, "ab", true);
  EXPECT_EQ(doc.ops.selStart(), 4);
  // A pattern different from lastText restarts at 1, so "b" is found at 2 rather than after 4.
  search.findNext(doc.ops, "b", true);
  EXPECT_EQ(doc.ops.selStart(), 2);
}

TEST_F(FindReplaceTest, PositionsCountPolishLettersAndLineBreaks) {
  doc.load(QString::fromUtf8("żółw\r\nżółw"), 1, 1);
  EXPECT_TRUE(search.findNext(doc.ops, "w", true));
  EXPECT_EQ(doc.ops.selStart(), 4);
  EXPECT_TRUE(search.findNext(doc.ops, "w", true));
  // Each Polish letter counts as one position, and CR and LF count as one each. So the second "w"
  // is at 4 + 2 + 4 = 10, and the next search starts at 11.
  EXPECT_EQ(doc.ops.selStart(), 10);
  EXPECT_EQ(state.findPosition, 11);
}

TEST_F(FindReplaceTest, TheDialogsKeepTheirOwnPositionsButShareTheText) {
  doc.load("abc abc", 1, 1);
  search.findNext(doc.ops, "abc", false);
  // The replace search starts from its own position, at 1, not from the 4 the find left, and finds
  // the first "abc" again.
  EXPECT_TRUE(search.findNextForReplace(doc.ops, "abc", false));
  EXPECT_EQ(doc.ops.selStart(), 1);
  EXPECT_EQ(state.replacePosition, 4);
  EXPECT_EQ(state.findPosition, 4);
  search.findNextForReplace(doc.ops, "abc", false);
  EXPECT_EQ(doc.ops.selStart(), 5);
}

TEST_F(FindReplaceTest, ReplaceReplacesWhateverIsSelected) {
  doc.load("one two", 5, 8);
  // replace swaps whatever is selected. An empty selection becomes an insertion at the caret.
  search.replace(doc.ops, "2");
  EXPECT_EQ(doc.buffer(), "one 2");
  doc.load("ab", 2, 2);
  search.replace(doc.ops, "X");
  EXPECT_EQ(doc.buffer(), "aXb");
}

TEST_F(FindReplaceTest, ReplaceAllCases) {
  struct C {
    const char* text;
    const char* find;
    const char* with;
    bool matchCase;
    const char* expected;
    int count;
  };
  // Each search resumes after the inserted text. So "aaa" gives 3 and never finds the "a"s it
  // inserted, and "aaaa" with "aa" gives 2 matches that do not overlap.
  const C cases[] = {
      {"aaa", "a", "aa", false, "aaaaaa", 3},
      {"aaaa", "aa", "b", false, "bb", 2},
      {"Ala ma ALA", "ala", "Ola", false, "Ola ma Ola", 2},
      {"Ala ma ALA", "ala", "Ola", true, "Ala ma ALA", 0},
      {"żaba ŻABA", "żaba", "x", false, "x ŻABA", 1},
      {"a\r\nb\r\na", "a", "", true, "\r\nb\r\n", 2},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.text);
    state = SearchState();
    doc.prompter.messages.clear();
    doc.load(QString::fromUtf8(c.text), 1, 1);
    EXPECT_EQ(search.replaceAll(doc.ops, QString::fromUtf8(c.find), QString::fromUtf8(c.with),
                                c.matchCase),
              c.count);
    EXPECT_EQ(doc.buffer(), QString::fromUtf8(c.expected));
    EXPECT_EQ(doc.prompter.messages, QStringList({"Skończyłem zamianę."}));
  }
}

TEST_F(FindReplaceTest, ReplaceAllContinuesWhereFindStoodAndEachReplacementUndoesAlone) {
  doc.load("x1 x2 x3", 1, 1);
  search.findNext(doc.ops, "x", true);
  // findNext left the position at 2, so the "x" at 1 is kept and only two are replaced. The last
  // "yy" starts at 8, so the position ends at 10. Each replacement is a separate undo step.
  EXPECT_EQ(search.replaceAll(doc.ops, "x", "yy", true), 2);
  EXPECT_EQ(doc.buffer(), "x1 yy2 yy3");
  EXPECT_EQ(state.findPosition, 10);
  doc.ops.undo();
  EXPECT_EQ(doc.buffer(), "x1 yy2 x3");
  doc.ops.undo();
  EXPECT_EQ(doc.buffer(), "x1 x2 x3");
  doc.ops.redo();
  EXPECT_EQ(doc.buffer(), "x1 yy2 x3");
}

TEST_F(FindReplaceTest, TheFinalLineBreakTakesNoPart) {
  doc.load("ab\r\n", 1, 1);
  // search returns a 1-based position, or 0 when nothing is found, as with a start past the text
  // or an empty pattern.
  EXPECT_EQ(FindReplace::search(doc.ops, "\r", 1, true), 3);
  EXPECT_EQ(FindReplace::search(doc.ops, "\r\n", 1, true), 0);
  doc.load("ab", 1, 1);
  EXPECT_EQ(FindReplace::search(doc.ops, "b\r", 1, true), 2);
  EXPECT_EQ(FindReplace::search(doc.ops, "b", 3, true), 0);
  EXPECT_EQ(FindReplace::search(doc.ops, "", 1, true), 0);
}

// Replace-all as the search state describes it, on a plain string: from position 1, each
// search after the inserted replacement.
QString referenceReplaceAll(QString text, const QString& find, const QString& with, bool matchCase) {
  // from is 0-based here. Stepping past the inserted text means a replacement that contains the
  // pattern, such as "aB" into "aBaB", is not searched again.
  qsizetype from = 0;
  for (;;) {
    // The final line break of GetText takes no part; these texts have none.
    const qsizetype at = textsearch::find(text, find, from, matchCase);
    if (at < 0) return text;
    text.replace(at, find.size(), with);
    from = at + with.size();
  }
}

TEST_F(FindReplaceTest, ReplaceAllAgreesWithTheReferenceOnMixedText) {
  const QString alphabet = QString::fromUtf8("aAbBżŻ \r\n");
  QString text;
  // A fixed seed makes the same text on every run.
  quint32 seed = 12345;
  for (int i = 0; i < 5000; ++i) {
    seed = seed * 1103515245u + 12345u;
    const QChar c = alphabet.at(int((seed >> 16) % quint32(alphabet.size())));
    // Keep line breaks as CR LF pairs, the form the editor holds.
    if (c == u'\r' || c == u'\n') text += QStringLiteral("\r\n");
    else text += c;
  }
  // The trailing "x" keeps the text from ending in a line break, which the reference does not
  // handle.
  text += QStringLiteral("x");
  struct C {
    const char* find;
    const char* with;
    bool matchCase;
  };
  // The cases cover a replacement that contains its pattern, a deletion, a Polish letter and a
  // pattern spanning a CR LF.
  const C cases[] = {{"ab", "X", false}, {"aB", "aBaB", true}, {"ż", "zz", false},
                     {"a", "", false},   {"b\r\na", "-", false}};
  for (const C& c : cases) {
    SCOPED_TRACE(c.find);
    state = SearchState();
    doc.load(text, 1, 1);
    const QString find = QString::fromUtf8(c.find), with = QString::fromUtf8(c.with);
    search.replaceAll(doc.ops, find, with, c.matchCase);
    EXPECT_EQ(doc.buffer(), referenceReplaceAll(text, find, with, c.matchCase));
  }
}

TEST(TextSearch, BytesAndStringsAgree) {
  struct C {
    const char* hay;
    const char* needle;
    bool matchCase;
    int expected;
  };
  // Results are 0-based, with -1 for no match. "[@`{" and "@"/"`" sit next to the ASCII letters
  // and must not be folded.
  const C cases[] = {{"hello World", "world", false, 6}, {"hello World", "world", true, -1},
                     {"aXa", "x", false, 1},              {"aXa", "X", true, 1},
                     {"ab", "abc", false, -1},            {"Zz", "z", false, 0},
                     {"[@`{", "{", false, 3},             {"@", "`", false, -1}};
  for (const C& c : cases) {
    const QByteArray hay(c.hay);
    EXPECT_EQ(textsearch::findBytes(hay.constData(), hay.size(), QByteArray(c.needle), c.matchCase),
              c.expected)
        << c.hay << " / " << c.needle;
    EXPECT_EQ(textsearch::find(QString(c.hay), QString(c.needle), 0, c.matchCase), c.expected);
  }
  // The length is counted in UTF-16 units, not bytes: 7 bytes give 4.
  EXPECT_EQ(textsearch::utf16Length("\xC5\xBC" "a\xF0\x9F\x98\x80", 7), 4);
}

}  // namespace
