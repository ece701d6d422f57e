// Spreadsheet files of the table expert through the office program, and its failures.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/text_file.h"
#include "experts/table_model.h"
#include "experts/table_spreadsheet.h"

namespace {

// The file starts out holding "stary" and the model one text; every case below must fail both save
// and load and change neither.
TEST(TableSpreadsheet, AProgramThatFailsLeavesGridAndFileAsTheyWere) {
  QTemporaryDir dir;
  const QString sheet = dir.filePath("arkusz.xls");
  ASSERT_TRUE(textfile::writeBytes(sheet, "stary"));
  TableModel model(1, 1);
  model.setText(1, 1, "było");
  const struct {
    const char* program;
    const char* says;
  } cases[] = {
      {"/bin/false", "Program LibreOffice nie zamienił pliku (kod wyjścia 1)."},
      {"/bin/true", ""},  // ends well but makes nothing
      {"", "Dostępny jest tylko format CSV."},
  };
  // /bin/false exits with code 1, which the error reports; /bin/true succeeds yet makes no file;
  // an empty program name gives the message that only CSV is on offer.
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(tablexls::save(model, sheet, &error, c.program)) << c.program;
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
    EXPECT_FALSE(tablexls::load(model, sheet, &error, c.program)) << c.program;
    EXPECT_FALSE(error.isEmpty());
  }
  // After all the failed calls the file bytes, the text and the size are as before.
  EXPECT_EQ(textfile::readBytes(sheet).bytes, "stary");
  EXPECT_EQ(model.text(1, 1), "było");
  EXPECT_EQ(model.rows(), 1);
  QString error;
  // Loading a file that does not exist fails, and the error names the file.
  EXPECT_FALSE(tablexls::load(model, dir.filePath("brak.xls"), &error, "/bin/true"));
  EXPECT_TRUE(error.contains("brak.xls")) << error.toStdString();
}

// Runs only when available() finds an office program; otherwise the test is skipped.
TEST(TableSpreadsheet, GridGoesThroughASpreadsheetAndBack) {
  if (!tablexls::available()) GTEST_SKIP() << "no office program on PATH";
  QTemporaryDir dir;
  const QString sheet = dir.filePath("tabela.xls");
  TableModel model(2, 3);
  // A comma, Polish letters and double quotes must all survive the way out to the spreadsheet and
  // back.
  model.setText(1, 1, "Kowalski, Jan");
  model.setText(2, 1, "Żółć");
  model.setText(3, 1, "powiedział \"tak\"");
  model.setText(1, 2, "12");
  QString error;
  if (!tablexls::save(model, sheet, &error)) {
    // An office suite without its spreadsheet converts nothing.
    if (error.contains("nie utworzył arkusza")) GTEST_SKIP() << error.toStdString();
    FAIL() << error.toStdString();
  }
  // The saved file must begin with these four bytes, so a text file under an .xls name does not
  // pass.
  EXPECT_TRUE(textfile::readBytes(sheet).bytes.startsWith("\xD0\xCF\x11\xE0"));
  // Loading into a one by one model must resize it to the two by three grid that was saved.
  TableModel back(1, 1);
  ASSERT_TRUE(tablexls::load(back, sheet, &error)) << error.toStdString();
  EXPECT_EQ(back.rows(), 2);
  EXPECT_EQ(back.columns(), 3);
  // Header row and column 0 are compared too, so row and column numbers must match.
  for (int r = 0; r <= 2; ++r)
    for (int c = 0; c <= 3; ++c)
      EXPECT_EQ(back.text(c, r).toStdString(), model.text(c, r).toStdString()) << c << "," << r;
}

}  // namespace
