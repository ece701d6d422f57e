// The table expert's CSV files: whatever parses fills a grid that writes out and reads back to
// the same grid.
#include "common/cp1250.h"
#include "common/text_file.h"
#include "experts/table_csv.h"
#include "experts/table_model.h"
#include "fuzz/fuzz_support.h"

namespace {

// Compares sizes, then every cell. The loops run up to rows() and columns() inclusive, which
// matches the checks below that allow one more text row and column than those counts.
bool sameTexts(const TableModel& a, const TableModel& b) {
  if (a.rows() != b.rows() || a.columns() != b.columns()) return false;
  for (int row = 0; row <= a.rows(); ++row) {
    for (int column = 0; column <= a.columns(); ++column) {
      if (a.text(column, row) != b.text(column, row)) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(data, size);
  const tablecsv::Parsed parsed = tablecsv::parse(cp1250::decode(bytes));
  // A refused parse must carry a message; nothing else is checked for it.
  if (!parsed.ok) {
    FUZZ_CHECK(!parsed.error.isEmpty());
    return 0;
  }

  // The grid starts at 1 by 1, and fill grows it to fit the rows.
  TableModel model(1, 1);
  tablecsv::fill(model, parsed.rows);
  FUZZ_CHECK(model.rows() >= 1 && model.columns() >= 1);
  // The grid holds rows() + 1 rows of text: for example, 3 parsed rows need rows() of at least 2.
  FUZZ_CHECK(model.rows() + 1 >= parsed.rows.size());
  for (qsizetype row = 0; row < parsed.rows.size(); ++row) {
    FUZZ_CHECK(model.columns() + 1 >= parsed.rows[row].size());
    for (qsizetype column = 0; column < parsed.rows[row].size(); ++column) {
      // text takes column then row, the opposite order of parsed.rows[row][column].
      FUZZ_CHECK(model.text(int(column), int(row)) == parsed.rows[row][column]);
    }
  }

  const QString written = tablecsv::write(model);
  // Lines end in CR LF only, unless a quote appears, since a quoted cell may carry its own line
  // breaks.
  FUZZ_CHECK(fuzz::crLfOnly(written) || written.contains(QLatin1Char('"')));
  const tablecsv::Parsed again = tablecsv::parse(written);
  FUZZ_CHECK(again.ok);
  TableModel copy(1, 1);
  tablecsv::fill(copy, again.rows);
  // Grids are compared, not strings, because the written text need not match the input bytes.
  FUZZ_CHECK(sameTexts(model, copy));

  // Through the files as the expert loads and saves them.
  const QString path = fuzz::putFile(QStringLiteral("tabela.csv"), bytes);
  TableModel loaded(1, 1);
  QString error;
  // load must accept any file whose decoded bytes parse, and it must give the same grid.
  FUZZ_CHECK(tablecsv::load(loaded, path, &error));
  FUZZ_CHECK(sameTexts(model, loaded));
  const QString saved = fuzz::folder() + QStringLiteral("/zapis.csv");
  FUZZ_CHECK(tablecsv::save(loaded, saved, &error));
  TableModel reloaded(1, 1);
  // A saved file loads back to the same grid.
  FUZZ_CHECK(tablecsv::load(reloaded, saved, &error));
  FUZZ_CHECK(sameTexts(loaded, reloaded));
  return 0;
}
