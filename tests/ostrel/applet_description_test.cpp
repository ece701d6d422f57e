/*
 * Checks how applet descriptions are read: readAppletDescription, splitChoices, parseParamType and
 * listAppletDescriptions. The fixture writes the given text as aplety/test.apl in an empty
 * temporary program folder and reads it back. Each test then checks part of the returned
 * AppletDescription: the counts, the file list, the parameters with their defaults, the proposed
 * attributes, opis, and the problems list. As the inputs show, section names match whatever their
 * case ([APLET], [Aplet], [PARAM1], [param2]). A missing file gives plain defaults, while an
 * unreadable file or a count over the bound adds a message to problems.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

#include "ostrel/applet_description.h"
#include "tests/ostrel/apl_text.h"
#include "tests/support/temp_program_dir.h"

using namespace ostrel;

namespace {

class DescriptionTest : public ::testing::Test {
protected:
  // Each call overwrites the same aplety/test.apl, so one test can read several texts in turn, as
  // the bound test does in its loop.
  AppletDescription read(const QString& text) {
    m_dir.writeFile(QStringLiteral("aplety/test.apl"), aplBytes(text));
    return readAppletDescription(m_dir.file(QStringLiteral("aplety/test.apl")));
  }
  TempProgramDir m_dir{TempProgramDir::Empty};
};

// The file list holds fileCount + 1 entries: with files=2 it keeps file1, file2 and a third entry,
// here given empty.
TEST_F(DescriptionTest, FilesTwoGivesTheTwoNamesAndAnEmptyEntry) {
  const AppletDescription d =
      read("[APLET]\nfiles=2\n[FILES]\nfile1=Zegar.class\nfile2=tarcza.gif\nfile3=\n");
  EXPECT_EQ(d.fileCount, 2);
  EXPECT_EQ(d.files, (QStringList{"Zegar.class", "tarcza.gif", ""}));
}

// A description that does not exist is not a problem: everything keeps its default and problems
// stays empty, unlike the pipe case below.
TEST_F(DescriptionTest, MissingFileReadsAsDefaults) {
  const AppletDescription d = readAppletDescription(m_dir.file("aplety/nie_ma.apl"));
  EXPECT_EQ(d.opis, "opsik defaultowy;");
  EXPECT_EQ(d.dir, "");
  EXPECT_EQ(d.fileCount, 0);
  EXPECT_EQ(d.paramCount, 0);
  // Even with a file count of 0, the list holds the one extra entry, which is empty.
  EXPECT_EQ(d.files, QStringList{""});
  EXPECT_TRUE(d.params.isEmpty());
  for (const QString& a : d.attributes) EXPECT_TRUE(a.isEmpty());
  EXPECT_TRUE(d.problems.isEmpty());
}

TEST_F(DescriptionTest, ParameterKeysAndTheirDefaults) {
  const AppletDescription d = read(
      "[Aplet]\nparams=2\n"
      "[PARAM1]\nopis=Tekst napisu\n"
      "[param2]\nTYPE=4\nopis=Kierunek\ndefault=w lewo\nvalues=w lewo+w prawo+\nname=kier\n"
      "required=n\nchecked=n\n");
  ASSERT_EQ(d.params.size(), 2);
  const ParamDescription& p1 = d.params[0];
  EXPECT_EQ(p1.type, ParamType::Text);  // no "type" key
  // Without a type key the type text is "2", the number parseParamType maps to Text.
  EXPECT_EQ(p1.typeText, "2");
  EXPECT_EQ(p1.opis, "Tekst napisu");
  EXPECT_EQ(p1.defaultValue, "");
  EXPECT_TRUE(p1.choices.isEmpty());
  EXPECT_EQ(p1.name, "");
  // required and checked default to "t" when their keys are absent.
  EXPECT_EQ(p1.required, "t");
  EXPECT_EQ(p1.checked, "t");
  const ParamDescription& p2 = d.params[1];
  EXPECT_EQ(p2.type, ParamType::Choice);
  EXPECT_EQ(p2.defaultValue, "w lewo");
  // "w lewo+w prawo+" gives two choices because each choice must be closed by '+'.
  EXPECT_EQ(p2.choices, (QStringList{"w lewo", "w prawo"}));
  EXPECT_EQ(p2.name, "kier");
  EXPECT_EQ(p2.required, "n");
  EXPECT_EQ(p2.checked, "n");
  EXPECT_TRUE(d.problems.isEmpty());
}

// Each attribute lands at its own index (AttrAlt, AttrAlign, …), whatever the order of the keys in
// the file.
TEST_F(DescriptionTest, SevenProposedAttributesAndCounts) {
  const AppletDescription d = read(
      "[APLET]\nalt=Zegar ścienny\nalign=middle\nheight=100\nwidth=200\nid=z1\nvspace=3\n"
      "hspace=4\ndir=zegar\nfiles=1\nparams=0\n");
  EXPECT_EQ(d.attributes[AttrAlt], "Zegar ścienny");
  EXPECT_EQ(d.attributes[AttrAlign], "middle");
  EXPECT_EQ(d.attributes[AttrHeight], "100");
  EXPECT_EQ(d.attributes[AttrWidth], "200");
  EXPECT_EQ(d.attributes[AttrId], "z1");
  EXPECT_EQ(d.attributes[AttrVspace], "3");
  EXPECT_EQ(d.attributes[AttrHspace], "4");
  EXPECT_EQ(d.dir, "zegar");
  EXPECT_EQ(d.fileCount, 1);
  EXPECT_EQ(d.paramCount, 0);
}

TEST_F(DescriptionTest, OpisLineBreakBytesBecomeCrLf) {
  // ˙ and ţ are the bytes 0xFF and 0xFE; ą (0xB9) stays a letter.
  const AppletDescription d = read(QStringLiteral("[APLET]\nopis=Zegar˙ţz tarczą\n"));
  // The byte pair inside opis is replaced by "\r\n", and the letter around it is left alone.
  EXPECT_EQ(d.opis, QStringLiteral("Zegar\r\nz tarczą"));
}

// "abc" and "9" each fall back to Text with a message numbered from 1, while "0" is a known type
// (File) and adds no message.
TEST_F(DescriptionTest, TypeThatIsNoKnownNumberIsTextWithAMessage) {
  const AppletDescription d =
      read("[APLET]\nparams=3\n[PARAM1]\ntype=abc\n[PARAM2]\ntype=9\n[PARAM3]\ntype=0\n");
  ASSERT_EQ(d.params.size(), 3);
  EXPECT_EQ(d.params[0].type, ParamType::Text);
  EXPECT_EQ(d.params[0].typeText, "abc");
  EXPECT_EQ(d.params[1].type, ParamType::Text);
  EXPECT_EQ(d.params[2].type, ParamType::File);
  EXPECT_EQ(d.problems,
            (QStringList{QStringLiteral(
                             "Parametr 1 ma nieznany typ „abc”; zostanie potraktowany jako tekst."),
                         QStringLiteral(
                             "Parametr 2 ma nieznany typ „9”; zostanie potraktowany jako tekst.")}));
}

// A negative count becomes 0 with no message (the bound test's third case checks that problems
// stays empty).
TEST_F(DescriptionTest, NegativeParamCountReadsAsNone) {
  const AppletDescription d = read("[APLET]\nparams=-2\n");
  EXPECT_EQ(d.paramCount, 0);
  EXPECT_TRUE(d.params.isEmpty());
}

// Only text followed by '+' becomes a choice. "a+b+c" drops the trailing "c", a lone "+" gives one
// empty choice, and text with no '+' gives none.
TEST(SplitChoices, EveryChoiceEndsWithAPlus) {
  const struct {
    const char* values;
    QStringList choices;
  } cases[] = {
      {"a+b+c", {"a", "b"}},
      {"a+b+c+", {"a", "b", "c"}},
      {"", {}},
      {"abc", {}},
      {"+", {""}},
      {"12+24+", {"12", "24"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(splitChoices(QString::fromUtf8(c.values)), c.choices) << c.values;
}

// Only the numbers 0 to 5 are accepted, with surrounding spaces allowed (" 3 " is Color). Anything
// else returns false, and then the output value is not checked.
TEST(ParamType, ParsesTheSixKinds) {
  const struct {
    const char* text;
    bool ok;
    ParamType type;
  } cases[] = {{"0", true, ParamType::File},   {"1", true, ParamType::Number},
               {"2", true, ParamType::Text},   {"3", true, ParamType::Color},
               {"4", true, ParamType::Choice}, {"5", true, ParamType::NoParam},
               {" 3 ", true, ParamType::Color}, {"6", false, {}},
               {"-1", false, {}},              {"", false, {}},
               {"x", false, {}}};
  for (const auto& c : cases) {
    // t is preset to Text, so a wrong result would show as a mismatch rather than as an
    // uninitialised value.
    ParamType t = ParamType::Text;
    EXPECT_EQ(parseParamType(QString::fromUtf8(c.text), &t), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(t, c.type) << c.text;
  }
}

// Only regular files whose name ends in ".apl", in any case, are listed. "apl" without the dot,
// the .txt file and the folder sub.apl are left out, and the names come back in the order shown.
TEST(ListApplets, OnlyDescriptionsSortedByName) {
  TempProgramDir dir(TempProgramDir::Empty);
  for (const char* name : {"zegar.apl", "Napisy.apl", "pokaz.APL", "czytaj.txt", "apl"})
    dir.writeFile(QStringLiteral("aplety/") + name, "[APLET]\r\n");
  dir.writeFile(QStringLiteral("aplety/sub.apl/x"), "");  // a folder named like one
  EXPECT_EQ(listAppletDescriptions(dir.file("aplety")),
            (QStringList{"Napisy.apl", "pokaz.APL", "zegar.apl"}));
}

// "files" and "params" come from a file anyone may write: a count beyond the bound is refused
// with a message instead of a loop of a billion steps (or an overflow of files + 1).
TEST_F(DescriptionTest, CountsBeyondTheBoundAreRefused) {
  const struct {
    const char* text;
    int files, params;
    QStringList problems;
  } cases[] = {
      {"[APLET]\nfiles=1000000000\nparams=1\n", 0, 1,
       {"wartość files=1000000000 w sekcji [Aplet] jest za duża (najwyżej 1000)"}},
      {"[APLET]\nfiles=2147483647\nparams=1000000000\n", 0, 0,
       {"wartość files=2147483647 w sekcji [Aplet] jest za duża (najwyżej 1000)",
        "wartość params=1000000000 w sekcji [Aplet] jest za duża (najwyżej 1000)"}},
      {"[APLET]\nfiles=1000\nparams=-3\n", 1000, 0, {}},
  };
  // A refused count becomes 0, and the other count is still used: in the first case params=1
  // survives a refused files value. 1000 itself is accepted. Each message is wrapped with the file
  // path and a note that the entries were skipped.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const AppletDescription d = read(QString::fromUtf8(c.text));
    EXPECT_EQ(d.fileCount, c.files);
    EXPECT_EQ(d.paramCount, c.params);
    // Even a refused files count leaves the list with its one extra entry, so the size is 0 + 1.
    EXPECT_EQ(d.files.size(), c.files + 1);
    EXPECT_EQ(d.params.size(), c.params);
    ASSERT_EQ(d.problems.size(), c.problems.size());
    for (int i = 0; i < c.problems.size(); ++i)
      EXPECT_EQ(d.problems[i], "Plik " + m_dir.file("aplety/test.apl") + ": " + c.problems[i] +
                                   "; wpisy z tego pliku pominięto.");
  }
}

// A description that exists but cannot be read (here a pipe) is reported, not waited on.
TEST_F(DescriptionTest, UnreadableDescriptionIsReported) {
  // Writing .keep creates the aplety folder, because mkfifo needs an existing parent.
  m_dir.writeFile("aplety/.keep", "");
  const QString pipe = m_dir.file("aplety/rura.apl");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
  // The read must return instead of blocking on a FIFO that has no writer. readError and problems
  // carry the same message, and opis keeps its default.
  const AppletDescription d = readAppletDescription(pipe);
  const QString error = "Nie mogę odczytać pliku " + pipe + ": to jest potok (FIFO), nie zwykły plik.";
  EXPECT_EQ(d.readError, error);
  EXPECT_EQ(d.problems, QStringList{error});
  EXPECT_EQ(d.opis, "opsik defaultowy;");
}

}  // namespace
