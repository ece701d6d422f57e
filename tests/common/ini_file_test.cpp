/*
 * Tests IniFile, which reads a profile stored as Windows-1250 and matches section and key names
 * without regard to case, Polish letters included. It writes single changes back while keeping
 * every other byte of the file. The fixture gives each test a temporary folder; put writes raw
 * bytes there and disk reads them back. A missing file reads as an empty profile, integers parse
 * in decimal and in 0x and $ hexadecimal, and writes can be batched between beginUpdate and
 * endUpdate. A failed save leaves both the file and the in-memory profile unchanged.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/ini_file.h"

namespace {

class IniFileTest : public ::testing::Test {
protected:
  QString path() const { return m_dir.path() + "/test.ini"; }
  void put(const QByteArray& bytes) const {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QByteArray disk() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir m_dir;
};

// The sample holds a leading ';' line, padded names and values, a line without '=', a section and
// key written as Windows-1250 bytes, each integer form, an empty value and a duplicated key, all
// with CR LF.
const QByteArray kSample =
    "; profile\r\n"
    "[Kolory]\r\n"
    "id_cl=clRed\r\n"
    "  Tlo = $00FFFFFF  \r\n"
    "bez znaku r\xF3wno\x9C" "ci\r\n"
    "\r\n"
    "[\xA3\xF3" "d\x9F]\r\n"
    "\xBF\xF3\xB3w=\xB9\r\n"
    "\r\n"
    "[Liczby]\r\n"
    "dec=42\r\n"
    "neg=-17\r\n"
    "hex=0x1F\r\n"
    "HEX2=0X1f\r\n"
    "dollar=$1F\r\n"
    "sys=$80000005\r\n"
    "text=12abc\r\n"
    "empty=\r\n"
    "dup=first\r\n"
    "dup=second\r\n";

TEST_F(IniFileTest, MissingFileIsAnEmptyProfile) {
  IniFile ini(path());
  EXPECT_TRUE(ini.sections().isEmpty());
  EXPECT_EQ(ini.readString("a", "b", "def"), "def");
  EXPECT_EQ(ini.readInteger("a", "b", 7), 7);
  EXPECT_FALSE(ini.value("a", "b").has_value());
  EXPECT_FALSE(ini.hasSection("a"));
  // Reading never creates the file.
  EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCase) {
  put(kSample);
  IniFile ini(path());
  EXPECT_EQ(ini.readString("KOLORY", "Id_cl"), "clRed");
  EXPECT_EQ(ini.readString("kolory", "TLO"), "$00FFFFFF");
  // Case folding covers Polish letters, so a mixed-case query finds the section and key stored as
  // Windows-1250 bytes.
  EXPECT_EQ(ini.readString("łÓDŹ", "ŻÓŁW"), "ą");
  EXPECT_TRUE(ini.hasSection("LICZBY"));
  // sections and keys keep the file's spelling and order, not the query's, and the padded name
  // comes back trimmed as Tlo.
  EXPECT_EQ(ini.sections(), QStringList({"Kolory", "Łódź", "Liczby"}));
  EXPECT_EQ(ini.keys("kolory"), QStringList({"id_cl", "Tlo"}));
  // Lines without '=' are not entries; the first of two equal keys wins.
  EXPECT_FALSE(ini.value("Kolory", "bez znaku równości").has_value());
  EXPECT_EQ(ini.readString("Liczby", "dup"), "first");
  EXPECT_EQ(ini.keys("Liczby").count("dup"), 1);
  // An empty value is present as an empty string, unlike a missing key.
  EXPECT_EQ(ini.value("Liczby", "empty"), QString(""));
}

TEST_F(IniFileTest, IntegersInDecimalAndHexadecimal) {
  put(kSample);
  IniFile ini(path());
  const struct {
    const char* key;
    int expected;
  } cases[] = {
      {"dec", 42},  {"neg", -17},  {"hex", 31},     {"hex2", 31},
      {"dollar", 31}, {"text", -1}, {"empty", -1}, {"missing", -1},
      {"sys", int(0x80000005u)},
  };
  // Text that is not a whole integer, an empty value and a missing key all give the default -1.
  // $80000005 does not fit in int and comes back as the negative int with the same 32 bits.
  for (const auto& c : cases) EXPECT_EQ(ini.readInteger("liczby", c.key, -1), c.expected) << c.key;
}

TEST(IniFileParse, ParseInteger) {
  const struct {
    const char* text;
    std::optional<qint64> value;
  } cases[] = {
      {"0", 0},          {"123", 123},      {"-45", -45},   {"+7", 7},
      {" 12 ", 12},      {"0x1F", 31},      {"0Xff", 255},  {"$1F", 31},
      {"$ff", 255},      {"$80000000", 0x80000000LL},
      {"", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
      {"0x", std::nullopt}, {"$", std::nullopt},  {"$-1", std::nullopt},
      {"0xG1", std::nullopt}, {"1.5", std::nullopt}, {"-", std::nullopt},
      {"- 5", std::nullopt},
  };
  // Surrounding spaces and a leading + are allowed. A sign after $, a space after -, a bare
  // prefix, a fraction or trailing letters give nullopt.
  for (const auto& c : cases) EXPECT_EQ(IniFile::parseInteger(c.text), c.value) << c.text;
}

TEST_F(IniFileTest, LongValuesAreCutTo1023Bytes) {
  const QByteArray longValue = QByteArray(1000, 'a') + QByteArray(100, '\xB9');
  put("[s]\r\nk=" + longValue + "\r\n");
  IniFile ini(path());
  const QString value = ini.readString("s", "k");
  ASSERT_EQ(value.size(), 1023);
  // The value is 1000 ASCII bytes followed by 100 single-byte letters. Cutting at 1023 bytes keeps
  // 23 of the letters, and each decodes to one QChar.
  EXPECT_EQ(value, QString(1000, 'a') + QString(23, QChar(u'ą')));
}

TEST_F(IniFileTest, WritingAKeyKeepsEverythingElseByteForByte) {
  put(kSample);
  IniFile ini(path());
  // Only the value of the matched line changes; the key keeps its on-disk spelling id_cl even
  // though it was written as ID_CL.
  ASSERT_TRUE(ini.writeString("KOLORY", "ID_CL", "clBlue"));
  QByteArray expected = kSample;
  expected.replace("id_cl=clRed", "id_cl=clBlue");
  EXPECT_EQ(disk(), expected);
  EXPECT_EQ(ini.readString("Kolory", "id_cl"), "clBlue");

  ASSERT_TRUE(ini.writeInteger("Liczby", "dec", -5));
  expected.replace("dec=42", "dec=-5");
  EXPECT_EQ(disk(), expected);
  EXPECT_EQ(ini.readInteger("Liczby", "DEC"), -5);

  // Values are trimmed, Polish letters go to disk as Windows-1250.
  ASSERT_TRUE(ini.writeString("łódź", "żółw", "  ćma  "));
  expected.replace("\xBF\xF3\xB3w=\xB9", "\xBF\xF3\xB3w=\xE6ma");
  EXPECT_EQ(disk(), expected);
}

TEST_F(IniFileTest, NewKeysEndTheirSectionAndNewSectionsEndTheFile) {
  put(kSample);
  IniFile ini(path());
  // A new key goes after the last entry line of its section, here after the line without '=' and
  // before the blank line. A new section is added at the end of the file.
  ASSERT_TRUE(ini.writeString("kolory", "Nowy", "1"));
  ASSERT_TRUE(ini.writeString("Liczby", "ostatni", "2"));
  ASSERT_TRUE(ini.writeString("Świeża", "Klucz", "wartość"));
  QByteArray expected = kSample;
  expected.replace("bez znaku r\xF3wno\x9C" "ci\r\n", "bez znaku r\xF3wno\x9C" "ci\r\nNowy=1\r\n");
  expected += "ostatni=2\r\n[\x8Cwie\xBF" "a]\r\nKlucz=warto\x9C\xE6\r\n";
  EXPECT_EQ(disk(), expected);
  EXPECT_EQ(ini.readString("ŚWIEŻA", "klucz"), "wartość");
  EXPECT_EQ(ini.keys("kolory"), QStringList({"id_cl", "Tlo", "Nowy"}));
}

TEST_F(IniFileTest, FirstWriteCreatesTheFile) {
  IniFile ini(path());
  ASSERT_TRUE(ini.writeString("A", "x", "1"));
  ASSERT_TRUE(ini.writeString("B", "y", "2"));
  // Section a matches A, so z joins the first section instead of starting a third one.
  ASSERT_TRUE(ini.writeString("a", "z", "3"));
  EXPECT_EQ(disk(), QByteArray("[A]\r\nx=1\r\nz=3\r\n[B]\r\ny=2\r\n"));
}

TEST_F(IniFileTest, DeleteKeyAndEraseSection) {
  put(kSample);
  IniFile ini(path());
  ASSERT_TRUE(ini.deleteKey("LICZBY", "HEX"));
  ASSERT_TRUE(ini.eraseSection("ŁÓDŹ"));
  ASSERT_TRUE(ini.deleteKey("nie ma", "x"));
  ASSERT_TRUE(ini.eraseSection("nie ma"));
  QByteArray expected = kSample;
  expected.replace("hex=0x1F\r\n", "");
  expected.replace("[\xA3\xF3" "d\x9F]\r\n\xBF\xF3\xB3w=\xB9\r\n\r\n", "");
  EXPECT_EQ(disk(), expected);
  EXPECT_FALSE(ini.hasSection("Łódź"));
  EXPECT_EQ(ini.readInteger("liczby", "hex", -1), -1);
}

TEST_F(IniFileTest, WritesStartFromWhatIsOnDisk) {
  put("[s]\r\na=1\r\n");
  IniFile first(path());
  IniFile second(path());
  ASSERT_TRUE(first.writeString("s", "b", "2"));
  // Each write starts from what is on disk, so the second object's write keeps the b written by
  // the first.
  ASSERT_TRUE(second.writeString("s", "c", "3"));
  EXPECT_EQ(disk(), QByteArray("[s]\r\na=1\r\nb=2\r\nc=3\r\n"));
}

TEST_F(IniFileTest, ValuesStayOnOneLine) {
  IniFile ini(path());
  ASSERT_TRUE(ini.writeString("s", "k", "a\r\nb\nc"));
  // Each line break in a value becomes one space, with CR LF counting as one break.
  EXPECT_EQ(disk(), QByteArray("[s]\r\nk=a b c\r\n"));
}

TEST_F(IniFileTest, FailedWriteKeepsFileAndProfile) {
  // The profile's folder is a plain file, so nothing can be written there.
  const QString blocker = m_dir.path() + "/blocker";
  {
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("plain file");
  }
  IniFile ini(blocker + "/x.ini");
  EXPECT_FALSE(ini.writeString("s", "k", "v"));
  EXPECT_TRUE(ini.errorString().startsWith("Nie mogę zapisać pliku " + blocker + "/x.ini"))
      << ini.errorString().toStdString();
  // The failed write is not kept in memory either.
  EXPECT_FALSE(ini.value("s", "k").has_value());
  QFile f(blocker);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("plain file"));
}

TEST_F(IniFileTest, UpdateSavesManyWritesAtOnce) {
  put(kSample);
  IniFile ini(path());
  ini.beginUpdate();
  ASSERT_TRUE(ini.writeString("Kolory", "id_cl", "clBlue"));
  ASSERT_TRUE(ini.writeString("Nowa", "a", "1"));
  ASSERT_TRUE(ini.deleteKey("Liczby", "dec"));
  // Reads during an update see the pending writes even though the disk does not yet have them.
  EXPECT_EQ(ini.readString("nowa", "A"), "1");
  EXPECT_EQ(disk(), kSample) << "nothing is saved before endUpdate()";
  ASSERT_TRUE(ini.endUpdate());
  QByteArray expected = kSample;
  expected.replace("id_cl=clRed", "id_cl=clBlue");
  expected.replace("dec=42\r\n", "");
  expected += "[Nowa]\r\na=1\r\n";
  EXPECT_EQ(disk(), expected);
}

TEST_F(IniFileTest, FailedUpdateForgetsItsWrites) {
  const QString blocker = m_dir.path() + "/blocker";
  {
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  IniFile ini(blocker + "/x.ini");
  ini.beginUpdate();
  EXPECT_TRUE(ini.writeString("s", "k", "v"));
  EXPECT_FALSE(ini.endUpdate());
  EXPECT_TRUE(ini.errorString().startsWith("Nie mogę zapisać pliku ")) << ini.errorString().toStdString();
  // When endUpdate fails, every write of the batch is dropped from memory.
  EXPECT_FALSE(ini.value("s", "k").has_value());
}

TEST_F(IniFileTest, ReloadSeesChangesOnDisk) {
  put("[s]\r\nk=1\r\n");
  IniFile ini(path());
  put("[s]\r\nk=2\r\n");
  // Reads use what was loaded when the object was made, so a later change on disk shows only after
  // reload.
  EXPECT_EQ(ini.readInteger("s", "k"), 1);
  ini.reload();
  EXPECT_EQ(ini.readInteger("s", "k"), 2);
}

}  // namespace
