/*
 * Converts between the table model's grid and comma-separated text, and moves that text to and
 * from files through the textfile helpers. write walks every grid position, header row and column
 * included, and writeCell quotes each cell only as far as it needs. load reads the file and parse
 * splits its text into rows of fields within the size limits. Only when parsing succeeds does fill
 * copy the rows into the model, so a failed load leaves the grid as it was.
 */
#include "experts/table_csv.h"

#include <QDir>
#include <algorithm>

#include "common/text_file.h"
#include "experts/table_model.h"

namespace tablecsv {

namespace {

// An empty cell becomes two quotes so it still takes up a field. A cell with commas only needs
// enclosing quotes. A quote or line break forces quoting with every quote doubled, so the text a"b
// is written as "a""b".
void writeCell(QString& out, const QString& cell) {
  if (cell.isEmpty()) {
    out += QLatin1String("\"\"");
    return;
  }
  bool comma = false, special = false;
  for (const QChar ch : cell) {
    if (ch == u',') comma = true;
    else if (ch == u'"' || ch == u'\r' || ch == u'\n') special = true;
  }
  if (!comma && !special) {
    out += cell;
    return;
  }
  out += QLatin1Char('"');
  if (special) {
    QString doubled = cell;
    doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
    out += doubled;
  } else {
    out += cell;
  }
  out += QLatin1Char('"');
}

}  // namespace

QString write(const TableModel& model) {
  QString out;
  // Both loops use <= because index 0 holds the header row and column: a grid of 3 rows and 2
  // columns gives 4 lines of 3 fields.
  for (int r = 0; r <= model.rows(); ++r) {
    for (int c = 0; c <= model.columns(); ++c) {
      if (c > 0) out += QLatin1Char(',');
      writeCell(out, model.text(c, r));
    }
    // Every line ends with CR LF, the last one included.
    out += QLatin1String("\r\n");
  }
  return out;
}

namespace {

// "10 000": the limits as the messages write them.
QString grouped(qsizetype n) {
  // Inserts a space every three digits from the right: 10000 gives "10 000", and 1000000 gives "1
  // 000 000".
  QString digits = QString::number(n);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, u' ');
  return digits;
}

QString tooLarge(const QString& what) {
  return QStringLiteral("tabela byłaby zbyt duża: %1 (wczytuję najwyżej %2 wierszy, %3 kolumn "
                        "i %4 komórek)")
      .arg(what, grouped(kMaxRows), grouped(kMaxColumns), grouped(kMaxCells));
}

}  // namespace

Parsed parse(const QString& text) {
  Parsed result;
  // A NUL character is taken as binary data, and the text is refused before any field is read.
  if (text.contains(QChar(0))) {
    result.error = QStringLiteral("to nie jest tekst rozdzielony przecinkami (plik zawiera dane binarne)");
    return result;
  }
  const qsizetype n = text.size();
  qsizetype i = 0;
  qsizetype widest = 0;
  int line = 1;
  QStringList row;
  QString field;
  // Closes the field and the row in progress, and keeps the widest row seen so far for the cell
  // limit.
  auto endRow = [&] {
    row << field;
    field.clear();
    widest = std::max(widest, row.size());
    result.rows << row;
    row.clear();
  };
  // Checked after every step, so the grid never grows past a limit by more than one field or
  // one line: a file of millions of empty lines or fields stops at the limit.
  auto overLimit = [&]() -> QString {
    if (result.rows.size() > kMaxRows)
      return tooLarge(QStringLiteral("plik ma ponad %1 wierszy").arg(grouped(kMaxRows)));
    // The check is >=, so the error comes when the row already holds kMaxColumns finished fields
    // and the field in progress would be one too many.
    if (row.size() >= kMaxColumns)
      return tooLarge(QStringLiteral("wiersz %1 pliku ma ponad %2 pól").arg(line).arg(grouped(kMaxColumns)));
    const qsizetype lines = result.rows.size() + (row.isEmpty() && field.isEmpty() ? 0 : 1);
    if (lines * std::max(widest, row.size() + 1) > kMaxCells)
      return tooLarge(QStringLiteral("ponad %1 komórek").arg(grouped(kMaxCells)));
    return QString();
  };
  while (i < n) {
    // A quote opens a quoted field only at the start of a field; inside plain text a quote is kept
    // as an ordinary character.
    if (field.isEmpty() && text.at(i) == u'"') {
      // A quoted field: up to its closing quote; "" inside is one quote.
      const int opened = line;
      ++i;
      bool closed = false;
      while (i < n) {
        const QChar ch = text.at(i);
        if (ch == u'"') {
          if (i + 1 < n && text.at(i + 1) == u'"') {
            field += QLatin1Char('"');
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        // CR LF counts as one line (at its LF), and a lone CR or LF counts as one, so the
        // unclosed-quote message names the line where the quote opened.
        if (ch == u'\n' || (ch == u'\r' && !(i + 1 < n && text.at(i + 1) == u'\n'))) ++line;
        field += ch;
        ++i;
      }
      if (!closed) {
        result.error = QStringLiteral("cudzysłów otwarty w wierszu %1 nie jest zamknięty").arg(opened);
        return result;
      }
      // What follows the closing quote up to the next comma belongs to the same cell.
      continue;
    }
    const QChar ch = text.at(i);
    if (ch == u',') {
      row << field;
      field.clear();
      ++i;
    } else if (ch == u'\r' || ch == u'\n') {
      endRow();
      ++line;
      // CR LF is consumed as a single break, so it does not produce an empty row.
      i += (ch == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ? 2 : 1;
    } else {
      // Plain text up to the next comma or line break, taken in one piece.
      qsizetype j = i;
      while (j < n && text.at(j) != u',' && text.at(j) != u'\r' && text.at(j) != u'\n') ++j;
      // Appended rather than assigned, so text after a closing quote joins the quoted part of the
      // same cell.
      field += QStringView(text).mid(i, j - i);
      i = j;
    }
    // On a limit the rows are dropped, so the caller never gets part of a file.
    if (const QString over = overLimit(); !over.isEmpty()) {
      result.rows.clear();
      result.error = over;
      return result;
    }
  }
  // A last line without a trailing break still becomes a row; a text that ends in a break adds no
  // empty row.
  if (!field.isEmpty() || !row.isEmpty()) endRow();
  // Checked again because the final endRow may widen the grid.
  if (const QString over = overLimit(); !over.isEmpty()) {
    result.rows.clear();
    result.error = over;
    return result;
  }
  result.ok = true;
  return result;
}

void fill(TableModel& model, const QList<QStringList>& rows) {
  qsizetype widest = 0;
  for (const QStringList& row : rows) widest = std::max(widest, row.size());
  // One less than the line count and the widest line, since the file's first line and first field
  // land in the header row and column at index 0.
  model.grow(int(rows.size()) - 1, int(widest) - 1);
  // Only the fields a line has are written, so a short line leaves the rest of its grid row as it
  // was.
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < rows[r].size(); ++c) model.setText(c, r, rows[r][c]);
}

bool load(TableModel& model, const QString& path, QString* error) {
  const textfile::ReadResult read = textfile::read(path);
  if (!read.ok) {
    if (error) *error = read.error;
    return false;
  }
  const Parsed parsed = parse(read.text);
  if (!parsed.ok) {
    if (error)
      *error = QStringLiteral("Nie można wczytać pliku %1: %2.")
                   .arg(QDir::toNativeSeparators(path), parsed.error);
    return false;
  }
  fill(model, parsed.rows);
  return true;
}

bool save(const TableModel& model, const QString& path, QString* error) {
  return textfile::writeText(path, write(model), error);
}

}  // namespace tablecsv
