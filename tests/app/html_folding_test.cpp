// Fold levels the colourer gives the lines it colours, and folds kept while the document is
// open: across tab switches, new colours and edits elsewhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <Qsci/qsciscintilla.h>

#include "app/html_lexer.h"
#include "app/workspace.h"

namespace {

using Sci = QsciScintillaBase;

class HtmlFolding : public testing::Test {
protected:
  HtmlFolding() : workspace(&tabs, &list) { workspace.setLexer(&shared); }

  QsciScintilla* document(const QString& text) {
    workspace.newDocumentTab(Workspace::kNewDocument);
    workspace.active().setText(text);
    QsciScintilla* editor = workspace.activeEditor();
    editor->SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
    return editor;
  }

  // Every line's fold level: its nesting depth, with "h" when it heads a fold.
  static QStringList levels(QsciScintilla* editor) {
    QStringList all;
    const long lines = editor->SendScintilla(Sci::SCI_GETLINECOUNT);
    for (long line = 0; line < lines; ++line) {
      const long level = editor->SendScintilla(Sci::SCI_GETFOLDLEVEL, line);
      all << QString::number((level & Sci::SC_FOLDLEVELNUMBERMASK) - Sci::SC_FOLDLEVELBASE) +
                 ((level & Sci::SC_FOLDLEVELHEADERFLAG) ? QStringLiteral("h") : QString());
    }
    return all;
  }

  QTabWidget tabs;
  QListWidget list;
  HtmlLexer shared;
  Workspace workspace;
};

struct FoldCase {
  const char* name;
  const char* text;    // lines joined by CR LF
  const char* levels;  // one per line, separated by spaces
};

class FoldLevels : public HtmlFolding, public testing::WithParamInterface<FoldCase> {};

TEST_P(FoldLevels, FollowTheNestingOfElements) {
  QsciScintilla* editor = document(QString::fromUtf8(GetParam().text));
  EXPECT_EQ(levels(editor).join(' '), QString::fromLatin1(GetParam().levels));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoldLevels,
    testing::Values(
        // Lists with left-out end tags: each LI heads its own fold beside the one before; a
        // void element opens nothing; an end tag stands beside its start tag.
        FoldCase{"lists", "<html>\r\n<body>\r\n<ul>\r\n<li>jeden\r\n<li>dwa<br>\r\n</ul>\r\n"
                          "<p>akapit\r\n<div>blok</div>\r\n</body>\r\n</html>",
                 "0h 1h 2h 3h 3h 2 2h 2 1 0"},
        // A table whose cells and rows close each other.
        FoldCase{"table", "<table>\r\n<tr><td>a\r\n<td>b\r\n<tr>\r\n<td>c</td>\r\n</table>",
                 "0h 1h 2h 1h 2 0"},
        // SCRIPT and STYLE hold text, not elements; a comment over lines folds.
        FoldCase{"script, style, comment",
                 "<script>\r\nif (a <b) x = \"<div>\";\r\n</script>\r\n<!-- komentarz\r\n"
                 "<table>\r\n-->\r\n<style>\r\np > b { }\r\n</style>",
                 "0h 1 0 0h 1 0 0h 1 0"},
        // A start tag over two lines heads from its first line; "/>" closes at once.
        FoldCase{"tags over lines",
                 "<table\r\n  border=\"1\">\r\n<tr><td/><td>x</td></tr>\r\n"
                 "<img src=\"a.png\" />\r\n<div/>\r\n</table>",
                 "0h 1 1 1 1 0"},
        // A stray end tag closes nothing; an end tag closes what is open inside its element.
        FoldCase{"stray and unknown", "<moj-element>\r\n</span>\r\n<p>a\r\n<p>b\r\n</moj-element>",
                 "0h 1 1h 1h 0"}),
    [](const testing::TestParamInfo<FoldCase>& info) { return std::to_string(info.index); });

TEST_F(HtmlFolding, AFoldStaysThroughTabSwitchesNewColoursAndEditsElsewhere) {
  QsciScintilla* editor = document("<div>\r\n<p>a</p>\r\n<p>b</p>\r\n</div>\r\n<p>c</p>");
  editor->SendScintilla(Sci::SCI_FOLDLINE, 0L, long(Sci::SC_FOLDACTION_CONTRACT));
  const auto folded = [editor] {
    return !editor->SendScintilla(Sci::SCI_GETFOLDEXPANDED, 0L) &&
           !editor->SendScintilla(Sci::SCI_GETLINEVISIBLE, 1L) &&
           !editor->SendScintilla(Sci::SCI_GETLINEVISIBLE, 2L) &&
           editor->SendScintilla(Sci::SCI_GETLINEVISIBLE, 3L);
  };
  ASSERT_TRUE(folded());

  document("<p>inny</p>");
  workspace.setActive(0);
  EXPECT_TRUE(folded());

  // New colours colour the whole page again.
  shared.setClassStyle(HtmlKnownTag, Qt::red, Qt::white, 1);
  editor->SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
  EXPECT_TRUE(folded());

  // A change below the fold recolours from its own line only.
  editor->SendScintilla(Sci::SCI_INSERTTEXT, editor->SendScintilla(Sci::SCI_GETLENGTH), "\r\n<ul>");
  editor->SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
  EXPECT_TRUE(folded());
  EXPECT_EQ(levels(editor).join(' '), QStringLiteral("0h 1 1 0 0 0h"));
}

TEST_F(HtmlFolding, AStartTagTypedAboveDeepensTheLinesAfterIt) {
  QsciScintilla* editor = document("<p>a</p>\r\n<p>b</p>\r\n<p>c</p>");
  EXPECT_EQ(levels(editor).join(' '), QStringLiteral("0 0 0"));
  editor->SendScintilla(Sci::SCI_INSERTTEXT, 0UL, "<section>");
  editor->SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
  EXPECT_EQ(levels(editor).join(' '), QStringLiteral("0h 1 1"));
  // Undone, the lines go back (the control opens the fold of a line that no longer heads one).
  editor->SendScintilla(Sci::SCI_FOLDLINE, 0L, long(Sci::SC_FOLDACTION_CONTRACT));
  editor->SendScintilla(Sci::SCI_UNDO);
  editor->SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
  QApplication::processEvents();
  EXPECT_EQ(levels(editor).join(' '), QStringLiteral("0 0 0"));
  EXPECT_TRUE(editor->SendScintilla(Sci::SCI_GETLINEVISIBLE, 1L));
}

}  // namespace
