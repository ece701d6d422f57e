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
  // Both loops run to the count inclusive, so row 0 and column 0 (the headers) are part of the
  // result. text takes the column first, then the row.
  QStringList rows;
  for (int r = 0; r <= model.rows(); ++r) {
    QStringList cells;
    for (int c = 0; c <= model.columns(); ++c) cells << model.text(c, r);
    rows << cells.join('|');
  }
  return rows;
}

// From the written output, TableModel(2, 3) has 2 rows and 3 columns, with default headers 1, 2, …
// and a blank corner.
TEST(TableCsv, WritesTheWholeGridQuotingCommasAndEmptyCells) {
  TableModel model(2, 3);
  model.setText(1, 1, "Jan");
  model.setText(2, 1, "Kowalski, Jan");
  model.setText(3, 1, "12.5");
  model.setText(1, 2, "  odstęp ");
  // Clearing column 3's header shows up as "" at the end of the first line.
  model.setText(3, 0, "");
  // Empty cells and fields containing commas are quoted. Leading and trailing spaces are kept
  // without quotes, as in "  odstęp ".
  EXPECT_EQ(tablecsv::write(model),
            "\"\",1,2,\"\"\r\n"
            "1,Jan,\"Kowalski, Jan\",12.5\r\n"
            "2,  odstęp ,\"\",\"\"\r\n");
}

// Inner quotes are doubled and a CRLF inside a quoted field is kept. The parsed text is then
// filled into a 1×1 grid, which must grow to match the original grid exactly.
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

// Each case gives the raw text and the rows that parse must return. Parsing must succeed for every
// case, including the empty input, which gives no rows at all.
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

// The model starts at 2×2. The first file row has 5 fields, the corner plus 4 columns, so the
// columns grow to 4, while row 2 lies outside the file and keeps "zostaje".
TEST(TableCsv, GridGrowsToTheFileAndNeverShrinks) {
  TableModel model(2, 2);
  model.setText(2, 2, "zostaje");
  tablecsv::fill(model, {{"", "A", "B", "C", "D"}, {"1", "x"}});
  EXPECT_EQ(model.columns(), 4);
  EXPECT_EQ(model.rows(), 2);
  EXPECT_EQ(grid(model), QStringList({"|A|B|C|D", "1|x|||", "2||zostaje||"}));

  // Five file rows make 4 data rows. The columns stay 4 although these rows are shorter, and cells
  // the file does not reach keep their text, e.g. text(2, 0) is still "B".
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
  // save writes the grid to disk. The byte prefix checked below shows the Polish letters stored as
  // single bytes, not as UTF-8.
  ASSERT_TRUE(tablecsv::save(model, path, &error)) << error.toStdString();
  const textfile::BytesResult bytes = textfile::readBytes(path);
  ASSERT_TRUE(bytes.ok);
  EXPECT_TRUE(bytes.bytes.startsWith("\"\",1,2,3,4,5\r\n1,\"\xB9\x9C\xE6 1,1\","));
  // The emptied cell (4, 2) is written as "" between commas.
  EXPECT_TRUE(bytes.bytes.contains(",\"\",")) << bytes.bytes.constData();
  TableModel back(1, 1);
  ASSERT_TRUE(tablecsv::load(back, path, &error)) << error.toStdString();
  EXPECT_EQ(grid(back), grid(model));
}

// A binary file and a file with an unclosed quote both fail. The error names the file and the
// reason, and the 1×1 grid keeps "było".
TEST(TableCsv, FilesThatAreNotCsvLeaveTheGridAsItWas) {
  QTemporaryDir dir;
  // sizeof - 1 drops the literal's terminating zero but keeps the zero bytes inside the header.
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
  // A directory path fails too, and the model keeps its single row.
  EXPECT_FALSE(tablecsv::load(model, dir.path(), &error));
  EXPECT_EQ(model.rows(), 1);
}

// 3000 commas give 3001 fields per line, and 1500 lines make 4 501 500 cells. Both the line count
// and the field count stay under 10 000, so only the cell limit refuses this file.
TEST(TableCsv, AFileThatWouldMakeAnEnormousGridIsRefused) {
  QString line(3000, QLatin1Char(','));
  QString text;
  for (int i = 0; i < 1500; ++i) text += line + "\n";
  const tablecsv::Parsed parsed = tablecsv::parse(text);
  EXPECT_FALSE(parsed.ok);
  EXPECT_TRUE(parsed.error.contains("zbyt duża")) << parsed.error.toStdString();
}

// The grid a file may fill is bounded (10 000 lines, 10 000 fields in a line, 1 000 000 cells),
// and reading stops at the first line or field beyond a bound: a file of a million empty lines
// or fields is refused after reading up to the limit, with the limit named, instead of a grid
// of gigabytes. Grids at the bounds still load.
TEST(TableCsv, TheGridAFileFillsIsBounded) {
  // Returns `count` copies of `line`, each ending in CRLF, reserving the full size first.
  const auto lines = [](qsizetype count, const QString& line) {
    QString text;
    text.reserve(count * (line.size() + 2));
    for (qsizetype i = 0; i < count; ++i) text += line + "\r\n";
    return text;
  };
  // This bracketed limits text follows every refusal message.
  const QString limits = "(wczytuję najwyżej 10 000 wierszy, 10 000 kolumn i 1 000 000 komórek)";
  const struct {
    const char* name;
    QString text;
    const char* says;  // nullptr: loads
    qsizetype rows, columns;
  } cases[] = {
      {"a million empty lines", lines(1'000'000, ""), "plik ma ponad 10 000 wierszy"},
      {"a million fields in one line", QString(999'999, u','), "wiersz 1 pliku ma ponad 10 000 pól"},
      {"a wide third line", lines(2, "a") + QString(10'000, u','), "wiersz 3 pliku ma ponad 10 000 pól"},
      {"1001 lines of 1000 fields", lines(1001, QString(999, u',')), "ponad 1 000 000 komórek"},
      {"10 000 lines", lines(10'000, "x"), nullptr, 10'000, 1},
      {"10 000 fields", lines(1, QString(9'999, u',')), nullptr, 1, 10'000},
      {"500 lines of 2000 fields", lines(500, QString(1'999, u',')), nullptr, 500, 2'000},
  };
  // For the loading cases, "1001 lines of 1000 fields" (999 commas each) makes 1 001 000 cells and
  // is refused, while 500 × 2000 is exactly 1 000 000 and loads.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const tablecsv::Parsed parsed = tablecsv::parse(c.text);
    if (!c.says) {
      EXPECT_TRUE(parsed.ok) << parsed.error.toStdString();
      EXPECT_EQ(parsed.rows.size(), c.rows);
      // value(0) gives an empty list when there are no rows, so this compares against 0 instead of
      // indexing past the end.
      EXPECT_EQ(parsed.rows.value(0).size(), c.columns);
      continue;
    }
    EXPECT_FALSE(parsed.ok);
    // A refused parse returns no partial rows at all.
    EXPECT_TRUE(parsed.rows.isEmpty());
    EXPECT_EQ(parsed.error, "tabela byłaby zbyt duża: " + QString::fromUtf8(c.says) + " " + limits);
  }

  // Through the file, as "Wczytaj" and vorna-cli read it: the grid stays as it was.
  QTemporaryDir dir;
  const QString path = dir.filePath("puste.csv");
  // A file of one million '\n' bytes is one million empty lines.
  ASSERT_TRUE(textfile::writeBytes(path, QByteArray(1'000'000, '\n')));
  TableModel model(1, 1);
  model.setText(1, 1, "było");
  QString error;
  EXPECT_FALSE(tablecsv::load(model, path, &error));
  // load wraps the parse error in "Nie można wczytać pliku <path>: " and adds a final full stop.
  EXPECT_EQ(error, "Nie można wczytać pliku " + path +
                       ": tabela byłaby zbyt duża: plik ma ponad 10 000 wierszy " + limits + ".");
  EXPECT_EQ(grid(model), QStringList({"|1", "1|było"}));
}

}  // namespace
