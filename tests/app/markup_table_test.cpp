// Every insertion command of the markup table against the exact text it must produce, with a
// selection and without one. In the expected texts "§" stands for the selected text and "¤"
// for the value asked before inserting.
#include <gtest/gtest.h>

#include <QSet>

#include "app/markup_table.h"
#include "app/shortcut_groups.h"

namespace {

// The value field is the answer given to a prompt or colour choice. It defaults to empty for
// commands that ask nothing.
struct Case {
  const char* id;
  const char* expected;
  const char* value = "";
};

const char* const LFs = "\n";

// Where "§" stands in a pattern shows whether a command wraps the selection or inserts after it.
// For example, "markup.paragraph" keeps the selection and appends "<P>", while the skeleton has no
// "§" and so drops the selection.
const Case kCases[] = {
    // Toolbar "Tekst", "Wyrównanie".
    {"markup.paragraph", "§<P>"},
    {"markup.b", "<B>§</B>"},
    {"markup.i", "<I>§</I>"},
    {"markup.u", "<U>§</U>"},
    {"markup.s", "<S>§</S>"},
    {"markup.divLeft", "<DIV align=left>§</DIV>"},
    {"markup.center", "<CENTER>§</CENTER>"},
    {"markup.divRight", "<DIV align=right>§</DIV>"},
    {"markup.divCenter", "<DIV align=\"center\">§</DIV>"},
    {"markup.pLeft", "<P align=\"left\">§</P>"},
    {"markup.pCenter", "<P align=\"center\">§</P>"},
    {"markup.pRight", "<P align=\"right\">§</P>"},
    {"markup.comment", "<!-- § -->"},
    {"markup.email", "<A HREF=\"mailto:¤\">§</A>", "jan@poczta.pl"},
    {"markup.h1", "<H1>§</H1>"},
    {"markup.h2", "<H2>§</H2>"},
    {"markup.h3", "<H3>§</H3>"},
    {"markup.h4", "<H4>§</H4>"},
    {"markup.h5", "<H5>§</H5>"},
    {"markup.h6", "<H6>§</H6>"},
    // Text tags.
    {"markup.big", "<BIG>§</BIG>"},
    {"markup.blink", "<BLINK>§</BLINK>"},
    {"markup.br", "<BR>§</BR>"},
    {"markup.commentTag", "<COMMENT>§</COMMENT>"},
    {"markup.div", "<DIV>§</DIV>"},
    {"markup.nobr", "<NOBR>§</NOBR>"},
    {"markup.p", "<P>§</P>"},
    {"markup.pre", "<PRE>§</PRE>"},
    {"markup.small", "<SMALL>§</SMALL>"},
    {"markup.strike", "<STRIKE>§</STRIKE>"},
    {"markup.strong", "<STRONG>§</STRONG>"},
    {"markup.sub", "<SUB>§</SUB>"},
    {"markup.sup", "<SUP>§</SUP>"},
    {"markup.wbr", "<WBR>§</WBR>"},
    // Toolbar "Fonty".
    {"markup.fontName", "<FONT face=\"Arial\">§</FONT>"},
    {"markup.fontColor", "<FONT color=\"¤\">§</FONT>", "#00FFFF"},
    {"markup.fontSize", "<FONT size=¤>§</FONT>", "+2"},
    {"markup.fontBigger", "<FONT size=+1>§</FONT>"},
    {"markup.fontSmaller", "<FONT size=-1>§</FONT>"},
    // Toolbar "Tabele".
    {"markup.table", "<TABLE border=3>§</TABLE>"},
    {"markup.tr", "<TR>§</TR>"},
    {"markup.th", "<TH>§</TH>"},
    {"markup.td", "<TD>§</TD>"},
    // Toolbar "Listy".
    {"markup.dd", "§<DD>"},
    {"markup.dt", "§<DT>"},
    {"markup.ol", "§<OL>"},
    {"markup.ul", "§<UL>"},
    {"markup.li", "§<LI>"},
    {"markup.ulSquare", "§<UL type=square>"},
    {"markup.ulDisc", "§<UL type=disc>"},
    {"markup.ulCircle", "§<UL type=circle>"},
    // Toolbar "Formularze".
    {"markup.form", "<FORM ACTION=\"Mailto:¤\" METHOD=\"post\">§</FORM>", "ja@strona.pl"},
    {"markup.inputText", "§<INPUT TYPE=TEXT NAME=\"nazwa\">"},
    {"markup.select",
     "§<SELECT NAME=\"nazwa\">\n<OPTION VALUE=\"\">opcja do wyboru\n<OPTION VALUE=\"\">opcja do "
     "wyboru\n<OPTION VALUE=\"\">opcja do wyboru\n</SELECT>"},
    {"markup.checkbox", "§<INPUT type=\"checkbox\" name=\"Nazwa\">"},
    {"markup.password", "§<INPUT type=\"password\" name=\"Nazwa\">"},
    {"markup.radio", "§<INPUT TYPE=RADIO NAME=\"nazwa\">"},
    {"markup.textarea", "<TEXTAREA NAME=\"Nazwa\" COLS=\"60\" ROWS=\"10\">§</TEXTAREA>"},
    {"markup.reset", "§<INPUT TYPE=RESET VALUE=\"Usuń wszystko\">"},
    {"markup.submit", "§<INPUT TYPE=SUBMIT VALUE=\"Wyślij\">"},
    // "Ramki".
    {"markup.frameset", "<FRAMESET rows=\"20%,*\">\r\n§</FRAMESET>"},
    {"markup.frame", "<FRAME>\r\n§"},
    {"markup.iframe", "<IFRAME>§</IFRAME>"},
    // Toolbar "Struktura dokumentu": the skeleton drops the selection.
    {"markup.skeleton",
     "<HTML>\n<HEAD> <TITLE> </TITLE>\n<META http-equiv=\"content-type\" content=\"text/html; "
     "charset=\"iso-8859-2\">\n<META name=\"generator\" content=\"VORNA\">\n</HEAD>\n<BODY>\n\n\n\n"
     "</BODY> </HTML>"},
    {"markup.charsetIso",
     "§<META http-equiv=\"Content-type\" content=\"text/html; charset=iso-8859-2\">"},
    {"markup.charsetWindows",
     "§<META http-equiv=\"Content-type\" content=\"text/html; charset=windows-1250\">"},
    {"markup.keywords", "§<META name=\"keywords\"content=\"Tu wpisz słowa oddzielone przecinkiem\">"},
    {"markup.author", "§<META name=\"Autor\" content=\"Autor\">"},
    {"markup.refresh", "§<META http-equiv=\"refresh\" content=\"adres\">"},
    // Toolbar "Skrypty" and the templates.
    {"markup.jsDeclaration", "§<SCRIPT language=\"JavaScript\">\n<!--\n\n//-->\n</SCRIPT>"},
    {"markup.vbsDeclaration", "§<SCRIPT language=\"VBScript\">\n<!--\n\n-->\n</SCRIPT>"},
    {"markup.jsFunction", "§function nazwa_funkcji() { \n } "},
    {"markup.jsLoop", "§for ( ; ; ) {\n}"},
    {"markup.jsIf", "§if ( ) {\n}\nelse {\n}"},
    {"markup.jsAlert", "alert('§');"},
    {"markup.jsConfirm", "confirm('§');"},
    {"markup.jsPrompt", "§prompt('pytanie','odp.domyślna')"},
    {"markup.jsWith", "§with ( Objekt ) {\n}"},
    {"markup.vbsFunction", "§ Function nazwa()\n\nEnd Function"},
    {"markup.vbsIf", "§If  then\n\nElse\n\nEnd If"},
    // Toolbar "Kolory".
    {"colors.black", "§\"black\""},
    {"colors.white", "§\"white\""},
    {"colors.maroon", "§\"maroon\""},
    {"colors.navy", "§\"navy\""},
    {"colors.red", "§\"red\""},
    {"colors.lime", "§\"lime\""},
    {"colors.yellow", "§\"yellow\""},
    {"colors.purple", "§\"purple\""},
    {"colors.gray", "§\"gray\""},
    {"colors.blue", "§\"blue\""},
    {"colors.fuchsia", "§\"#FF00FF\""},
    {"colors.aqua", "§\"#00FFFF\""},
    {"colors.silver", "§\"silver\""},
    {"colors.green", "§\"green\""},
    {"colors.olive", "§\"olive\""},
    {"colors.teal", "§\"#008080\""},
    // Other insertions and the selection commands.
    {"markup.greaterThan", "§>"},
    {"expert.color", "§¤", "#00FFFF"},
    {"text.frame", "<TABLE border=2><TR><TD>§</TD></TR></TABLE>"},
    {"text.link", "<A href=\"¤\">§</A>", "www.adres"},
    {"text.button", "<BUTTON>§</BUTTON>"},
};

QString expand(const char* pattern, const QString& selection, const QString& value) {
  QString s = QString::fromUtf8(pattern);
  s.replace(QStringLiteral("§"), selection);
  s.replace(QStringLiteral("¤"), value);
  return s;
}

// A case with no value is expanded with an empty string, matching what markup::result is given.
TEST(MarkupTable, EveryCommandGivesItsExactText) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.id);
    const MarkupCommand* command = markup::find(c.id);
    ASSERT_NE(command, nullptr);
    const QString value = QString::fromUtf8(c.value);
    // Each command is checked with "hello" and with an empty selection. With an empty selection,
    // "markup.b" must give "<B></B>".
    for (const QString selection : {QStringLiteral("hello"), QString()}) {
      const QString expected = expand(c.expected, selection, value);
      EXPECT_EQ(markup::result(*command, selection, value), expected);
    }
  }
}

// A duplicate id in the table fails here, and so does a row with no case. A case with no row fails
// the previous test's ASSERT instead.
TEST(MarkupTable, EveryRowIsCoveredOnceByTheCases) {
  QSet<QString> tested;
  for (const Case& c : kCases) tested.insert(QString::fromLatin1(c.id));
  QSet<QString> ids;
  for (const MarkupCommand& command : markup::commands()) {
    EXPECT_FALSE(ids.contains(command.id)) << command.id.toStdString();
    ids.insert(command.id);
    EXPECT_TRUE(tested.contains(command.id)) << command.id.toStdString();
  }
}

// Ids outside "markup." are not checked here. The module test checks that those commands are
// defined.
TEST(MarkupTable, ShortcutGroupMarkupItemsAllHaveARowOrAHandler) {
  // Items of the "&HTML" groups named markup.* are either table rows or one of the commands
  // that open a pop-up or a generator.
  const QSet<QString> special{"markup.heading", "markup.generateTable", "markup.generateList",
                              "markup.jsTemplates", "markup.vbsTemplates"};
  for (const ShortcutGroup& group : shortcutGroups())
    for (const ShortcutGroupItem& item : group.items)
      if (item.commandId.startsWith("markup."))
        EXPECT_TRUE(markup::find(item.commandId) || special.contains(item.commandId))
            << item.commandId.toStdString();
}

// "%1%2" comes out unchanged, so placeholders in a typed value are never expanded into other text.
TEST(MarkupTable, ValueIsPutInLiterally) {
  const MarkupCommand* email = markup::find("markup.email");
  ASSERT_NE(email, nullptr);
  EXPECT_EQ(markup::result(*email, "x", "%1%2"), "<A HREF=\"mailto:%1%2\">x</A>");
}

// The four prompting commands are checked for exact caption, prompt text and default answer. Only
// fontSize and text.link offer a non-empty default.
TEST(MarkupTable, PromptsHaveTheirCaptionsAndDefaults) {
  struct P {
    const char* id;
    const char* caption;
    const char* prompt;
    const char* def;
  };
  const P prompts[] = {
      {"markup.email", "E-mail", "Podaj adres e-mail", ""},
      {"markup.fontSize", "Font", "Podaj rozmiar czcionki", "3"},
      {"markup.form", "Adres", "Podaj adres pocztowy", ""},
      {"text.link", "Zaznaczony tekst zamień na odnośnik", "Podaj adres:", "www.adres"},
  };
  for (const P& p : prompts) {
    const MarkupCommand* c = markup::find(p.id);
    ASSERT_NE(c, nullptr) << p.id;
    EXPECT_EQ(c->value, MarkupValue::Prompt);
    EXPECT_EQ(c->prompt.caption, QString::fromUtf8(p.caption));
    EXPECT_EQ(c->prompt.prompt, QString::fromUtf8(p.prompt));
    EXPECT_EQ(c->prompt.defaultValue, QString::fromUtf8(p.def));
  }
  // These two commands get their value from a colour choice rather than a typed answer.
  EXPECT_EQ(markup::find("markup.fontColor")->value, MarkupValue::Colour);
  EXPECT_EQ(markup::find("expert.color")->value, MarkupValue::Colour);
}

// Nineteen names in alphabetical order; the module test expects the same count of items in the
// "menuZnaczniki" pop-up.
TEST(MarkupTable, TextTagsInOrder) {
  EXPECT_EQ(markup::textTags(),
            QStringList({"B", "BIG", "BLINK", "BR", "CENTER", "COMMENT", "DIV", "I", "NOBR", "P",
                         "PRE", "S", "SMALL", "STRIKE", "STRONG", "SUB", "SUP", "U", "WBR"}));
}

TEST(MarkupTable, TemplatePopupsInOrder) {
  QStringList js, vb;
  for (const auto& t : markup::javaScriptTemplates()) js << t.caption;
  for (const auto& t : markup::vbScriptTemplates()) vb << t.caption;
  EXPECT_EQ(js, QStringList({"Funkcja", "Pętla", "Warunek", "Otwórz okno", "Alarm",
                             "Potwierdzenie", "Prompt", "z (with)"}));
  EXPECT_EQ(vb, QStringList({"Funkcja", "Warunek"}));
}

// colourText gives "#" followed by two uppercase hex digits per channel. For example, QColor(10,
// 171, 205) becomes 0A, AB, CD, which is "#0AABCD".
TEST(MarkupTable, SwatchesShowTheirColours) {
  const auto& s = markup::colourSwatches();
  ASSERT_EQ(s.size(), 16);
  EXPECT_EQ(s[0].shown, QColor(Qt::black));
  EXPECT_EQ(s[11].word, "#00FFFF");
  EXPECT_EQ(markup::colourText(s[11].shown), "#00FFFF");
  EXPECT_EQ(markup::colourText(s[15].shown), "#008080");
  EXPECT_EQ(markup::colourText(QColor(255, 0, 0)), "#FF0000");
  EXPECT_EQ(markup::colourText(QColor(10, 171, 205)), "#0AABCD");
}

// generatedTable(rows, columns) opens with " <TABLE border=3>". Each row is " <TR>", then one
// "<TD> </TD>\n" per column, then " </TR>". Zero rows leave an empty table, and -1 columns still
// give rows, just without cells.
TEST(MarkupGenerators, TableText) {
  EXPECT_EQ(markup::generatedTable(1, 2),
            " <TABLE border=3> <TR><TD> </TD>\n<TD> </TD>\n </TR></TABLE>");
  const QString row = " <TR><TD> </TD>\n<TD> </TD>\n<TD> </TD>\n </TR>";
  EXPECT_EQ(markup::generatedTable(3, 3), " <TABLE border=3>" + row + row + row + "</TABLE>");
  EXPECT_EQ(markup::generatedTable(0, 5), " <TABLE border=3></TABLE>");
  EXPECT_EQ(markup::generatedTable(2, -1), " <TABLE border=3> <TR> </TR> <TR> </TR></TABLE>");
}

// Pieces are inserted one after another, with the selection put in front of the opening tag. The
// ordered and definition openings end in "\n" but "<UL>" does not, and a count of 0 leaves only
// the opening and closing pieces.
TEST(MarkupGenerators, ListPieces) {
  using markup::ListKind;
  EXPECT_EQ(markup::listInsertions(ListKind::Ordered, "x", 3),
            QStringList({"x<OL>\n", "<LI>\n", "<LI>\n", "<LI>\n", "</OL>"}));
  EXPECT_EQ(markup::listInsertions(ListKind::Unordered, "", 3),
            QStringList({"<UL>", "<LI>\n", "<LI>\n", "<LI>\n", "</UL>"}));
  EXPECT_EQ(markup::listInsertions(ListKind::Definition, "", 2),
            QStringList({"<DL>\n", "<DT> <DD>\n", "<DT> <DD>\n", "</DL>"}));
  EXPECT_EQ(markup::listInsertions(ListKind::Ordered, "", 0), QStringList({"<OL>\n", "</OL>"}));
  QStringList captions;
  for (const auto& l : markup::listCommands()) captions << l.caption;
  EXPECT_EQ(captions, QStringList({"&Uporządkowana", "&Nieuporządkowana", "&Definicyjna"}));
}

// Surrounding spaces are ignored, so " 12 " gives 12, and zero and negatives are accepted. Empty
// input, decimals and trailing letters fail with a message that quotes exactly what was typed. The
// output count is checked only on success.
TEST(MarkupGenerators, CountsMustBeWholeNumbers) {
  struct C {
    const char* typed;
    bool ok;
    int count;
  };
  const C cases[] = {{"3", true, 3},   {" 12 ", true, 12}, {"-2", true, -2}, {"0", true, 0},
                     {"a", false, 0},  {"", false, 0},     {"2.5", false, 0}, {"3a", false, 0}};
  for (const C& c : cases) {
    int n = -99;
    QString error;
    EXPECT_EQ(markup::parseCount(c.typed, &n, &error), c.ok) << c.typed;
    if (c.ok) EXPECT_EQ(n, c.count) << c.typed;
    else EXPECT_EQ(error, QString("„%1” nie jest liczbą całkowitą.").arg(c.typed));
  }
}

}  // namespace
