/*
 * Tests the tag dictionary against a temporary program folder that starts empty, so each test
 * writes only the files it needs under "dane/" and then reads back what the loads produced. When a
 * file is missing, the tag list falls back to the built-in tags, attribute and value lists become
 * empty, and the description keeps the text it already held. A folder in place of a file makes the
 * load return false and leaves the previous list. File names are matched without regard to letter
 * case, and a note is added to the description of an obsolete tag.
 */
#include "tags/tag_dictionary.h"

#include <gtest/gtest.h>

#include "tests/tags/qstring_printer.h"

#include <QDir>

#include "tests/support/temp_program_dir.h"

namespace {

class TagDictionaryTest : public testing::Test {
protected:
  // GoogleTest builds a new fixture for each test, so every test gets a fresh empty folder and a
  // fresh dictionary.
  TempProgramDir m_dir{TempProgramDir::Empty};
  TagDictionary m_dict;

  void write(const QString& relative, const QByteArray& bytes) { m_dir.writeFile(relative, bytes); }
  // A folder where a file is expected: it exists but cannot be read as a file.
  void makeUnreadable(const QString& relative) { QDir().mkpath(m_dir.file(relative)); }
};

// The load succeeds without tagi.dat and gives the built-in list. That list is already in the
// dictionary's sort order, so sorting a copy changes nothing.
TEST_F(TagDictionaryTest, MissingTagListGivesTheBuiltInTags) {
  ASSERT_TRUE(m_dict.loadTagList());
  EXPECT_GT(m_dict.tags().size(), 93);
  EXPECT_EQ(m_dict.tags(), tagdict::builtInTags());
  EXPECT_EQ(m_dict.tags().first(), "A");
  EXPECT_EQ(m_dict.tags().last(), "WBR");
  for (const char* tag : {"SECTION", "ARTICLE", "NAV", "MAIN", "VIDEO", "FONT", "VAR"})
    EXPECT_GE(m_dict.tags().indexOf(tag), 0) << tag;
  QStringList sorted = m_dict.tags();
  tagdict::sortTags(sorted);
  EXPECT_EQ(sorted, m_dict.tags());
}

struct ListCase {
  const char* what;
  QByteArray bytes;
  QStringList tags;
};

// Adds a parameter to the empty-folder fixture, so each case writes its own tagi.dat.
class TagListFileTest : public TagDictionaryTest, public testing::WithParamInterface<ListCase> {};

TEST_P(TagListFileTest, IsSortedWithoutRegardToCase) {
  write("dane/tagi.dat", GetParam().bytes);
  ASSERT_TRUE(m_dict.loadTagList());
  EXPECT_EQ(m_dict.tags(), GetParam().tags) << GetParam().what;
}

// Sorting ignores case, so "img" falls between "A" and "ZZZ". Duplicates and empty lines are kept,
// and an empty entry sorts first. A lone CR or LF ends a line.
INSTANTIATE_TEST_SUITE_P(
    Cases, TagListFileTest,
    testing::Values(ListCase{"file order ignored", "ZZZ\r\nA\r\nimg\r\n", {"A", "img", "ZZZ"}},
                    ListCase{"duplicates stay", "B\r\nA\r\nB\r\n", {"A", "B", "B"}},
                    ListCase{"empty line is an entry", "B\r\n\r\nA\r\n", {"", "A", "B"}},
                    ListCase{"lone CR and LF end lines", "C\rB\nA", {"A", "B", "C"}},
                    ListCase{"empty file", "", {}}));

TEST_F(TagDictionaryTest, UnreadableTagListIsReportedAndTheListKept) {
  makeUnreadable("dane/tagi.dat");
  QString error;
  EXPECT_FALSE(m_dict.loadTagList(&error));
  EXPECT_FALSE(error.isEmpty());
  // tags() holds the built-in list before any load, and a failed load does not clear it.
  EXPECT_EQ(m_dict.tags(), tagdict::builtInTags());
}

// Lists keep the file's order without sorting. A tag or attribute with no file gives an empty
// list, and the load still returns true.
TEST_F(TagDictionaryTest, AttributesAndValuesKeepFileOrderAndEmptyWhenMissing) {
  write("dane/IMG.par", "SRC\r\nALT\r\nBORDER\r\n");
  write("dane/ALIGN.val", "left\r\nright\r\n");
  ASSERT_TRUE(m_dict.loadAttributes("IMG"));
  EXPECT_EQ(m_dict.attributes(), QStringList({"SRC", "ALT", "BORDER"}));
  ASSERT_TRUE(m_dict.loadValues("ALIGN"));
  EXPECT_EQ(m_dict.values(), QStringList({"left", "right"}));

  ASSERT_TRUE(m_dict.loadAttributes("B"));
  EXPECT_TRUE(m_dict.attributes().isEmpty());
  ASSERT_TRUE(m_dict.loadValues("SRC"));
  EXPECT_TRUE(m_dict.values().isEmpty());
}

TEST_F(TagDictionaryTest, MissingDescriptionKeepsThePreviousOne) {
  // Before any load, the description is the single kInitialHelp line.
  EXPECT_EQ(m_dict.description(), QStringList{TagDictionary::kInitialHelp});
  write("dane/IMG.ops", "Obrazek.\r\nDruga linia\r\n");
  ASSERT_TRUE(m_dict.loadDescription("IMG"));
  // B has no .ops file, so the IMG text loaded first stays.
  ASSERT_TRUE(m_dict.loadDescription("B"));
  EXPECT_EQ(m_dict.description(), QStringList({"Obrazek.", "Druga linia"}));
}

struct ObsoleteCase {
  const char* what;
  QByteArray obsoleteList;  // empty: no przestarzale.dat
  const char* tag;
  bool noted;
};

class ObsoleteNoteTest : public TagDictionaryTest,
                         public testing::WithParamInterface<ObsoleteCase> {};

// The quick help of a tag current HTML dropped ends with the note; others are as in the file.
TEST_P(ObsoleteNoteTest, EndsTheDescriptionOfAnObsoleteTag) {
  const ObsoleteCase& c = GetParam();
  // When the list is empty no file is written, and the built-in obsolete list applies. A written
  // file replaces that list entirely: in the last two cases DIV is noted and FONT is not.
  if (!c.obsoleteList.isEmpty()) write("dane/przestarzale.dat", c.obsoleteList);
  write(QStringLiteral("dane/%1.ops").arg(c.tag), "Opis.\r\n");
  ASSERT_TRUE(m_dict.loadTagList());
  ASSERT_TRUE(m_dict.loadDescription(c.tag));
  QStringList expected{"Opis."};
  // The note comes as one more line after the file's text.
  if (c.noted) expected.append(TagDictionary::kObsoleteNote);
  EXPECT_EQ(m_dict.description(), expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObsoleteNoteTest,
    testing::Values(ObsoleteCase{"built-in list: FONT", "", "FONT", true},
                    ObsoleteCase{"built-in list: frames", "", "FRAMESET", true},
                    ObsoleteCase{"built-in list: lower case", "", "marquee", true},
                    ObsoleteCase{"built-in list: SECTION is current", "", "SECTION", false},
                    ObsoleteCase{"built-in list: DIV is current", "", "DIV", false},
                    ObsoleteCase{"file replaces the list", "DIV\r\n", "DIV", true},
                    ObsoleteCase{"file replaces the list", "DIV\r\n", "FONT", false}));

TEST_F(TagDictionaryTest, MissingDescriptionOfAnObsoleteTagAddsNoNote) {
  write("dane/IMG.ops", "Obrazek.\r\n");
  ASSERT_TRUE(m_dict.loadDescription("IMG"));
  // CENTER is obsolete but has no file, so the IMG text is kept and no note is added to it.
  ASSERT_TRUE(m_dict.loadDescription("CENTER"));
  EXPECT_EQ(m_dict.description(), QStringList{"Obrazek."});
}

TEST_F(TagDictionaryTest, TextIsWindows1250) {
  // The bytes are Windows-1250 and are not valid as UTF-8 text.
  write("dane/B.ops", "Pogrubienie \xb9\x9c\xbf\r\n");
  ASSERT_TRUE(m_dict.loadDescription("B"));
  EXPECT_EQ(m_dict.description(), QStringList{QStringLiteral("Pogrubienie ąśż")});
}

// Values are looked up by attribute name alone, so P and DIV both read the same ALIGN.val.
TEST_F(TagDictionaryTest, TwoTagsShareTheValuesOfOneAttribute) {
  write("dane/P.par", "ALIGN\r\n");
  write("dane/DIV.par", "ALIGN\r\n");
  write("dane/ALIGN.val", "left\r\ncenter\r\n");
  QStringList seen[2];
  const QString tags[2] = {"P", "DIV"};
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(m_dict.loadAttributes(tags[i]));
    ASSERT_TRUE(m_dict.loadValues(m_dict.attributes().first()));
    seen[i] = m_dict.values();
  }
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[0], QStringList({"left", "center"}));
}

TEST_F(TagDictionaryTest, FileNamesIgnoreLetterCase) {
  write("dane/tagi.dat", "img\r\n");
  // The mixed-case file names Img.PAR and src.VAL are still found, and the tag keeps the case it
  // has in the list.
  write("dane/Img.PAR", "SRC\r\n");
  write("dane/img.ops", "opis\r\n");
  write("dane/src.VAL", "a.gif\r\n");
  ASSERT_TRUE(m_dict.loadTagList());
  const QString tag = m_dict.tags().first();
  EXPECT_TRUE(m_dict.hasAttributeFile(tag));
  ASSERT_TRUE(m_dict.loadAttributes(tag));
  EXPECT_EQ(m_dict.attributes(), QStringList{"SRC"});
  ASSERT_TRUE(m_dict.loadDescription("IMG"));
  EXPECT_EQ(m_dict.description(), QStringList{"opis"});
  ASSERT_TRUE(m_dict.loadValues("SRC"));
  EXPECT_EQ(m_dict.values(), QStringList{"a.gif"});
}

TEST_F(TagDictionaryTest, UnreadableFilesAreReportedAndListsKept) {
  write("dane/IMG.par", "SRC\r\n");
  write("dane/SRC.val", "a.gif\r\n");
  ASSERT_TRUE(m_dict.loadAttributes("IMG"));
  ASSERT_TRUE(m_dict.loadValues("SRC"));
  ASSERT_TRUE(m_dict.loadDescription("IMG"));  // none: keeps the first text
  // Folders in place of B.par, ALT.val and B.ops make each of the later loads fail.
  makeUnreadable("dane/B.par");
  makeUnreadable("dane/ALT.val");
  makeUnreadable("dane/B.ops");
  QString error;
  EXPECT_FALSE(m_dict.loadAttributes("B", &error));
  EXPECT_TRUE(error.contains("B.par")) << error.toStdString();
  EXPECT_FALSE(m_dict.loadValues("ALT", &error));
  EXPECT_FALSE(m_dict.loadDescription("B", &error));
  // Each list stays as the successful loads above left it. The description is still kInitialHelp
  // because IMG had no description file.
  EXPECT_EQ(m_dict.attributes(), QStringList{"SRC"});
  EXPECT_EQ(m_dict.values(), QStringList{"a.gif"});
  EXPECT_EQ(m_dict.description(), QStringList{TagDictionary::kInitialHelp});
}

TEST_F(TagDictionaryTest, NamesThatCannotBeFileNamesHaveNoFile) {
  write("dane/B.par", "ID\r\n");
  // Names with slashes, backslashes, colons, "?" or "..", and the empty name, map to no file.
  // Lookup reports none, and loading gives an empty list without failing, even though B.par
  // exists.
  for (const QString name : {"/B", "", "..", "A\\B", "B?", "a:b"}) {
    EXPECT_FALSE(m_dict.hasAttributeFile(name)) << name.toStdString();
    EXPECT_TRUE(tagdict::attributeFile(name).isEmpty()) << name.toStdString();
    ASSERT_TRUE(m_dict.loadAttributes(name));
    EXPECT_TRUE(m_dict.attributes().isEmpty());
  }
  // Other punctuation is kept in the file name as written.
  EXPECT_EQ(tagdict::attributeFile("!--"), "dane/!--.par");
}

TEST_F(TagDictionaryTest, KnownTagLookupUsesTheUpperCaseName) {
  // The name is upper-cased before the search, so "img" finds "IMG", while a name not in the list
  // gives -1.
  EXPECT_EQ(m_dict.indexOfTag("img"), m_dict.tags().indexOf("IMG"));
  EXPECT_EQ(m_dict.indexOfTag("A"), 0);
  EXPECT_EQ(m_dict.indexOfTag("/B"), -1);
  EXPECT_EQ(m_dict.indexOfTag(""), -1);
  write("dane/tagi.dat", "x\r\nX\r\n");
  ASSERT_TRUE(m_dict.loadTagList());
  EXPECT_EQ(m_dict.indexOfTag("x"), 0);
}

}  // namespace
