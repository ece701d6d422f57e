// The session file: exact bytes written, and what a damaged or hand-edited file still gives.
#include <gtest/gtest.h>

#include "app/session_file.h"
#include "tests/support/temp_program_dir.h"

namespace {

// The expected bytes fix the order: the zoom, then the front page's index, then one line per page
// with its caret line, a tab and the UTF-8 path, each ending in LF. Parsing those bytes gives the
// same state back.
TEST(SessionFile, WritesZoomFrontPageAndPagesWithTheirCaretLines) {
  SessionState state;
  state.zoom = 3;
  state.documents = {{QStringLiteral("/strona/a.html"), 12}, {QStringLiteral("/strona/zażółć b.htm"), 1}};
  state.active = 1;
  EXPECT_EQ(sessionfile::serialize(state),
            QByteArray("powiekszenie=3\naktywny=1\ndokument=12\t/strona/a.html\n"
                       "dokument=1\t/strona/za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 b.htm\n"));
  EXPECT_EQ(sessionfile::parse(sessionfile::serialize(state)), state);
}

// A path that cannot stand on one line is left out, and the front page still points at the
// same page among the ones kept.
TEST(SessionFile, APathWithALineBreakIsLeftOutAndTheFrontPageFollows) {
  SessionState state;
  // Only /c.htm is kept, so the front page index 1 becomes 0. The zoom, left at its default, is
  // still written, as 0.
  state.documents = {{QStringLiteral("/a\nb.htm"), 4}, {QStringLiteral("/c.htm"), 2}};
  state.active = 1;
  EXPECT_EQ(sessionfile::serialize(state),
            QByteArray("powiekszenie=0\naktywny=0\ndokument=2\t/c.htm\n"));
}

TEST(SessionFile, ReadsWhatItCanOfADamagedFile) {
  struct Case {
    const char* name;
    QByteArray bytes;
    SessionState expected;
  };
  // Expected values list the zoom, the pages and the front page, where -1 is what parse gives when
  // no front page is named or it lies past the list. Only the first tab ends the caret line, so a
  // later tab stays in the path.
  const QList<Case> cases = {
      {"empty", "", {}},
      {"zoom past the range is clamped", "powiekszenie=99\n", {sessionfile::kMaxZoom, {}, -1}},
      {"zoom below the range is clamped", "powiekszenie=-50\r\n", {sessionfile::kMinZoom, {}, -1}},
      {"zoom that is no number", "powiekszenie=duzo\n", {}},
      {"CR LF lines, a tab in the path",
       "aktywny=0\r\ndokument=7\t/x/a\tb.htm\r\n",
       {0, {{QStringLiteral("/x/a\tb.htm"), 7}}, 0}},
      {"front page past the list", "aktywny=5\ndokument=1\t/a.htm\n", {0, {{QStringLiteral("/a.htm"), 1}}, -1}},
      {"caret line below 1 reads as 1", "dokument=-3\t/a.htm\n", {0, {{QStringLiteral("/a.htm"), 1}}, -1}},
      {"lines without a tab, a number or a path are skipped",
       "dokument=3 /a.htm\ndokument=x\t/b.htm\ndokument=2\t\nsmieci\ndokument=9\t/c.htm\n",
       {0, {{QStringLiteral("/c.htm"), 9}}, -1}},
  };
  for (const Case& c : cases) EXPECT_EQ(sessionfile::parse(c.bytes), c.expected) << c.name;
}

TEST(SessionFile, AMissingFileIsTheEmptySessionAndAWrittenOneReadsBack) {
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile(QStringLiteral("dane/konfig.ini"), "");
  // Nothing has been written yet, so reading the missing file gives the default state.
  EXPECT_EQ(sessionfile::read(sessionfile::path()), SessionState{});
  SessionState state;
  state.zoom = -2;
  state.documents = {{QStringLiteral("/a.htm"), 5}};
  state.active = 0;
  QString error;
  ASSERT_TRUE(sessionfile::write(sessionfile::path(), state, &error)) << error.toStdString();
  // The file lands at dane/sesja.txt, and a negative zoom is written as it is.
  EXPECT_EQ(dir.readFile(QStringLiteral("dane/sesja.txt")),
            QByteArray("powiekszenie=-2\naktywny=0\ndokument=5\t/a.htm\n"));
  EXPECT_EQ(sessionfile::read(sessionfile::path()), state);
}

}  // namespace
