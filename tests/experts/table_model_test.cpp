// The table expert's grid, its attribute records and the table text it builds.
#include <gtest/gtest.h>

#include <functional>

#include "experts/table_model.h"
#include "tests/support/golden_file.h"

namespace {

// The text of one row whose cells are given: "<!-- Wiersz r //-->", the TR line, the TD lines.
QString rowText(int r, const QString& tr, const QStringList& cells) {
  // The comment line carries the one-based row number r; the TR line is passed whole so each test
  // chooses its attributes.
  QString out = QStringLiteral("<!-- Wiersz %1 //-->\r\n%2\r\n").arg(r).arg(tr);
  // Each TD line is indented by five spaces and ends in CR LF, the layout buildTable is expected
  // to use.
  for (const QString& cell : cells) out += QStringLiteral("     ") + cell + QStringLiteral("\r\n");
  // The closing TR follows the last cell, so an empty cell list still yields a TR pair.
  return out + QStringLiteral("</TR>\r\n");
}

// A cell with no attribute ticked and no text, as every untouched cell is written.
const QString kEmptyTd = QStringLiteral("<TD></TD>");

// A default model is a four by four grid; its whole text is compared with a stored golden file
// rather than spelled out here.
TEST(TableText, NewTableOfFourByFour) {
  const TableModel model;
  EXPECT_EQ(model.rows(), 4);
  EXPECT_EQ(model.columns(), 4);
  EXPECT_TRUE(golden::matches(buildTable(model, TableSettings()), "experts/table_new/expected.html"));
}

// Only TABLE's opening tag differs between cases; the one empty cell below it is shared.
TEST(TableText, TableAttributesInTheirOrder) {
  const TableModel model(1, 1);
  const QString body = rowText(1, "<TR>", {kEmptyTd}) + "</TABLE>\r\n";
  // Starting from default settings and running one setter lets each case name only the fields it
  // changes.
  auto with = [](std::function<void(TableSettings&)> set) {
    TableSettings s;
    set(s);
    return s;
  };
  // Each attribute has an On flag and a value, and only flagged ones reach the tag, in the order
  // align, background, border, cellpadding, cellspacing, frame, rules, width, cols, then the four
  // colours; the tag always ends with " >", so with nothing ticked it is "<TABLE >".
  const struct {
    const char* name;
    TableSettings settings;
    const char* start;
  } cases[] = {
      {"nothing checked", {}, "<TABLE >"},
      {"every attribute",
       with([](TableSettings& s) {
         // The comma operator sets each flag and its value in one statement.
         s.alignOn = true, s.align = "center";
         s.backgroundOn = true, s.background = "tlo.gif";
         s.borderOn = true, s.border = 3;
         s.paddingOn = true, s.padding = 4;
         // A ticked zero is still written, as cellspacing=0.
         s.spacingOn = true, s.spacing = 0;
         s.frameOn = true, s.frame = "hsides";
         s.rulesOn = true, s.rules = "cols";
         // widthPercent adds % straight after the number: 80 becomes width=80%; quoted values such
         // as align keep their quotes, numbers get none.
         s.widthOn = true, s.width = 80, s.widthPercent = true;
         // speedUp writes cols= with the grid's data column count, here 1.
         s.speedUp = true;
         // Both arrays are indexed by colour slot; colours are written as #RRGGBB in upper-case
         // hex, so QColor(0x12, 0xab, 0xcd) gives #12ABCD and Qt::white gives #FFFFFF.
         s.colourOn = {true, true, true, true};
         s.colour = {QColor(255, 0, 0), QColor(0, 0, 0), QColor(0x12, 0xab, 0xcd), Qt::white};
       }),
       "<TABLE align=\"center\" background=\"tlo.gif\" border=3 cellpadding=4 cellspacing=0 "
       "frame=\"hsides\" rules=\"cols\" width=80% cols=1 bgcolor=\"#FF0000\" bordercolor=\"#000000\" "
       "bordercolorlight=\"#12ABCD\" bordercolordark=\"#FFFFFF\" >"},
      {"width in pixels, negative numbers as entered",
       with([](TableSettings& s) { s.widthOn = true, s.width = -5, s.borderOn = true, s.border = 0; }),
       "<TABLE border=0 width=-5 >"},
      {"% okna without Szerokość writes nothing",
       with([](TableSettings& s) { s.widthPercent = true, s.width = 50; }), "<TABLE >"},
      {"values of unchecked boxes leave no trace",
       with([](TableSettings& s) { s.align = "left", s.border = 7, s.frame = "box", s.colour[0] = Qt::red; }),
       "<TABLE >"},
      {"only the light border colour",
       with([](TableSettings& s) { s.colourOn[LightBorderColour] = true, s.colour[LightBorderColour] = QColor(1, 2, 3); }),
       "<TABLE bordercolorlight=\"#010203\" >"},
  };
  // The expected text is CR LF, the opening tag, CR LF, then the shared body; the case name is
  // printed on failure.
  for (const auto& c : cases)
    EXPECT_EQ(buildTable(model, c.settings), "\r\n" + QString::fromUtf8(c.start) + "\r\n" + body)
        << c.name;
}

// TableModel(2, 7) is two rows by seven columns, so cols=7 counts columns, not rows.
TEST(TableText, SpeedUpWritesTheNumberOfDataColumns) {
  TableSettings s;
  s.speedUp = true;
  EXPECT_TRUE(buildTable(TableModel(2, 7), s).startsWith("\r\n<TABLE cols=7 >\r\n"));
}

TEST(TableText, RowAndCellAttributesInTheirOrder) {
  TableModel model(1, 1);
  // record and text take the column first, then the row, unlike the constructor; column 0 holds
  // each row's own record, whose attributes go on the TR line.
  Tkom& row = model.record(0, 1);
  // A row's border, width, colspan and rowspan are never written.
  row = Tkom{true, "right", true, "w.gif", true, 5, true, 100, true, "top", true, 2, true, 3,
             {true, true, true, true}, {Qt::red, Qt::green, Qt::blue, Qt::black}};
  // The cell gets the same record; unlike the row it writes border, width in quotes, colspan and
  // rowspan, and valign comes before border.
  Tkom& cell = model.record(1, 1);
  cell = row;
  // Cell text is written as it stands: markup and CR LF are not escaped.
  model.setText(1, 1, "a<b>\r\nc");
  EXPECT_EQ(buildTable(model, {}),
            "\r\n<TABLE >\r\n" +
                rowText(1,
                        "<TR align=\"right\" background=\"w.gif\" valign=\"top\" bgcolor=\"#FF0000\" "
                        "bordercolor=\"#00FF00\" bordercolorlight=\"#0000FF\" bordercolordark=\"#000000\">",
                        {"<TD align=\"right\" background=\"w.gif\" valign=\"top\" border=5 width=\"100\" "
                         "colspan=2 rowspan=3 bgcolor=\"#FF0000\" bordercolor=\"#00FF00\" "
                         "bordercolorlight=\"#0000FF\" bordercolordark=\"#000000\">a<b>\r\nc</TD>"}) +
                "</TABLE>\r\n");
}

// Twelve rows take the numbering past one digit; the counts show each number appears once and that
// row 0, the header row, gets no comment line.
TEST(TableText, RowsGiveCommentLinesNumberedFromOne) {
  const QString text = buildTable(TableModel(12, 1), {});
  for (int r = 1; r <= 12; ++r)
    EXPECT_EQ(text.count(QStringLiteral("<!-- Wiersz %1 //-->\r\n").arg(r)), 1) << r;
  EXPECT_EQ(text.count("<!-- Wiersz "), 12);
  EXPECT_FALSE(text.contains("Wiersz 0 "));
  EXPECT_FALSE(text.contains("Wiersz 13 "));
}

// A cell spanning two by two does not remove the cells it covers: all four TD lines are written,
// and colspan precedes rowspan whatever the order of the edits.
TEST(TableText, CoveredCellsAreStillWritten) {
  TableModel model(2, 2);
  model.editCell(1, 1, TkomEdit::set(TkomEdit::Colspan, 2));
  model.editCell(1, 1, TkomEdit::set(TkomEdit::Rowspan, 2));
  const QString text = buildTable(model, {});
  EXPECT_EQ(text.count("<TD"), 4);
  EXPECT_TRUE(text.contains("     <TD colspan=2 rowspan=2></TD>\r\n     <TD></TD>\r\n"));
}

// editColumn colours all three cells of column 2 blue; the later editCell changes only row 2's
// cell to yellow, and column 1 stays plain.
TEST(TableRecords, ColumnColourOverriddenByOneCell) {
  TableModel model(3, 2);
  model.editColumn(2, TkomEdit::set(TkomEdit::Colour, QColor(0, 0, 255), BackgroundColour));
  model.editCell(2, 2, TkomEdit::set(TkomEdit::Colour, QColor(255, 255, 0), BackgroundColour));
  const QString blue = "<TD bgcolor=\"#0000FF\"></TD>";
  EXPECT_EQ(buildTable(model, {}), "\r\n<TABLE >\r\n" + rowText(1, "<TR>", {kEmptyTd, blue}) +
                                       rowText(2, "<TR>", {kEmptyTd, "<TD bgcolor=\"#FFFF00\"></TD>"}) +
                                       rowText(3, "<TR>", {kEmptyTd, blue}) + "</TABLE>\r\n");
  // The header row mirrors the column's setting; the grid shows each cell's own colour.
  EXPECT_TRUE(model.record(2, 0).colourOn[BackgroundColour]);
  // cellColour(c, r) is the colour the grid shows for that cell.
  EXPECT_EQ(model.cellColour(2, 1), QColor(0, 0, 255));
  EXPECT_EQ(model.cellColour(2, 2), QColor(255, 255, 0));
  // A cell with no colour edit shows white.
  EXPECT_EQ(model.cellColour(1, 2), QColor(Qt::white));
}

// The column edit overwrites the cell's earlier "left" with "right".
TEST(TableRecords, ColumnSettingsOverwriteCellsAndLaterCellChangesWin) {
  TableModel model(2, 1);
  model.editCell(1, 1, TkomEdit::set(TkomEdit::Align, "left"));
  model.editColumn(1, TkomEdit::set(TkomEdit::Align, "right"));
  EXPECT_EQ(model.record(1, 1).align, "right");
  // tick changes only the flag: row 2's cell loses align on output but keeps its value.
  model.editCell(1, 2, TkomEdit::tick(TkomEdit::Align, false));
  const QString text = buildTable(model, {});
  EXPECT_TRUE(text.contains(rowText(1, "<TR>", {"<TD align=\"right\"></TD>"}))) << text.toStdString();
  EXPECT_TRUE(text.contains(rowText(2, "<TR>", {kEmptyTd}))) << text.toStdString();
  // Ticking the column's box again turns the attribute on in every record, value kept.
  model.editColumn(1, TkomEdit::tick(TkomEdit::Align, true));
  // Both cells now write the kept "right", hence a count of 2.
  EXPECT_EQ(buildTable(model, {}).count("<TD align=\"right\">"), 2);
}

// The width goes on column 2, row 1 only, written quoted as width="120", unlike TABLE's unquoted
// width.
TEST(TableRecords, WidthOnOneCellOnly) {
  TableModel model(2, 2);
  model.editCell(2, 1, TkomEdit::set(TkomEdit::Width, 120));
  EXPECT_EQ(buildTable(model, {}),
            "\r\n<TABLE >\r\n" + rowText(1, "<TR>", {kEmptyTd, "<TD width=\"120\"></TD>"}) +
                rowText(2, "<TR>", {kEmptyTd, kEmptyTd}) + "</TABLE>\r\n");
}

// Each edit is applied to a fresh default Tkom. set turns the flag on and stores the value; tick
// touches only the flag, so the default border of 1 and colour of white remain; colour edits
// affect only the slot they name.
TEST(TableRecords, EditsByKind) {
  const struct {
    const char* name;
    TkomEdit edit;
    std::function<bool(const Tkom&)> expect;
  } cases[] = {
      {"a value turns the attribute on", TkomEdit::set(TkomEdit::Border, 4),
       [](const Tkom& r) { return r.borderOn && r.border == 4; }},
      {"a box keeps the value", TkomEdit::tick(TkomEdit::Border, true),
       [](const Tkom& r) { return r.borderOn && r.border == 1; }},
      {"a colour turns its flag on", TkomEdit::set(TkomEdit::Colour, QColor(Qt::red), DarkBorderColour),
       [](const Tkom& r) { return r.colourOn[DarkBorderColour] && r.colour[DarkBorderColour] == Qt::red && !r.colourOn[BackgroundColour]; }},
      {"a colour item only flags", TkomEdit::tick(TkomEdit::Colour, true, BorderColour),
       [](const Tkom& r) { return r.colourOn[BorderColour] && r.colour[BorderColour] == Qt::white; }},
      {"a picture name", TkomEdit::set(TkomEdit::Background, "a.gif"),
       [](const Tkom& r) { return r.backgroundOn && r.background == "a.gif"; }},
      {"vertical alignment", TkomEdit::set(TkomEdit::Valign, "baseline"),
       [](const Tkom& r) { return r.valignOn && r.valign == "baseline"; }},
  };
  for (const auto& c : cases) {
    Tkom r;
    applyEdit(r, c.edit);
    EXPECT_TRUE(c.expect(r)) << c.name;
  }
}

// Resizing to two rows by four columns keeps "a" and "m" where they were and loses "z" at column
// 3, row 3, which falls outside.
TEST(TableGrid, ResizeKeepsTextsThatFitAndDropsEveryRecord) {
  TableModel model(3, 3);
  model.setText(1, 1, "a");
  model.setText(3, 3, "z");
  model.setText(2, 2, "m");
  model.editCell(1, 1, TkomEdit::set(TkomEdit::Width, 5));
  model.editRow(2, TkomEdit::set(TkomEdit::Align, "left"));
  model.resize(2, 4);
  EXPECT_EQ(model.rows(), 2);
  EXPECT_EQ(model.columns(), 4);
  EXPECT_EQ(model.text(1, 1), "a");
  EXPECT_EQ(model.text(2, 2), "m");
  EXPECT_EQ(model.text(4, 2), "");
  // Every record, header row and column included, goes back to a default Tkom, so the width and
  // row alignment edits are gone.
  for (int c = 0; c <= 4; ++c)
    for (int r = 0; r <= 2; ++r) EXPECT_EQ(model.record(c, r), Tkom()) << c << "," << r;
  // clipboardText separates cells with tabs and rows with CR LF, with no CR LF after the last row;
  // the first line is the header row with an empty corner and column numbers 1 to 4, and each
  // following line starts with its row number.
  EXPECT_EQ(model.clipboardText(), "\t1\t2\t3\t4\r\n1\ta\t\t\t\r\n2\t\tm\t\t");
  // Growing back does not bring the dropped text back.
  model.resize(3, 3);
  EXPECT_EQ(model.text(3, 3), "");
  // The grid keeps one data row and column.
  model.resize(0, -2);
  EXPECT_EQ(model.rows(), 1);
  EXPECT_EQ(model.columns(), 1);
}

// clear removes every text, the column heading "nagłówek" and the column numbers included,
// renumbers the rows 1 and 2, and leaves the records untouched, as alignOn shows.
TEST(TableGrid, ClearEmptiesEverythingAndNumbersTheRows) {
  TableModel model(2, 2);
  model.setText(1, 1, "x");
  model.setText(2, 0, "nagłówek");
  model.editCell(1, 1, TkomEdit::set(TkomEdit::Align, "left"));
  model.clear();
  EXPECT_EQ(model.clipboardText(), "\t\t\r\n1\t\t\r\n2\t\t");
  EXPECT_TRUE(model.record(1, 1).alignOn);
}

// Rows are ordered by the text in column 1.
TEST(TableGrid, SortOrdersRowsByTheFirstColumn) {
  TableModel model(5, 2);
  const QStringList first = {"gruszka", "10", "Agrest", "9", "banan"};
  for (int r = 1; r <= 5; ++r) {
    model.setText(1, r, first[r - 1]);
    model.setText(2, r, QString::number(r));
  }
  model.sortRows();
  QStringList sorted, second, numbers;
  for (int r = 1; r <= 5; ++r) {
    sorted << model.text(1, r);
    second << model.text(2, r);
    numbers << model.text(0, r);
  }
  // "9" before "10" shows that numbers compare by value, not character by character.
  EXPECT_EQ(sorted, QStringList({"9", "10", "Agrest", "banan", "gruszka"}));
  // Whole rows move, so column 2 follows its first-column text: "9" came from row 4.
  EXPECT_EQ(second, QStringList({"4", "2", "3", "5", "1"}));
  // The row numbers in column 0 stay 1 to 5 in place.
  EXPECT_EQ(numbers, QStringList({"1", "2", "3", "4", "5"}));
}

// moveColumn(1, 3) takes column 1 out and puts it at position 3, shifting the others left; the
// column numbers in the header travel with their texts.
TEST(TableGrid, MovingAColumnTakesItsTextsAlong) {
  TableModel model(1, 3);
  model.setText(1, 1, "a");
  model.setText(2, 1, "b");
  model.setText(3, 1, "c");
  model.moveColumn(1, 3);
  EXPECT_EQ(model.clipboardText(), "\t2\t3\t1\r\n1\tb\tc\ta");
  model.moveColumn(3, 1);
  EXPECT_EQ(model.clipboardText(), "\t1\t2\t3\r\n1\ta\tb\tc");
}

// setGridColour gives uncoloured cells their shown colour, here green.
TEST(TableGrid, GridColourIsTheDefaultOfNewRecordsAndRowColourShowsUnderCells) {
  TableModel model(2, 2);
  model.setGridColour(QColor(0, 128, 0));
  EXPECT_EQ(model.cellColour(1, 1), QColor(0, 128, 0));
  // A row background shows under its cells while a cell's own background flag is off.
  model.editRow(1, TkomEdit::set(TkomEdit::Colour, QColor(Qt::red), BackgroundColour));
  EXPECT_EQ(model.cellColour(2, 1), QColor(Qt::red));
  model.editCell(2, 1, TkomEdit::tick(TkomEdit::Colour, true, BackgroundColour));
  // The cell's own colour, still the white it was made with.
  EXPECT_EQ(model.cellColour(2, 1), QColor(Qt::white));
  // Records rebuilt by resize take the grid colour as their background colour.
  model.resize(2, 2);
  EXPECT_EQ(model.record(1, 1).colour[BackgroundColour], QColor(0, 128, 0));
}

// A thousand rows of fifty columns: every cell is written as a plain TD, and the text ends with
// the last cell of the last row followed by the closing tags.
TEST(TableText, LargeGridBuildsInOnePass) {
  TableModel model(1000, 50);
  for (int r = 1; r <= 1000; ++r)
    for (int c = 1; c <= 50; ++c) model.setText(c, r, QStringLiteral("k%1w%2").arg(c).arg(r));
  const QString text = buildTable(model, {});
  EXPECT_EQ(text.count("<TD>"), 50000);
  EXPECT_TRUE(text.contains("     <TD>k50w1000</TD>\r\n</TR>\r\n</TABLE>\r\n"));
}

}  // namespace
