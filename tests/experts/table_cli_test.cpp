// vorna-cli table: the table expert's text for a CSV file, run as a real process.
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QProcess>
#include <QTemporaryDir>

#include "common/text_file.h"
#include "tests/support/golden_file.h"

namespace {

// exitCode stays -1 when the process does not finish or does not exit normally, so none of the
// expected codes 0, 1 or 2 can match it.
struct CliRun {
  int exitCode = -1;
  QByteArray out, err;
};

// Runs the built vorna-cli and waits up to 120000 ms (two minutes). Output and exit code are read
// only after a normal exit; otherwise the default CliRun is returned.
CliRun cli(const QStringList& arguments) {
  QProcess process;
  process.setProgram(testpaths::build("/vorna-cli"));
  process.setArguments(arguments);
  process.start();
  CliRun run;
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

TEST(TableCli, PrintsTheTableOfTheLoadedGrid) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ceny.csv");
  // Windows-1250: "Żółw" and a quoted comma; the first column is replaced by the row numbers.
  ASSERT_TRUE(textfile::writeBytes(path, "\"\",Nazwa,Cena\r\nx,\xAF\xF3\xB3w,\"12,50\"\r\n"
                                         "y,\"\",<b>3</b>\r\n"));
  // The file's header row and first column do not appear in the output. The data lands in a 4×4
  // grid whose unfilled cells stay empty, and "<b>3</b>" is passed through unescaped.
  const CliRun run = cli({"table", path});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty());
  QByteArray expected = "\r\n<TABLE >\r\n";
  const QList<QList<QByteArray>> rows = {{"\xAF\xF3\xB3w", "12,50", "", ""},
                                         {"", "<b>3</b>", "", ""},
                                         {"", "", "", ""},
                                         {"", "", "", ""}};
  // Each of the 4 rows gets a numbered comment, a TR, and 4 TD cells indented by five spaces. The
  // bytes are compared raw, so the Windows-1250 bytes of "Żółw" must come out unchanged.
  for (int r = 0; r < 4; ++r) {
    expected += "<!-- Wiersz " + QByteArray::number(r + 1) + " //-->\r\n<TR>\r\n";
    for (const QByteArray& cell : rows[r]) expected += "     <TD>" + cell + "</TD>\r\n";
    expected += "</TR>\r\n";
  }
  expected += "</TABLE>\r\n";
  EXPECT_EQ(run.out, expected);
}

// An empty CSV yields the same bytes as the golden file for a new table.
TEST(TableCli, AnEmptyFileGivesTheNewTable) {
  QTemporaryDir dir;
  ASSERT_TRUE(textfile::writeBytes(dir.filePath("pusty.csv"), ""));
  const CliRun run = cli({"table", dir.filePath("pusty.csv")});
  EXPECT_EQ(run.exitCode, 0);
  const textfile::BytesResult expected = textfile::readBytes(golden::path("experts/table_new/expected.html"));
  ASSERT_TRUE(expected.ok);
  EXPECT_EQ(run.out, expected.bytes);
}

// Wrong argument counts exit with 2 and file problems exit with 1. In every case stdout stays
// empty and stderr contains the expected Polish text.
TEST(TableCli, BadFilesAndCallsExitWithAPolishMessage) {
  QTemporaryDir dir;
  // The explicit length of 10 keeps the two trailing zero bytes, which a plain C string would cut
  // off.
  ASSERT_TRUE(textfile::writeBytes(dir.filePath("obraz.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)));
  const struct {
    QStringList args;
    int exitCode;
    const char* says;
  } cases[] = {
      {{"table"}, 2, "table wymaga jednego pliku CSV."},
      {{"table", "a.csv", "b.csv"}, 2, "table wymaga jednego pliku CSV."},
      {{"table", dir.filePath("brak.csv")}, 1, "plik nie istnieje"},
      {{"table", dir.filePath("obraz.png")}, 1, "nie jest tekst rozdzielony przecinkami"},
      {{"table", dir.path()}, 1, "vorna-cli: "},
  };
  for (const auto& c : cases) {
    const CliRun run = cli(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.says;
    // stderr is decoded with the local 8-bit encoding before the UTF-8 expected text is searched
    // for.
    EXPECT_TRUE(QString::fromLocal8Bit(run.err).contains(QString::fromUtf8(c.says)))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << c.says;
  }
}

}  // namespace
