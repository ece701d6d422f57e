// The code-page check: declaration, letter bytes of each code page, the letters a conversion
// would change, and the warning before a project conversion.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "project/code_page_check.h"
#include "tests/support/utf8_text.h"

using codepage::CodePage;
using codepage::Finding;

namespace {

// Renders findings as "line: text" lines, so EXPECT_EQ on two strings prints a readable difference
// when a case fails, and the order of the findings counts.
std::string show(const QList<Finding>& findings) {
  std::string out;
  for (const Finding& f : findings)
    out += std::to_string(f.line) + ": " + f.text.toStdString() + "\n";
  return out;
}

// One page: its bytes, the code page the check should assume for it, and the findings expected, in
// order.
struct PageCase {
  const char* name;
  QByteArray bytes;
  CodePage assumed;
  QList<Finding> findings;
};

TEST(CodePageCheck, FindingsOfSmallPages) {
  const QString none = u8("Nie deklaruje strony kodowej (brak charset= w znaczniku META)");
  const QString noLetters = u8("Bez liter ą ś ź Ą Ś Ź: obie strony kodowe zapisują ją tak samo");
  // The letter-count finding, with the count under each reading; in these cases it sits on the
  // first line holding such a byte.
  const auto letters = [](int windows, int iso) {
    return u8("Bajty liter ą ś ź Ą Ś Ź według Windows-1250: %1, według ISO-8859-2: %2")
        .arg(windows)
        .arg(iso);
  };
  // Findings come line by line. Within one line they come as the declaration, the letter counts, a
  // mismatch with the declaration, and then the signs a conversion would change. Only the first
  // META carrying charset= counts: a META whose content is just the word charset, charset= in the
  // text, and any later META are ignored.
  const QList<PageCase> cases = {
      {"Windows page with the trap signs",
       "<HTML>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">"
       "\r\n<P>\xB9\x9C</P>\r\n<P>\xB1 5</P>\r\n<P>\xB6 \xB1 \xB1 \xA6</P>\r\n",
       CodePage::Windows1250,
       {{2, u8("Deklaruje stronę kodową: windows-1250")},
        {3, letters(2, 5)},
        {4, u8("Konwersja zamieni: ± na ą")},
        {5, u8("Konwersja zamieni: ¶ na ś, ± na ą, ¦ na Ś")}}},
      {"ISO page, lone LF and lone CR end lines",
       "<meta charset=ISO-8859-2>\n<p>\xB1\r\xA6</p>", CodePage::Iso8859_2,
       {{1, u8("Deklaruje stronę kodową: ISO-8859-2")}, {2, letters(0, 2)}}},
      {"declared ISO, bytes of Windows-1250",
       "<META content='text/html; charset=\"iso-8859-2\"'>\r\n\r\n\x8C\x9F\r\n\xA5\r\n",
       CodePage::Iso8859_2,
       {{1, u8("Deklaruje stronę kodową: iso-8859-2")},
        {3, letters(3, 0)},
        {3, u8("Deklaruje iso-8859-2, a bajty wyglądają na Windows-1250")},
        {3, u8("Konwersja zamieni: bajt 0x8C na Ś, bajt 0x9F na ź")},
        {4, u8("Konwersja zamieni: Ľ na Ą")}}},
      {"declared Windows, only the signs ISO uses for letters",
       "<meta http-equiv=content-type content=\"text/html;charset=cp1250\">\r\n<p>\xBC\xAC\xA1",
       CodePage::Windows1250,
       {{1, u8("Deklaruje stronę kodową: cp1250")},
        {2, letters(0, 3)},
        {2, u8("Deklaruje cp1250, a bajty wyglądają na ISO-8859-2")},
        {2, u8("Konwersja zamieni: Ľ na ź, ¬ na Ź, ˇ na Ą")}}},
      {"no declaration, no differing letters",
       "<P>zwyk\xB3y tekst \xEA\xF3\xB3\xBF\xF1</P>\r\n", CodePage::Windows1250,
       {{1, none}, {1, noLetters}}},
      {"the first META with charset counts, others and text do not",
       "<META NAME=\"author\" CONTENT=\"charset\">\r\n<P>charset=iso-8859-2</P>\r\n"
       "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset = utf-8\">\r\n"
       "<META CHARSET=\"iso-8859-2\">\r\n\xB9\r\n",
       CodePage::Windows1250,
       {{3, u8("Deklaruje stronę kodową: utf-8")},
        {5, letters(1, 0)},
        {5, u8("Deklaruje utf-8, a bajty wyglądają na Windows-1250")}}},
      {"undeclared page of Windows letters and a sign",
       "\xB9\r\n\xB1\r\n", CodePage::Windows1250,
       {{1, none}, {1, letters(1, 1)}, {2, u8("Konwersja zamieni: ± na ą")}}},
      {"empty page", "", CodePage::Windows1250, {{1, none}, {1, noLetters}}},
      {"UTF-8 page that says so", u8("<meta charset=\"utf-8\">\r\n<p>Źdźbło ąś</p>").toUtf8(),
       CodePage::Utf8,
       {{1, u8("Deklaruje stronę kodową: utf-8")}, {2, u8("Bajty strony są w UTF-8")}}},
      {"UTF-8 page that declares Windows-1250",
       u8("<meta charset=windows-1250>\n\n<p>Źdźbło</p>").toUtf8(), CodePage::Utf8,
       {{1, u8("Deklaruje stronę kodową: windows-1250")},
        {3, u8("Bajty strony są w UTF-8")},
        {3, u8("Deklaruje windows-1250, a bajty wyglądają na UTF-8")}}},
      {"declared UTF-8 over single-byte letters other than ą ś ź",
       "<meta charset=utf-8>\r\n<p>\xB3\xF3" "d\xBC</p>", CodePage::Iso8859_2,
       {{1, u8("Deklaruje stronę kodową: utf-8")},
        {2, letters(0, 1)},
        {2, u8("Deklaruje utf-8, a bajty wyglądają na ISO-8859-2")}}},
      {"declared UTF-8 over single-byte bytes without ą ś ź",
       "<meta charset=utf-8>\r\n<p>\xB3\xF3" "d\xEA</p>", CodePage::Windows1250,
       {{1, u8("Deklaruje stronę kodową: utf-8")},
        {1, noLetters},
        {2, u8("Deklaruje utf-8, a bajty nie są UTF-8")}}},
  };
  // Each case compares both the findings and the code page assumed.
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    const codepage::PageCheck check = codepage::checkPage(c.bytes);
    EXPECT_EQ(show(check.findings), show(c.findings));
    EXPECT_EQ(check.assumed, c.assumed);
  }
}

// Names match regardless of case and of surrounding spaces, and several aliases are accepted.
// UTF-8, ISO-8859-1 and the empty name all give Unknown.
TEST(CodePageCheck, CharsetNames) {
  const QList<std::pair<const char*, CodePage>> cases = {
      {"windows-1250", CodePage::Windows1250}, {" CP1250 ", CodePage::Windows1250},
      {"x-cp1250", CodePage::Windows1250},     {"ISO-8859-2", CodePage::Iso8859_2},
      {"iso8859-2", CodePage::Iso8859_2},      {"Latin2", CodePage::Iso8859_2},
      {"utf-8", CodePage::Unknown},            {"iso-8859-1", CodePage::Unknown},
      {"", CodePage::Unknown}};
  for (const auto& [name, page] : cases) EXPECT_EQ(codepage::codePageOfCharset(name), page) << name;
}

// The letter bytes decide first, so bytes win over a contrary declaration. Only a page without
// such letters falls back to its declaration, and a page with neither counts as being in neither
// target.
TEST(CodePageCheck, AlreadyInTheTargetByBytesThenByDeclaration) {
  struct Case {
    QByteArray bytes;
    bool toIso, toWindows;
  };
  const QList<Case> cases = {
      {"\xB9", false, true},                                    // Windows letters
      {"\xB1", true, false},                                    // ISO letters
      {"<meta charset=iso-8859-2>\r\n\xB9", false, true},       // the bytes win
      {"<meta charset=iso-8859-2>\r\nabc", true, false},        // no letters: the declaration
      {"<meta charset=windows-1250>\r\nabc", false, true},
      {"abc", false, false}};
  for (const Case& c : cases) {
    const codepage::PageCheck check = codepage::checkPage(c.bytes);
    EXPECT_EQ(codepage::alreadyIn(check, codepage::Mode::ToIso), c.toIso) << c.bytes.toStdString();
    EXPECT_EQ(codepage::alreadyIn(check, codepage::Mode::ToWindows), c.toWindows)
        << c.bytes.toStdString();
  }
}

// checkProject keeps the order of the list and leaves out the picture, yet still reports the
// missing file and the folder: six paths give five results.
TEST(CodePageCheck, ProjectPagesInOrderWithMissingAndUnreadableOnes) {
  QTemporaryDir dir;
  // Writes a file in the temporary folder and returns its full path.
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  };
  const QString iso = write("a.htm", "<p>\xB1</p>");
  const QString windows = write("b.html", "<p>\xB9</p>");
  const QString picture = write("c.gif", "GIF89a\xB1");
  const QString trap = write("d.htm", "<p>\xB9</p>\r\n<p>\xB1 1</p>\r\n<p>\xB6</p>\r\n");
  const QString missing = dir.filePath("brak.htm");
  // A folder with a page's extension: it exists but cannot be read as a page.
  QDir(dir.path()).mkdir("katalog.htm");
  const QString folder = dir.filePath("katalog.htm");

  const QList<codepage::FileCheck> checks =
      codepage::checkProject({iso, picture, missing, windows, folder, trap});
  // c.gif gives no entry.
  ASSERT_EQ(checks.size(), 5);
  EXPECT_EQ(checks[0].path, iso);
  EXPECT_EQ(checks[1].path, missing);
  EXPECT_EQ(show(checks[1].check.findings), show({{0, u8("Plik nie istnieje")}}));
  EXPECT_EQ(checks[2].path, windows);
  EXPECT_EQ(checks[3].path, folder);
  EXPECT_FALSE(checks[3].readable);
  ASSERT_EQ(checks[3].check.findings.size(), 1);
  EXPECT_EQ(checks[3].check.findings[0].line, 0);
  EXPECT_TRUE(checks[3].check.findings[0].text.contains(folder));
  // d.htm has two lines holding signs that a conversion would turn into letters.
  EXPECT_EQ(checks[4].check.trapLines, 2);

  const QString trapLine =
      trap + u8(": konwersja zamieni znaki w 2 liniach na litery ą ś ź Ą Ś Ź");
  // Toward ISO, the Windows page gets no warning, the ISO page is reported as already there, and
  // the trap page warns about its 2 lines. The missing and unreadable files add no warning.
  const QStringList toIso = codepage::conversionWarnings(checks, codepage::Mode::ToIso);
  EXPECT_EQ(toIso, QStringList({iso + u8(": już w ISO-8859-2"), trapLine}));
  // The question puts the warnings one per line, between a heading and the closing question.
  EXPECT_EQ(codepage::conversionQuestion(toIso, codepage::Mode::ToIso),
            u8("Sprawdziłem strony projektu przed konwersją do ISO-8859-2:\n") + iso +
                u8(": już w ISO-8859-2\n") + trapLine +
                u8("\n\nKonwertować mimo to wszystkie strony projektu?"));
  // The page with the signs is in Windows-1250 itself: "already there" says more.
  EXPECT_EQ(codepage::conversionWarnings(checks, codepage::Mode::ToWindows),
            QStringList({windows + u8(": już w Windows-1250"), trap + u8(": już w Windows-1250")}));
}

}  // namespace
