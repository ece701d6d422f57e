#pragma once
// The table expert's data: a text grid with one header row and one header column, and one
// attribute record `Tkom` for every grid position. Positions are (column, row); data cells
// are 1..columns() x 1..rows(); column 0 holds the row numbers and the rows' records, row 0
// the column numbers and the records that mirror the last settings made for each column.
//
// The grid is kept as one flat list of texts and one flat list of records, so that a large
// grid (thousands of rows) costs nothing per cell beyond its text.
#include <QColor>
#include <QString>
#include <QVariant>
#include <QVector>
#include <array>

// The attribute colours of a record (and of the table), in the order they are written.
enum TableColour { BackgroundColour = 0, BorderColour = 1, LightBorderColour = 2, DarkBorderColour = 3 };
inline constexpr int kTableColours = 4;

// The attributes of one row, one cell or (mirrored in the header row) one column.
struct Tkom {
  bool alignOn = false;
  QString align;
  bool backgroundOn = false;
  QString background;  // a picture's file name, without folder
  bool borderOn = false;
  int border = 1;
  bool widthOn = false;
  int width = 0;
  bool valignOn = false;
  QString valign;
  bool colspanOn = false;
  int colspan = 0;
  bool rowspanOn = false;
  int rowspan = 0;
  std::array<bool, kTableColours> colourOn{};
  std::array<QColor, kTableColours> colour{Qt::white, Qt::white, Qt::white, Qt::white};

  bool operator==(const Tkom&) const = default;
};

// One change the user makes on the pages "Wiersz", "Komórka" or "Kolumna".
struct TkomEdit {
  enum Field { Align, Background, Border, Width, Valign, Colspan, Rowspan, Colour };
  enum Kind {
    Value,  // a new value: stored, and the attribute turned on
    Flag,   // the box clicked (or a colour item ticked): only the flag, the value stays
  };
  Field field = Align;
  Kind kind = Value;
  int colour = BackgroundColour;  // which colour, for Field::Colour
  QVariant value;                 // QString, int or QColor
  bool on = true;                 // the flag, for Kind::Flag

  static TkomEdit set(Field field, const QVariant& value, int colour = BackgroundColour) {
    return {field, Value, colour, value, true};
  }
  static TkomEdit tick(Field field, bool on, int colour = BackgroundColour) {
    return {field, Flag, colour, {}, on};
  }
};

void applyEdit(Tkom& record, const TkomEdit& edit);

class TableModel {
public:
  // A new grid: `rows` x `columns` empty data cells, the numbers in the header row and column.
  explicit TableModel(int rows = 4, int columns = 4);

  int rows() const { return m_rows; }
  int columns() const { return m_columns; }

  // Grid positions, header row and column included (0..columns(), 0..rows()).
  const QString& text(int column, int row) const { return m_texts[index(column, row)]; }
  void setText(int column, int row, const QString& text) { m_texts[index(column, row)] = text; }
  const Tkom& record(int column, int row) const { return m_records[index(column, row)]; }
  Tkom& record(int column, int row) { return m_records[index(column, row)]; }

  // The changes of the three lower pages: a cell's record, a row's record (column 0), and every
  // record of a column, its header row included.
  void editCell(int column, int row, const TkomEdit& edit) { applyEdit(record(column, row), edit); }
  void editRow(int row, const TkomEdit& edit) { applyEdit(record(0, row), edit); }
  void editColumn(int column, const TkomEdit& edit);

  // The grid's own colour: shown where neither cell nor row sets one, and the background colour
  // of records made from now on.
  QColor gridColour() const { return m_gridColour; }
  void setGridColour(const QColor& colour) { m_gridColour = colour; }
  // What a data cell is drawn with: its own background colour when on, else its row's, else
  // the grid's.
  QColor cellColour(int column, int row) const;

  // The counts dialog: the texts that still fit stay, the numbers go into the header row and
  // column, and every record is made afresh. Counts below 1 are taken as 1.
  void resize(int rows, int columns);
  // Every record made afresh with the defaults.
  void resetRecords();
  // The row numbers 1..rows() into the header column.
  void numberRows();
  // "Wyczyść": every text emptied, header row and column included, then the row numbers
  // written back. The records stay.
  void clear();
  // "Posortuj": the data rows in ascending order of their first data column (numbers first, by
  // value, then the other texts with letter case aside; equal ones keep their order). The row
  // numbers and the records stay where they are.
  void sortRows();
  // A dragged column: its texts, header included, move from one data position to another.
  void moveColumn(int from, int to);
  // Makes the grid at least this big, keeping texts and records (new positions get defaults).
  void grow(int rows, int columns);

  // "Kopiuj do schowka": all texts, cells joined by TAB, rows by CR LF, no break at the end.
  QString clipboardText() const;

private:
  int index(int column, int row) const { return row * (m_columns + 1) + column; }
  Tkom defaultRecord() const;

  int m_rows;
  int m_columns;
  QColor m_gridColour = Qt::white;
  QVector<QString> m_texts;
  QVector<Tkom> m_records;
};

// The page "Tabela": the attributes of the whole table.
struct TableSettings {
  bool alignOn = false;
  QString align;
  bool backgroundOn = false;
  QString background;
  bool borderOn = false;
  int border = 1;
  bool paddingOn = false;  // "Margines komórki"
  int padding = 0;
  bool spacingOn = false;  // "Odstępy między komórkami"
  int spacing = 0;
  bool frameOn = false;
  QString frame;
  bool rulesOn = false;
  QString rules;
  bool widthOn = false;
  int width = 0;
  bool widthPercent = false;  // "% okna"
  bool speedUp = false;       // "Przyspiesz wyświetlanie": the number of columns
  std::array<bool, kTableColours> colourOn{};
  std::array<QColor, kTableColours> colour{Qt::white, Qt::white, Qt::white, Qt::white};

  bool operator==(const TableSettings&) const = default;
};

// The TABLE element the expert inserts after the selection; every line ends with CR LF.
QString buildTable(const TableModel& model, const TableSettings& settings);
