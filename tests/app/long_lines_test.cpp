// Very long lines broken where a break changes nothing: inside a tag, before the ">" that closes
// it; comments, text-only content (SCRIPT, STYLE, TEXTAREA, TITLE ...), quoted attribute values
// and "?>" are left alone.
#include "app/long_lines.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/headless_browser.h"

namespace {

// A lone CR, a lone LF and a CR LF pair each end a line, and the end bytes are not counted. So
// "ab\r\nabcd\r\nabc" gives 4, and text made only of line ends gives 0.
TEST(LongLines, LongestLineCountsEveryKindOfLineEnd) {
  const struct {
    QByteArray bytes;
    qsizetype longest;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"ab\r\nabcd\r\nabc", 4},
      {"abcdef\nab", 6},
      {"ab\rabcde\rabc\n", 5},
      {"\r\n\r\n", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(longlines::longestLine(c.bytes), c.longest) << c.bytes.data();
}

// Read from a device, the file goes by in pieces of 1 MB: lines and line ends that straddle a
// piece's edge count as in one piece.
TEST(LongLines, LongestLineOfADeviceReadInPieces) {
  // Each case puts a line or a line end across the 1 MB boundary. In "CR LF split by the edge" the
  // CR is the last byte of the first piece and the LF the first of the second. The result kPiece -
  // 1 shows the pair is still read as one end, with no extra line.
  constexpr qsizetype kPiece = 1 << 20;
  const QByteArray a(kPiece - 1, 'a');
  const struct {
    const char* name;
    QByteArray bytes;
    qsizetype longest;
  } cases[] = {
      {"short lines", "ab\rabcde\rabc\n", 5},
      {"a line over the edge", QByteArray(kPiece + 10, 'x'), kPiece + 10},
      {"CR LF split by the edge", a + "\r\n" + "bb", kPiece - 1},
      {"CR the last byte of a piece", a + "\r" + "ccc", kPiece - 1},
      {"a lone CR after the edge", a + "a" + "\r" + QByteArray(5, 'd'), kPiece},
      {"a short line open at the edge", QByteArray(kPiece - 3, 'e') + "\nab\rcd" +
                                            QByteArray(10, 'f') + "\n", kPiece - 3},
      {"a line over the edge after a CR", "x\r" + QByteArray(kPiece + 5, 'g'), kPiece + 5},
  };
  for (const auto& c : cases) {
    // Copied because QBuffer takes a pointer to a modifiable array. The same bytes then go through
    // both overloads, which must agree.
    QByteArray bytes = c.bytes;
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    EXPECT_EQ(longlines::longestLine(device), c.longest) << c.name;
    EXPECT_EQ(longlines::longestLine(c.bytes), c.longest) << c.name;
  }
}

// A break goes before a tag's ">" once the current line has reached piece bytes. With piece 8,
// "<p>a</p" is 7 bytes, so "</p>" stays whole, while "<p>a</p><b" is 10 bytes and gets the break.
// The new line then starts with the ">".
TEST(LongLines, BreaksBeforeTheEndOfATag) {
  const struct {
    const char* name;
    QByteArray in;
    qsizetype piece;
    QByteArray out;
  } cases[] = {
      {"every tag end once the piece is long", "<p>a</p> <b>", 1, "<p\r\n>a</p\r\n> <b\r\n>"},
      {"a short piece waits", "<p>a</p><b>b</b><i>", 8, "<p>a</p><b\r\n>b</b><i\r\n>"},
      {"a quoted > is no tag end", "<a title=\"x><y\"><b>", 1, "<a title=\"x><y\"\r\n><b\r\n>"},
      {"script content is left alone", "<script>s='<b></b>'</script><p>", 1,
       "<script>s='<b></b>'</script\r\n><p\r\n>"},
      {"style content too, in any case", "<STYLE>a>b{}</Style>", 1, "<STYLE>a>b{}</Style\r\n>"},
      {"a name that only starts with script", "<scripts>", 1, "<scripts\r\n>"},
      {"comments and processing ends stay whole", "<!-- a > b --><?x ?>", 1,
       "<!-- a > b --><?x ?>"},
      {"text-only content of TEXTAREA and TITLE", "<textarea><b></Textarea><title><i></title>", 1,
       "<textarea><b></Textarea\r\n><title><i></title\r\n>"},
      {"existing line ends restart the count", "<p>\r\n<b><i>", 4, "<p>\r\n<b><i\r\n>"},
      {"nothing to break", "plain text > without tags", 1, "plain text > without tags"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(longlines::breakAtTags(c.in, c.piece), c.out) << c.name;
  }
}

TEST(LongLines, AOneLinePageBecomesShortLines) {
  QByteArray page;
  for (int i = 0; i < 5000; ++i) page += "<td>komórka</td>";
  const QByteArray broken = longlines::breakAtTags(page);
  // Breaks come only at tag ends after a line has reached the piece length, so a line can run past
  // that length. With a tag every few bytes it must still stay under twice the length.
  EXPECT_LT(longlines::longestLine(broken), 2 * longlines::kPieceLength);
  QByteArray joined = broken;
  // The page has no CR LF of its own, so removing every CR LF must give back the exact original
  // bytes.
  joined.replace("\r\n", "");
  EXPECT_EQ(joined, page) << "only line breaks were added";
}

// A browser builds the same document from a page and from its broken copy, even with every tag
// broken: tables, inline elements, a script writing tags, a style, comments, quoted ">", PRE.
TEST(LongLines, ABrowserReadsTheBrokenPageAsTheOriginal) {
  // Fails rather than skips when no headless browser is found.
  ASSERT_FALSE(headlessbrowser::executable().isEmpty())
      << "chromium is not installed (tools/install-deps.sh)";
  const QByteArray page =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>t</title>"
      "<style>p>b{color:red}</style></head><body><!-- k > o --><p title=\"a>b\">x<b>y</b> "
      "<i>z</i></p><table><tr><td>1</td><td>2</td></tr></table><pre><b>p</b>\n q</pre>"
      "<textarea>a<b></textarea><script>document.write('<em>w</em>'+(1>0))</script>"
      "<ul><li>a<li>b</ul></body></html>";
  // Piece length 1 breaks before every tag end that qualifies, the harshest input the browser can
  // get.
  const QByteArray broken = longlines::breakAtTags(page, 1);
  ASSERT_NE(broken, page);
  QTemporaryDir dir;
  const struct {
    QString name;
    QByteArray bytes;
  } files[] = {{"original.html", page}, {"broken.html", broken}};
  QStringList doms;
  for (const auto& f : files) {
    QFile file(dir.filePath(f.name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(f.bytes);
    file.close();
    QString diagnostics;
    doms << headlessbrowser::dumpDom(file.fileName(), &diagnostics);
    ASSERT_FALSE(doms.last().isEmpty()) << diagnostics.toStdString();
  }
  EXPECT_EQ(doms[0], doms[1]);
  // The script output shows the script ran unbroken: document.write wrote the em element and 1>0
  // came out as true.
  EXPECT_TRUE(doms[0].contains("<em>w</em>true")) << doms[0].toStdString();
}

}  // namespace
