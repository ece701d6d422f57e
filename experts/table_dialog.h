#pragma once
// "Tabele" (`TTabele`): the table expert. A grid of the cell texts over four pages: the whole
// table ("Tabela"), the row, the cell and the column of the current cell. The pages of the row,
// cell and column write straight into the attribute records of the model; the grid is a view
// over the model (no widget per cell), so a large grid stays quick.
#include <QAbstractTableModel>
#include <QDialog>
#include <array>

#include "experts/table_model.h"

class ColourSwatchButton;
class DialogRunner;
class Prompter;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;

namespace experts {

// The grid's data: the cells 1..C x 1..R of a TableModel, its header row and column as the
// view's headers, each data cell drawn in its colour.
class TableGridModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TableGridModel(TableModel& table, QObject* parent = nullptr)
      : QAbstractTableModel(parent), m_table(table) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // After the table changed as a whole (size, texts) or only its colours.
  void reload();
  void coloursChanged();

private:
  TableModel& m_table;
};

// `TRowCol` "Liczba kolumn i wierszy": the counts of data columns (`cols`) and rows (`rows`).
class RowColDialog : public QDialog {
  Q_OBJECT
public:
  explicit RowColDialog(QWidget* parent = nullptr);
  int columns() const;
  int rows() const;
  void setCounts(int rows, int columns);
  QSpinBox* columnsField() const { return m_cols; }
  QSpinBox* rowsField() const { return m_rows; }

private:
  QSpinBox* m_cols;
  QSpinBox* m_rows;
};

// The controls of one of the pages "Wiersz", "Komórka" and "Kolumna" over one record. Loading
// a record changes no record; each change of the user is given out as one edit.
class TableRecordPage : public QWidget {
  Q_OBJECT
public:
  enum Kind { RowPage, CellPage, ColumnPage };
  TableRecordPage(Kind kind, Prompter& prompter, QWidget* parent = nullptr);

  void load(const Tkom& record);

signals:
  void edited(const TkomEdit& edit);

private:
  void emitEdit(const TkomEdit& edit);
  void choosePicture();

  Prompter& m_prompter;
  bool m_loading = false;
  QCheckBox* m_alignOn;
  QComboBox* m_align;
  QCheckBox* m_backgroundOn;
  QPushButton* m_background;
  QCheckBox* m_valignOn;
  QComboBox* m_valign;
  QCheckBox* m_borderOn = nullptr;
  QSpinBox* m_border = nullptr;
  QCheckBox* m_widthOn = nullptr;
  QSpinBox* m_width = nullptr;
  QCheckBox* m_colsOn = nullptr;
  QSpinBox* m_cols = nullptr;
  QCheckBox* m_rowsOn = nullptr;
  QSpinBox* m_rows = nullptr;
  QListWidget* m_colours;
  std::array<ColourSwatchButton*, kTableColours> m_swatches{};
};

class TableDialog : public QDialog {
  Q_OBJECT
public:
  TableDialog(Prompter& prompter, DialogRunner& dialogs, QWidget* parent = nullptr);

  TableModel& model() { return m_model; }
  const TableModel& model() const { return m_model; }
  TableSettings settings() const;
  void setSettings(const TableSettings& settings);
  // The text "Wstaw" inserts after the selection.
  QString tableText() const { return buildTable(m_model, settings()); }

  // The commands of the bars.
  void changeCounts();
  void sortRows();
  void clearGrid();
  void copyToClipboard();
  void saveFile();
  void loadFile();

  // Makes a data cell current, as a click on it does.
  void setCurrentCell(int column, int row);
  int currentColumn() const { return m_column; }
  int currentRow() const { return m_row; }
  // The grid was changed behind the view's back (tests, loading).
  void refreshGrid();

  // "Wstaw" also takes the text of a cell that is still being edited.
  void accept() override;

  QTableView* grid() const { return m_grid; }
  QPushButton* countsButton() const { return m_counts; }
  QTabWidget* pages() const { return m_pages; }

private:
  QWidget* buildTablePage();
  void afterReset();
  void cellClicked(const QModelIndex& index);
  void loadPages();
  void editRecords(TableRecordPage::Kind kind, const TkomEdit& edit);
  void chooseTablePicture();
  void tableColourChosen(int which, const QColor& colour);

  Prompter& m_prompter;
  DialogRunner& m_dialogs;
  TableModel m_model;
  TableGridModel* m_gridModel;
  QTableView* m_grid;
  QPushButton* m_counts;
  QTabWidget* m_pages;
  TableRecordPage* m_rowPage;
  TableRecordPage* m_cellPage;
  TableRecordPage* m_columnPage;
  int m_column = 1;
  int m_row = 1;

  // "Tabela"
  QCheckBox* m_alignOn;
  QComboBox* m_align;
  QCheckBox* m_pictureOn;
  QPushButton* m_picture;
  QString m_pictureName;
  QCheckBox* m_borderOn;
  QSpinBox* m_border;
  QCheckBox* m_paddingOn;
  QSpinBox* m_padding;
  QCheckBox* m_spacingOn;
  QSpinBox* m_spacing;
  QCheckBox* m_frameOn;
  QComboBox* m_frame;
  QCheckBox* m_rulesOn;
  QComboBox* m_rules;
  QCheckBox* m_widthOn;
  QSpinBox* m_width;
  QCheckBox* m_widthPercent;
  QCheckBox* m_speedUp;
  QListWidget* m_colours;
  std::array<ColourSwatchButton*, kTableColours> m_swatches{};
};

}  // namespace experts
