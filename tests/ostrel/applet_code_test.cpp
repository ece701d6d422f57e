/*
 * Exercises buildAppletCode and the AppletSession it reads. A session is filled by load from an
 * AppletDescription, then its attributes and parameters can be ticked, unticked or given new
 * values, and buildAppletCode writes an APPLET element with one PARAM line per written parameter,
 * wrapped in HTML and BODY when setAddHtml asks for it. The helpers fix codebase and code so every
 * expected text opens with the same tag. The step tests follow forward and back over the parameter
 * pages and the label, captions and enabled buttons each page shows. Every line of output ends in
 * CR LF.
 */
#include <gtest/gtest.h>

#include "ostrel/applet_code.h"
#include "ostrel/applet_session.h"

using namespace ostrel;

namespace {

// required and checked are text flags, "t" or "n", as in description files; typeText is the enum's
// number as text.
ParamDescription param(ParamType type, const QString& name, const QString& value,
                       const QString& required = "t", const QString& checked = "t") {
  ParamDescription p;
  p.type = type;
  p.typeText = QString::number(static_cast<int>(type));
  p.name = name;
  p.defaultValue = value;
  p.required = required;
  p.checked = checked;
  return p;
}

// paramCount is taken from the list so it always matches params.
AppletDescription description(QList<ParamDescription> params) {
  AppletDescription d;
  d.dir = "zegar";
  d.fileCount = 1;
  d.files = {"Zegar.class", ""};
  d.paramCount = params.size();
  d.params = std::move(params);
  return d;
}

// setAddHtml after load chooses whether the HTML and BODY wrapper is written.
AppletSession sessionFor(const AppletDescription& d, bool page = false) {
  AppletSession s;
  s.load(d);
  s.setAddHtml(page);
  return s;
}

// height and width follow codebase and code; a required text parameter is written with its default
// in quotes.
TEST(AppletCode, HeightWidthAndOneRequiredTextGiveThreeLines) {
  AppletDescription d = description({param(ParamType::Text, "napis", "Witaj")});
  d.attributes[AttrHeight] = "100";
  d.attributes[AttrWidth] = "200";
  EXPECT_EQ(buildAppletCode(sessionFor(d)),
            "<APPLET codebase=zegar code=Zegar.class height=100 width=200>\r\n"
            "<PARAM name=napis value=\"Witaj\">\r\n"
            "</APPLET>\r\n");
}

TEST(AppletCode, PageWrapper) {
  const AppletDescription d = description({});
  EXPECT_EQ(buildAppletCode(sessionFor(d, true)),
            "<HTML>\r\n<BODY>\r\n"
            "<APPLET codebase=zegar code=Zegar.class>\r\n"
            "</APPLET>\r\n"
            "</BODY>\r\n</HTML>\r\n");
}

// The values fill the attributes in index order; alt alone is quoted, and the element writes
// hspace (index 6, "4") before vspace (index 5, "3").
TEST(AppletCode, AttributesInElementOrderWithAltQuoted) {
  AppletDescription d = description({});
  const char* values[] = {"Zegar ścienny", "left", "10", "20", "z1", "3", "4"};
  for (int i = 0; i < kAttributeCount; ++i) d.attributes[i] = QString::fromUtf8(values[i]);
  EXPECT_EQ(buildAppletCode(sessionFor(d)),
            QStringLiteral("<APPLET codebase=zegar code=Zegar.class alt=\"Zegar ścienny\" "
                           "align=left height=10 width=20 ID=z1 hspace=4 vspace=3>\r\n"
                           "</APPLET>\r\n"));
}

// A second load that proposes no width unticks it but keeps the text "300"; the unticked attribute
// is left out until it is ticked again.
TEST(AppletCode, UntickedAttributeKeepsItsTextButIsLeftOut) {
  AppletDescription first = description({});
  first.attributes[AttrWidth] = "300";
  AppletSession s = sessionFor(first);
  s.load(description({}));  // proposes no width
  EXPECT_FALSE(s.attributes()[AttrWidth].ticked);
  EXPECT_EQ(s.attributes()[AttrWidth].text, "300");
  EXPECT_EQ(buildAppletCode(s), "<APPLET codebase=zegar code=Zegar.class>\r\n</APPLET>\r\n");
  s.attributes()[AttrWidth].ticked = true;
  EXPECT_EQ(buildAppletCode(s),
            "<APPLET codebase=zegar code=Zegar.class width=300>\r\n</APPLET>\r\n");
}

// A required parameter is written even with checked "n"; an optional one only while checked.
// Indexes are zero-based, so setChecked(3, false) unticks "odznaczony".
TEST(AppletCode, OnlyUntickedOptionalParametersAreLeftOut) {
  const AppletDescription d = description({
      param(ParamType::Text, "wymagany", "a", "t", "n"),
      param(ParamType::Text, "zaznaczony", "b", "n", "t"),
      param(ParamType::Text, "pominiety", "c", "n", "n"),
      param(ParamType::Text, "odznaczony", "d", "n", "t"),
  });
  AppletSession s = sessionFor(d);
  s.setChecked(3, false);
  EXPECT_EQ(buildAppletCode(s),
            "<APPLET codebase=zegar code=Zegar.class>\r\n"
            "<PARAM name=wymagany value=\"a\">\r\n"
            "<PARAM name=zaznaczony value=\"b\">\r\n"
            "</APPLET>\r\n");
  s.setChecked(2, true);
  EXPECT_TRUE(buildAppletCode(s).contains("<PARAM name=pominiety value=\"c\">\r\n"));
}

// Only the part after the last backslash, slash or drive colon is written; an empty value stays
// empty.
TEST(AppletCode, FileParameterIsWrittenWithItsFileNameOnly) {
  const struct {
    const char* value;
    const char* written;
  } cases[] = {{"C:\\strony\\obrazki\\tlo.gif", "tlo.gif"},
               {"/home/ala/strona/tlo.png", "tlo.png"},
               {"c:tlo.jpg", "tlo.jpg"},
               {"tlo.bmp", "tlo.bmp"},
               {"", ""}};
  for (const auto& c : cases) {
    AppletSession s = sessionFor(description({param(ParamType::File, "tlo", "")}));
    s.setValue(0, QString::fromUtf8(c.value));
    EXPECT_EQ(buildAppletCode(s),
              QStringLiteral("<APPLET codebase=zegar code=Zegar.class>\r\n"
                             "<PARAM name=tlo value=\"%1\">\r\n</APPLET>\r\n")
                  .arg(QString::fromUtf8(c.written)))
        << c.value;
  }
}

// A double quote would end value="..." (or alt="...") early and break the page; every other
// character, "&" and "'" included, stays as typed.
TEST(AppletCode, DoubleQuoteInsideAQuotedValueIsWrittenAsAnEntity) {
  const struct {
    ParamType type;
    const char* value;
    const char* written;
  } cases[] = {{ParamType::Text, "Red \"x\"", "Red &quot;x&quot;"},
               {ParamType::Color, "\"", "&quot;"},
               {ParamType::Text, "A & B's <b>", "A & B's <b>"},
               {ParamType::File, "C:\\obrazki\\\"tlo\".gif", "&quot;tlo&quot;.gif"}};
  for (const auto& c : cases) {
    AppletSession s = sessionFor(description({param(c.type, "kolor", "")}));
    s.setValue(0, QString::fromUtf8(c.value));
    EXPECT_EQ(buildAppletCode(s),
              QStringLiteral("<APPLET codebase=zegar code=Zegar.class>\r\n"
                             "<PARAM name=kolor value=\"%1\">\r\n</APPLET>\r\n")
                  .arg(QString::fromUtf8(c.written)))
        << c.value;
  }
  AppletDescription d = description({});
  d.attributes[AttrAlt] = QStringLiteral("Zegar \"Big Ben\"");
  EXPECT_EQ(buildAppletCode(sessionFor(d)),
            "<APPLET codebase=zegar code=Zegar.class alt=\"Zegar &quot;Big Ben&quot;\">\r\n"
            "</APPLET>\r\n");
}

// A parameter of type NoParam gets no page, editedParam is -1, yet it is written with its default.
TEST(AppletCode, SingleParameterIsNotAskedButStillWritten) {
  const AppletSession s = sessionFor(description({param(ParamType::NoParam, "platki", "100")}));
  EXPECT_EQ(s.pageType(), ParamType::NoParam);
  EXPECT_EQ(s.editedParam(), -1);
  EXPECT_EQ(buildAppletCode(s),
            "<APPLET codebase=zegar code=Zegar.class>\r\n"
            "<PARAM name=platki value=\"100\">\r\n</APPLET>\r\n");
}

// The expected look of one wizard step.
struct StepState {
  QString label;
  QString forwardCaption;
  bool forwardEnabled;
  bool backEnabled;
  ParamType page;
};

void expectStep(const AppletSession& s, const StepState& want, const char* where) {
  EXPECT_EQ(s.stepLabel(), want.label) << where;
  EXPECT_EQ(s.forwardCaption(), want.forwardCaption) << where;
  EXPECT_EQ(s.forwardEnabled(), want.forwardEnabled) << where;
  EXPECT_EQ(s.backEnabled(), want.backEnabled) << where;
  EXPECT_EQ(s.pageType(), want.page) << where;
}

// forward and back return false at either end and leave the position where it was; on the last
// page the caption becomes "&Koniec" and forward is disabled.
TEST(AppletSteps, ThreeParametersForwardAndBack) {
  AppletSession s = sessionFor(description({param(ParamType::File, "a", ""),
                                            param(ParamType::Number, "b", ""),
                                            param(ParamType::Color, "c", "")}));
  expectStep(s, {"Parametr 1 z 3", "&Dalej >>", true, false, ParamType::File}, "start");
  EXPECT_TRUE(s.forward());
  expectStep(s, {"Parametr 2 z 3", "&Dalej >>", true, true, ParamType::Number}, "2");
  EXPECT_TRUE(s.forward());
  expectStep(s, {"Parametr 3 z 3", "&Koniec", false, true, ParamType::Color}, "3");
  EXPECT_FALSE(s.forward());
  // position is zero-based: 2 is the third page.
  EXPECT_EQ(s.position(), 2);
  EXPECT_TRUE(s.back());
  expectStep(s, {"Parametr 2 z 3", "&Dalej >>", true, true, ParamType::Number}, "back to 2");
  EXPECT_TRUE(s.back());
  expectStep(s, {"Parametr 1 z 3", "&Dalej >>", true, false, ParamType::File}, "back to 1");
  EXPECT_FALSE(s.back());
}

// With no parameters or one there is no page and both buttons are disabled, though the label still
// counts them.
TEST(AppletSteps, NoneOrOneParameterAskNothing) {
  AppletSession none = sessionFor(description({}));
  expectStep(none, {"Parametr 0 z 0", "&Dalej >>", false, false, ParamType::NoParam}, "none");
  EXPECT_FALSE(none.forward());
  AppletSession one = sessionFor(description({param(ParamType::Text, "a", "x")}));
  expectStep(one, {"Parametr 1 z 1", "&Dalej >>", false, false, ParamType::NoParam}, "one");
}

// load starts again at the first page and restores each value and checked flag from the
// description, discarding the edits made before.
TEST(AppletSteps, LoadingAnotherAppletStartsAtTheFirstParameterWithDefaults) {
  const AppletDescription d =
      description({param(ParamType::Text, "a", "x"), param(ParamType::Text, "b", "y")});
  AppletSession s = sessionFor(d);
  s.forward();
  s.setValue(1, "zmienione");
  s.setChecked(1, false);
  s.load(d);
  expectStep(s, {"Parametr 1 z 2", "&Dalej >>", true, false, ParamType::Text}, "reloaded");
  EXPECT_EQ(s.value(1), "y");
  EXPECT_EQ(s.checked(1), "t");
}

}  // namespace
