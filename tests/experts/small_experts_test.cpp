// The texts of the small experts: marquee, text and fonts, new window, special characters and
// the calendar, for tables of settings against their exact outputs.
#include <gtest/gtest.h>

#include <functional>

#include "common/cp1250.h"
#include "experts/calendar.h"
#include "experts/marquee.h"
#include "experts/new_window.h"
#include "experts/special_chars.h"
#include "experts/text_expert.h"

namespace {

// Starts from the design values and applies only the change, so each table row states what differs
// from design; the template argument has to be written out because a lambda can't be deduced as
// std::function.
template <class Settings>
Settings with(const std::function<void(Settings&)>& change) {
  Settings s;
  change(s);
  return s;
}

TEST(Marquee, WritesTheTickedAttributesInTheirOrder) {
  const struct {
    const char* what;
    MarqueeSettings settings;
    QString start;
  } cases[] = {
      // Two blanks after the name and two before the bracket.
      {"design values", {}, "<Marquee  loop=-1  >"},
      {"only the background colour, red", with<MarqueeSettings>([](MarqueeSettings& s) {
         s.loopOn = false;
         s.colourOn = true, s.colour = "#FF0000";
       }),
       "<Marquee BGcolor= #FF0000 >"},
      {"a colour name is written as typed", with<MarqueeSettings>([](MarqueeSettings& s) {
         s.loopOn = false;
         s.colourOn = true, s.colour = "red";
       }),
       "<Marquee BGcolor= red >"},
      {"the design colour text", with<MarqueeSettings>([](MarqueeSettings& s) { s.colourOn = true; }),
       "<Marquee BGcolor= kolor loop=-1  >"},
      {"everything of the table", with<MarqueeSettings>([](MarqueeSettings& s) {
         s.alignOn = true, s.align = "center";
         s.behaviorOn = true, s.behavior = "alternate";
         s.directionOn = true, s.directionLeft = true;
         s.amountOn = true, s.amount = 6;
         s.marginsOn = true, s.hspace = 10, s.vspace = 20;
         s.colourOn = true, s.colour = "navy";
         s.loop = 3;
       }),
       "<Marquee align=center behavior=alternate direction=left scrollamount=6 hspace=10 "
       "vspace=20 BGcolor= navy loop=3  >"},
      {"direction to the right", with<MarqueeSettings>([](MarqueeSettings& s) {
         s.loopOn = false;
         s.directionOn = true;
       }),
       "<Marquee direction=right  >"},
      // Values of unticked boxes leave no trace.
      {"values without their boxes", with<MarqueeSettings>([](MarqueeSettings& s) {
         s.align = "left", s.behavior = "slide", s.amount = 4, s.hspace = 1, s.colour = "red";
         s.loopOn = false, s.loop = 7;
         s.height = 40, s.heightPercent = true;
       }),
       "<Marquee  >"},
      {"delay, height and width", with<MarqueeSettings>([](MarqueeSettings& s) {
         s.delayOn = true, s.delay = 85;
         s.heightOn = true, s.height = 40;
         s.widthOn = true, s.width = 80, s.widthPercent = true;
       }),
       "<Marquee  loop=-1 scrolldelay=85 height=40 width=80%  >"},
      // The style panel's text first, the script panel's text last, each unaltered.
      {"panels with their design texts", with<MarqueeSettings>([](MarqueeSettings& s) {
         s.styleOn = true;
         s.scriptOn = true;
       }),
       "<Marquee \r\n\r\n\r\n\r\n\r\nstyle=\" \"\r\n loop=-1 \r\n\r\n\r\n\r\n\r\n\r\n\r\n >"},
      {"panels with text", with<MarqueeSettings>([](MarqueeSettings& s) {
         s.loopOn = false;
         s.alignOn = true, s.align = "left";
         s.styleOn = true, s.style = "style=\"color:red\"\r\n";
         s.scriptOn = true, s.script = "onmouseover=\"this.stop()\"\r\n";
       }),
       "<Marquee style=\"color:red\"\r\nalign=left onmouseover=\"this.stop()\"\r\n >"},
  };
  for (const auto& c : cases) EXPECT_EQ(buildMarqueeStart(c.settings), c.start) << c.what;
}

// Start tag, then the selection, then an upper-case end tag; an empty selection leaves an empty
// element.
TEST(Marquee, WrapsTheSelection) {
  EXPECT_EQ(buildMarquee({}, "Witaj"), "<Marquee  loop=-1  >Witaj</MARQUEE>");
  EXPECT_EQ(buildMarquee({}, ""), "<Marquee  loop=-1  ></MARQUEE>");
}

TEST(Text, EachModeWrapsTheSelection) {
  const struct {
    const char* what;
    TextSettings settings;
    QString result;  // around "tekst"
  } cases[] = {
      // "&Akapit": a start tag only.
      {"paragraph, design", {}, "<P>tekst"},
      {"paragraph aligned", with<TextSettings>([](TextSettings& s) {
         s.paragraphAlignOn = true, s.paragraphAlign = "center";
       }),
       "<P align=center>tekst"},
      {"font, design values unticked", with<TextSettings>([](TextSettings& s) {
         s.mode = TextMode::Font;
       }),
       "<FONT>tekst</FONT>"},
      {"font, every attribute", with<TextSettings>([](TextSettings& s) {
         s.mode = TextMode::Font;
         s.fontNameOn = true, s.fontSizeOn = true, s.fontColourOn = true;
       }),
       "<FONT color=black size=4 face=\"Arial\">tekst</FONT>"},
      {"font, chosen colour and name", with<TextSettings>([](TextSettings& s) {
         s.mode = TextMode::Font;
         s.fontColourOn = true, s.fontColour = "#00FF00";
         s.fontNameOn = true, s.fontName = "Times New Roman";
       }),
       "<FONT color=#00FF00 face=\"Times New Roman\">tekst</FONT>"},
      {"heading, design", with<TextSettings>([](TextSettings& s) { s.mode = TextMode::Heading; }),
       "<H6>tekst</H6>"},
      {"heading 2 aligned", with<TextSettings>([](TextSettings& s) {
         s.mode = TextMode::Heading;
         s.headingLevel = 2;
         s.headingAlignOn = true, s.headingAlign = "right";
       }),
       "<H2 align=right>tekst</H2>"},
      // End tags follow in the order of the start tags; the list's order rules, not the ticks'.
      {"other, I and B", with<TextSettings>([](TextSettings& s) {
         s.mode = TextMode::Other;
         s.otherTags = {"I", "B"};
       }),
       "<B><I>tekst</B></I>"},
      {"other, nothing ticked", with<TextSettings>([](TextSettings& s) { s.mode = TextMode::Other; }),
       "tekst"},
      {"other with both panels", with<TextSettings>([](TextSettings& s) {
         s.mode = TextMode::Other;
         s.otherTags = {"SUP"};
         s.styleOn = true, s.style = "style=\"color:red\"\r\n";
         s.scriptOn = true, s.script = "onclick=\"x()\"\r\n";
       }),
       "<SUP><DIV style=\"color:red\"\r\n><DIV onclick=\"x()\"\r\n>tekst</SUP></DIV></DIV>"},
      // The panels follow the attributes, each after one blank.
      {"paragraph with the design style", with<TextSettings>([](TextSettings& s) {
         s.styleOn = true;
       }),
       "<P \r\n\r\n\r\n\r\n\r\n\r\nstyle=\" \"\r\n>tekst"},
      {"heading with both panels", with<TextSettings>([](TextSettings& s) {
         s.mode = TextMode::Heading;
         s.headingLevel = 1;
         s.headingAlignOn = true, s.headingAlign = "left";
         s.styleOn = true, s.style = "style=\"a\"\r\n";
         s.scriptOn = true, s.script = "onclick=\"b\"\r\n";
       }),
       "<H1 align=left style=\"a\"\r\n onclick=\"b\"\r\n>tekst</H1>"},
      {"font with the design script", with<TextSettings>([](TextSettings& s) {
         s.mode = TextMode::Font;
         s.fontSizeOn = true, s.fontSize = 7;
         s.scriptOn = true;
       }),
       "<FONT size=7 \r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n>tekst</FONT>"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(buildText(c.settings).around("tekst"), c.result) << c.what;
}

TEST(Text, OtherListAndSampleSizes) {
  // The Other list has 17 tags, from B to WBR; the sample point size for HTML sizes 1 to 7 comes
  // from the table below.
  EXPECT_EQ(textOtherTags().size(), 17);
  EXPECT_EQ(textOtherTags().first(), "B");
  EXPECT_EQ(textOtherTags().last(), "WBR");
  const int points[] = {7, 9, 12, 14, 18, 24, 36};
  for (int size = 1; size <= 7; ++size) EXPECT_EQ(textSamplePointSize(size), points[size - 1]);
}

TEST(NewWindow, WritesTheTickedPartsInTheirOrder) {
  const struct {
    const char* what;
    NewWindowSettings settings;
    QString call;
  } cases[] = {
      {"design values", {}, "window.open('','Tytuł okna','')"},
      {"nothing ticked", with<NewWindowSettings>([](NewWindowSettings& s) { s.nameOn = false; }),
       "window.open('','','')"},
      {"values without their boxes", with<NewWindowSettings>([](NewWindowSettings& s) {
         s.address = "a.html", s.nameOn = false, s.width = 300;
       }),
       "window.open('','','')"},
      {"every box", with<NewWindowSettings>([](NewWindowSettings& s) {
         s.addressOn = true, s.address = "okno.html";
         s.name = "info";
         s.toolbar = s.scrollbars = s.status = s.resizable = true;
         s.location = s.copyhistory = s.menubar = s.directories = true;
         s.widthOn = true, s.width = 320;
         s.heightOn = true, s.height = 240;
       }),
       "window.open('okno.html','info','toolbar,scrollbars,status,resizable,location,"
       "copyhistory,menubar,directories,width=320,height=240,')"},
      {"some features", with<NewWindowSettings>([](NewWindowSettings& s) {
         // A ticked height with no value set writes its design value of 100.
         s.menubar = true, s.scrollbars = true, s.heightOn = true;
       }),
       "window.open('','Tytuł okna','scrollbars,menubar,height=100,')"},
  };
  for (const auto& c : cases) EXPECT_EQ(buildNewWindow(c.settings), c.call) << c.what;
}

TEST(SpecialChars, TheListHoldsItsEntriesInOrder) {
  // 152 entries: the ranges give 14+7+6+4+1+4+7 = 43, the four repeated bytes fill indices 43 to
  // 46, and 3+7+95 more make 152.
  const QList<unsigned char>& list = specialchars::entries();
  ASSERT_EQ(list.size(), 152);
  QList<int> expected;
  const auto range = [&expected](int from, int to) {
    for (int b = from; b <= to; ++b) expected << b;
  };
  range(34, 47), range(58, 64), range(91, 96), range(123, 126);
  range(130, 130), range(132, 135), range(137, 143);
  expected << 39 << 39 << 34 << 34;
  range(149, 151), range(153, 159), range(161, 255);
  QList<int> actual;
  for (unsigned char b : list) actual << b;
  EXPECT_EQ(actual, expected);
  // No letter or digit of plain ASCII, and none of the five undefined bytes.
  for (unsigned char b : list) {
    EXPECT_FALSE(QChar(b).isLetterOrNumber() && b < 128) << int(b);
    EXPECT_FALSE(b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) << int(b);
  }
}

TEST(SpecialChars, ReferencesUseTheUnicodeCodePoint) {
  const struct {
    QChar character;
    const char* reference;
  } cases[] = {
      {QChar(u'ą'), "&#261;"}, {QChar(u'Ł'), "&#321;"}, {QChar(u'–'), "&#8211;"},
      {QChar(u'„'), "&#8222;"}, {QChar(u'\''), "&#39;"}, {QChar(u'"'), "&#34;"},
      {QChar(u'§'), "&#167;"}, {QChar(u'˙'), "&#729;"}, {QChar(u'Ż'), "&#379;"},
  };
  for (const auto& c : cases) {
    unsigned char byte = 0;
    // fromUnicode reports whether the character has a byte in the code page; the ASSERT stops this
    // case if it has none.
    ASSERT_TRUE(cp1250::fromUnicode(c.character, &byte));
    EXPECT_TRUE(specialchars::entries().contains(byte)) << int(byte);
    EXPECT_EQ(specialchars::character(byte), c.character);
    // The reference uses the Unicode code point in decimal, not the byte, so ą gives 261.
    EXPECT_EQ(specialchars::reference(byte), c.reference);
  }
  // The two apostrophes and the two double quotes of the list.
  const QList<unsigned char>& list = specialchars::entries();
  // The repeated entries at indices 43 to 46 resolve to the same two references.
  for (int i : {43, 44}) EXPECT_EQ(specialchars::reference(list[i]), "&#39;");
  for (int i : {45, 46}) EXPECT_EQ(specialchars::reference(list[i]), "&#34;");
}

// The forms come in a fixed order: dotted day first, dotted year first, month name, then the
// weekday at the front, the weekday at the end, and the weekday before the month name.
TEST(Calendar, SixFormsOfADate) {
  const struct {
    QDate date;
    QStringList forms;
  } cases[] = {
      {QDate(2001, 3, 5),
       {"5.3.2001", "2001.3.5", "5 Marzec 2001", "Poniedziałek, 5.3.2001",
        "5 Marzec 2001, Poniedziałek", "Poniedziałek, 5 Marzec 2001"}},
      // Sunday is the first of the weekday names; two-digit numbers stay whole.
      {QDate(2026, 12, 13),
       {"13.12.2026", "2026.12.13", "13 Grudzień 2026", "Niedziela, 13.12.2026",
        "13 Grudzień 2026, Niedziela", "Niedziela, 13 Grudzień 2026"}},
      {QDate(1999, 10, 30),
       {"30.10.1999", "1999.10.30", "30 Październik 1999", "Sobota, 30.10.1999",
        "30 Październik 1999, Sobota", "Sobota, 30 Październik 1999"}},
      {QDate(5, 1, 1),
       {"1.1.5", "5.1.1", "1 Styczeń 5", "Sobota, 1.1.5", "1 Styczeń 5, Sobota",
        "Sobota, 1 Styczeń 5"}},
  };
  for (const auto& c : cases) EXPECT_EQ(calendar::formats(c.date), c.forms) << c.date.toString().toStdString();
}

TEST(Calendar, MonthAndYearChangesKeepTheDayWhereTheyCan) {
  const struct {
    QDate from;
    int month;  // 0: change the year instead
    int year;
    QDate to;
  } cases[] = {
      {QDate(2001, 3, 5), 7, 0, QDate(2001, 7, 5)},
      {QDate(2001, 1, 31), 2, 0, QDate(2001, 2, 28)},
      {QDate(2004, 3, 31), 2, 0, QDate(2004, 2, 29)},
      {QDate(2001, 5, 31), 4, 0, QDate(2001, 4, 30)},
      {QDate(2004, 2, 29), 0, 2005, QDate(2005, 2, 28)},
      {QDate(2004, 2, 29), 0, 2008, QDate(2008, 2, 29)},
      // There is no year 0: the date stays.
      {QDate(1, 6, 1), 0, 0, QDate(1, 6, 1)},
  };
  for (const auto& c : cases) {
    // A month of 0 selects withYear; both changes keep the day unless the target month is shorter,
    // in which case they use its last day.
    const QDate to = c.month ? calendar::withMonth(c.from, c.month) : calendar::withYear(c.from, c.year);
    // withYear with year 0 returns the date unchanged, since QDate has no year 0.
    EXPECT_EQ(to, c.to) << c.from.toString().toStdString();
  }
}

}  // namespace
