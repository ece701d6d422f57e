// The dictionary that comes with the program: every built-in tag described, attribute files
// ordered so the re-edit's substring matching finds each name on its own, values for the
// attributes that have a fixed set.
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QDir>
#include <QFile>

#include "common/cp1250.h"
#include "tests/tags/qstring_printer.h"
#include "tags/tag_dictionary.h"
#include "tags/tag_reedit.h"
#include "common/text_lines.h"

namespace {

// Joins a path relative to the test data root with a slash; callers pass forward-slash paths such
// as "dane/tagi.dat".
QString shipped(const QString& relative) {
  return testpaths::data() + u'/' + relative;
}

// A file that cannot be opened gives an empty array, so the tests below see it as an empty list
// and do not fail here.
QByteArray bytesOf(const QString& relative) {
  QFile file(shipped(relative));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Decodes the bytes as Windows-1250 before splitting into lines, so entries are compared as text
// and not as raw bytes.
QStringList linesOf(const QString& relative) {
  return textlines::split(cp1250::decode(bytesOf(relative)));
}

// The shipped tag list must match the built-in list entry for entry and in the same order, so
// reading the file or falling back gives the same tags.
TEST(ShippedDictionaryTest, TagListHoldsTheBuiltInTags) {
  EXPECT_EQ(linesOf("dane/tagi.dat"), tagdict::builtInTags());
}

TEST(ShippedDictionaryTest, FilesAreWindows1250WithCrLfAfterEveryLine) {
  // Only the dictionary's own kinds of file are checked: attribute lists, descriptions, value
  // lists and the tag list; other files in the folder, such as the licence text, are left out.
  const QStringList files = QDir(shipped("dane"))
                                .entryList({"*.par", "*.ops", "*.val", "tagi.dat"}, QDir::Files);
  // Without enough files the per-file checks below would pass on nothing, so a wrong data path
  // fails here.
  ASSERT_GT(files.size(), 93 * 2);
  for (const QString& name : files) {
    const QByteArray bytes = bytesOf("dane/" + name);
    // ASSERT ends the whole test at the first file without a final CRLF, since the counts below
    // assume every line ends that way.
    ASSERT_TRUE(bytes.endsWith("\r\n")) << name;
    // Equal totals of LF, CR and CRLF leave no room for a lone CR or a lone LF anywhere in the
    // file.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << name;
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n")) << name;
    // Decoding and then encoding must give back the very same bytes, which fails if any byte does
    // not survive the round trip.
    EXPECT_EQ(cp1250::encode(cp1250::decode(bytes)), bytes) << name;
    // Any '?' fails the file, so no shipped entry may hold a literal question mark.
    EXPECT_FALSE(bytes.contains('?')) << name << ": a character outside the code page?";
  }
}

TEST(ShippedDictionaryTest, EveryTagHasAttributesAndADescription) {
  for (const QString& tag : tagdict::builtInTags()) {
    const QStringList attributes = linesOf(tagdict::attributeFile(tag));
    const QStringList description = linesOf(tagdict::descriptionFile(tag));
    EXPECT_FALSE(attributes.isEmpty()) << tag;
    // At least two lines are needed: the first opens with the tag in angle brackets and the last
    // holds an example of it.
    ASSERT_GE(description.size(), 2) << tag;
    EXPECT_TRUE(description.first().startsWith("<" + tag + ">")) << tag;
    // Only "<" and the name are searched, so an example whose tag carries attributes, such as
    // "<FONT SIZE=4", still matches.
    EXPECT_TRUE(description.last().contains("<" + tag)) << tag << ": example";
  }
}

// The re-edit takes every listed attribute out of a tag that holds them all, each with its own
// value, whatever the order of the file (new names follow the HTML 4 ones, ID before HIDDEN).
TEST(ShippedDictionaryTest, AttributeNamesAreFoundOnTheirOwnByTheReedit) {
  for (const QString& tag : tagdict::builtInTags()) {
    const QStringList attributes = linesOf(tagdict::attributeFile(tag));
    // The text starts with the tag name less its first letter, and each attribute follows as "
    // name=vI" in lower case. For the attributes {"SRC", "ALT"} the result is "MG alt=v1 src=v0".
    QString working = tag.mid(1);
    // Written in reverse, so a name is never found only because it comes first.
    for (qsizetype i = attributes.size() - 1; i >= 0; --i)
      working += QStringLiteral(" %1=v%2").arg(attributes[i].toLower()).arg(i);
    // The names are upper case and the text is lower case, so every row can be found only if the
    // re-edit matches names without regard to case.
    const ReeditFields fields = parseReeditText(working, attributes, tag);
    // There must be one row for each listed attribute, in the file's order, whatever order the
    // text holds them in.
    ASSERT_EQ(fields.rows.size(), attributes.size()) << tag;
    for (int i = 0; i < attributes.size(); ++i) {
      const QString& name = attributes[i];
      EXPECT_EQ(name, name.toUpper()) << tag;
      EXPECT_FALSE(name.isEmpty() || name.contains(u' ') || name.contains(u'=')) << tag;
      // The kept value includes the "=". Index i ties each row to the value written for the same
      // name, so a row taken from a longer name that contains it, such as ARIA-HIDDEN for HIDDEN,
      // would show the wrong number.
      EXPECT_EQ(fields.rows[i].value, QStringLiteral("=v%1").arg(i))
          << tag << " " << name.toStdString();
    }
    // Every written pair was claimed by some attribute, so only blank text may be left over.
    EXPECT_TRUE(isBlank(fields.rest)) << tag << ": " << fields.rest.toStdString();
  }
}

TEST(ShippedDictionaryTest, FixedValueSetsHaveValueFiles) {
  for (const char* attribute : {"ALIGN", "VALIGN", "TYPE", "METHOD", "TARGET", "SCROLLING",
                                "SHAPE", "CLEAR", "DIR", "FRAME", "RULES", "BEHAVIOR",
                                "DIRECTION", "FRAMEBORDER", "SCOPE", "ENCTYPE", "WRAP"}) {
    // Each attribute with a fixed set of values needs a value file that is not empty.
    EXPECT_FALSE(linesOf(tagdict::valueFile(attribute)).isEmpty()) << attribute;
  }
  // HTML 4 values first, as they were; those of current HTML after them.
  EXPECT_EQ(linesOf("dane/METHOD.val"), QStringList({"get", "post", "dialog"}));
  // TARGET holds exactly these four names, with nothing added after them.
  EXPECT_EQ(linesOf("dane/TARGET.val"), QStringList({"_blank", "_self", "_parent", "_top"}));
}

TEST(ShippedDictionaryTest, ColourAttributesOfferTheSixteenColours) {
  const QStringList colours = {"black", "silver", "gray",  "white", "maroon", "red",
                               "purple", "fuchsia", "green", "lime", "olive",  "yellow",
                               "navy",  "blue",   "teal",  "aqua"};
  // Every colour attribute reads the same sixteen names, in the same order.
  for (const char* attribute : {"COLOR", "BGCOLOR", "TEXT", "LINK", "VLINK", "ALINK",
                                "BORDERCOLOR"}) {
    EXPECT_EQ(linesOf(tagdict::valueFile(attribute)), colours) << attribute;
  }
}

// Gathers every attribute name listed by any built-in tag, so each value file can be matched to an
// attribute.
TEST(ShippedDictionaryTest, EveryValueFileBelongsToAnAttributeInUse) {
  QSet<QString> used;
  for (const QString& tag : tagdict::builtInTags()) {
    for (const QString& name : linesOf(tagdict::attributeFile(tag))) used.insert(name);
  }
  for (const QString& file : QDir(shipped("dane")).entryList({"*.val"}, QDir::Files)) {
    // chopped(4) drops the ".val" extension. The set lookup is case-sensitive, so a value file
    // must be named in the same case as the attribute in the lists.
    EXPECT_TRUE(used.contains(file.chopped(4))) << file;
  }
}

// An HTML 4 file keeps what it had, in its order; what current HTML adds comes after it.
struct KeptCase {
  // A path relative to the data root.
  const char* file;
  QStringList start;  // the whole HTML 4 content
  QStringList added;  // some of what follows it
};

class HtmlFourFileTest : public testing::TestWithParam<KeptCase> {};

// The file must start with exactly the HTML 4 lines, hold each listed newer line somewhere after
// them, and contain no line twice.
TEST_P(HtmlFourFileTest, KeepsItsLinesFirst) {
  const KeptCase& c = GetParam();
  const QStringList lines = linesOf(c.file);
  ASSERT_GE(lines.size(), c.start.size()) << c.file;
  EXPECT_EQ(lines.mid(0, c.start.size()), c.start) << c.file;
  const QStringList after = lines.mid(c.start.size());
  for (const QString& line : c.added) EXPECT_TRUE(after.contains(line)) << c.file << " " << line;
  QStringList unique = lines;
  // removeDuplicates returns how many lines it removed, so zero means every line is unique; it
  // works on a copy, which keeps lines unchanged.
  EXPECT_EQ(unique.removeDuplicates(), 0) << c.file;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlFourFileTest,
    testing::Values(
        KeptCase{"dane/IMG.par",
                 {"LOWSRC", "SRC", "ALT", "WIDTH", "HEIGHT", "BORDER", "ALIGN", "HSPACE",
                  "VSPACE", "USEMAP", "ISMAP", "NAME", "LONGDESC", "ID", "CLASS", "STYLE",
                  "TITLE", "LANG", "DIR", "ONCLICK", "ONDBLCLICK", "ONMOUSEDOWN", "ONMOUSEUP",
                  "ONMOUSEOVER", "ONMOUSEMOVE", "ONMOUSEOUT", "ONKEYPRESS", "ONKEYDOWN",
                  "ONKEYUP"},
                 {"SRCSET", "SIZES", "LOADING", "DECODING", "ROLE", "ARIA-LABEL", "HIDDEN"}},
        KeptCase{"dane/BASE.par", {"HREF", "TARGET"}, {"ID", "CLASS", "ARIA-HIDDEN"}},
        KeptCase{"dane/METHOD.val", {"get", "post"}, {"dialog"}},
        KeptCase{"dane/TYPE.val",
                 {"text", "password", "checkbox", "radio", "submit", "reset", "button", "file",
                  "hidden", "image", "1", "a", "A", "i", "I", "disc", "circle", "square",
                  "text/javascript", "text/vbscript", "text/css", "text/html", "image/gif",
                  "image/jpeg", "audio/midi", "audio/x-wav", "application/x-shockwave-flash"},
                 {"email", "tel", "url", "date", "number", "range", "color", "search"}},
        KeptCase{"dane/B.ops", {"<B> - tekst pogrubiony.", "Przykład: <B>ważne</B>"}, {}},
        KeptCase{"dane/FONT.ops",
                 {"<FONT> - wielkość (SIZE od 1 do 7), kolor (COLOR) i krój (FACE) pisma.",
                  "Przykład: <FONT SIZE=4 COLOR=red FACE=Arial>Uwaga!</FONT>"},
                 {}},
        KeptCase{"dane/MENU.ops",
                 {"<MENU> - lista krótkich pozycji menu (przestarzała, lepiej <UL>).",
                  "Przykład: <MENU><LI>Start<LI>Kontakt</MENU>"},
                 {}}));

// Elements of current HTML: listed, with their own attributes and the global ones (ARIA and
// ROLE among them), and an English description starting with the tag.
struct CurrentCase {
  const char* tag;
  QStringList own;
  const char* described;  // words of the description
};

class CurrentElementTest : public testing::TestWithParam<CurrentCase> {};

TEST_P(CurrentElementTest, IsListedWithAttributesAndDescription) {
  const CurrentCase& c = GetParam();
  EXPECT_TRUE(linesOf("dane/tagi.dat").contains(c.tag));
  EXPECT_TRUE(tagdict::builtInTags().contains(c.tag));
  const QStringList attributes = linesOf(tagdict::attributeFile(c.tag));
  // Each current element must list its own attributes and also a common set of global ones, ROLE
  // and ARIA names among them.
  for (const QString& name : c.own + QStringList{"ID", "CLASS", "STYLE", "TITLE", "LANG",
                                                 "HIDDEN", "TABINDEX", "ROLE", "ARIA-LABEL",
                                                 "ARIA-HIDDEN", "ONCLICK"})
    EXPECT_TRUE(attributes.contains(name)) << c.tag << " " << name.toStdString();
  const QStringList description = linesOf(tagdict::descriptionFile(c.tag));
  ASSERT_FALSE(description.isEmpty()) << c.tag;
  // The first line must open with "<TAG> - ", for example "<NAV> - ".
  EXPECT_TRUE(description.first().startsWith(QStringLiteral("<%1> - ").arg(c.tag))) << c.tag;
  // Lines are joined with spaces so that the expected words may run across a line break.
  EXPECT_TRUE(description.join(' ').contains(c.described)) << c.tag;
  // A current element must not be on the obsolete list.
  EXPECT_FALSE(linesOf("dane/przestarzale.dat").contains(c.tag)) << c.tag;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurrentElementTest,
    testing::Values(CurrentCase{"SECTION", {}, "generic section"},
                    CurrentCase{"ARTICLE", {}, "self-contained"},
                    CurrentCase{"NAV", {}, "navigation"},
                    CurrentCase{"MAIN", {}, "main"},
                    CurrentCase{"FIGURE", {}, "figure"},
                    CurrentCase{"VIDEO", {"SRC", "CONTROLS", "POSTER", "AUTOPLAY"}, "video"},
                    CurrentCase{"DIALOG", {"OPEN"}, "dialog"},
                    CurrentCase{"TEMPLATE", {}, "template"}));

// These value files must contain at least the listed entries; other values may be there as well.
TEST(ShippedDictionaryTest, EnumeratedValuesOfCurrentHtmlHaveValueFiles) {
  const QStringList roles = linesOf("dane/ROLE.val");
  for (const char* role : {"navigation", "main", "banner", "button", "dialog", "region"})
    EXPECT_TRUE(roles.contains(role)) << role;
  EXPECT_TRUE(linesOf("dane/ARIA-LIVE.val").contains("polite"));
  EXPECT_TRUE(linesOf("dane/LOADING.val").contains("lazy"));
  EXPECT_TRUE(linesOf("dane/PRELOAD.val").contains("metadata"));
}

TEST(ShippedDictionaryTest, ObsoleteTagsStayListedAndDescribed) {
  const QStringList obsolete = linesOf("dane/przestarzale.dat");
  // The obsolete list is compared whole and in this order, so adding or removing an entry means
  // changing this test.
  EXPECT_EQ(obsolete, QStringList({"APPLET", "BASEFONT", "BGSOUND", "BIG", "CENTER", "DIR",
                                   "FONT", "FRAME", "FRAMESET", "ISINDEX", "MARQUEE",
                                   "NOFRAMES", "STRIKE", "TT"}));
  const QStringList tags = linesOf("dane/tagi.dat");
  // Each obsolete tag stays in the tag list and keeps a description, so it can still be picked and
  // explained.
  for (const QString& tag : obsolete) {
    EXPECT_TRUE(tags.contains(tag)) << tag.toStdString();
    EXPECT_FALSE(linesOf(tagdict::descriptionFile(tag)).isEmpty()) << tag.toStdString();
  }
}

TEST(ShippedDictionaryTest, LicenceOfTheHtmlDataIsShippedBesideIt) {
  // The file's line ends are dropped and LF is put between lines, and each phrase is searched
  // within that joined text.
  const QString licence = linesOf("dane/LICENCJA-html-data.txt").join('\n');
  EXPECT_TRUE(licence.contains("@vscode/web-custom-data w wersji 0.6.3"));
  EXPECT_TRUE(licence.contains("MIT License"));
  EXPECT_TRUE(licence.contains("Permission is hereby granted, free of charge"));
}

TEST(ShippedDictionaryTest, ReeditHelpExists) {
  // This checks only that the re-edit help text exists and is not empty.
  EXPECT_FALSE(linesOf("dane/opisy/reedycja.txt").isEmpty());
}

}  // namespace
