// The page checker on small pages: each finding exactly, with its line, and what must pass.
#include <gtest/gtest.h>

#include "checks/page_check.h"

#include "tests/checks/finding_printer.h"

namespace {

using checks::Finding;

// A small dictionary: A and IMG known, everything else without a list.
std::optional<QStringList> smallDictionary(const QString& tag) {
  if (tag == u"A") return QStringList{"HREF", "NAME", "ID", "CLASS", "TITLE"};
  if (tag == u"IMG") return QStringList{"SRC", "ALT", "WIDTH", "HEIGHT", "ID"};
  return std::nullopt;
}

const QString kHead =
    "<HTML><HEAD><TITLE>t</TITLE>"
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\"></HEAD>\r\n";

QList<Finding> check(const QString& body) {
  return checks::pageReport(kHead + body, "s.htm", smallDictionary).findings;
}

struct Case {
  const char* name;
  QString body;  // after the head line, so its lines count from 2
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
    EXPECT_EQ(check(c.body), expected) << c.name;
  }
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

TEST(PageCheck, TooManyFindingsEndInACount) {
  QString text = kHead;
  for (int i = 0; i < checks::kMaxPageFindings + 5; ++i) text += "<IMG>";
  const auto findings = checks::pageReport(text, "s.htm", nullptr).findings;
  ASSERT_EQ(findings.size(), checks::kMaxPageFindings + 1);
  EXPECT_EQ(findings.last().text, "... i 5 dalszych uwag");
}

}  // namespace
