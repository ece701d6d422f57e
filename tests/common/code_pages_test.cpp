/*
 * Tests the codepages module that picks and converts a document's code page. The detect cases fix
 * an order of choice: first a byte-order mark, then a recognised charset declaration near the
 * start, then whether the non-ASCII bytes are valid UTF-8, and last the caller's fallback.
 * Utf8Check must give the same verdict however its input is split. Further cases cover label
 * lookup, the first line end, and the round trip through the editor's UTF-8 CR LF form back to the
 * file's exact bytes. Characters a page cannot hold are counted and can be written as numeric
 * references, and the ISO-8859-2 table is compared byte by byte with the system's iconv.
 */
#include <gtest/gtest.h>

#include <QProcess>

#include "common/code_pages.h"

using codepages::CodePage;
using codepages::LineEnd;
using codepages::TextFormat;

namespace {

// Non-ASCII text that is valid UTF-8; the detection rows expect it to be taken as UTF-8 when
// nothing usable is declared.
const QByteArray kPolishUtf8 = QByteArrayLiteral("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84");
// The same words in Windows-1250 and in ISO-8859-2.
const QByteArray kPolishCp1250 = QByteArrayLiteral("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1");
// It differs from the Windows-1250 line in three bytes, so decoding with the wrong single-byte
// table would show up in the ISO round trip.
const QByteArray kPolishIso = QByteArrayLiteral("Za\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1");

// One detection row: fallback is passed to detect, and the other fields are what detect must
// report. declared is the label as read from the bytes, empty when no declaration was read.
struct DetectionCase {
  const char* name;
  QByteArray bytes;
  CodePage fallback;
  CodePage expected;
  bool bom;
  bool disagrees;
  const char* declared;
};

// A BOM wins even over a single-byte declaration, whose label is then left empty. A recognised
// label wins over the bytes, so windows-1250 beats valid UTF-8. A utf-8 label over bytes that are
// not UTF-8 gives Windows-1250 and sets disagrees, while an unknown label such as koi8-r is
// reported but the bytes decide.
TEST(CodePageDetection, FollowsBomThenDeclarationThenBytesThenDefault) {
  // Without a usable declaration, valid non-ASCII UTF-8 gives UTF-8 and an invalid sequence
  // (overlong, surrogate, cut at the end) gives Windows-1250 even with a UTF-8 fallback. Only pure
  // ASCII keeps the fallback, and a declaration past 1024 bytes or charset= in plain text is
  // ignored.
  const DetectionCase cases[] = {
      {"bom", "\xEF\xBB\xBF<p>" + kPolishUtf8, CodePage::Windows1250, CodePage::Utf8, true, false, ""},
      {"bom over a single-byte declaration",
       "\xEF\xBB\xBF<meta charset=\"iso-8859-2\">", CodePage::Windows1250, CodePage::Utf8, true,
       false, ""},
      {"meta charset", "<meta charset=\"utf-8\"><p>" + kPolishUtf8, CodePage::Windows1250,
       CodePage::Utf8, false, false, "utf-8"},
      {"meta charset without quotes, upper case", "<META CHARSET=UTF8>" + kPolishUtf8,
       CodePage::Windows1250, CodePage::Utf8, false, false, "UTF8"},
      {"http-equiv iso", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-2\">" + kPolishIso,
       CodePage::Windows1250, CodePage::Iso8859_2, false, false, "ISO-8859-2"},
      {"http-equiv latin2", "<meta http-equiv='Content-Type' content='text/html;charset=latin2'>",
       CodePage::Utf8, CodePage::Iso8859_2, false, false, "latin2"},
      {"xml encoding cp1250", "<?xml version=\"1.0\" encoding=\"cp1250\"?>\n<p>" + kPolishCp1250,
       CodePage::Utf8, CodePage::Windows1250, false, false, "cp1250"},
      {"windows-1250 over valid UTF-8 bytes", "<meta charset=windows-1250>" + kPolishUtf8,
       CodePage::Windows1250, CodePage::Windows1250, false, false, "windows-1250"},
      {"declaration that lies", "<meta charset=\"utf-8\"><p>" + kPolishCp1250,
       CodePage::Windows1250, CodePage::Windows1250, false, true, "utf-8"},
      {"declaration that lies, UTF-8 default", "<meta charset=\"utf-8\"><p>" + kPolishCp1250,
       CodePage::Utf8, CodePage::Windows1250, false, true, "utf-8"},
      {"unknown label", "<meta charset=\"koi8-r\"><p>" + kPolishUtf8, CodePage::Windows1250,
       CodePage::Utf8, false, false, "koi8-r"},
      {"valid UTF-8 without declaration", "<p>" + kPolishUtf8, CodePage::Windows1250,
       CodePage::Utf8, false, false, ""},
      {"single-byte without declaration", "<p>" + kPolishCp1250, CodePage::Windows1250,
       CodePage::Windows1250, false, false, ""},
      {"ASCII only keeps the default", "<p>plain</p>", CodePage::Windows1250,
       CodePage::Windows1250, false, false, ""},
      {"ASCII only, UTF-8 default", "<p>plain</p>", CodePage::Utf8, CodePage::Utf8, false, false,
       ""},
      {"invalid bytes, UTF-8 default", "<p>" + kPolishCp1250, CodePage::Utf8,
       CodePage::Windows1250, false, false, ""},
      {"overlong form is not UTF-8", "<p>\xC0\xAF", CodePage::Windows1250, CodePage::Windows1250,
       false, false, ""},
      {"surrogate is not UTF-8", "<p>\xED\xA0\x80", CodePage::Windows1250,
       CodePage::Windows1250, false, false, ""},
      {"cut sequence at the end", "<p>\xC5", CodePage::Windows1250, CodePage::Windows1250, false,
       false, ""},
      {"declaration past 1024 bytes is not read", QByteArray(1100, ' ') + "<meta charset=iso-8859-2>",
       CodePage::Windows1250, CodePage::Windows1250, false, false, ""},
      {"charset outside a meta tag is not a declaration", "<p>charset=iso-8859-2</p>",
       CodePage::Windows1250, CodePage::Windows1250, false, false, ""},
  };
  for (const DetectionCase& c : cases) {
    // The label keeps the case written in the bytes but loses its quotes, so charset="utf-8"
    // reports utf-8 and CHARSET=UTF8 reports UTF8.
    const codepages::Detection d = codepages::detect(c.bytes, c.fallback);
    EXPECT_EQ(d.format.codePage, c.expected) << c.name;
    EXPECT_EQ(d.format.bom, c.bom) << c.name;
    EXPECT_EQ(d.declarationDisagrees, c.disagrees) << c.name;
    EXPECT_EQ(d.declaredLabel, QByteArray(c.declared)) << c.name;
  }
}

// Every cut from 0 to size is tried, including cuts inside multi-byte letters and the four-byte
// sequence at the end. feed must therefore carry an unfinished sequence over into the next call,
// and finish is called before the result is read.
TEST(CodePageDetection, Utf8CheckAcrossPiecesMatchesWholeCheck) {
  const QByteArray bytes = "<p>" + kPolishUtf8 + "\xF0\x9F\x98\x80";
  for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
    codepages::Utf8Check check;
    check.feed(QByteArrayView(bytes).first(cut));
    check.feed(QByteArrayView(bytes).sliced(cut));
    check.finish();
    EXPECT_TRUE(check.valid()) << cut;
    EXPECT_TRUE(check.multiByte()) << cut;
  }
}

// Spellings with or without a hyphen, such as utf8, Latin2 and CP1250, map to the same page.
// Unknown and empty labels give nullopt rather than a default.
TEST(CodePageLabels, AreRecognisedInAnyCase) {
  const std::pair<const char*, std::optional<CodePage>> cases[] = {
      {"ISO-8859-2", CodePage::Iso8859_2}, {"Latin2", CodePage::Iso8859_2},
      {"Windows-1250", CodePage::Windows1250}, {"CP1250", CodePage::Windows1250},
      {"UTF-8", CodePage::Utf8}, {"utf8", CodePage::Utf8}, {"koi8-r", std::nullopt},
      {"", std::nullopt}};
  for (const auto& [label, page] : cases) EXPECT_EQ(codepages::fromLabel(label), page) << label;
}

// Only the first break counts, so "a\nb\r\n" is Lf. Input with no break gives CrLf, and so does a
// CR that ends the input, while a CR followed by a character gives Cr.
TEST(CodePageLineEnds, FirstLineEndDecides) {
  const std::pair<const char*, LineEnd> cases[] = {
      {"a\r\nb\nc", LineEnd::CrLf}, {"a\nb\r\n", LineEnd::Lf}, {"a\rb\n", LineEnd::Cr},
      {"no line end", LineEnd::CrLf}, {"", LineEnd::CrLf}, {"a\r", LineEnd::CrLf}};
  for (const auto& [bytes, end] : cases) EXPECT_EQ(codepages::firstLineEnd(bytes), end) << bytes;
}

// Open in the editor's form and write back: the same bytes for every code page and line end.
TEST(CodePageRoundTrip, FileBytesSurviveEditorForm) {
  struct Case {
    QByteArray bytes;
    TextFormat format;
  };
  const Case cases[] = {
      {"<p>" + kPolishCp1250 + "\r\n<p>\r\n", {CodePage::Windows1250, false, LineEnd::CrLf}},
      {"<p>" + kPolishIso + "\r\n", {CodePage::Iso8859_2, false, LineEnd::CrLf}},
      {"<p>" + kPolishUtf8 + "\n<p>\n", {CodePage::Utf8, false, LineEnd::Lf}},
      {"<p>" + kPolishUtf8 + "\r<p>", {CodePage::Utf8, false, LineEnd::Cr}},
      {"<p>" + kPolishUtf8 + "\r\n", {CodePage::Utf8, false, LineEnd::CrLf}},
  };
  // toEditor gives UTF-8 with CR LF, and fromEditor uses the stored code page and line end to
  // rebuild the original bytes. In the Cr case a lone CR becomes CR LF in the editor and a lone CR
  // again on disk.
  for (const Case& c : cases) {
    const QByteArray editor = codepages::toEditor(c.bytes, c.format.codePage);
    EXPECT_EQ(codepages::fromEditor(editor.constData(), editor.size(), c.format), c.bytes)
        << c.bytes.toStdString();
  }
  // The editor's form is UTF-8 with CR LF.
  EXPECT_EQ(codepages::toEditor(kPolishIso + "\n", CodePage::Iso8859_2), kPolishUtf8 + "\r\n");
  // A BOM is written back when the document had one.
  EXPECT_EQ(codepages::fromEditor("x\r\n", 3, {CodePage::Utf8, true, LineEnd::Lf}),
            QByteArray("\xEF\xBB\xBFx\n"));
}

// The euro sign, given as editor UTF-8, is unencodable only for ISO-8859-2. When fromEditor gets
// true as its last argument, it writes such a character as a decimal numeric reference, 8364 for
// U+20AC.
TEST(CodePageRoundTrip, UnencodableCharactersPerCodePage) {
  const QByteArray euro = QByteArrayLiteral("\xE2\x82\xAC");  // in Windows-1250, not in ISO-8859-2
  EXPECT_EQ(codepages::findUnencodable(euro.constData(), euro.size(), CodePage::Windows1250).count, 0);
  EXPECT_EQ(codepages::findUnencodable(euro.constData(), euro.size(), CodePage::Iso8859_2).count, 1);
  EXPECT_EQ(codepages::findUnencodable(euro.constData(), euro.size(), CodePage::Utf8).count, 0);
  EXPECT_EQ(codepages::fromEditor(euro.constData(), euro.size(),
                                  {CodePage::Iso8859_2, false, LineEnd::CrLf}, true),
            QByteArray("&#8364;"));
}

// The ISO-8859-2 table against the system's converter.
TEST(Iso88592, EveryByteDecodesAsIconvDoes) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  QProcess iconv;
  iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("ISO-8859-2"),
                                        QStringLiteral("-t"), QStringLiteral("UTF-16LE")});
  if (!iconv.waitForStarted()) GTEST_SKIP() << "iconv is not installed";
  iconv.write(all);
  iconv.closeWriteChannel();
  ASSERT_TRUE(iconv.waitForFinished());
  const QByteArray expected = iconv.readAllStandardOutput();
  // UTF-16LE gives two bytes per input byte, so 256 bytes must give 512; otherwise the pairs
  // indexed below would be wrong.
  ASSERT_EQ(expected.size(), 512);
  const QString decoded = iso88592Page().decode(all);
  for (int b = 0; b < 256; ++b) {
    // Low byte first, since the output is little-endian.
    const char16_t want = char16_t(uchar(expected[2 * b]) | (uchar(expected[2 * b + 1]) << 8));
    EXPECT_EQ(decoded[b].unicode(), want) << "byte " << b;
  }
  // Encoding the decoded text must give all 256 bytes back, so no two bytes of the table decode to
  // the same character.
  EXPECT_EQ(iso88592Page().encode(decoded), all);
}

}  // namespace
