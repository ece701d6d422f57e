// The Hunspell dictionaries of the system: the Polish one in its own encoding, the choice of a
// dictionary by the page's language, the user's word list, and the marked words of a page.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "checks/page_spelling.h"
#include "checks/speller.h"
#include "tests/support/test_paths.h"

namespace {

using namespace spelling;

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Speller, ChoosesTheDictionaryOfThePageLanguage) {
  const QStringList installed = {"de_AT", "de_DE", "en_GB", "en_US", "pl_PL"};
  struct Case {
    const char* lang;
    const char* dictionary;
  } cases[] = {
      {"", "pl_PL"},      {"pl", "pl_PL"},    {"en", "en_GB"},     {"en-US", "en_US"},
      {"EN_us", "en_US"}, {"en-AU", "en_GB"}, {"de", "de_DE"},     {"de-AT", "de_AT"},
      {"fr", "pl_PL"},    {"x-klingon", "pl_PL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    EXPECT_EQ(dictionaryFor(QString::fromLatin1(c.lang), installed), QString::fromLatin1(c.dictionary));
  }
  EXPECT_EQ(dictionaryFor("fr", {"en_US"}), QString());
  EXPECT_EQ(dictionaryFor("", {}), QString());
}

TEST(Speller, FindsTheInstalledDictionaries) {
  QTemporaryDir dir;
  for (const char* name : {"xx_YY.aff", "xx_YY.dic", "lone.aff", "zz.dic"}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(installedDictionaries({dir.path(), dir.path() + "/brak"}), QStringList({"xx_YY"}));
  // The system's Polish dictionary (tools/install-deps.sh installs hunspell-pl).
  EXPECT_TRUE(installedDictionaries(dictionaryFolders()).contains("pl_PL"));
}

class PolishSpeller : public ::testing::Test {
protected:
  void SetUp() override {
    speller = openDictionary("pl_PL", dictionaryFolders());
    ASSERT_TRUE(speller) << "hunspell-pl is not installed";
  }
  std::shared_ptr<Speller> speller;
};

TEST_F(PolishSpeller, PolishLettersThroughTheDictionaryEncoding) {
  // The Polish dictionary is in ISO-8859-2: every letter must reach it as such.
  for (const char* right : {"Zażółć", "gęślą", "jaźń", "źdźbło", "Łódź", "ŻÓŁW", "kot"})
    EXPECT_TRUE(speller->check(QString::fromUtf8(right))) << right;
  for (const char* wrong : {"błond", "zazolc", "kotx"})
    EXPECT_FALSE(speller->check(QString::fromUtf8(wrong))) << wrong;
  // A word the encoding cannot hold is not the dictionary's business.
  EXPECT_TRUE(speller->check(QString::fromUtf8("слово")));
  // Suggestions come back in Polish letters.
  EXPECT_TRUE(speller->suggestions(QString::fromUtf8("zażułć")).contains(QString::fromUtf8("zażółć")));
  speller->add(QString::fromUtf8("błond"));
  EXPECT_TRUE(speller->check(QString::fromUtf8("błond")));
}

TEST_F(PolishSpeller, OnlyTheWrongWordOfTheFixtureIsMarked) {
  const QByteArray bytes = readAll(testpaths::fixtures("/checks/pisownia.htm"));
  ASSERT_FALSE(bytes.isEmpty());
  const QString text = pageText(bytes, codepages::CodePage::Windows1250);
  EXPECT_EQ(markedWords(text, *speller), (QList<MarkedWord>{{4, 23, QString::fromUtf8("błond")}}));
}

TEST_F(PolishSpeller, LinesAndColumnsOfMarkedWords) {
  // Columns count characters, a letter beyond the basic plane once; a page in UTF-8 with a BOM.
  const QByteArray page = "\xEF\xBB\xBF<p>jeden</p>\n<p>\xF0\x9D\x90\x80 kotx</p>\r\nżółw błond\rdwa";
  const QString text = pageText(page, codepages::CodePage::Windows1250);
  EXPECT_EQ(markedWords(text, *speller),
            (QList<MarkedWord>{{2, 6, "kotx"}, {3, 6, QString::fromUtf8("błond")}}));
}

TEST(UserWords, AddedOnePerLineAndNeverLost) {
  QTemporaryDir dir;
  const QString path = dir.filePath("dane/slownik_uzytkownika.txt");
  QString error;
  ASSERT_TRUE(addUserWord(path, QString::fromUtf8("błond"), &error)) << error.toStdString();
  ASSERT_TRUE(addUserWord(path, "vorna", &error));
  ASSERT_TRUE(addUserWord(path, QString::fromUtf8("błond"), &error));  // kept once
  EXPECT_EQ(readAll(path), QByteArray("b\xC5\x82ond\nvorna\n"));
  EXPECT_EQ(readUserWords(path), QStringList({QString::fromUtf8("błond"), "vorna"}));

  // A list that cannot be read is not written over.
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
  if (!QFile(path).open(QIODevice::ReadOnly)) {
    EXPECT_FALSE(addUserWord(path, "nowe", &error));
    EXPECT_FALSE(error.isEmpty());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readAll(path), QByteArray("b\xC5\x82ond\nvorna\n"));
  }
}

TEST(UserWords, EveryDictionaryKnowsThem) {
  QTemporaryDir dir;
  const QString path = dir.filePath("slownik.txt");
  QString error;
  ASSERT_TRUE(addUserWord(path, "vornowy", &error));
  Dictionaries dictionaries(dictionaryFolders(), path);
  Speller* polish = dictionaries.forLanguage("pl");
  ASSERT_TRUE(polish);
  EXPECT_TRUE(polish->check("vornowy"));
  EXPECT_FALSE(polish->check("kotx"));
  dictionaries.addUserWord("kotx");
  EXPECT_TRUE(polish->check("kotx"));
  // A dictionary opened later has them too.
  if (Speller* english = dictionaries.forLanguage("en"); english && english != polish) {
    EXPECT_TRUE(english->check("vornowy"));
    EXPECT_TRUE(english->check("kotx"));
  }
}

}  // namespace
