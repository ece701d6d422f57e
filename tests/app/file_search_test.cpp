// The search in files over a fixture folder of pages in Windows-1250 (declared and by default),
// UTF-8 (with and without a byte-order mark), line ends CR LF, LF and lone CR; and replacing,
// which leaves every byte outside the matches as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QThread>

#include "app/file_search.h"
#include "tests/support/test_paths.h"

namespace {

using filesearch::Query;

// Every match as "file:line:column:marked line", the match in [brackets].
QStringList search(const Query& query, const QString& mask = filesearch::kDefaultMask,
                   bool subfolders = true, int threads = 0) {
  const QString root = testpaths::fixtures("/find_in_files");
  const QStringList files =
      filesearch::listFiles({root, subfolders, filesearch::splitMask(mask)});
  const filesearch::Matcher matcher(query);
  EXPECT_TRUE(matcher.valid()) << matcher.error().toStdString();
  QStringList lines;
  filesearch::searchFiles(
      files, matcher, codepages::CodePage::Windows1250,
      [&](filesearch::FileResult&& result) {
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        for (const filesearch::Match& m : result.matches) {
          const QString& t = m.lineText;
          lines << QStringLiteral("%1:%2:%3:%4[%5]%6")
                       .arg(QDir(root).relativeFilePath(result.path))
                       .arg(m.line)
                       .arg(m.column)
                       .arg(t.left(m.start), t.mid(m.start, m.length), t.mid(m.start + m.length));
        }
      },
      nullptr, threads);
  return lines;
}

struct SearchCase {
  const char* name;
  Query query;
  QString mask;
  bool subfolders;
  QStringList expected;
};

TEST(FileSearch, FindsExactlyTheseMatchesInTheFixtureFolder) {
  const QString all = filesearch::kDefaultMask;
  const SearchCase cases[] = {
      {"plain text, letter case kept", {"kot", true, false, false}, all, true,
       {"notatki.txt:2:1:[kot]",
        "strona.htm:2:17:<P>Żółw i ŻÓŁW, [kot] i Kot.</P>",
        "strona.htm:3:4:<P>[kot]ek KOT kot_1 kot</P>",
        "strona.htm:3:14:<P>kotek KOT [kot]_1 kot</P>",
        "strona.htm:3:20:<P>kotek KOT kot_1 [kot]</P>",
        "styl.css:1:3:p.[kot] { }",
        "styl.css:3:1:[kot]",
        "sub/bom.shtml:1:1:[kot] na płocie",
        "sub/utf.html:2:6:Kot, [kot]ek; kot",
        "sub/utf.html:2:13:Kot, kotek; [kot]",
        "sub/utf.html:3:3:€ [kot]"}},
      {"whole words, any case", {"KOT", false, true, false}, all, true,
       {"notatki.txt:1:22:żółw bez deklaracji: [KOT]",
        "notatki.txt:2:1:[kot]",
        "strona.htm:2:17:<P>Żółw i ŻÓŁW, [kot] i Kot.</P>",
        "strona.htm:2:23:<P>Żółw i ŻÓŁW, kot i [Kot].</P>",
        "strona.htm:3:10:<P>kotek [KOT] kot_1 kot</P>",
        "strona.htm:3:20:<P>kotek KOT kot_1 [kot]</P>",
        "styl.css:1:3:p.[kot] { }",
        "styl.css:2:3:b.[Kot] { }",
        "styl.css:3:1:[kot]",
        "sub/bom.shtml:1:1:[kot] na płocie",
        "sub/utf.html:2:1:[Kot], kotek; kot",
        "sub/utf.html:2:13:Kot, kotek; [kot]",
        "sub/utf.html:3:3:€ [kot]"}},
      {"Polish letters in any case, in each code page", {"żółw", false, false, false}, all, true,
       {"notatki.txt:1:1:[żółw] bez deklaracji: KOT",
        "strona.htm:2:4:<P>[Żółw] i ŻÓŁW, kot i Kot.</P>",
        "strona.htm:2:11:<P>Żółw i [ŻÓŁW], kot i Kot.</P>",
        "sub/bom.shtml:2:1:[ŻÓŁW]",
        "sub/utf.html:1:20:Zażółć gęślą jaźń: [żółw]"}},
      {"Polish letters, case kept", {"ŻÓŁW", true, false, false}, all, true,
       {"strona.htm:2:11:<P>Żółw i [ŻÓŁW], kot i Kot.</P>", "sub/bom.shtml:2:1:[ŻÓŁW]"}},
      {"regular expression with groups", {"k[oO]t(ek)?\\b", true, false, true}, all, true,
       {"notatki.txt:2:1:[kot]",
        "strona.htm:2:17:<P>Żółw i ŻÓŁW, [kot] i Kot.</P>",
        "strona.htm:3:4:<P>[kotek] KOT kot_1 kot</P>",
        "strona.htm:3:20:<P>kotek KOT kot_1 [kot]</P>",
        "styl.css:1:3:p.[kot] { }",
        "styl.css:3:1:[kot]",
        "sub/bom.shtml:1:1:[kot] na płocie",
        "sub/utf.html:2:6:Kot, [kotek]; kot",
        "sub/utf.html:2:13:Kot, kotek; [kot]",
        "sub/utf.html:3:3:€ [kot]"}},
      {"regular expression over Polish letters, whole words", {"[żź]\\w+", false, true, true}, all,
       true,
       {"notatki.txt:1:1:[żółw] bez deklaracji: KOT",
        "strona.htm:2:4:<P>[Żółw] i ŻÓŁW, kot i Kot.</P>",
        "strona.htm:2:11:<P>Żółw i [ŻÓŁW], kot i Kot.</P>",
        "sub/bom.shtml:2:1:[ŻÓŁW]",
        "sub/utf.html:1:20:Zażółć gęślą jaźń: [żółw]"}},
      {"a character only UTF-8 and Windows-1250 have", {"€", true, false, false}, all, true,
       {"sub/utf.html:3:1:[€] kot"}},
      {"mask of one kind, letter case of names ignored", {"kot", true, false, false}, "*.CSS",
       true, {"styl.css:1:3:p.[kot] { }", "styl.css:3:1:[kot]"}},
      {"every file, the folder alone", {"kot", true, true, false}, "*", false,
       {"dane.dat:1:1:[kot]",
        "notatki.txt:2:1:[kot]",
        "strona.htm:2:17:<P>Żółw i ŻÓŁW, [kot] i Kot.</P>",
        "strona.htm:3:20:<P>kotek KOT kot_1 [kot]</P>",
        "styl.css:1:3:p.[kot] { }",
        "styl.css:3:1:[kot]"}},
      {"nothing", {"pies", false, false, false}, all, true, {}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList found = search(c.query, c.mask, c.subfolders);
    EXPECT_EQ(found, c.expected) << found.join('\n').toStdString();
    // One thread or several: the same results in the same order.
    EXPECT_EQ(search(c.query, c.mask, c.subfolders, 1), found);
  }
}

TEST(FileSearch, QueriesThatCannotBeSearchedSaySo) {
  const struct {
    Query query;
    const char* error;
  } cases[] = {
      {{"", false, false, false}, "Podaj szukany tekst."},
      {{"a\nb", false, false, false}, "Szukany tekst nie może zawierać końca wiersza."},
      {{"(a", false, false, true},
       "Błędne wyrażenie regularne (znak 3): missing closing parenthesis."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(filesearch::queryError(c.query), QString::fromUtf8(c.error));
    EXPECT_FALSE(filesearch::Matcher(c.query).valid());
  }
  EXPECT_EQ(filesearch::queryError({"(a", false, false, false}), QString());
}

// Replacing changes the matches and nothing else: line ends of every kind, bytes of the code
// page, and the text of each changed line before and after.
TEST(FileSearch, ReplacingKeepsEveryOtherByte) {
  const QByteArray windows = QByteArray("a\xB3kot\r\nkot\rx kot\nKOT") + QByteArray("\x9C", 1);
  const filesearch::Matcher plain({"kot", false, true, false});
  const filesearch::Replaced r =
      filesearch::replaceAll(plain, windows, codepages::CodePage::Windows1250, "żółw");
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.bytes, QByteArray("a\xB3kot\r\n\xBF\xF3\xB3w\rx \xBF\xF3\xB3w\nKOT\x9C"));
  EXPECT_EQ(r.count, 2);
  ASSERT_EQ(r.lines.size(), 2);
  EXPECT_EQ(r.lines[0].line, 2);
  EXPECT_EQ(r.lines[0].before, "kot");
  EXPECT_EQ(r.lines[0].after, "żółw");
  EXPECT_EQ(r.lines[1].after, "x żółw");

  // Groups of a regular expression, in UTF-8.
  const filesearch::Matcher groups({"(\\w+)@(\\w+)", true, false, true});
  const filesearch::Replaced g = filesearch::replaceAll(
      groups, QString("Ą ala@dom i ż@x\r\n").toUtf8(), codepages::CodePage::Utf8, "\\2 u \\1\\\\");
  ASSERT_TRUE(g.ok);
  EXPECT_EQ(QString::fromUtf8(g.bytes), "Ą dom u ala\\ i x u ż\\\r\n");

  // A replacement the code page cannot hold changes nothing.
  const filesearch::Replaced euro = filesearch::replaceAll(
      plain, QByteArray("kot"), codepages::CodePage::Iso8859_2, QString::fromUtf8("€"));
  EXPECT_FALSE(euro.ok);
  EXPECT_EQ(euro.error, "zamiana \"€\" ma znaki, których nie ma w stronie kodowej ISO-8859-2");
}

// A file is read in the code page it opens in: the configured default decides for a page with
// neither a declaration nor UTF-8 in it; files with NUL bytes are no text.
TEST(FileSearch, FilesAreReadInTheCodePageTheyOpenIn) {
  const QString root = testpaths::fixtures("/find_in_files");
  EXPECT_EQ(filesearch::readFile(root + "/notatki.txt", codepages::CodePage::Windows1250)
                .format.codePage,
            codepages::CodePage::Windows1250);
  EXPECT_EQ(filesearch::readFile(root + "/notatki.txt", codepages::CodePage::Iso8859_2)
                .format.codePage,
            codepages::CodePage::Iso8859_2);
  EXPECT_EQ(filesearch::readFile(root + "/strona.htm", codepages::CodePage::Utf8).format.codePage,
            codepages::CodePage::Windows1250);
  const filesearch::FileText bom = filesearch::readFile(root + "/sub/bom.shtml",
                                                        codepages::CodePage::Windows1250);
  EXPECT_EQ(bom.format.codePage, codepages::CodePage::Utf8);
  EXPECT_EQ(bom.textStart, 3);
  // In ISO-8859-2 the Windows-1250 letters ś and ź of a page read as other letters.
  const filesearch::Matcher matcher({"źle", false, false, false});
  EXPECT_EQ(matcher.matches(QByteArray("\x9F" "le"), codepages::CodePage::Windows1250).size(), 1);
  EXPECT_EQ(matcher.matches(QByteArray("\x9F" "le"), codepages::CodePage::Iso8859_2).size(), 0);
  EXPECT_EQ(matcher.matches(QByteArray("\xBC" "le"), codepages::CodePage::Iso8859_2).size(), 1);
}

}  // namespace

namespace {

// Matches and line numbers at every place of longer texts (the search and the count of line
// breaks go sixteen bytes at a time, with a rest), against a plain count.
TEST(FileSearch, EveryOffsetAndEveryKindOfLineBreakGiveTheRightPlace) {
  const filesearch::Matcher folded({"KOT", false, false, false});
  const filesearch::Matcher exact({"kOt", true, false, false});
  for (int length = 3; length <= 50; ++length)
    for (int at = 0; at + 3 <= length; ++at) {
      QByteArray text(length, 'a');
      text.replace(at, 3, "kOt");
      for (const filesearch::Matcher* m : {&folded, &exact}) {
        const QList<filesearch::Match> found = m->matches(text, codepages::CodePage::Windows1250);
        ASSERT_EQ(found.size(), 1) << length << " " << at;
        EXPECT_EQ(found[0].column, at + 1);
        EXPECT_EQ(found[0].byteStart, at);
      }
    }

  // Lines ended by CR LF, CR and LF in turn, a "kot" in every third line.
  const char* const ends[] = {"\r\n", "\r", "\n"};
  QByteArray text;
  QList<int> expected;
  for (int line = 1; line <= 300; ++line) {
    text += QByteArray(1 + line % 23, 'x');  // never empty: CR then LF would be one break
    if (line % 3 == 0) {
      text += "kot";
      expected << line;
    }
    text += ends[line % 3];
    if (line % 7 == 0) text += "\r\n";  // an empty line
    if (line % 7 == 0) ++line;
  }
  QList<int> lines;
  for (const filesearch::Match& m : folded.matches(text, codepages::CodePage::Utf8)) lines << m.line;
  ASSERT_EQ(lines.size(), expected.size());
  for (qsizetype i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i], expected[i]) << i;
}

}  // namespace

namespace {

// A limit of matches ends the search: the matches kept are the first ones in the order of the
// files, however the threads finish, and the file it cuts short comes last, marked.
TEST(FileSearch, ALimitOfMatchesEndsTheSearchInOrder) {
  const QString root = testpaths::fixtures("/find_in_files");
  const QStringList files = filesearch::listFiles({root, true, filesearch::splitMask("*")});
  const filesearch::Matcher matcher({"kot", true, false, false});
  // The first file held up, so that a second thread searches the files after it first.
  const filesearch::OpenTextLookup slowFirstFile = [&files](const QString& path) {
    if (path == files.first()) QThread::msleep(300);
    return nullptr;
  };
  for (int threads : {1, 2}) {
    for (bool slowFirst : {false, true}) {
      QStringList delivered;
      int matches = 0;
      filesearch::searchFiles(
          files, matcher, codepages::CodePage::Windows1250,
          [&](filesearch::FileResult&& r) {
            delivered << QDir(root).relativeFilePath(r.path) + (r.cut ? " (cut)" : "");
            matches += int(r.matches.size());
          },
          nullptr, threads, slowFirst ? slowFirstFile : filesearch::OpenTextLookup(), 3);
      EXPECT_EQ(matches, 3) << threads << slowFirst;
      EXPECT_EQ(delivered, QStringList({"dane.dat", "notatki.txt", "strona.htm (cut)"}))
          << threads << slowFirst;
    }
  }
}

}  // namespace

namespace {

// Any bytes in any code page (UTF-8 ones that are not UTF-8 too, as a page with a byte-order
// mark may hold): every match names the bytes it was found in, and replacing each match by
// itself gives the same bytes back, or refuses.
TEST(FileSearch, AnyBytesGiveMatchesThatNameTheirBytes) {
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  const char alphabet[] = {'a', 'b', 'A', 'B', ' ', '_', '\r', '\n', char(0xC5), char(0x82),
                           char(0xB3), char(0xA3), char(0xE2), char(0x82), char(0xAC), char(0xF0)};
  const Query queries[] = {{"ab", true, false, false},  {"AB", false, false, false},
                           {"ab", false, true, false},  {"ł", false, false, false},
                           {"a+b?", false, false, true}, {"\\w+", true, true, true}};
  const codepages::CodePage pages[] = {codepages::CodePage::Windows1250,
                                       codepages::CodePage::Iso8859_2, codepages::CodePage::Utf8};
  for (int round = 0; round < 300; ++round) {
    QByteArray bytes;
    const int length = int(next() % 200);
    for (int i = 0; i < length; ++i) bytes += alphabet[next() % sizeof alphabet];
    for (const Query& query : queries) {
      const filesearch::Matcher matcher(query);
      for (codepages::CodePage page : pages) {
        SCOPED_TRACE(bytes.toHex().toStdString() + " " + query.pattern.toStdString());
        const QList<filesearch::Match> matches = matcher.matches(bytes, page);
        for (const filesearch::Match& m : matches) {
          ASSERT_GE(m.byteStart, 0);
          ASSERT_LE(m.byteStart + m.byteLength, bytes.size());
          ASSERT_GT(m.length, 0);
          ASSERT_LE(m.start + m.length, m.lineText.size());
        }
        const filesearch::Replaced same = filesearch::replaceAll(
            matcher, bytes, page, query.regularExpression ? QString("\\0") : query.pattern);
        if (same.ok && query.matchCase) {
          EXPECT_EQ(same.bytes, bytes);
          EXPECT_EQ(same.count, matches.size());
        }
      }
    }
  }
}

}  // namespace
