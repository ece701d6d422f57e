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
#include "common/text_lines.h"

namespace {

QString shipped(const QString& relative) {
  return testpaths::data() + u'/' + relative;
}

QByteArray bytesOf(const QString& relative) {
  QFile file(shipped(relative));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList linesOf(const QString& relative) {
  return textlines::split(cp1250::decode(bytesOf(relative)));
}

TEST(ShippedDictionaryTest, TagListHoldsTheBuiltInTags) {
  EXPECT_EQ(linesOf("dane/tagi.dat"), tagdict::builtInTags());
}

TEST(ShippedDictionaryTest, FilesAreWindows1250WithCrLfAfterEveryLine) {
  const QStringList files = QDir(shipped("dane"))
                                .entryList({"*.par", "*.ops", "*.val", "tagi.dat"}, QDir::Files);
  ASSERT_GT(files.size(), 93 * 2);
  for (const QString& name : files) {
    const QByteArray bytes = bytesOf("dane/" + name);
    ASSERT_TRUE(bytes.endsWith("\r\n")) << name;
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << name;
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n")) << name;
    EXPECT_EQ(cp1250::encode(cp1250::decode(bytes)), bytes) << name;
    EXPECT_FALSE(bytes.contains('?')) << name << ": a character outside the code page?";
  }
}

TEST(ShippedDictionaryTest, EveryTagHasAttributesAndADescription) {
  for (const QString& tag : tagdict::builtInTags()) {
    const QStringList attributes = linesOf(tagdict::attributeFile(tag));
    const QStringList description = linesOf(tagdict::descriptionFile(tag));
    EXPECT_FALSE(attributes.isEmpty()) << tag;
    ASSERT_GE(description.size(), 2) << tag;
    EXPECT_TRUE(description.first().startsWith("<" + tag + ">")) << tag;
    EXPECT_TRUE(description.last().contains("<" + tag)) << tag << ": example";
  }
}

TEST(ShippedDictionaryTest, AttributeNamesAreFoundOnTheirOwnBySubstringMatching) {
  for (const QString& tag : tagdict::builtInTags()) {
    const QStringList attributes = linesOf(tagdict::attributeFile(tag));
    for (int i = 0; i < attributes.size(); ++i) {
      const QString& name = attributes[i];
      EXPECT_EQ(name, name.toUpper()) << tag;
      EXPECT_FALSE(name.isEmpty() || name.contains(u' ') || name.contains(u'=')) << tag;
      EXPECT_FALSE(tag.mid(1).contains(name)) << tag << " holds " << name.toStdString();
      for (int j = i + 1; j < attributes.size(); ++j) {
        EXPECT_FALSE(attributes[j].contains(name))
            << tag << ": " << attributes[j].toStdString() << " must come before "
            << name.toStdString();
      }
    }
  }
}

TEST(ShippedDictionaryTest, FixedValueSetsHaveValueFiles) {
  for (const char* attribute : {"ALIGN", "VALIGN", "TYPE", "METHOD", "TARGET", "SCROLLING",
                                "SHAPE", "CLEAR", "DIR", "FRAME", "RULES", "BEHAVIOR",
                                "DIRECTION", "FRAMEBORDER", "SCOPE", "ENCTYPE", "WRAP"}) {
    EXPECT_FALSE(linesOf(tagdict::valueFile(attribute)).isEmpty()) << attribute;
  }
  EXPECT_EQ(linesOf("dane/METHOD.val"), QStringList({"get", "post"}));
  EXPECT_EQ(linesOf("dane/TARGET.val"), QStringList({"_blank", "_self", "_parent", "_top"}));
}

TEST(ShippedDictionaryTest, ColourAttributesOfferTheSixteenColours) {
  const QStringList colours = {"black", "silver", "gray",  "white", "maroon", "red",
                               "purple", "fuchsia", "green", "lime", "olive",  "yellow",
                               "navy",  "blue",   "teal",  "aqua"};
  for (const char* attribute : {"COLOR", "BGCOLOR", "TEXT", "LINK", "VLINK", "ALINK",
                                "BORDERCOLOR"}) {
    EXPECT_EQ(linesOf(tagdict::valueFile(attribute)), colours) << attribute;
  }
}

TEST(ShippedDictionaryTest, EveryValueFileBelongsToAnAttributeInUse) {
  QSet<QString> used;
  for (const QString& tag : tagdict::builtInTags()) {
    for (const QString& name : linesOf(tagdict::attributeFile(tag))) used.insert(name);
  }
  for (const QString& file : QDir(shipped("dane")).entryList({"*.val"}, QDir::Files)) {
    EXPECT_TRUE(used.contains(file.chopped(4))) << file;
  }
}

TEST(ShippedDictionaryTest, ReeditHelpExists) {
  EXPECT_FALSE(linesOf("dane/opisy/reedycja.txt").isEmpty());
}

}  // namespace
