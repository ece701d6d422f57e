#include <gtest/gtest.h>
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <QRandomGenerator>
#include <cctype>

#include "common/cp1250.h"
#include "project/rtf_import.h"
#include "tags/tag_removal.h"

using namespace rtf;

namespace {

const QByteArray kHead = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                         "{\\colortbl\\red0\\green0\\blue0;}\\deflang1045 ";

// The body converted after the usual head, without the leading line break.
QByteArray body(const QByteArray& rtfBody) {
  return RtfToHtml(kHead + rtfBody + "}");
}

TEST(RtfImport, AlaWithTheSizeOfTheDefaultGivesNoFontTag) {
  EXPECT_EQ(importDocument("/d/ala.rtf", kHead + "\\pard\\plain\\f0\\fs20 Ala\\par}"),
            "<HTML><BODY>\r\n<P>Ala\r\n</BODY></HTML>\r\n");
  EXPECT_EQ(importDocument("/d/ala.rtf", kHead + "\\pard\\plain\\f0\\fs24 Ala\\par}"),
            "<HTML><BODY>\r\n<P><FONT FACE=\"Arial\" COLOR=\"#000000\" SIZE=\"4\">Ala\r\n"
            "</BODY></HTML>\r\n");
}

TEST(RtfImport, BytesEscapesAndSkippedGroups) {
  EXPECT_EQ(body("\\'b9\\'B9\\'zz"), QByteArray("\r\n<P>\xB9\xB9") + '\0');
  EXPECT_EQ(body("a<b>c \\{x\\} \\\\"), "\r\n<P>a&ltb&gtc {x} \\");
  EXPECT_EQ(body("A{\\*\\x {B{C}\\}D} E}F"), "\r\n<P>AF");
  EXPECT_EQ(body("A{\\*\\x {B}}"), "\r\n<P>A");
  EXPECT_EQ(body("x\\tab y"), "\r\n<P>x\ty");
}

TEST(RtfImport, ParagraphsStylesAlignmentAndTheEmptyParagraphMend) {
  EXPECT_EQ(body("\\b A\\par\\plain\\par B"), "\r\n<P><B>A</B></P>\r\n<P>B");
  EXPECT_EQ(body("\\qc Ala\\par\\qr Ola\\par\\pard Ela"),
            "\r\n<P ALIGN=CENTER>Ala\r\n<P ALIGN=RIGHT>Ola\r\n<P>Ela");
  EXPECT_EQ(body("\\i\\ul x\\b0 y\\plain z"), "\r\n<P><I><U>x<B>y</B></I></U>z");
  EXPECT_EQ(body("\\cf0 a\\fs32 b\\f0 c"), "\r\n<P>a<FONT FACE=\"Arial\" COLOR=\"#000000\" SIZE=\"6\">bc");
}

TEST(RtfImport, BulletListsOfSimpleEditors) {
  EXPECT_EQ(body("\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\fi200 one\\par"
                 "{\\pntext\\f1\\'B7\\tab}two\\par\\pard three"),
            "\r\n<UL>one\r\n<LI>two\r\n</UL>three");
}

TEST(RtfImport, MissingFontOrColourGivesEmptyAttributes) {
  EXPECT_EQ(body("\\cf3 x"), "\r\n<P><FONT FACE=\"Arial\" COLOR=\"\" SIZE=\"3\">x");
  EXPECT_EQ(RtfToHtml("{\\rtf1\\f2 x}"), "\r\n<P><FONT FACE=\"\" COLOR=\"\" SIZE=\"3\">x");
  // The empty first entry of a colour table is the automatic colour and keeps its place.
  EXPECT_EQ(RtfToHtml("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf1 a\\cf0 b}"),
            "\r\n<P><FONT FACE=\"\" COLOR=\"#FF0000\" SIZE=\"3\">a"
            "<FONT FACE=\"\" COLOR=\"\" SIZE=\"3\">b");
}

TEST(RtfImport, FontTableEndsWithItsGroupAndNamesLeaveOutTheirExtras) {
  EXPECT_EQ(RtfToHtml("{\\rtf1{\\fonttbl{\\f0\\froman Times;}{\\f1\\fswiss Liberation Sans"
                      "{\\*\\falt Arial};}{\\f2\\fnil\\'a3\\'f3d\\'9f;}}\\f1\\fs24 Tekst \\f2 dalej}"),
            "\r\n<P><FONT FACE=\"Liberation Sans\" COLOR=\"\" SIZE=\"4\">Tekst "
            "<FONT FACE=\"\xA3\xF3\x64\x9F\" COLOR=\"\" SIZE=\"4\">dalej");
  // Entries without their own braces.
  EXPECT_EQ(RtfToHtml("{\\rtf1{\\fonttbl\\f0\\fswiss Helvetica;}\\fs24 x}"),
            "\r\n<P><FONT FACE=\"Helvetica\" COLOR=\"\" SIZE=\"4\">x");
}

TEST(RtfImport, DestinationGroupsGiveNoText) {
  EXPECT_EQ(body("{\\stylesheet{\\s0 Normal;}{\\s1\\sbasedon0 Heading 1;}}"
                 "{\\info{\\title Tytu\\'b3}{\\author Ja}}{\\listtable{\\list{\\listname Lista;}}}"
                 "{\\header Naglowek}{\\footnote Przypis}{\\field{\\fldinst HYPERLINK \"x\"}"
                 "{\\fldrslt tekst}}"),
            "\r\n<P>tekst");
}

TEST(RtfImport, UnicodeLettersAndTheirFallbacks) {
  EXPECT_EQ(body("\\u261\\'b9 \\u261?x"), "\r\n<P>\xB9 \xB9x");
  EXPECT_EQ(body("\\uc2\\u261\\'b9\\'b9|\\uc0\\u380 y"), "\r\n<P>\xB9|\xBFy");
  EXPECT_EQ(body("{\\uc2 \\u261xx}\\u261y z"), "\r\n<P>\xB9\xB9 z");
  EXPECT_EQ(body("\\u8364?\\u9731?\\u-3913?"), "\r\n<P>\x80&#9731;&#61623;");
  EXPECT_EQ(body("\\u-10179?\\u-8704?"), "\r\n<P>&#128512;");
  EXPECT_EQ(body("\\u60?"), "\r\n<P>&lt");
}

TEST(RtfImport, ALineBreakEndsAControlWord) {
  EXPECT_EQ(joinLines("{\\loch\r\nZwyk\\'b3y}\nab\rc\\\\par\r\nd"),
            "{\\loch Zwyk\\'b3y}abc\\\\pard");
  EXPECT_EQ(joinLines("\\fs20\r\nala\r\n"), "\\fs20 ala");
  const QByteArray file = "{\\rtf1{\\fonttbl{\\f0 A;}}\r\n\\pard\\plain{\\loch\r\nZwyk\\'b3y\r\n"
                          " tekst}\\par\r\n}\r\n";
  EXPECT_EQ(importDocument("/x/a.rtf", file),
            "<HTML><BODY>\r\n<P>Zwyk\xB3y tekst\r\n</BODY></HTML>\r\n");
}

// Where a line break falls decides whether a space takes its place: only inside a control word,
// which begins with a backslash that is not itself escaped and a letter.
TEST(RtfImport, ALineBreakEndsOnlyAControlWordItFallsIn) {
  const struct {
    QByteArray file, joined;
  } cases[] = {
      {"\\b\n1", "\\b 1"},                   // a word without parameter
      {"\\fs-20\nx", "\\fs-20 x"},           // letters, '-' and digits belong to it
      {"\\\\b\nx", "\\\\bx"},                // an escaped backslash starts no word
      {"\\\\\\b\nx", "\\\\\\b x"},           // three backslashes: the last one does
      {"\\\\\\\\b\nx", "\\\\\\\\bx"},        // four: none does
      {"\\1a\nx", "\\1ax"},                  // a word begins with a letter
      {"\\'b3\nx", "\\'b3x"},                // a hex escape is no word
      {"\\a b\nx", "\\a bx"},                // the word ended at the space
      {"\\ab\n\ncd", "\\ab cd"},             // an empty line adds nothing more
      {"\\ab\r\n", "\\ab "},                 // a break at the very end
      {"\\\n\\\nx", "\\\\x"},                // backslashes across lines pair up
      {"\\\nb\nx", "\\b x"},                 // a word whose letter is on the next line
      {"0123\n4567\n89ab", "0123456789ab"},  // hex digits of a picture join without spaces
  };
  for (const auto& c : cases) EXPECT_EQ(joinLines(c.file), c.joined) << c.file.toStdString();
}

// The join agrees with the plain definition (look back from the end of what is joined so far
// over the run of letters, digits and '-', then count the backslashes before it) on random
// text made of the bytes that matter.
TEST(RtfImport, LineJoiningAgreesWithTheDefinitionOnRandomText) {
  const auto insideWord = [](const QByteArray& out) {
    qsizetype j = out.size() - 1;
    const auto wordByte = [](char c) { return std::isalnum(uchar(c)) || c == '-'; };
    while (j >= 0 && wordByte(out[j])) --j;
    if (j < 0 || j == out.size() - 1 || out[j] != '\\' || !std::isalpha(uchar(out[j + 1])))
      return false;
    qsizetype k = j;
    while (k >= 0 && out[k] == '\\') --k;
    return (j - k) % 2 == 1;
  };
  const auto reference = [&](const QByteArray& file) {
    const QList<QByteArray> lines =
        QByteArray(file).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      out += lines[i];
      if (i + 1 < lines.size() && insideWord(out)) out += ' ';
    }
    return out;
  };
  QRandomGenerator random(27);
  const char alphabet[] = "\\\\\\ab9-'\r\n {";
  for (int round = 0; round < 5000; ++round) {
    QByteArray text;
    for (int i = random.bounded(40); i > 0; --i) text += alphabet[random.bounded(int(sizeof alphabet) - 1)];
    const QByteArray expected = reference(text);
    const QByteArray joined = joinLines(text);
    ASSERT_EQ(joined, expected) << text.toStdString();
  }
}

// A document with a 16 MB picture in lines of 128 hex digits imports as its text. Joining
// the lines used to look back over every hex digit of the picture at each line break, which
// took minutes here; now it is one pass.
TEST(RtfImport, ALargePictureImportsInOnePass) {
  QByteArray file = kHead + "\\pard\\plain\\f0\\fs20 Przed{\\pict\\pngblip\r\n";
  const QByteArray hexLine = QByteArray("0123456789abcdef").repeated(8) + "\r\n";
  file.reserve(file.size() + (qsizetype(16) << 20) + 1024);
  while (file.size() < (qsizetype(16) << 20)) file += hexLine;
  file += "}po\\par}\r\n";
  EXPECT_EQ(importDocument("/x/obraz.rtf", file),
            "<HTML><BODY>\r\n<P>Przedpo\r\n</BODY></HTML>\r\n");
}

TEST(RtfImport, TextEndingInsideASequenceStopsThere) {
  EXPECT_EQ(RtfToHtml("{\\rtf1 Ala\\pa"), "\r\n<P>Ala");
  EXPECT_EQ(RtfToHtml("Ala\\'b"), "\r\n<P>Ala");
  EXPECT_EQ(RtfToHtml("Ala{\\*\\x {"), "\r\n<P>Ala");
  EXPECT_EQ(RtfToHtml("Ala\\"), "\r\n<P>Ala");
  EXPECT_EQ(RtfToHtml("{\\fonttbl{\\f0 Ari"), "");
  EXPECT_EQ(RtfToHtml(""), "");
  EXPECT_EQ(importDocument("/x/a.rtf", ""), "<HTML><BODY>\r\n</BODY></HTML>\r\n");
  // Whatever the bytes, the converter ends.
  QRandomGenerator random(14);
  const char alphabet[] = "{}\\'*;abfu0123456789- \r\n\xB9<";
  for (int round = 0; round < 2000; ++round) {
    QByteArray text;
    for (int i = random.bounded(60); i > 0; --i) text += alphabet[random.bounded(int(sizeof alphabet) - 1)];
    RtfToHtml(joinLines(text));
  }
}

TEST(RtfImport, PlainTextFilesAndTheExtensionRule) {
  EXPECT_EQ(importDocument("/x/a.txt", "a\r\nb\r\n"),
            "<HTML><BODY>\r\na<BR>\r\nb<BR>\r\n</BODY></HTML>\r\n");
  EXPECT_EQ(importDocument("/x/a.doc", "<i>\n"), "<HTML><BODY>\r\n<i><BR>\r\n</BODY></HTML>\r\n");
  EXPECT_TRUE(isRtfPath("/x/A.RTF"));
  EXPECT_TRUE(isRtfPath("/x/a.Rtf"));
  EXPECT_FALSE(isRtfPath("/x.rtf/a.txt"));
  EXPECT_FALSE(isRtfPath("/x/rtf"));
  EXPECT_EQ(importDocument("/x/A.RTF", kHead + "\\pard\\plain\\f0\\fs20 Ala\\par}"),
            "<HTML><BODY>\r\n<P>Ala\r\n</BODY></HTML>\r\n");
}

TEST(RtfImport, TheCommandsFileStepAndItsMessages) {
  const QString rtf = testpaths::fixtures("/project/rtf/pandoc.rtf");
  const Import a = importFile(rtf);
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.text, importDocument(rtf, readFile(rtf)));
  EXPECT_EQ(a.message, u8("Skończyłem!"));
  const Import b = importFile(testpaths::fixtures("/project/rtf/README"));
  ASSERT_TRUE(b.ok);
  EXPECT_EQ(b.message,
            u8("Operacja zakończona.\r\rImport obsługuje tylko pliki o rozszerzeniu \"RTF\", inne "
               "traktuje jako pliki tekstowe.\rJeżeli plik który chcesz importować jest tego typu, "
               "ale ma inne rozszerzenie - zmień je."));
  EXPECT_TRUE(b.text.startsWith("<HTML><BODY>\r\nRich-text files written"));
  const Import c = importFile("/nie/ma/pliku.rtf");
  EXPECT_FALSE(c.ok);
  EXPECT_EQ(c.error, u8("Nie mogę odczytać pliku /nie/ma/pliku.rtf: plik nie istnieje."));
}

// Files of today's word processors come out as their text, nothing of their style sheets,
// information, list tables or font names among it.
TEST(RtfImport, WordProcessorFilesImportAsTheirText) {
  struct Case {
    const char* file;
    const char* text;
  };
  const Case cases[] = {
      {"libreoffice.rtf", "Zażółć gęślą jaźń Ala ma kota. Źdźbło i ŚWIT nad Ąką. pierwszy punkt "
                          "drugi punkt Koniec &lttekstu&gt — ostatni."},
      {"abiword.rtf", "Zażółć gęślą jaźń Ala ma kota. Źdźbło i ŚWIT nad Ąką. pierwszy punkt "
                      "drugi punkt Koniec &lttekstu&gt — ostatni."},
      {"pandoc.rtf", "Zażółć gęślą jaźń Ala ma kota. Źdźbło i ŚWIT nad Ąką. pierwszy punkt "
                     "drugi punkt Koniec — ostatni."},
  };
  for (const Case& c : cases) {
    const QString path = testpaths::fixtures("/project/rtf/") + c.file;
    const QString html = cp1250::decode(importDocument(path, readFile(path)));
    EXPECT_TRUE(html.startsWith("<HTML><BODY>\r\n")) << c.file;
    EXPECT_TRUE(html.endsWith("</BODY></HTML>\r\n")) << c.file;
    EXPECT_EQ(removeTags(html).simplified(), u8(c.text)) << c.file << "\n" << html.toStdString();
  }
}

}  // namespace
