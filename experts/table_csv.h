#pragma once
// The table expert's comma-separated files: the whole grid, header row and header column
// included, one grid row per line.
//
// Writing joins the cells of a row with ","; an empty cell is two double quotes; a cell that
// holds a comma is enclosed in double quotes. A cell that holds a double quote or a line break
// is enclosed too, with its quotes doubled, so that it reads back as it was (spreadsheets read
// it the same way); every other cell is written as it is.
//
// Reading starts at the top-left (header) cell and fills one grid row per line, splitting it at
// commas; a field that begins with a double quote runs to its closing quote (two quotes inside
// it stand for one, and it may hold line breaks). The grid grows to hold the widest line and the
// number of lines and never shrinks; positions the file does not reach keep their text.
#include <QString>
#include <QStringList>

class TableModel;

namespace tablecsv {

// The largest grid the counts dialog may make (positions, header row and column included).
inline constexpr qsizetype kMaxPositions = 4'000'000;
// The largest grid a file may fill: its lines, the fields of its widest line and the two
// multiplied (header row and column included, as the file holds them). Reading stops at the
// first line or field beyond them, so a huge file costs no more than a grid of this size.
inline constexpr qsizetype kMaxRows = 10'000;
inline constexpr qsizetype kMaxColumns = 10'000;
inline constexpr qsizetype kMaxCells = 1'000'000;

// The file's text, every line ended with CR LF.
QString write(const TableModel& model);

struct Parsed {
  bool ok = false;
  QList<QStringList> rows;
  QString error;  // Polish, without the file's name, when !ok
};
// Splits the text of a file into rows of fields; refuses what is not comma-separated text.
Parsed parse(const QString& text);

// Fills the grid from parsed rows (growing it as needed); the records are not touched.
void fill(TableModel& model, const QList<QStringList>& rows);

// Reads the file into the grid: on failure (a file that cannot be read or is not
// comma-separated text) the grid keeps what it had and `error` names the file.
bool load(TableModel& model, const QString& path, QString* error);
// Writes the grid to the file (the old file stays until the new one is complete).
bool save(const TableModel& model, const QString& path, QString* error);

}  // namespace tablecsv
