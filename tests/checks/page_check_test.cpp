// The page checker on small pages: each finding exactly, with its line, and what must pass.
#include <gtest/gtest.h>

#include "checks/page_check.h"

#include "tests/checks/finding_printer.h"

namespace {

using checks::Finding;

// A small dictionary: A and IMG known, everything else without a list.
std::optional<QStringList> smallDictionary(const QString& tag) {
  // Only A and IMG get a list; any other tag gets no list, and the checker then leaves that tag's
  // attributes alone, which is why FONT with FACE and ZZZ raises nothing below.
  if (tag == u"A") return QStringList{"HREF", "NAME", "ID", "CLASS", "TITLE"};
  if (tag == u"IMG") return QStringList{"SRC", "ALT", "WIDTH", "HEIGHT", "ID"};
  return std::nullopt;
}

const QString kHead =
    "<HTML><HEAD><TITLE>t</TITLE>"
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\"></HEAD>\r\n";

// Every finding from here carries the file name s.htm, which the tests add to their expected
// lists.
QList<Finding> check(const QString& body) {
  return checks::pageReport(kHead + body, "s.htm", smallDictionary).findings;
}

struct Case {
  const char* name;
  QString body;  // after the head line, so its lines count from 2
  // Pairs of line and text in the order the checker gives them, since the lists are compared
  // whole; the loop adds the file name.
  QList<std::pair<int, QString>> findings;
};

TEST(PageCheck, FindsEachFaultOnItsLine) {
  const QList<Case> cases = {
      {"a well-formed page with optional end tags left out",
       "<BODY><P>a<P>b<UL><LI>x<LI>y</UL>\r\n"
       "<TABLE><TR><TD>1<TD>2<TR><TD>3</TABLE><DL><DT>a<DD>b</DL>\r\n"
       "<SELECT ID=\"s\"><OPTION>1<OPTION>2</SELECT><LABEL FOR=\"s\">l</LABEL>\r\n"
       "<IMG SRC=\"a.gif\" ALT=\"\"><BR><HR><INPUT TYPE=\"hidden\"><P>c<DIV>d</DIV></P2>\r\n"
       "<SCRIPT>if (a < b) document.write('</B>');</SCRIPT><!-- <B> --></BODY></HTML>\r\n",
       {{5, "Znacznik zamykający </P2> bez otwarcia"}}},
      {"an element left open",
       "<BODY>\r\n<DIV>\r\n<B>x</B>\r\n</BODY>\r\n",
       {{3, "Element <DIV> nie jest zamknięty"}}},
      {"misnested elements, reported once",
       "<B>\r\n<I>x</B>\r\n</I>\r\n",
       {{3, "Źle zagnieżdżone: </B>, a <I> z wiersza 3 jest jeszcze otwarty"}}},
      {"an end tag with nothing to close",
       "<P>x</P></P>\r\n</SPAN>\r\n",
       {{2, "Znacznik zamykający </P> bez otwarcia"},
        {3, "Znacznik zamykający </SPAN> bez otwarcia"}}},
      {"a block closes P but not a B inside it",
       "<P><B>x<DIV>y</DIV></B>\r\n",
       {}},
      {"attributes unknown to the dictionary, data- and aria- pass",
       "<A HREF=\"x\" HREFF=\"y\"\r\n  data-x=\"1\" aria-label=\"z\">a</A>\r\n"
       "<IMG SRC=\"a\" ALT=\"\" BORDER=0><FONT FACE=\"x\" ZZZ>q</FONT>\r\n",
       {{2, "Atrybut HREFF nieznany dla znacznika <A> (według słownika)"},
        {4, "Atrybut BORDER nieznany dla znacznika <IMG> (według słownika)"}}},
      {"repeated IDs and attributes",
       "<A ID=\"x\">a</A>\r\n<IMG ID=\"x\" ALT=\"\" ALT=\"\">\r\n",
       {{3, "Powtórzony identyfikator \"x\" (pierwszy w wierszu 2)"},
        {3, "Atrybut ALT powtórzony w <IMG>"}}},
      {"IMG without ALT",
       "<IMG SRC=\"a.gif\">\r\n",
       {{2, "Obrazek <IMG> bez atrybutu ALT"}}},
      {"form fields without labels; LABEL around, FOR after, TITLE and buttons pass",
       "<FORM><INPUT NAME=\"a\">\r\n<LABEL>b <INPUT NAME=\"b\"></LABEL>\r\n"
       "<INPUT ID=\"c\"><TEXTAREA ID=\"d\"></TEXTAREA>\r\n<LABEL FOR=\"c\">c</LABEL>\r\n"
       "<INPUT TYPE=\"submit\"><INPUT TYPE=\"CHECKBOX\" TITLE=\"e\"><SELECT></SELECT></FORM>\r\n",
       {{2, "Pole formularza <INPUT> bez etykiety (LABEL)"},
        {4, "Pole formularza <TEXTAREA> bez etykiety (LABEL)"},
        {6, "Pole formularza <SELECT> bez etykiety (LABEL)"}}},
      {"headings that skip a level",
       "<H2>a</H2>\r\n<H3>b</H3>\r\n<H5>c</H5>\r\n<H2>d</H2><H4>e</H4>\r\n",
       {{4, "Nagłówek <H5> po <H3> pomija poziom"},
        {5, "Nagłówek <H4> po <H2> pomija poziom"}}},
  };
  for (const Case& c : cases) {
    QList<Finding> expected;
    for (const auto& [line, text] : c.findings) expected.append({"s.htm", line, text});
    // The case name is printed with a failure so the cases of the loop can be told apart.
    EXPECT_EQ(check(c.body), expected) << c.name;
  }
}

const QString kHtml5Head =
    "<!DOCTYPE html>\r\n"
    "<html lang=\"pl\"><head><meta charset=\"utf-8\"><title>t</title></head><body>\r\n";

// HTML5 pages: the doctype, void elements, data- and aria- attributes pass; obsolete elements
// are reported as such; unknown elements and structure come with their lines.
TEST(PageCheck, KnowsHtml5) {
  const QList<Case> cases = {
      {"a well-formed HTML5 page",
       "<header><nav aria-label=\"menu\"><a href=\"a.html\" data-id=\"1\">a</a></nav></header>\r\n"
       "<main><article><section id=\"s\"><h1>x</h1><p>a<wbr>b</p></section></article>\r\n"
       "<figure><img src=\"a.png\" alt=\"\"><figcaption>c</figcaption></figure>\r\n"
       "<video controls><source src=\"a.mp4\" type=\"video/mp4\"><track src=\"a.vtt\"></video>\r\n"
       "<form><label for=\"e\">E</label><input type=\"email\" id=\"e\"></form>\r\n"
       "<details><summary>s</summary>d</details><dialog open>w</dialog><template>t</template>\r\n"
       "<my-widget>c</my-widget><search>q</search></main><footer>f</footer></body></html>\r\n",
       {}},
      {"obsolete elements",
       "<center>a</center>\r\n<p><font face=\"x\">b</font><big>c</big></p>\r\n"
       "<marquee>m</marquee>\r\n<acronym>a</acronym><nobr>n</nobr>\r\n",
       {{3, "Element <CENTER> jest przestarzały (nie należy do HTML5)"},
        {4, "Element <FONT> jest przestarzały (nie należy do HTML5)"},
        {4, "Element <BIG> jest przestarzały (nie należy do HTML5)"},
        {5, "Element <MARQUEE> jest przestarzały (nie należy do HTML5)"},
        {6, "Element <ACRONYM> jest przestarzały (nie należy do HTML5)"},
        {6, "Element <NOBR> jest przestarzały (nie należy do HTML5)"}}},
      {"unknown elements", "<p>a</p>\r\n<foo>y</foo>\r\n<p>b<bar>z</bar></p>\r\n",
       {{4, "Nieznany element <FOO>"}, {5, "Nieznany element <BAR>"}}},
      {"misnested elements, reported once",
       "<b>\r\n<i>x</b>\r\n</i>\r\n",
       {{4, "Źle zagnieżdżone: </B>, a <I> z wiersza 4 jest jeszcze otwarty"}}},
      {"an element left open, reported once",
       "<section>\r\n<div>\r\n</section>\r\n",
       {{4, "Element <DIV> nie jest zamknięty"}}},
      {"misnested across lines, reported once",
       "<p>a\r\n<span>b\r\n</p></span>\r\n<h1>x</h2>\r\n",
       {{5, "Źle zagnieżdżone: </P>, a <SPAN> z wiersza 4 jest jeszcze otwarty"},
        {6, "Znacznik zamykający </H2> bez otwarcia"},
        {6, "Element <H1> nie jest zamknięty"}}},
      {"a link inside a link, found by the checker library",
       "<p><a href=\"x\">a\r\n<a href=\"y\">b</a></a></p>\r\n",
       {{3, "Brak znacznika </A> przed <A>"}}},
  };
  for (const Case& c : cases) {
    QList<Finding> expected;
    for (const auto& [line, text] : c.findings) expected.append({"s.htm", line, text});
    EXPECT_EQ(checks::pageReport(kHtml5Head + c.body, "s.htm", smallDictionary).findings,
              expected)
        << c.name;
  }
}

// Obsolete elements are a matter of HTML5 only: an HTML 4 page keeps using them unremarked.
TEST(PageCheck, ObsoleteElementsPassWithoutTheHtml5Doctype) {
  // Without a doctype the page goes through kHead alone and CENTER and FONT pass.
  const QString body = "<CENTER>a</CENTER><FONT>b</FONT>\r\n";
  EXPECT_TRUE(check(body).isEmpty());
  const QString html4 =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n" + kHead + body;
  EXPECT_TRUE(checks::pageReport(html4, "s.htm", smallDictionary).findings.isEmpty());
}

// declaresHtml5 ignores letter case and blanks, skips a byte order mark and leading comments,
// takes the legacy-compat form, refuses any PUBLIC identifier and needs the doctype before every
// element; empty text gives false.
TEST(PageCheck, Html5DoctypeIsRecognised) {
  const struct {
    const char* what;
    QString text;
    bool html5;
  } cases[] = {
      {"plain", "<!DOCTYPE html>\r\n<html>", true},
      {"any letter case and blanks", "<!doctype HTML >", true},
      {"after a byte order mark and blanks", QStringLiteral("\uFEFF \r\n<!DOCTYPE html>"), true},
      {"after a comment", "<!-- strona -->\r\n<!DOCTYPE html>", true},
      {"legacy-compatible", "<!DOCTYPE html SYSTEM \"about:legacy-compat\">", true},
      {"HTML 4.01", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">", false},
      {"XHTML 1.0", "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\">", false},
      {"none", "<html><body>x</body></html>", false},
      {"not first", "<html><!DOCTYPE html>", false},
      {"empty", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(checks::declaresHtml5(c.text), c.html5) << c.what;
}

TEST(PageCheck, APageWithoutTitleOrCharsetIsToldSoAtItsHead) {
  const QList<Finding> expected = {{"p.htm", 2, "Brak tytułu strony (TITLE)"},
                                   {"p.htm", 2, "Brak deklaracji strony kodowej (META z charset=)"}};
  EXPECT_EQ(checks::pageReport(QStringLiteral("<HTML>\r\n<HEAD></HEAD><BODY></BODY></HTML>"),
                               "p.htm", smallDictionary)
                .findings,
            expected);
  // <META CHARSET> declares it too.
  EXPECT_TRUE(checks::pageReport(QStringLiteral("<TITLE>x</TITLE><META CHARSET=\"utf-8\">"), "p.htm",
                                 nullptr)
                  .findings.isEmpty());
}

TEST(PageCheck, LinesCountEveryKindOfLineBreak) {
  const QString text = kHead + "a\nb\rc\r\n<B>\n<IMG\r\nSRC=x\n>\n";
  const QList<Finding> expected = {{"s.htm", 5, "Element <B> nie jest zamknięty"},
                                   {"s.htm", 6, "Obrazek <IMG> bez atrybutu ALT"}};
  EXPECT_EQ(checks::pageReport(text, "s.htm", smallDictionary).findings, expected);
}

// The checker library counts lines as the page's own scan does: CR, LF and CR LF each end one.
TEST(PageCheck, LibraryFindingsCountEveryKindOfLineBreak) {
  const QString text = kHead + "a\nb\rc\r\n<FOO>x</FOO>\n<B>\r<BAR>\n";
  const QList<Finding> expected = {{"s.htm", 5, "Nieznany element <FOO>"},
                                   {"s.htm", 6, "Element <B> nie jest zamknięty"},
                                   {"s.htm", 7, "Element <BAR> nie jest zamknięty"},
                                   {"s.htm", 7, "Nieznany element <BAR>"}};
  EXPECT_EQ(checks::pageReport(text, "s.htm", smallDictionary).findings, expected);
}

TEST(PageCheck, TooManyFindingsEndInACount) {
  QString text = kHead;
  // Every IMG lacks ALT and no dictionary is passed, so kMaxPageFindings + 5 findings arise.
  for (int i = 0; i < checks::kMaxPageFindings + 5; ++i) text += "<IMG>";
  const auto findings = checks::pageReport(text, "s.htm", nullptr).findings;
  // The report keeps kMaxPageFindings of them and adds one entry counting the 5 left out.
  ASSERT_EQ(findings.size(), checks::kMaxPageFindings + 1);
  EXPECT_EQ(findings.last().text, "... i 5 dalszych uwag");
}

}  // namespace
