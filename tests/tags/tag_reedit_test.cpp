/*
 * Checks the pure functions behind the re-edit command, with no widget involved. findReeditTarget
 * locates the tag around a 1-based selection start and reports a status, the positions of the '<'
 * and the name, the closing '>' and a working text that begins after the first letter of the name.
 * parseReeditText splits that working text into one row per listed attribute, a style and a rest,
 * and rebuildTag writes them back as a tag without its '>'. The round-trip cases run all three in
 * order and splice the rebuilt text between the untouched text before the '<' and the text from
 * the '>' on. The cell-text helpers format the values the dialog writes into its grid.
 */
#include "tags/tag_reedit.h"

#include <gtest/gtest.h>

#include "tests/tags/qstring_printer.h"

namespace {

// Default predicate for find: it claims an attribute file for every name, so cases reach Ready
// unless a test passes its own predicate.
bool anyTagHasFile(const QString&) { return true; }

// Wraps the string as positioned text. selStart is 1-based, so 7 in "x<IMG SRC..." is the S of
// SRC.
ReeditTarget find(const QString& text, int selStart,
                  std::function<bool(const QString&)> hasFile = anyTagHasFile) {
  return findReeditTarget(PositionedText::ofString(text), selStart, hasFile);
}

// One expectation for findReeditTarget; for statuses that carry no name or no closing '>', the
// fields after status are left value-initialised and are not checked.
struct TargetCase {
  const char* what;
  QString text;
  int selStart;
  ReeditTarget::Status status;
  QString name;
  // 1-based position of the '<'. nameStart is expected one past it in every case.
  int tagStart;
  // 1-based position of the closing '>', such as 25 for "x<IMG SRC=a.gif BORDER=0>", where the '>'
  // is the 25th character.
  int closeAt;
  // Text from the second letter of the name up to the '>': "MG SRC=a.gif BORDER=0" for IMG, and
  // empty for the one-letter A.
  QString working;
};

class ReeditTargetTest : public testing::TestWithParam<TargetCase> {};

TEST_P(ReeditTargetTest, FindsTagAndWorkingText) {
  const TargetCase& c = GetParam();
  const ReeditTarget t = find(c.text, c.selStart);
  EXPECT_EQ(t.status, c.status) << c.what;
  // Relies on the enum order: statuses ordered before Unclosed carry no tag name, so only the
  // status is compared for them.
  if (c.status < ReeditTarget::Unclosed) return;
  EXPECT_EQ(t.name, c.name) << c.what;
  EXPECT_EQ(t.tagStart, c.tagStart) << c.what;
  EXPECT_EQ(t.nameStart, c.tagStart + 1) << c.what;
  // Every case that has a name expects selectsName, the unclosed ones included.
  EXPECT_TRUE(t.selectsName()) << c.what;
  // Only a Ready target has found its '>', so only a Ready target has closeAt and a working text
  // to compare.
  if (c.status != ReeditTarget::Ready) return;
  EXPECT_EQ(t.closeAt, c.closeAt) << c.what;
  EXPECT_EQ(t.working, c.working) << c.what;
}

// Worked cases: in "<IMG>x" the caret at 6 stands after the '>' and is outside the tag. In
// "a<IMG>" a selection starting at 2 starts on the '<' itself and also counts as outside. In "<A>"
// the caret at 3 gives closeAt 3 and an empty working text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReeditTargetTest,
    testing::Values(
        TargetCase{"caret inside", "x<IMG SRC=a.gif BORDER=0>\r\n", 7, ReeditTarget::Ready, "IMG",
                   2, 25, "MG SRC=a.gif BORDER=0"},
        TargetCase{"only the name selected", "<IMG SRC=a.gif>", 2, ReeditTarget::Ready, "IMG", 1,
                   15, "MG SRC=a.gif"},
        TargetCase{"whole tag selected from its <", "a<IMG>", 2, ReeditTarget::NotInTag},
        TargetCase{"caret right after >", "<IMG>x", 6, ReeditTarget::NotInTag},
        TargetCase{"end tag", "<B>x</B>", 7, ReeditTarget::EndTag},
        TargetCase{"empty name", "< B>", 3, ReeditTarget::NotInTag},
        TargetCase{"tag spans lines", "<P\r\nALIGN=left>", 6, ReeditTarget::Ready, "P", 1, 15,
                   "\r\nALIGN=left"},
        TargetCase{"next < before any >", "<IMG SRC=a <B>", 4, ReeditTarget::Unclosed, "IMG", 1},
        TargetCase{"no > to the end", "<IMG SRC=a", 4, ReeditTarget::Unclosed, "IMG", 1},
        TargetCase{"one-letter name", "<A>", 3, ReeditTarget::Ready, "A", 1, 3, ""}));

TEST(ReeditTargetTest, TagWithoutAttributeFileIsLeftAlone) {
  // The predicate refuses every name, so the tag is found but reported as having no attribute
  // file, and its name is not selected.
  const ReeditTarget t = find("<IMG SRC=a>", 4, [](const QString&) { return false; });
  EXPECT_EQ(t.status, ReeditTarget::NoAttributeFile);
  EXPECT_FALSE(t.selectsName());
}

TEST(ReeditTargetTest, AttributeFileIsAskedForTheUpperCaseName) {
  QString asked;
  // The lower-case "img" in the text reaches the predicate as "IMG", so attribute files are looked
  // up by the upper-case name.
  find("<img src=a>", 4, [&](const QString& n) { asked = n; return true; });
  EXPECT_EQ(asked, "IMG");
}

// The whole command on a text: find, parse with the tag's attribute list, rebuild unchanged,
// put the result in place of "<" + name + working text. Nothing outside that range may change.
struct RoundTrip {
  const char* what;
  QString text;
  int selStart;
  // Lines of the tag's attribute file, in file order. Rows come back in this order, one per line,
  // with an empty value where the tag lacks that attribute.
  QStringList attributes;
  QList<ReeditRow> rows;
  // Expected style text, written in lower case as style= whatever the case in the tag.
  QString style;
  // What parsing leaves over: spacing, unknown attributes such as onClick, and a valueless name
  // standing last.
  QString rest;
  // The whole text after the splice, including everything outside the tag.
  QString result;
};

class ReeditRoundTripTest : public testing::TestWithParam<RoundTrip> {};

TEST_P(ReeditRoundTripTest, ParsesAndWritesBack) {
  const RoundTrip& c = GetParam();
  const ReeditTarget t = find(c.text, c.selStart);
  ASSERT_EQ(t.status, ReeditTarget::Ready) << c.what;
  // The tag name is passed so that the rest of the name at the start of the working text ("MG" for
  // IMG) is skipped and not read as an attribute.
  const ReeditFields f = parseReeditText(t.working, c.attributes, t.name);
  ASSERT_EQ(f.rows.size(), c.rows.size()) << c.what;
  for (int i = 0; i < c.rows.size(); ++i) {
    EXPECT_EQ(f.rows[i].name, c.rows[i].name) << c.what << " row " << i;
    EXPECT_EQ(f.rows[i].value, c.rows[i].value) << c.what << " row " << i;
  }
  EXPECT_EQ(f.style, c.style) << c.what;
  EXPECT_EQ(f.rest, c.rest) << c.what;
  const QString rebuilt = rebuildTag(t.name, f.rows, f.style, f.rest);
  // tagStart and closeAt are 1-based: left(tagStart - 1) keeps everything before the '<', and
  // mid(closeAt - 1) starts at the '>' itself, which rebuildTag does not write.
  const QString result = c.text.left(t.tagStart - 1) + rebuilt + c.text.mid(t.closeAt - 1);
  EXPECT_EQ(result, c.result) << c.what;
}

// Worked case "a value ends at its first space": the rebuilt text is "<IMG", then " SRC=a.gif",
// then " ALT=" with the quote and dwa, then one added space, then the rest (two spaces, słowa and
// a quote), then CRLF. That gives three spaces before słowa and puts the '>' on its own line. A
// blank rest, such as the single space of the first case or the "\n" of "tag over two lines", is
// dropped entirely. A lower-case tag keeps its own name but takes the attribute names from the
// file.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReeditRoundTripTest,
    testing::Values(
        RoundTrip{"unchanged IMG comes back as it was", "ab <IMG SRC=a.gif BORDER=0> cd\r\n", 8,
                  {"SRC", "ALT", "BORDER"},
                  {{"SRC", "=a.gif"}, {"ALT", ""}, {"BORDER", "=0"}}, "", " ",
                  "ab <IMG SRC=a.gif BORDER=0> cd\r\n"},
        RoundTrip{"lower-case tag takes the file's names", "<img src=a.gif>", 3, {"SRC", "ALT"},
                  {{"SRC", "=a.gif"}, {"ALT", ""}}, "", "", "<img SRC=a.gif>"},
        RoundTrip{"style and align", "<P STYLE=\"color: red\" ALIGN=left>x", 2, {"ALIGN"},
                  {{"ALIGN", "=left"}}, "style=\"color: red\"", " ",
                  "<P ALIGN=left style=\"color: red\"\r\n  \r\n>x"},
        RoundTrip{"a value ends at its first space", "<IMG SRC=a.gif ALT=\"dwa słowa\">", 3,
                  {"SRC", "ALT"}, {{"SRC", "=a.gif"}, {"ALT", "=\"dwa"}}, "", "  słowa\"",
                  "<IMG SRC=a.gif ALT=\"dwa   słowa\"\r\n>"},
        RoundTrip{"unknown attributes go to the rest", "<A HREF=x.htm onClick=\"go()\">", 2,
                  {"HREF", "TARGET"}, {{"HREF", "=x.htm"}, {"TARGET", ""}}, "",
                  " onClick=\"go()\"", "<A HREF=x.htm  onClick=\"go()\"\r\n>"},
        RoundTrip{"attribute without value standing last is kept",
                  "<INPUT TYPE=checkbox CHECKED>", 3, {"TYPE", "CHECKED"},
                  {{"TYPE", "=checkbox"}, {"CHECKED", ""}}, "", " CHECKED",
                  "<INPUT TYPE=checkbox  CHECKED\r\n>"},
        RoundTrip{"tag over two lines", "<IMG\r\nSRC=a.gif>", 3, {"SRC"}, {{"SRC", "=a.gif"}}, "",
                  "\n", "<IMG SRC=a.gif>"},
        RoundTrip{"attributes come back in file order", "<TD ALIGN=left WIDTH=5>", 3,
                  {"WIDTH", "VALIGN", "ALIGN"},
                  {{"WIDTH", "=5"}, {"VALIGN", ""}, {"ALIGN", "=left"}}, "", " ",
                  "<TD WIDTH=5 ALIGN=left>"},
        RoundTrip{"a longer name listed first keeps its value", "<TD VALIGN=top ALIGN=left>", 3,
                  {"VALIGN", "ALIGN"}, {{"VALIGN", "=top"}, {"ALIGN", "=left"}}, "", " ",
                  "<TD VALIGN=top ALIGN=left>"},
        RoundTrip{"an empty line of the attribute file matches nothing", "<B ID=x>", 2,
                  {"", "ID"}, {{"", ""}, {"ID", "=x"}}, "", "", "<B ID=x>"}));

// An attribute is found only as a whole name, so a name listed before a longer one holding it
// (ID before HIDDEN, ALIGN before VALIGN, LABEL before ARIA-LABEL) or standing inside a value
// does not take what belongs to the other.
struct WholeNameCase {
  const char* what;
  QString working;
  QStringList attributes;
  QStringList values;
  QString rest;
};

class WholeNameTest : public testing::TestWithParam<WholeNameCase> {};

TEST_P(WholeNameTest, FindsEachAttributeOnlyUnderItsOwnName) {
  const WholeNameCase& c = GetParam();
  // Each working text below begins with "D", the rest of the name TD, as findReeditTarget hands it
  // over.
  const ReeditFields f = parseReeditText(c.working, c.attributes, "TD");
  // There is one row per listed name, so each value lines up with its attribute even when the
  // attribute is missing from the tag.
  ASSERT_EQ(f.rows.size(), c.values.size()) << c.what;
  for (int i = 0; i < c.values.size(); ++i)
    EXPECT_EQ(f.rows[i].value, c.values[i]) << c.what << " row " << i;
  EXPECT_EQ(f.rest, c.rest) << c.what;
}

// In "quoted name is a value", the ID inside TITLE's quotes is not taken, so ID stays empty. In
// "name ending the tag", NOWRAP with nothing after it stays in the rest and its row gets no value.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNameTest,
    testing::Values(
        WholeNameCase{"shorter name listed first", "D VALIGN=top ALIGN=left", {"ALIGN", "VALIGN"},
                      {"=left", "=top"}, " "},
        WholeNameCase{"ID before HIDDEN", "D HIDDEN ID=a", {"ID", "HIDDEN"}, {"=a", " "}, ""},
        WholeNameCase{"LABEL before ARIA-LABEL", "D ARIA-LABEL=x LABEL=y",
                      {"LABEL", "ARIA-LABEL"}, {"=y", "=x"}, " "},
        WholeNameCase{"name inside a value", "D TITLE=width WIDTH=5", {"WIDTH", "TITLE"},
                      {"=5", "=width"}, " "},
        WholeNameCase{"name ending the tag", "D NOWRAP", {"NOWRAP"}, {""}, "NOWRAP"},
        WholeNameCase{"name after a line break", "D\r\nWIDTH=5", {"WIDTH"}, {"=5"}, "\n"},
        WholeNameCase{"rest of the tag name is no attribute", "D D=1", {"D"}, {"=1"}, ""},
        WholeNameCase{"right after a quoted value", "D TITLE=\"a\"WIDTH=5", {"WIDTH", "TITLE"},
                      {"=5", "=\"a\""}, ""},
        WholeNameCase{"quoted name is a value", "D TITLE=\"ID\"", {"ID", "TITLE"},
                      {"", "=\"ID\""}, ""}));

TEST(ParseReeditTextTest, StyleWithoutClosingQuoteRunsToTheEnd) {
  // Style is matched without regard to case and comes back as lower-case style= with the missing
  // closing quote added; of the text around ALIGN=x, the rest keeps only one space.
  const ReeditFields f = parseReeditText(" ALIGN=x Style=\"a: b", {"ALIGN"}, "P");
  EXPECT_EQ(f.style, "style=\"a: b\"");
  EXPECT_EQ(f.rows[0].value, "=x");
  EXPECT_EQ(f.rest, " ");
}

TEST(RebuildTagTest, StyleAndRestFollowTheAttributesEachWithCrLf) {
  // Worked: ID has an empty value and is left out. The style follows the last attribute after a
  // space and ends with CRLF. The rest follows after another space, keeps its own line break and
  // gets a CRLF added.
  EXPECT_EQ(rebuildTag("P", {{"ALIGN", "=left"}, {"ID", ""}}, "style=\"a\"", "x\r\ny"),
            "<P ALIGN=left style=\"a\"\r\n x\r\ny\r\n");
}

TEST(RebuildTagTest, BlankStyleAndRestCountAsEmpty) {
  // A whitespace-only style and rest are both dropped, so only the name and SRC=a are written, not
  // even a line break.
  EXPECT_EQ(rebuildTag("IMG", {{"SRC", "=a"}}, " \t", "  \r\n "), "<IMG SRC=a");
}

// After a style, which ends its line, a blank rest keeps its own line; an empty one has none.
TEST(RebuildTagTest, BlankRestAfterAStyleIsWrittenAsItStands) {
  const struct {
    QString rest;
    QString tag;
  } cases[] = {
      {" ", "<P style=\"a\"\r\n  \r\n"},
      {" \n ", "<P style=\"a\"\r\n  \r\n \r\n"},
      {"", "<P style=\"a\"\r\n"},
  };
  // Worked: rest " " gives the style line, then the added space, the blank rest and a CRLF, which
  // is two spaces on a line of their own.
  for (const auto& c : cases)
    EXPECT_EQ(rebuildTag("P", {{"ALIGN", ""}}, "style=\"a\"", c.rest), c.tag) << c.rest.toStdString();
}

// Plain words stay bare after '='. A value holding '#' or '/', or an empty one, is quoted, and an
// already quoted value is not quoted twice. The file path containing a space is quoted. colorText
// writes 255, 0 and 171 each as two upper-case hex digits: FF, 00, AB.
TEST(CellTextTest, ValuesJoinTheirNameLikeParsedOnes) {
  EXPECT_EQ(valueCellText("left"), "=left");
  EXPECT_EQ(valueCellText("_blank"), "=_blank");
  EXPECT_EQ(valueCellText("#FF0000"), "=\"#FF0000\"");
  EXPECT_EQ(valueCellText("text/css"), "=\"text/css\"");
  EXPECT_EQ(valueCellText("\"x y\""), "=\"x y\"");
  EXPECT_EQ(valueCellText(""), "=\"\"");
  EXPECT_EQ(fileCellText("C:\\www\\a b.gif"), "=\"C:\\www\\a b.gif\"");
  EXPECT_EQ(colorText(255, 0, 171), "#FF00AB");
}

}  // namespace
