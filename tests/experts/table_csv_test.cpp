// The table expert's comma-separated files: writing, reading, and files that are not CSV.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/cp1250.h"
#include "common/text_file.h"
#include "experts/table_csv.h"
#include "experts/table_model.h"

namespace {

// The grid's texts row by row, cells joined by "|".
QStringList grid(const TableModel& model) {
  QStringList rows;
  for (int r = 0; r <= model.rows(); ++r) {
    QStringList cells;
    for (int c = 0; c <= model.columns(); ++c) cells << model.text(c, r);
    rows << cells.join('|');
  }
  return rows;
}

TEST(TableCsv, WritesTheWholeGridQuotingCommasAndEmptyCells) {
  TableModel model(2, 3);
  model.setText(1, 1, "Jan");
  model.setText(2, 1, "Kowalski, Jan");
  model.setText(3, 1, "12.5");
  model.setText(1, 2, "  odstęp ");
  model.setText(3, 0, "");
  EXPECT_EQ(tablecsv::write(model),
            "\"\",1,2,\"\"\r\n"
            "1,Jan,\"Kowalski, Jan\",12.5\r\n"
            "2,  odstęp ,\"\",\"\"\r\n");
}

TEST(TableCsv, QuotesAndLineBreaksInsideCellsReadBackAsTheyWere) {
  TableModel model(1, 3);
  model.setText(1, 1, "powiedział \"tak\"");
  model.setText(2, 1, "dwa\r\nwiersze");
  model.setText(3, 1, "\"a\",b");
  const QString text = tablecsv::write(model);
  EXPECT_EQ(text, "\"\",1,2,3\r\n1,\"powiedział \"\"tak\"\"\",\"dwa\r\nwiersze\",\"\"\"a\"\",b\"\r\n");
  TableModel back(1, 1);
  const tablecsv::Parsed parsed = tablecsv::parse(text);
  ASSERT_TRUE(parsed.ok) << parsed.error.toStdString();
  tablecsv::fill(back, parsed.rows);
  EXPECT_EQ(grid(back), grid(model));
}

TEST(TableCsv, ReadsFieldsAsTheFileSplitsThem) {
  const struct {
    const char* name;
    const char* text;
    QList<QStringList> rows;
  } cases[] = {
      {"plain fields", "a,b,c\r\n", {{"a", "b", "c"}}},
      {"empty cells as two quotes", "\"\",x,\"\"\n", {{"", "x", ""}}},
      {"a quoted comma", "\"Kowalski, Jan\",2\n", {{"Kowalski, Jan", "2"}}},
      {"empty fields without quotes", ",,\n", {{"", "", ""}}},
      {"lone CR and LF and no break at the end", "a\rb\nc", {{"a"}, {"b"}, {"c"}}},
      {"text after the closing quote stays in the cell", "\"ab\"cd,e\n", {{"abcd", "e"}}},
      {"a quote inside a plain field is text", "5\" dyskietka,x\n", {{"5\" dyskietka", "x"}}},
      {"an empty line is one empty cell", "a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}},
      {"nothing at all", "", {}},
  };
  for (const auto& c : cases) {
    const tablecsv::Parsed parsed = tablecsv::parse(QString::fromUtf8(c.text));
    EXPECT_TRUE(parsed.ok) << c.name;
    EXPECT_EQ(parsed.rows, c.rows) << c.name;
  }
}

TEST(TableCsv, GridGrowsToTheFileAndNeverShrinks) {
  TableModel model(2, 2);
  model.setText(2, 2, "zostaje");
  tablecsv::fill(model, {{"", "A", "B", "C", "D"}, {"1", "x"}});
  EXPECT_EQ(model.columns(), 4);
  EXPECT_EQ(model.rows(), 2);
  EXPECT_EQ(grid(model), QStringList({"|A|B|C|D", "1|x|||", "2||zostaje||"}));

  tablecsv::fill(model, {{"h"}, {"1"}, {"2"}, {"3"}, {"4", "y"}});
  EXPECT_EQ(model.rows(), 4);
  EXPECT_EQ(model.columns(), 4);
  EXPECT_EQ(model.text(1, 4), "y");
  EXPECT_EQ(model.text(2, 0), "B");
}

TEST(TableCsv, SavedFileLoadsBackIntoANewGrid) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tabela.csv");
  TableModel model(3, 5);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 5; ++c) model.setText(c, r, QStringLiteral("ąść %1,%2").arg(c).arg(r));
  model.setText(4, 2, "");
  QString error;
  ASSERT_TRUE(tablecsv::save(model, path, &error)) << error.toStdString();
  const textfile::BytesResult bytes = textfile::readBytes(path);
  ASSERT_TRUE(bytes.ok);
  EXPECT_TRUE(bytes.bytes.startsWith("\"\",1,2,3,4,5\r\n1,\"\xB9\x9C\xE6 1,1\","));
  EXPECT_TRUE(bytes.bytes.contains(",\"\",")) << bytes.bytes.constData();
  TableModel back(1, 1);
  ASSERT_TRUE(tablecsv::load(back, path, &error)) << error.toStdString();
  EXPECT_EQ(grid(back), grid(model));
}

TEST(TableCsv, FilesThatAreNotCsvLeaveTheGridAsItWas) {
  QTemporaryDir dir;
  static constexpr char kGif[] = "GIF89a\x01\x00\x01\x00\x00\x00\x00,;";
  const struct {
    const char* name;
    QByteArray bytes;
    const char* says;
  } cases[] = {
      {"obrazek.gif", QByteArray(kGif, sizeof kGif - 1), "dane binarne"},
      {"otwarty.csv", "a,\"b\r\nc,d\r\n", "cudzysłów otwarty w wierszu 1 nie jest zamknięty"},
  };
  for (const auto& c : cases) {
    const QString path = dir.filePath(c.name);
    ASSERT_TRUE(textfile::writeBytes(path, c.bytes));
    TableModel model(1, 1);
    model.setText(1, 1, "było");
    QString error;
    EXPECT_FALSE(tablecsv::load(model, path, &error)) << c.name;
    EXPECT_TRUE(error.contains(c.name)) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
    EXPECT_EQ(grid(model), QStringList({"|1", "1|było"})) << c.name;
  }
  TableModel model(1, 1);
  QString error;
  EXPECT_FALSE(tablecsv::load(model, dir.filePath("brak.csv"), &error));
  EXPECT_TRUE(error.contains("brak.csv")) << error.toStdString();
  EXPECT_FALSE(tablecsv::load(model, dir.path(), &error));
  EXPECT_EQ(model.rows(), 1);
}

TEST(TableCsv, AFileThatWouldMakeAnEnormousGridIsRefused) {
  QString line(3000, QLatin1Char(','));
  QString text;
  for (int i = 0; i < 1500; ++i) text += line + "\n";
  const tablecsv::Parsed parsed = tablecsv::parse(text);
  EXPECT_FALSE(parsed.ok);
  EXPECT_TRUE(parsed.error.contains("zbyt duża")) << parsed.error.toStdString();
}

}  // namespace
