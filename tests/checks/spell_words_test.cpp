// Which words of a page the spelling check reads: the text and a few attributes, never tags,
// scripts, styles or comments; and where a scan of a piece of a page picks up the page's state.
#include <gtest/gtest.h>

#include "checks/spell_words.h"

namespace {

using spelling::checkableWords;
using spelling::ScanState;

// Texts only, with the whole piece scanned in one go and no state carried in.
QStringList wordsOf(const QString& html) {
  QStringList out;
  for (const spelling::Word& w : checkableWords(html)) out << w.text;
  return out;
}

struct WordsCase {
  const char* name;
  const char* html;
  QStringList words;
};

// Attribute names match in any case and unquoted values count; an unknown reference drops its
// whole word, all-capital words go but a single capital stays, and a trailing full stop or quotes
// are cut from a word.
TEST(SpellWords, WhichTextIsChecked) {
  const WordsCase cases[] = {
      {"text between tags", "<P CLASS=\"akapit\">Ala ma <B>kota</B></P>", {"Ala", "ma", "kota"}},
      {"tag and attribute names never", "<TABLE BORDER=1><TR><TD>komórka</TD></TR></TABLE>",
       {"komórka"}},
      {"ALT, TITLE, VALUE, PLACEHOLDER",
       "<IMG SRC=\"kotek.gif\" ALT=\"Rudy kot\"><A HREF=\"x.htm\" TITLE='Strona główna'>"
       "<INPUT TYPE=submit VALUE=Wyślij NAME=przycisk placeholder=\"twoje imię\">",
       {"Rudy", "kot", "Strona", "główna", "Wyślij", "twoje", "imię"}},
      {"other attributes never", "<A HREF=\"strona.htm\" CLASS=\"menu glowne\" ID=gorne>tak</A>",
       {"tak"}},
      {"scripts and styles never",
       "przed<SCRIPT type=\"text/javascript\">var slowo = 'nieznane'; if (a<b) x();</SCRIPT>"
       "po<style>p { color: red }</STYLE>koniec",
       {"przed", "po", "koniec"}},
      {"comments never", "jeden<!-- komentarz <B>pogrubiony</B> -->dwa", {"jeden", "dwa"}},
      {"description META, CONTENT before or after NAME",
       "<META NAME=\"description\" CONTENT=\"Opis strony\"><META CONTENT=\"Drugi opis\" "
       "name=Description><META NAME=\"keywords\" CONTENT=\"klucze\">",
       {"Opis", "strony", "Drugi", "opis"}},
      {"end tags give nothing", "<P>akapit</P TITLE=\"zle\">", {"akapit"}},
      {"references of letters read, others separate",
       "kr&oacute;tki &#243;w &#x105;&nbsp;b&amp;c", {"krótki", "ów", "ą", "b", "c"}},
      {"unknown reference skips its word", "dobry z&lecz;ly", {"dobry"}},
      {"words with digits skipped", "strona2 7dni 2024 kot", {"kot"}},
      {"capitals skipped, a capital letter alone and mixed case kept", "PHP i HTML A Kot",
       {"i", "A", "Kot"}},
      {"addresses and file names skipped",
       "pisz na jan@example.com albo http://example.com/a lub plik.gif i www.example.pl koniec.",
       {"pisz", "na", "albo", "lub", "i", "koniec"}},
      {"apostrophe inside a word, hyphen between words", "don't biało-czerwony 'cytat'",
       {"don't", "biało", "czerwony", "cytat"}},
      {"a '<' that opens no tag", "a < b", {"a", "b"}},
      {"TITLE element text is text", "<TITLE>Moja strona</TITLE>", {"Moja", "strona"}},
  };
  for (const WordsCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wordsOf(QString::fromUtf8(c.html)), c.words);
  }
}

TEST(SpellWords, PositionsAndLengthsInTheText) {
  const QString html = QStringLiteral("<P>Zażółć gęślą jaźń, błond</P>\r\n<IMG ALT=\"kr&oacute;l\">");
  const QList<spelling::Word> words = checkableWords(html);
  ASSERT_EQ(words.size(), 5);
  // Positions count characters: <P> takes 3, Zażółć with its blank 7, gęślą with its blank 6,
  // jaźń, with its blank 6, so błond starts at 22.
  EXPECT_EQ(words[3], (spelling::Word{22, 5, QStringLiteral("błond")}));
  EXPECT_EQ(html.mid(words[3].position, words[3].length), QStringLiteral("błond"));
  // A reference counts as written.
  EXPECT_EQ(words[4].text, QStringLiteral("król"));
  // The word's text is decoded while position and length cover the 11 characters of the reference
  // as written.
  EXPECT_EQ(html.mid(words[4].position, words[4].length), QStringLiteral("kr&oacute;l"));
}

TEST(SpellWords, PiecesCarryTheStateAcrossTheirEnds) {
  // Line by line, as the editor scans what it shows: a comment, a script and a tag with its
  // values go on over line ends.
  const QStringList lines = {
      "jeden <!-- nie", "to --> dwa <script>", "var zmienna;", "</script> trzy <img",
      "alt=\"cztery", "piec\" src=x.gif> szesc"};
  ScanState state;
  QStringList seen;
  // Each line is scanned with CR LF added and the same state, which carries the open comment,
  // script and ALT value into the next line.
  for (const QString& line : lines)
    for (const spelling::Word& w : checkableWords(line + "\r\n", &state)) seen << w.text;
  EXPECT_EQ(seen, QStringList({"jeden", "dwa", "trzy", "cztery", "piec", "szesc"}));

  // The same page at once gives the same words.
  EXPECT_EQ(wordsOf(lines.join("\r\n")), seen);
  // A META whose NAME comes on a later line still shows its CONTENT.
  state = ScanState();
  seen.clear();
  // CONTENT comes first, and its words are given out only once the NAME in the second piece shows
  // it is a description.
  for (const QString& line : {QStringLiteral("<meta content=\"krótki opis\""),
                              QStringLiteral("name=\"description\">")})
    for (const spelling::Word& w : checkableWords(line, &state)) seen << w.text;
  EXPECT_EQ(seen, QStringList({"krótki", "opis"}));
  // ... at its place before the second piece.
  state = ScanState();
  const QString first = QStringLiteral("<meta content=\"krótki\"\r\n");
  checkableWords(first, &state);
  const QList<spelling::Word> later = checkableWords(u"name=description>", &state);
  ASSERT_EQ(later.size(), 1);
  // The word lies in the first piece, so its position counts from the start of the second: it
  // stands at 15 in first, which is 24 characters long, giving -9.
  EXPECT_EQ(later[0].position, 15 - first.size());
}

TEST(SpellWords, OpenScriptOrStyleBeforeAPlace) {
  // The result is the index of the < of a SCRIPT or STYLE still open at the end: <p>tekst</p> is
  // 12 characters, so 12 here; names must match whole, so scripted and stylesheet do not count.
  EXPECT_EQ(spelling::openRawElement("<p>tekst</p><SCRIPT type=x>var a = 1;"), 12);
  EXPECT_EQ(spelling::openRawElement("<style>p {}</style> tekst"), -1);
  EXPECT_EQ(spelling::openRawElement("<p>tekst <scripted> <stylesheet>"), -1);
  EXPECT_EQ(spelling::openRawElement("<script>a</script><style>"), 18);
  EXPECT_EQ(spelling::openRawElement(""), -1);
}

TEST(SpellWords, LanguageOfThePage) {
  // The language comes from the html element's lang or xml:lang, quoted or not and after a
  // doctype; lang on any other element is ignored and no html tag gives an empty string.
  EXPECT_EQ(spelling::pageLanguage(u"<!DOCTYPE html>\r\n<html lang=\"en-GB\">"), "en-GB");
  EXPECT_EQ(spelling::pageLanguage(u"<HTML LANG=de><body>"), "de");
  EXPECT_EQ(spelling::pageLanguage(u"<html xml:lang='pl' class=x>"), "pl");
  EXPECT_EQ(spelling::pageLanguage(u"<html><p lang=\"en\">"), "");
  EXPECT_EQ(spelling::pageLanguage(u"<p>bez znacznika HTML</p>"), "");
}

}  // namespace
