// "Tabele" in a real main window through the scripted dialog runner, and its pages, counts
// dialog and file commands through the fake prompter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "app/command_registry.h"
#include "app/main_window.h"
#include "app/markup_module.h"
#include "app/services.h"
#include "app/workspace.h"
#include "common/colour_swatch_button.h"
#include "common/text_file.h"
#include "experts/experts_module.h"
#include "experts/table_dialog.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/golden_file.h"
#include "tests/experts/experts_window_test.h"
#include "tests/support/temp_program_dir.h"

using experts::RowColDialog;
using experts::TableDialog;

namespace {

// text() gives the whole text of the active document.
class TableExpertTest : public ExpertsWindowTest {
protected:
  QString text() { return ws().active().text(); }
};

// A single accepted dialog inserts the golden new-table text after "abc". The counts button of a
// new table reads 4 rows and 4 columns.
TEST_F(TableExpertTest, InsertsTheNewTableAfterTheSelection) {
  open("abc", 1, 4);
  runner.answer<TableDialog>([](TableDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Tabele");
    EXPECT_EQ(d.countsButton()->text(), "Liczba wierszy: 4 liczba kolumn: 4");
    return true;
  });
  // The runner records each dialog shown, so the test can check its object name and modality.
  EXPECT_EQ(window.commands().trigger("expert.table"), CommandRegistry::Status::Done);
  ASSERT_EQ(runner.shown.size(), 1);
  EXPECT_EQ(runner.shown[0].objectName, "TTabele");
  EXPECT_TRUE(runner.shown[0].modal);
  const textfile::ReadResult expected =
      textfile::read(golden::path("experts/table_new/expected.html"));
  ASSERT_TRUE(expected.ok);
  EXPECT_EQ(text(), "abc" + expected.text);
}

// Neither a cancelled dialog nor Escape pressed after editing a cell changes the document.
TEST_F(TableExpertTest, CancelAndEscapeInsertNothing) {
  open("abc", 1, 4);
  runner.cancel();
  window.commands().trigger("expert.table");
  runner.answer<TableDialog>([](TableDialog& d) {
    d.model().setText(1, 1, "x");
    // Escape on the grid rejects the whole dialog, even though a cell's text was just set.
    QTest::keyClick(d.grid(), Qt::Key_Escape);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    return false;
  });
  window.commands().trigger("expert.table");
  EXPECT_EQ(text(), "abc\r\n");
}

// Shrinking to 1 row and 2 columns keeps "zostaje" at (1, 1) and drops "znika" at (4, 4). The
// width given to cell (1, 1) is lost because the record is made afresh.
TEST_F(TableExpertTest, CountsDialogResizesTheGridAndDropsTheAttributes) {
  open("", 1, 1);
  runner.answer<TableDialog>([](TableDialog& d) {
    d.model().setText(1, 1, "zostaje");
    d.model().setText(4, 4, "znika");
    d.setCurrentCell(1, 1);
    d.findChild<QWidget*>("komorka")->findChild<QSpinBox*>("k_width")->setValue(30);
    EXPECT_TRUE(d.model().record(1, 1).widthOn);
    d.changeCounts();
    EXPECT_EQ(d.countsButton()->text(), "Liczba wierszy: 1 Liczba kolumn: 2");
    EXPECT_EQ(d.grid()->model()->rowCount(), 1);
    EXPECT_EQ(d.grid()->model()->columnCount(), 2);
    EXPECT_EQ(d.grid()->model()->headerData(1, Qt::Horizontal).toString(), "2");
    // The page shows the fresh record.
    EXPECT_FALSE(d.findChild<QWidget*>("komorka")->findChild<QCheckBox*>("chk_width")->isChecked());
    // The counts button now reads "Liczba kolumn" with a capital L, where the new table reads
    // "liczba kolumn"; both strings are pinned exactly.
    return true;
  });
  // The counts dialog opens showing the current 4 columns and 4 rows.
  runner.answer<RowColDialog>([](RowColDialog& counts) {
    EXPECT_EQ(counts.windowTitle(), "Liczba kolumn i wierszy");
    EXPECT_EQ(counts.columns(), 4);
    EXPECT_EQ(counts.rows(), 4);
    counts.columnsField()->setValue(2);
    counts.rowsField()->setValue(1);
    return true;
  });
  window.commands().trigger("expert.table");
  EXPECT_EQ(text(),
            "\r\n<TABLE >\r\n<!-- Wiersz 1 //-->\r\n<TR>\r\n     <TD>zostaje</TD>\r\n"
            "     <TD></TD>\r\n</TR>\r\n</TABLE>\r\n");
}

// A counts dialog that returns false changes neither the size nor any cell attributes.
TEST_F(TableExpertTest, CancelledCountsChangeNothing) {
  open("", 1, 1);
  runner.answer<TableDialog>([](TableDialog& d) {
    d.model().editCell(2, 2, TkomEdit::set(TkomEdit::Align, "left"));
    d.changeCounts();
    EXPECT_EQ(d.countsButton()->text(), "Liczba wierszy: 4 liczba kolumn: 4");
    EXPECT_TRUE(d.model().record(2, 2).alignOn);
    return true;
  });
  runner.answer<RowColDialog>([](RowColDialog& counts) {
    counts.rowsField()->setValue(9);
    return false;
  });
  window.commands().trigger("expert.table");
  // Only cell (2, 2) got the alignment, so exactly one left-aligned TD appears, and all 4 rows
  // remain.
  EXPECT_EQ(text().count("<TD align=\"left\">"), 1);
  EXPECT_EQ(text().count("<!-- Wiersz"), 4);
}

class TableDialogTest : public ::testing::Test {
protected:
  // Finds a tab page of the dialog by its object name.
  QWidget* page(const char* name) {
    QWidget* found = dialog.findChild<QWidget*>(name);
    EXPECT_TRUE(found) << name;
    return found;
  }
  template <class T>
  T* child(const char* pageName, const char* name) {
    T* found = page(pageName)->findChild<T*>(name);
    EXPECT_TRUE(found) << name;
    return found;
  }

  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDialogRunner runner;
  // The dialog is constructed from the prompter and runner declared above it.
  TableDialog dialog{prompter, runner};
  QTemporaryDir dir;
};

// setCurrentCell takes column then row, as the tab titles "Wiersz: 3" and "Komórka: 2" show. Row,
// cell and column attributes set on the model appear in their pages.
TEST_F(TableDialogTest, ClickingACellLoadsThePagesAndNamesThem) {
  dialog.model().editRow(3, TkomEdit::set(TkomEdit::Valign, "bottom"));
  dialog.model().editCell(2, 3, TkomEdit::set(TkomEdit::Colspan, 2));
  dialog.model().editColumn(2, TkomEdit::set(TkomEdit::Align, "center"));
  dialog.setCurrentCell(2, 3);
  EXPECT_EQ(dialog.pages()->tabText(0), "Tabela");
  EXPECT_EQ(dialog.pages()->tabText(1), "Wiersz: 3");
  EXPECT_EQ(dialog.pages()->tabText(2), "Komórka: 2");
  EXPECT_EQ(dialog.pages()->tabText(3), "Kolumna");
  EXPECT_TRUE(child<QCheckBox>("wiersz", "chw_valign")->isChecked());
  EXPECT_EQ(child<QComboBox>("wiersz", "w_valign")->currentText(), "bottom");
  EXPECT_TRUE(child<QCheckBox>("komorka", "chk_cols")->isChecked());
  EXPECT_EQ(child<QSpinBox>("komorka", "k_cols")->value(), 2);
  EXPECT_TRUE(child<QCheckBox>("kolumna", "chc_align")->isChecked());
  EXPECT_EQ(child<QComboBox>("kolumna", "c_al")->currentText(), "center");
  // Loading the pages changed no record.
  EXPECT_FALSE(dialog.model().record(2, 3).widthOn);
  // Loading the pages only reads records: cell (2, 3) gains no width, and record (0, 3) gains no
  // alignment.
  EXPECT_FALSE(dialog.model().record(0, 3).alignOn);
}

// A width typed for cell (1, 1) ticks that cell's box only. Moving to (2, 1) shows an unticked box
// and 0, and exactly one width attribute reaches the text.
TEST_F(TableDialogTest, WidthGivenToOneCellStaysWithThatCell) {
  dialog.setCurrentCell(1, 1);
  child<QSpinBox>("komorka", "k_width")->setValue(55);
  EXPECT_TRUE(child<QCheckBox>("komorka", "chk_width")->isChecked());
  dialog.setCurrentCell(2, 1);
  EXPECT_FALSE(child<QCheckBox>("komorka", "chk_width")->isChecked());
  EXPECT_EQ(child<QSpinBox>("komorka", "k_width")->value(), 0);
  const QString text = dialog.tableText();
  EXPECT_EQ(text.count("width="), 1);
  EXPECT_TRUE(text.contains("<TR>\r\n     <TD width=\"55\"></TD>\r\n     <TD></TD>\r\n"));
  // Unticking the box keeps the value.
  dialog.setCurrentCell(1, 1);
  // Clicking the box unticks it, but the stored width of 55 stays.
  child<QCheckBox>("komorka", "chk_width")->click();
  EXPECT_FALSE(dialog.model().record(1, 1).widthOn);
  EXPECT_EQ(dialog.model().record(1, 1).width, 55);
}

// Record (column 3, row 2) appears at grid index(1, 2), because grid rows and columns are 0-based
// and have no header line. The answers are used in order: blue for the column, a cancelled dialog
// for the cell, then yellow for the cell.
TEST_F(TableDialogTest, ColumnColourThenOneCellsOwnPaintsTheGrid) {
  dialog.setCurrentCell(3, 2);
  prompter.colorAnswers << QColor(0, 0, 255) << std::nullopt << QColor(255, 255, 0);
  child<ColourSwatchButton>("kolumna", "ckol0")->click();
  EXPECT_EQ(child<QListWidget>("kolumna", "c_cl")->item(0)->checkState(), Qt::Checked);
  // The column colour ticks the background flag in all five records of column 3, rows 0 to 4.
  for (int r = 0; r <= 4; ++r) EXPECT_TRUE(dialog.model().record(3, r).colourOn[BackgroundColour]) << r;
  const QAbstractItemModel* grid = dialog.grid()->model();
  EXPECT_EQ(grid->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));
  // A cancelled colour dialog changes nothing.
  child<ColourSwatchButton>("komorka", "kkol0")->click();
  EXPECT_EQ(child<QListWidget>("komorka", "k_cl")->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(dialog.model().record(3, 2).colour[BackgroundColour], QColor(0, 0, 255));
  child<ColourSwatchButton>("komorka", "kkol0")->click();
  EXPECT_EQ(grid->index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
  EXPECT_EQ(grid->index(2, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));
  const QString text = dialog.tableText();
  // Of the 4 data cells in column 3, rows 1, 3 and 4 keep the column's blue and row 2 is yellow,
  // giving counts of 3 and 1.
  EXPECT_EQ(text.count("<TD bgcolor=\"#0000FF\">"), 3);
  EXPECT_EQ(text.count("<TD bgcolor=\"#FFFF00\">"), 1);
  // Unticking the column's item unticks it in every record, the colour kept.
  child<QListWidget>("kolumna", "c_cl")->item(0)->setCheckState(Qt::Unchecked);
  // Unticking the column's list item removes every bgcolor from the text.
  EXPECT_FALSE(dialog.tableText().contains("bgcolor"));
  EXPECT_EQ(dialog.model().record(3, 1).colour[BackgroundColour], QColor(0, 0, 255));
}

// Key Up raises the border from 1 to 2. The table colour fills the grid's cell backgrounds, and
// the picture button shows only the file name.
TEST_F(TableDialogTest, TablePageTicksItsBoxesAndTheGridTakesTheBackground) {
  QSpinBox* border = child<QSpinBox>("tabela", "ramka");
  EXPECT_EQ(border->value(), 1);
  QTest::keyClick(border, Qt::Key_Up);
  prompter.colorAnswers << QColor(0x33, 0x66, 0x99);
  child<ColourSwatchButton>("tabela", "Tkol0")->click();
  EXPECT_EQ(dialog.grid()->model()->index(3, 3).data(Qt::BackgroundRole).value<QColor>(),
            QColor(0x33, 0x66, 0x99));
  prompter.openAnswers << QStringLiteral("/gdzies/daleko/tlo.gif");
  child<QPushButton>("tabela", "rys")->click();
  EXPECT_EQ(child<QPushButton>("tabela", "rys")->text(), "tlo.gif");
  child<QCheckBox>("tabela", "width2")->click();
  child<QCheckBox>("tabela", "ch_speed")->click();
  // These expected attributes pin the exact opening TABLE tag produced by the settings made above.
  EXPECT_TRUE(dialog.tableText().startsWith(
      "\r\n<TABLE background=\"tlo.gif\" border=2 cols=4 bgcolor=\"#336699\" >\r\n"))
      << dialog.tableText().left(120).toStdString();
  // Records made afresh take the grid's colour as their background colour.
  dialog.model().resize(2, 2);
  // After resizing, record (1, 1) is made afresh and starts with the table's colour as its
  // background.
  EXPECT_EQ(dialog.model().record(1, 1).colour[BackgroundColour], QColor(0x33, 0x66, 0x99));
}

TEST_F(TableDialogTest, SettingsGoInAndOut) {
  TableSettings s;
  // The comma operator chains several assignments into one statement. frameOn is false while frame
  // still has a value, so the round trip must keep both.
  s.alignOn = true, s.align = "right", s.borderOn = true, s.border = 0, s.frameOn = false;
  s.frame = "vsides", s.rulesOn = true, s.rules = "all", s.widthOn = true, s.width = 90;
  s.widthPercent = true, s.paddingOn = true, s.padding = 2, s.spacing = 5;
  // colourOn and colour hold four entries each, and only entries 1 and 3 are ticked.
  s.colourOn = {false, true, false, true};
  s.colour = {Qt::white, QColor(1, 2, 3), Qt::white, QColor(200, 100, 0)};
  dialog.setSettings(s);
  EXPECT_EQ(dialog.settings(), s);
}

// sortRows orders whole rows by the text in column 1: "" < "a" < "b" < "w". "druga" moves with
// "b", while the row numbers in column 0 stay 1 to 4.
TEST_F(TableDialogTest, SortClearAndCopy) {
  dialog.model().setText(1, 1, "w");
  dialog.model().setText(1, 2, "b");
  dialog.model().setText(2, 2, "druga");
  dialog.model().setText(1, 3, "a");
  dialog.refreshGrid();
  dialog.sortRows();
  EXPECT_EQ(dialog.grid()->model()->index(0, 1).data().toString(), "");
  EXPECT_EQ(dialog.grid()->model()->index(1, 0).data().toString(), "a");
  dialog.copyToClipboard();
  // The copy is tab-separated, includes the header row and column, and joins rows with CRLF
  // without a final break.
  EXPECT_EQ(QApplication::clipboard()->text(),
            "\t1\t2\t3\t4\r\n1\t\t\t\t\r\n2\ta\t\t\t\r\n3\tb\tdruga\t\t\r\n4\tw\t\t\t");
  // clearGrid empties the cells and the column headers, but the row numbers remain.
  dialog.clearGrid();
  dialog.copyToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(),
            "\t\t\t\t\r\n1\t\t\t\t\r\n2\t\t\t\t\r\n3\t\t\t\t\r\n4\t\t\t\t");
}

// Moving header section 0 to position 2 rotates the texts of row 2 from a, b, c to b, c, a, and
// the header labels follow as 2, 3, 1.
TEST_F(TableDialogTest, DraggingAColumnMovesItsTexts) {
  dialog.model().setText(1, 2, "a");
  dialog.model().setText(2, 2, "b");
  dialog.model().setText(3, 2, "c");
  dialog.refreshGrid();
  QHeaderView* header = dialog.grid()->horizontalHeader();
  header->moveSection(0, 2);
  // The header's visual order is back to logical order, because the move was applied to the model
  // rather than left in the view.
  EXPECT_EQ(header->visualIndex(0), 0);
  QStringList second, numbers;
  for (int c = 1; c <= 4; ++c) {
    second << dialog.model().text(c, 2);
    numbers << dialog.grid()->model()->headerData(c - 1, Qt::Horizontal).toString();
  }
  EXPECT_EQ(second, QStringList({"b", "c", "a", ""}));
  EXPECT_EQ(numbers, QStringList({"2", "3", "1", "4"}));
  // The current column follows the moved one: "a" is now in column 3.
  EXPECT_EQ(dialog.currentColumn(), 3);
}

// Green goes to row 2 and red to cell (2, 2). Cell (1, 2) shows the row's green, and row 1, which
// has no colour, shows white.
TEST_F(TableDialogTest, RowColourShowsWhereTheCellHasNone) {
  dialog.setCurrentCell(2, 2);
  prompter.colorAnswers << QColor(0, 128, 0) << QColor(128, 0, 0);
  child<ColourSwatchButton>("wiersz", "wkol0")->click();
  child<ColourSwatchButton>("komorka", "kkol0")->click();
  const QAbstractItemModel* grid = dialog.grid()->model();
  EXPECT_EQ(grid->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 128, 0));
  EXPECT_EQ(grid->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(128, 0, 0));
  EXPECT_EQ(grid->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
  // In the text, the row colour sits on the TR and only the cell with its own colour gets a
  // bgcolor.
  EXPECT_TRUE(dialog.tableText().contains(
      "<!-- Wiersz 2 //-->\r\n<TR bgcolor=\"#008000\">\r\n     <TD></TD>\r\n     <TD bgcolor=\"#800000\"></TD>\r\n"));
}

// Typing on the grid opens an editor that takes the focus. Shift+Return adds "\n" inside the cell,
// Return commits the text, and the dialog stays open.
TEST_F(TableDialogTest, EditingACellInTheGridStoresItsText) {
  QTableView* grid = dialog.grid();
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  grid->setFocus();
  dialog.setCurrentCell(2, 1);
  QTest::keyClick(grid, Qt::Key_A);
  // Focus has moved to the cell editor, so the following keys go to the editor.
  ASSERT_NE(QApplication::focusWidget(), grid);
  QTest::keyClicks(QApplication::focusWidget(), "b");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(QApplication::focusWidget(), "c");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(dialog.model().text(2, 1), "ab\nc");
  EXPECT_TRUE(dialog.isVisible());
  // "Wstaw" while a cell is still being edited takes its text.
  dialog.setCurrentCell(3, 2);
  // An editor is left open on cell (3, 2). Clicking "wstaw" must commit its "z" before the dialog
  // is accepted.
  QTest::keyClick(grid, Qt::Key_Z);
  ASSERT_TRUE(grid->indexWidget(grid->currentIndex()));
  dialog.findChild<QPushButton*>("wstaw")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.model().text(3, 2), "z");
}

// The question is answered Yes, the save dialog returns `path`, and filter 1 is chosen. The grid
// is written as CSV with quoted empty cells and column headers 1 to 4.
TEST_F(TableDialogTest, SaveAndLoadCsv) {
  const QString path = dir.filePath("tabela.csv");
  dialog.model().setText(1, 1, "a,b");
  dialog.model().setText(2, 1, "x");
  prompter.questionAnswers << Prompter::Yes;
  prompter.saveAnswers << path;
  prompter.chosenFilter = 1;
  dialog.saveFile();
  ASSERT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
  const textfile::BytesResult saved = textfile::readBytes(path);
  ASSERT_TRUE(saved.ok);
  EXPECT_EQ(saved.bytes,
            "\"\",1,2,3,4\r\n1,\"a,b\",x,\"\",\"\"\r\n2,\"\",\"\",\"\",\"\"\r\n"
            "3,\"\",\"\",\"\",\"\"\r\n4,\"\",\"\",\"\",\"\"\r\n");

  // The header line has 6 fields, making 5 columns, and 6 data lines follow, so the grid becomes 6
  // rows by 5 columns.
  ASSERT_TRUE(textfile::writeBytes(dir.filePath("szeroka.csv"),
                                   "N,A,B,C,D,E\r\n7,p,q,r,s,t\r\n8\r\n9\r\n10\r\n11\r\n12,u\r\n"));
  dialog.model().editCell(1, 1, TkomEdit::set(TkomEdit::Align, "left"));
  prompter.questionAnswers << Prompter::Yes;
  prompter.openAnswers << dir.filePath("szeroka.csv");
  dialog.loadFile();
  ASSERT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
  EXPECT_EQ(dialog.countsButton()->text(), "Liczba wierszy: 6 liczba kolumn: 5");
  EXPECT_EQ(dialog.model().text(0, 0), "N");
  EXPECT_EQ(dialog.model().text(0, 1), "1");   // the row numbers, not the file's
  EXPECT_EQ(dialog.model().text(5, 1), "t");
  EXPECT_EQ(dialog.model().text(1, 6), "u");
  // Loading a file resets cell records: the left alignment set on (1, 1) is gone.
  EXPECT_EQ(dialog.model().record(1, 1), Tkom());
  EXPECT_EQ(dialog.grid()->model()->rowCount(), 6);
  // The grid header shows the file's own column name at index 4, which is "E".
  EXPECT_EQ(dialog.grid()->model()->headerData(4, Qt::Horizontal).toString(), "E");
}

// A file containing a zero byte gives exactly one message naming the file. Text, attributes and
// counts all stay as they were.
TEST_F(TableDialogTest, ABadFileIsReportedAndTheGridStays) {
  ASSERT_TRUE(textfile::writeBytes(dir.filePath("zly.csv"), QByteArray("a\0b", 3)));
  dialog.model().setText(1, 1, "było");
  dialog.model().editCell(1, 1, TkomEdit::set(TkomEdit::Align, "left"));
  prompter.questionAnswers << Prompter::Yes;
  prompter.openAnswers << dir.filePath("zly.csv");
  prompter.chosenFilter = 1;
  dialog.loadFile();
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_TRUE(prompter.messages[0].contains("zly.csv")) << prompter.messages[0].toStdString();
  EXPECT_EQ(dialog.model().text(1, 1), "było");
  EXPECT_TRUE(dialog.model().record(1, 1).alignOn);
  EXPECT_EQ(dialog.countsButton()->text(), "Liczba wierszy: 4 liczba kolumn: 4");
  // A cancelled file dialog does nothing at all.
  prompter.questionAnswers << Prompter::Yes << Prompter::Yes;
  // Each command asks its question first, which is why two Yes answers were queued. No message is
  // added by either command.
  dialog.loadFile();
  dialog.saveFile();
  EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(TableDialogTest, WithoutAnOfficeProgramOnlyCsvIsOffered) {
  const QByteArray path = qgetenv("PATH");
  // PATH is set to the empty temporary folder so the spreadsheet program cannot be found. It is
  // restored right after the two calls, before any ASSERT can return early.
  qputenv("PATH", QFile::encodeName(dir.path()));
  prompter.questionAnswers << Prompter::Yes << Prompter::Yes;
  prompter.saveAnswers << dir.filePath("arkusz.xls");
  // Filter 0 asks for XLS. Without the program, the save writes no file and reports the message,
  // and loading the .xls file reports it a second time.
  prompter.chosenFilter = 0;
  dialog.saveFile();
  prompter.openAnswers << dir.filePath("arkusz.xls");
  dialog.loadFile();
  qputenv("PATH", path);
  ASSERT_EQ(prompter.messages.size(), 2);
  EXPECT_EQ(prompter.messages[0],
            "Pliki XLS są zapisywane i wczytywane przez program LibreOffice (soffice), którego nie "
            "znaleziono w tym systemie. Dostępny jest tylko format CSV.");
  EXPECT_FALSE(QFile::exists(dir.filePath("arkusz.xls")));
  // The dialogs start at CSV then.
  EXPECT_EQ(prompter.saveRequests.at(0).filterIndex, 1);
  // After the message, the save dialog was opened with CSV preselected: filter index 1 and suffix
  // "csv".
  EXPECT_EQ(prompter.saveRequests.at(0).defaultSuffix, "csv");
}

// "Zapisz" and "Wczytaj" first ask whether the spreadsheet program is there; "&Nie" (or
// Escape) ends the command before any file dialog, "&Tak" goes on to it.
TEST_F(TableDialogTest, FileCommandsAskAboutTheSpreadsheetProgramFirst) {
  // The question uses a lone \r as its line break.
  const QString question = QString::fromUtf8(
      "Opcja zapisu/odczytu plików XLS i CSV wymaga obecności\r"
      "programu Excel. Czy jest on zainstalowany?");
  struct Case {
    const char* button;
    int answer;
    bool dialogShown;
  };
  // Cancel is handled like No, even though the question offers no Cancel button.
  const Case cases[] = {{"zapisz", Prompter::No, false},  {"zapisz", Prompter::Cancel, false},
                        {"zapisz", Prompter::Yes, true},  {"wczytaj", Prompter::No, false},
                        {"wczytaj", Prompter::Cancel, false}, {"wczytaj", Prompter::Yes, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.answer));
    // The recorded questions and requests are cleared in each round, so every count belongs to one
    // case.
    prompter.questions.clear();
    prompter.saveRequests.clear();
    prompter.openRequests.clear();
    prompter.questionAnswers << c.answer;
    auto* button = dialog.findChild<QPushButton*>(c.button);
    ASSERT_TRUE(button);
    button->click();
    ASSERT_EQ(prompter.questions.size(), 1);
    EXPECT_EQ(prompter.questions[0].caption, "UWAGA!");
    EXPECT_EQ(prompter.questions[0].message, question);
    EXPECT_TRUE(prompter.questions[0].yes);
    EXPECT_TRUE(prompter.questions[0].no);
    EXPECT_FALSE(prompter.questions[0].cancel);
    // Only Yes leads to a file dialog, and then to exactly one.
    EXPECT_EQ(prompter.saveRequests.size() + prompter.openRequests.size(), c.dialogShown ? 1 : 0);
  }
  EXPECT_TRUE(prompter.messages.isEmpty());
}

// The counts dialog sets 1000 rows and 50 columns. Each cell's text is row × column, so the last
// cell holds 50000.
TEST_F(TableDialogTest, LargeGridOpensEditsAndBuilds) {
  runner.answer<RowColDialog>([](RowColDialog& counts) {
    counts.rowsField()->setValue(1000);
    counts.columnsField()->setValue(50);
    return true;
  });
  dialog.show();
  dialog.changeCounts();
  EXPECT_EQ(dialog.grid()->model()->rowCount(), 1000);
  for (int r = 1; r <= 1000; ++r)
    for (int c = 1; c <= 50; ++c) dialog.model().setText(c, r, QString::number(r * c));
  dialog.refreshGrid();
  dialog.setCurrentCell(50, 1000);
  prompter.colorAnswers << QColor(Qt::red);
  // The current cell is in column 50, so the red column colour reaches one TD in each of the 1000
  // rows.
  child<ColourSwatchButton>("kolumna", "ckol0")->click();
  // Pending events are processed before the text is built.
  QApplication::processEvents();
  const QString text = dialog.tableText();
  EXPECT_EQ(text.count("<!-- Wiersz"), 1000);
  EXPECT_EQ(text.count("<TD bgcolor=\"#FF0000\">"), 1000);
  EXPECT_TRUE(text.endsWith("     <TD bgcolor=\"#FF0000\">50000</TD>\r\n</TR>\r\n</TABLE>\r\n"));
}

}  // namespace
