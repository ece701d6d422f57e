/*
 * Builds the table expert window: a grid view over a TableModel, a page of whole-table settings,
 * pages for the current row, cell and column, and commands to save, load, sort, clear and copy.
 * TableGridModel shows only the model's body, mapping view index r to model index r + 1 and
 * showing index 0, the header row and column, as header labels. TableRecordPage turns user changes
 * into TkomEdit values and emits them, except while m_loading is set. TableDialog sends each edit
 * to the model for the current row, cell or column, which cellClicked keeps as the 1-based m_row
 * and m_column. Each direct change to TableModel is followed by reload or coloursChanged so the
 * view re-reads it, and the pages are reloaded to match.
 */
#include "experts/table_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

#include "common/colour_swatch_button.h"
#include "common/dialog_folders.h"
#include "common/dialog_runner.h"
#include "common/prompter.h"
#include "experts/expert_controls.h"
#include "experts/table_csv.h"
#include "experts/table_spreadsheet.h"

namespace experts {

namespace {

// The four colour items, in the order every index follows: item i of a colour list, swatch i and
// colour flag i all mean entry i. Entry 3 sets the list's minimum width.
const QStringList& colourItems() {
  static const QStringList items = {QStringLiteral("Kolor tła"), QStringLiteral("Kolor ramki"),
                                    QStringLiteral("Jasny kolor ramki"),
                                    QStringLiteral("Ciemny kolor ramki")};
  return items;
}

// Values offered by the alignment lists. load and setSettings select by exact text, so a stored
// value not listed here gives findText -1 and leaves the list with no current item.
const QStringList& alignments() {
  static const QStringList items = {QStringLiteral("center"), QStringLiteral("left"),
                                    QStringLiteral("right")};
  return items;
}

const QStringList& verticalAlignments() {
  static const QStringList items = {QStringLiteral("top"), QStringLiteral("middle"),
                                    QStringLiteral("bottom"), QStringLiteral("baseline")};
  return items;
}

QComboBox* list(const QStringList& items, const QString& name, QWidget* parent) {
  return experts::namedList(name, items, false, parent);
}

// A named spin box whose starting value is set before any signal is connected to it.
QSpinBox* number(const QString& name, QWidget* parent, int value = 0) {
  auto* n = experts::namedSpinBox(name, -99999, parent);
  n->setValue(value);
  return n;
}

QPushButton* pictureButton(const QString& name, QWidget* parent) {
  auto* b = new QPushButton(QStringLiteral("Wybierz"), parent);
  b->setObjectName(name);
  // autoDefault is off so that Enter in the window never presses this button.
  b->setAutoDefault(false);
  return b;
}

// The caption is the chosen file's name, or Wybierz when there is none; the tooltip carries the
// same name and is empty when nothing is chosen.
void showPicture(QPushButton* button, const QString& name) {
  button->setText(name.isEmpty() ? QStringLiteral("Wybierz") : name);
  button->setToolTip(name);
}

// The picture for a background: only the file's name is kept. Empty when cancelled.
QString pictureName(Prompter& prompter) {
  FileDialogRequest request;
  request.title = QStringLiteral("Obrazek w tle");
  request.filters = {QStringLiteral("Obrazki (*.gif *.jpg *.jpeg *.png *.bmp)"),
                     QStringLiteral("Inne (*)")};
  // The open dialog starts in the folder that dialogfolders keeps for pictures.
  const QString path = dialogfolders::openFile(prompter, request, dialogfolders::Kind::Pictures);
  // Only the name is returned: a picture picked as a path ending in tlo.png gives tlo.png, and its
  // folder is dropped.
  return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

// A list of the four colour items, each a check box, with its swatches beside it.
QWidget* colourList(const QString& listName, const QString& swatchPrefix, Prompter& prompter,
                    QListWidget** listOut, std::array<ColourSwatchButton*, kTableColours>& swatches,
                    QWidget* parent) {
  // The holder owns the list and the swatches so the caller places them as one widget; listOut and
  // swatches receive the parts for later reading and connecting.
  auto* holder = new QWidget(parent);
  auto* layout = new QHBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  auto* items = new QListWidget(holder);
  items->setObjectName(listName);
  // Every item as high as its swatch, the swatches in a column beside the items.
  const int rowHeight = std::max(items->fontMetrics().height() + 8, 22);
  for (const QString& caption : colourItems()) {
    auto* item = new QListWidgetItem(caption, items);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setSizeHint(QSize(0, rowHeight));
  }
  items->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  items->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The list is fixed at exactly four rows plus its frame above and below, which is why both
  // scroll bars can stay off.
  items->setFixedHeight(rowHeight * kTableColours + 2 * items->frameWidth());
  items->setMinimumWidth(items->fontMetrics().horizontalAdvance(colourItems()[3]) + 48);
  layout->addWidget(items, 0, Qt::AlignTop);
  auto* column = new QVBoxLayout;
  column->setSpacing(0);
  // A top margin equal to the list's frame puts swatch 0 level with item 0.
  column->setContentsMargins(0, items->frameWidth(), 0, 0);
  for (int i = 0; i < kTableColours; ++i) {
    auto* swatch = new ColourSwatchButton(&prompter, holder);
    swatch->setObjectName(swatchPrefix + QString::number(i));
    swatch->setColour(Qt::white);
    // Each swatch is as high as a row, so with zero spacing swatch i sits beside item i.
    swatch->setFixedSize(rowHeight + 14, rowHeight);
    swatch->setAutoDefault(false);
    swatch->setToolTip(colourItems()[i]);
    // Swatches are stored by index, and the callers connect and read swatch i as colour i.
    swatches[size_t(i)] = swatch;
    column->addWidget(swatch);
  }
  column->addStretch(1);
  layout->addLayout(column);
  *listOut = items;
  return holder;
}

// Cells may hold several lines: Enter ends the editing, Shift+Enter breaks the line.
class CellDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The editor is a multi-line plain text editor, so a cell can hold line breaks.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* editor = new QPlainTextEdit(parent);
    // Tab moves the focus instead of typing a tab character, so a tab never lands in a cell's
    // text.
    editor->setTabChangesFocus(true);
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    return editor;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    static_cast<QPlainTextEdit*>(editor)->setPlainText(index.data(Qt::EditRole).toString());
  }
  // Writes the whole text, line breaks included, under EditRole, the only role
  // TableGridModel::setData accepts.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    model->setData(index, static_cast<QPlainTextEdit*>(editor)->toPlainText(), Qt::EditRole);
  }
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex&) const override {
    QRect r = option.rect;
    // The editor is at least three text lines tall and 160 pixels wide: with a line spacing of 17
    // it is 59 pixels high even over a shorter row.
    r.setHeight(std::max(r.height(), option.fontMetrics.lineSpacing() * 3 + 8));
    r.setWidth(std::max(r.width(), 160));
    editor->setGeometry(r);
  }

protected:
  // The delegate filters its editors' events. Only Return or Enter without Shift is handled here;
  // every other key goes on to the base filter.
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* editor = qobject_cast<QPlainTextEdit*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
          !(key->modifiers() & Qt::ShiftModifier)) {
        // The text is committed before the editor closes so it reaches the model; NoHint leaves
        // the current cell where it is.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }
};

}  // namespace

// --- the grid ---

int TableGridModel::rowCount(const QModelIndex& parent) const {
  // The view's rows and columns are the body only; the header row and column at model index 0
  // appear as header sections instead.
  return parent.isValid() ? 0 : m_table.rows();
}

int TableGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_table.columns();
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // View index 0 is model index 1, so view cell (row 2, column 0) reads model column 1, row 3.
  const int column = index.column() + 1, row = index.row() + 1;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return m_table.text(column, row);
    case Qt::BackgroundRole:
      return m_table.cellColour(column, row);
    case Qt::ForegroundRole: {
      const QColor back = m_table.cellColour(column, row);
      // The text colour follows the background: lightness below 110 gives white text. Navy (0, 0,
      // 128) has lightness 64 and gets white text; white has lightness 255 and gets black text.
      return QColor(back.lightness() < 110 ? Qt::white : Qt::black);
    }
    default:
      return {};
  }
}

bool TableGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only edits are accepted; a write in any other role returns false.
  if (!index.isValid() || role != Qt::EditRole) return false;
  m_table.setText(index.column() + 1, index.row() + 1, value.toString());
  // The model is changed directly, so the view learns of the change only through this signal.
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Header labels are the texts of the model's header row and column. Horizontal section s shows
// cell (s + 1, 0), vertical section s shows cell (0, s + 1), and a section past the counts is
// blank.
QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal)
    return section < m_table.columns() ? m_table.text(section + 1, 0) : QString();
  return section < m_table.rows() ? m_table.text(0, section + 1) : QString();
}

// The dialog changes TableModel in place before calling this, so the reset's begin and end come
// back to back and the view simply re-reads the counts and texts.
void TableGridModel::reload() {
  beginResetModel();
  endResetModel();
}

void TableGridModel::coloursChanged() {
  // Runs only when the body has cells, since index(-1, ...) would be invalid. Only background and
  // text colours are refreshed, not the texts.
  if (m_table.rows() > 0 && m_table.columns() > 0)
    emit dataChanged(index(0, 0), index(m_table.rows() - 1, m_table.columns() - 1),
                     {Qt::BackgroundRole, Qt::ForegroundRole});
}

// --- the counts dialog ---

RowColDialog::RowColDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TRowCol"));
  setWindowTitle(QStringLiteral("Liczba kolumn i wierszy"));
  auto* form = new QGridLayout;
  m_cols = new QSpinBox(this);
  m_cols->setObjectName(QStringLiteral("cols"));
  // Allows 1 to 1000 columns and 1 to 100000 rows; changeCounts still refuses combinations above
  // kMaxPositions.
  m_cols->setRange(1, 1000);
  m_rows = new QSpinBox(this);
  m_rows->setObjectName(QStringLiteral("rows"));
  m_rows->setRange(1, 100000);
  auto* colsLabel = new QLabel(QStringLiteral("Liczba &kolumn:"), this);
  colsLabel->setBuddy(m_cols);
  auto* rowsLabel = new QLabel(QStringLiteral("Liczba &wierszy:"), this);
  rowsLabel->setBuddy(m_rows);
  form->addWidget(colsLabel, 0, 0);
  form->addWidget(m_cols, 0, 1);
  form->addWidget(rowsLabel, 1, 0);
  form->addWidget(m_rows, 1, 1);
  auto* insert = new QPushButton(QStringLiteral("&Wstaw"), this);
  insert->setObjectName(QStringLiteral("wstaw"));
  insert->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Cofnij"), this);
  cancel->setObjectName(QStringLiteral("cofnij"));
  connect(insert, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(insert);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  // Wide enough for the whole caption.
  setFixedSize(std::max(sizeHint().width(), 340), sizeHint().height());
  cancelOnEscape(this);
}

int RowColDialog::columns() const { return m_cols->value(); }
int RowColDialog::rows() const { return m_rows->value(); }

// QSpinBox clamps values outside its range, so counts above the limits show as the limits.
void RowColDialog::setCounts(int rows, int columns) {
  m_rows->setValue(rows);
  m_cols->setValue(columns);
}

// --- the pages of a row, a cell and a column ---

TableRecordPage::TableRecordPage(Kind kind, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_prompter(prompter) {
  // Object names as the pages call their controls: w_ for the row, k_ for the cell, c_ for
  // the column.
  const QString boxPrefix = kind == RowPage ? QStringLiteral("chw_")
                            : kind == CellPage ? QStringLiteral("chk_")
                                               : QStringLiteral("chc_");
  // Controls are named with prefix plus the attribute's name, check boxes with boxPrefix, and
  // swatches with swatchPrefix plus their index.
  const QString prefix = kind == RowPage ? QStringLiteral("w_")
                         : kind == CellPage ? QStringLiteral("k_")
                                            : QStringLiteral("c_");
  const QString swatchPrefix = kind == RowPage ? QStringLiteral("wkol")
                               : kind == CellPage ? QStringLiteral("kkol")
                                                  : QStringLiteral("ckol");
  auto* grid = new QGridLayout;
  int line = 0;
  // Each call puts a check box and its control on the next grid line.
  auto add = [&](QCheckBox* b, QWidget* control) {
    grid->addWidget(b, line, 0);
    grid->addWidget(control, line, 1);
    ++line;
  };

  m_alignOn = experts::namedCheckBox(QStringLiteral("Wyrównanie"),
                                     boxPrefix + QStringLiteral("align"), this);
  m_align = list(alignments(), prefix + QStringLiteral("al"), this);
  add(m_alignOn, m_align);
  m_backgroundOn =
      experts::namedCheckBox(QStringLiteral("Tło"), boxPrefix + QStringLiteral("tlo"), this);
  m_background = pictureButton(prefix + QStringLiteral("tlo"), this);
  add(m_backgroundOn, m_background);
  // The row page has no border, width, column-span or row-span controls. Those members stay unset,
  // and load tests this through m_border.
  if (kind != RowPage) {
    m_borderOn = experts::namedCheckBox(QStringLiteral("Grubość ramki"),
                                        boxPrefix + QStringLiteral("ramka"), this);
    // The border spin box has its own names, k_gr and c_ramka, and starts at 1.
    m_border = number(kind == CellPage ? QStringLiteral("k_gr") : QStringLiteral("c_ramka"), this, 1);
    add(m_borderOn, m_border);
    m_widthOn = experts::namedCheckBox(QStringLiteral("Szerokość"),
                                       boxPrefix + QStringLiteral("width"), this);
    m_width = number(prefix + QStringLiteral("width"), this);
    add(m_widthOn, m_width);
  }
  m_valignOn = experts::namedCheckBox(QStringLiteral("Pionowe wyrównanie"),
                                      boxPrefix + QStringLiteral("valign"), this);
  m_valign = list(verticalAlignments(), prefix + QStringLiteral("valign"), this);
  add(m_valignOn, m_valign);
  if (kind != RowPage) {
    m_colsOn = experts::namedCheckBox(QStringLiteral("Liczba kolumn w komórce"),
                                      boxPrefix + QStringLiteral("cols"), this);
    m_cols = number(prefix + QStringLiteral("cols"), this);
    add(m_colsOn, m_cols);
    m_rowsOn = experts::namedCheckBox(QStringLiteral("Liczba wierszy w komórce"),
                                      boxPrefix + QStringLiteral("rows"), this);
    m_rows = number(prefix + QStringLiteral("rows"), this);
    add(m_rowsOn, m_rows);
  }
  QWidget* colours = colourList(prefix + QStringLiteral("cl"), swatchPrefix, prompter, &m_colours,
                                m_swatches, this);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addLayout(grid);
  left->addStretch(1);
  layout->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(colours);
  right->addStretch(1);
  layout->addLayout(right);

  // Boxes: only their state. Values: the value, and the attribute on.
  const auto flagOf = [this](QCheckBox* b, TkomEdit::Field field) {
    // clicked comes only from the user, never from setChecked. Loading and the ticking done by the
    // value handlers below therefore emit no tick of their own.
    connect(b, &QCheckBox::clicked, this,
            [this, field](bool on) { emitEdit(TkomEdit::tick(field, on)); });
  };
  // activated fires only on a user choice, so load's setCurrentIndex sends nothing. A choice ticks
  // the box first and then sends the value.
  const auto textOf = [this](QCheckBox* b, QComboBox* l, TkomEdit::Field field) {
    connect(l, &QComboBox::activated, this, [this, b, l, field] {
      b->setChecked(true);
      emitEdit(TkomEdit::set(field, l->currentText()));
    });
  };
  const auto numberOf = [this](QCheckBox* b, QSpinBox* n, TkomEdit::Field field) {
    // valueChanged also fires for setValue during load, hence the m_loading check before the box
    // is ticked.
    connect(n, &QSpinBox::valueChanged, this, [this, b, field](int value) {
      if (m_loading) return;
      b->setChecked(true);
      emitEdit(TkomEdit::set(field, value));
    });
  };
  // Each attribute gets a tick handler and a value handler; the background's value comes from
  // choosePicture instead.
  flagOf(m_alignOn, TkomEdit::Align);
  textOf(m_alignOn, m_align, TkomEdit::Align);
  flagOf(m_backgroundOn, TkomEdit::Background);
  connect(m_background, &QPushButton::clicked, this, &TableRecordPage::choosePicture);
  flagOf(m_valignOn, TkomEdit::Valign);
  textOf(m_valignOn, m_valign, TkomEdit::Valign);
  // Uses the same test as when the controls were made, so only existing controls are connected.
  if (kind != RowPage) {
    flagOf(m_borderOn, TkomEdit::Border);
    numberOf(m_borderOn, m_border, TkomEdit::Border);
    flagOf(m_widthOn, TkomEdit::Width);
    numberOf(m_widthOn, m_width, TkomEdit::Width);
    flagOf(m_colsOn, TkomEdit::Colspan);
    numberOf(m_colsOn, m_cols, TkomEdit::Colspan);
    flagOf(m_rowsOn, TkomEdit::Rowspan);
    numberOf(m_rowsOn, m_rows, TkomEdit::Rowspan);
  }
  // itemChanged also fires for setCheckState during load; emitEdit drops those while m_loading is
  // set.
  connect(m_colours, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // The item's row is the colour index, in colourItems order.
    const int which = m_colours->row(item);
    emitEdit(TkomEdit::tick(TkomEdit::Colour, item->checkState() == Qt::Checked, which));
  });
  for (int i = 0; i < kTableColours; ++i)
    connect(m_swatches[size_t(i)], &ColourSwatchButton::colourChosen, this,
            [this, i](const QColor& colour) {
              // The colour is sent as a value first. The item is then ticked with m_loading set,
              // so itemChanged sends no separate tick and the model sees a single set edit.
              if (m_loading) return;
              emitEdit(TkomEdit::set(TkomEdit::Colour, colour, i));
              m_loading = true;
              m_colours->item(i)->setCheckState(Qt::Checked);
              m_loading = false;
            });
}

// The only path to edited: nothing is sent while a record is being loaded.
void TableRecordPage::emitEdit(const TkomEdit& edit) {
  if (!m_loading) emit edited(edit);
}

// A cancelled dialog changes nothing. Otherwise the button shows the name, the box is ticked
// without a clicked signal, and the name is sent as the value.
void TableRecordPage::choosePicture() {
  const QString name = pictureName(m_prompter);
  if (name.isEmpty()) return;
  showPicture(m_background, name);
  m_backgroundOn->setChecked(true);
  emitEdit(TkomEdit::set(TkomEdit::Background, name));
}

// Shows a row, cell or column record. m_loading stays set for the whole load, so none of the
// control signals it triggers becomes an edit.
void TableRecordPage::load(const Tkom& r) {
  m_loading = true;
  m_alignOn->setChecked(r.alignOn);
  m_align->setCurrentIndex(m_align->findText(r.align));
  m_backgroundOn->setChecked(r.backgroundOn);
  showPicture(m_background, r.background);
  m_valignOn->setChecked(r.valignOn);
  m_valign->setCurrentIndex(m_valign->findText(r.valign));
  // Only the cell and column pages have these controls.
  if (m_border) {
    m_borderOn->setChecked(r.borderOn);
    m_border->setValue(r.border);
    m_widthOn->setChecked(r.widthOn);
    m_width->setValue(r.width);
    m_colsOn->setChecked(r.colspanOn);
    m_cols->setValue(r.colspan);
    m_rowsOn->setChecked(r.rowspanOn);
    m_rows->setValue(r.rowspan);
  }
  for (int i = 0; i < kTableColours; ++i) {
    m_colours->item(i)->setCheckState(r.colourOn[size_t(i)] ? Qt::Checked : Qt::Unchecked);
    m_swatches[size_t(i)]->setColour(r.colour[size_t(i)]);
  }
  m_loading = false;
}

// --- the expert ---

TableDialog::TableDialog(Prompter& prompter, DialogRunner& dialogs, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_dialogs(dialogs) {
  setObjectName(QStringLiteral("TTabele"));
  setWindowTitle(QStringLiteral("Tabele"));

  // Upper bar.
  m_counts = new QPushButton(QStringLiteral("Liczba wierszy: 4 liczba kolumn: 4"), this);
  // The caption is rewritten from the model's counts by changeCounts and loadFile.
  m_counts->setObjectName(QStringLiteral("liczba"));
  m_counts->setToolTip(QStringLiteral("Zmień liczbę wierszy lub kolumn"));
  auto* sort = new QPushButton(QStringLiteral("&Posortuj"), this);
  sort->setObjectName(QStringLiteral("posortuj"));
  sort->setToolTip(QStringLiteral("Posortuj pola tabeli"));
  auto* clear = new QPushButton(QStringLiteral("W&yczyść"), this);
  clear->setObjectName(QStringLiteral("wyczysc"));
  clear->setToolTip(QStringLiteral("Wyczyść pola tabeli"));
  auto* copy = new QPushButton(QStringLiteral("&Kopiuj do schowka"), this);
  copy->setObjectName(QStringLiteral("kopiuj"));
  copy->setToolTip(QStringLiteral("Kopiuj zawartość tabeli do schowka"));
  auto* upper = new QHBoxLayout;
  for (QPushButton* b : {m_counts, sort, clear, copy}) {
    b->setAutoDefault(false);
    upper->addWidget(b);
  }
  upper->addStretch(1);

  // The grid.
  m_gridModel = new TableGridModel(m_model, this);
  m_grid = new QTableView(this);
  m_grid->setObjectName(QStringLiteral("siatka"));
  m_grid->setModel(m_gridModel);
  // The delegate is parented to the view, which owns it.
  m_grid->setItemDelegate(new CellDelegate(m_grid));
  // Typing any key starts editing the current cell, as do a double-click and the platform's edit
  // key.
  m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  // Tab leaves the grid for the pages; the arrows move between cells.
  m_grid->setTabKeyNavigation(false);
  // Columns can be dragged; the sectionMoved handler below turns each drag into a move of the
  // model's column.
  m_grid->horizontalHeader()->setSectionsMovable(true);
  m_grid->horizontalHeader()->setDefaultSectionSize(110);
  m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().lineSpacing() + 10);
  // Rows keep the height of one text line plus 10 pixels and cannot be resized.
  m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_grid->setMinimumSize(640, 220);

  // The four pages.
  m_pages = new QTabWidget(this);
  m_pages->setObjectName(QStringLiteral("strony"));
  m_pages->addTab(buildTablePage(), QStringLiteral("Tabela"));
  // The three record pages share the prompter, which their picture and colour dialogs use.
  m_rowPage = new TableRecordPage(TableRecordPage::RowPage, prompter, this);
  m_rowPage->setObjectName(QStringLiteral("wiersz"));
  m_cellPage = new TableRecordPage(TableRecordPage::CellPage, prompter, this);
  m_cellPage->setObjectName(QStringLiteral("komorka"));
  m_columnPage = new TableRecordPage(TableRecordPage::ColumnPage, prompter, this);
  m_columnPage->setObjectName(QStringLiteral("kolumna"));
  m_pages->addTab(m_rowPage, QStringLiteral("Wiersz"));
  m_pages->addTab(m_cellPage, QStringLiteral("Komórka"));
  m_pages->addTab(m_columnPage, QStringLiteral("Kolumna"));

  // Lower bar.
  auto* insert = new QPushButton(QStringLiteral("Wstaw"), this);
  insert->setObjectName(QStringLiteral("wstaw"));
  auto* cancel = new QPushButton(QStringLiteral("&Cofnij"), this);
  cancel->setObjectName(QStringLiteral("cofnij"));
  auto* save = new QPushButton(QStringLiteral("&Zapisz"), this);
  save->setObjectName(QStringLiteral("zapisz"));
  auto* load = new QPushButton(QStringLiteral("Wczy&taj"), this);
  load->setObjectName(QStringLiteral("wczytaj"));
  auto* lower = new QHBoxLayout;
  lower->addWidget(save);
  lower->addWidget(load);
  lower->addStretch(1);
  lower->addWidget(insert);
  lower->addWidget(cancel);
  // Enter belongs to the grid's editing, never to a button of the window.
  for (QPushButton* b : {insert, cancel, save, load}) b->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(upper);
  layout->addWidget(m_grid, 1);
  layout->addWidget(m_pages);
  layout->addLayout(lower);

  connect(m_counts, &QPushButton::clicked, this, &TableDialog::changeCounts);
  connect(sort, &QPushButton::clicked, this, &TableDialog::sortRows);
  connect(clear, &QPushButton::clicked, this, &TableDialog::clearGrid);
  connect(copy, &QPushButton::clicked, this, &TableDialog::copyToClipboard);
  connect(save, &QPushButton::clicked, this, &TableDialog::saveFile);
  connect(load, &QPushButton::clicked, this, &TableDialog::loadFile);
  connect(insert, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Mouse clicks and keyboard moves both end in cellClicked. A click on the cell that is already
  // current does not trigger currentChanged, so clicked catches it.
  connect(m_grid, &QTableView::clicked, this, &TableDialog::cellClicked);
  connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) { cellClicked(index); });
  // from and to are visual positions. They equal the model's column places because each move is
  // undone at once, so the view's order always matches the model. Dragging the second column to
  // fourth gives from 1 and to 3: model columns 2 and 4, and the current cell moves to column 4.
  connect(m_grid->horizontalHeader(), &QHeaderView::sectionMoved, this,
          [this](int, int from, int to) {
            // The view only moved the column on screen: move its texts and show the
            // columns in order again.
            QHeaderView* header = m_grid->horizontalHeader();
            // Blocks the header's signals so that moving the section back does not call this
            // handler again.
            const QSignalBlocker block(header);
            header->moveSection(to, from);
            m_model.moveColumn(from + 1, to + 1);
            m_gridModel->reload();
            setCurrentCell(to + 1, m_row);
          });
  // Each page's edits carry its kind, so editRecords knows whether the row, the cell or the column
  // is meant.
  connect(m_rowPage, &TableRecordPage::edited, this,
          [this](const TkomEdit& e) { editRecords(TableRecordPage::RowPage, e); });
  connect(m_cellPage, &TableRecordPage::edited, this,
          [this](const TkomEdit& e) { editRecords(TableRecordPage::CellPage, e); });
  connect(m_columnPage, &TableRecordPage::edited, this,
          [this](const TkomEdit& e) { editRecords(TableRecordPage::ColumnPage, e); });

  cancelOnEscape(this);
  resize(760, 640);
  // Making the first body cell current goes through currentChanged to cellClicked when the grid
  // has cells; loadPages then fills the pages for the current row and column in any case.
  m_grid->setCurrentIndex(m_gridModel->index(0, 0));
  loadPages();
  m_grid->setFocus();
}

// Builds the Tabela page: a check box and a control for each table attribute, the percent and
// speed-up boxes, and the four colours with their swatches.
QWidget* TableDialog::buildTablePage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("tabela"));
  auto* grid = new QGridLayout;
  m_alignOn = experts::namedCheckBox(QStringLiteral("Wyrównanie"), QStringLiteral("ch_wyr"), page);
  m_align = list(alignments(), QStringLiteral("w_wyr"), page);
  m_pictureOn =
      experts::namedCheckBox(QStringLiteral("Obrazek w tle"), QStringLiteral("ch_rys"), page);
  m_picture = pictureButton(QStringLiteral("rys"), page);
  m_borderOn =
      experts::namedCheckBox(QStringLiteral("Grubość ramki"), QStringLiteral("ch_ramka"), page);
  m_border = number(QStringLiteral("ramka"), page, 1);
  // Changed only with its arrows.
  if (auto* edit = m_border->findChild<QLineEdit*>()) edit->setReadOnly(true);
  m_paddingOn =
      experts::namedCheckBox(QStringLiteral("Margines komórki"), QStringLiteral("Ch_margin"), page);
  m_padding = number(QStringLiteral("margin"), page);
  m_spacingOn = experts::namedCheckBox(QStringLiteral("Odstępy między komórkami"),
                                       QStringLiteral("ch_space"), page);
  m_spacing = number(QStringLiteral("space"), page);
  m_frameOn =
      experts::namedCheckBox(QStringLiteral("Obramowanie"), QStringLiteral("ch_border"), page);
  // The frame and rules values on offer; setSettings selects among them by text.
  m_frame = list({QStringLiteral("void"), QStringLiteral("above"), QStringLiteral("below"),
                  QStringLiteral("hsides"), QStringLiteral("lhs"), QStringLiteral("rhs"),
                  QStringLiteral("vsides"), QStringLiteral("box"), QStringLiteral("border")},
                 QStringLiteral("border"), page);
  m_rulesOn = experts::namedCheckBox(QStringLiteral("Linie rozdzielające"),
                                     QStringLiteral("ch_linie"), page);
  m_rules = list({QStringLiteral("none"), QStringLiteral("group"), QStringLiteral("rows"),
                  QStringLiteral("cols"), QStringLiteral("all")},
                 QStringLiteral("linie"), page);
  m_widthOn = experts::namedCheckBox(QStringLiteral("Szerokość"), QStringLiteral("ch_width"), page);
  m_width = number(QStringLiteral("width"), page);
  m_widthPercent = experts::namedCheckBox(QStringLiteral("% okna"), QStringLiteral("width2"), page);
  m_speedUp = experts::namedCheckBox(QStringLiteral("Przyspiesz wyświetlanie"),
                                     QStringLiteral("ch_speed"), page);

  int line = 0;
  // The pairs in display order, each check box in column 0 and its control in column 1.
  for (auto [b, control] : std::initializer_list<std::pair<QCheckBox*, QWidget*>>{
           {m_alignOn, m_align}, {m_pictureOn, m_picture}, {m_borderOn, m_border},
           {m_paddingOn, m_padding}, {m_spacingOn, m_spacing}, {m_frameOn, m_frame},
           {m_rulesOn, m_rules}, {m_widthOn, m_width}}) {
    grid->addWidget(b, line, 0);
    grid->addWidget(control, line, 1);
    ++line;
  }
  // The percent box goes beside the width, the last pair placed.
  grid->addWidget(m_widthPercent, line - 1, 2);
  // The speed-up box has no value and spans both columns of the next line.
  grid->addWidget(m_speedUp, line, 0, 1, 2);

  QWidget* colours = colourList(QStringLiteral("t_cl"), QStringLiteral("Tkol"), m_prompter,
                                &m_colours, m_swatches, page);
  auto* layout = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  left->addLayout(grid);
  left->addStretch(1);
  layout->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(colours);
  right->addStretch(1);
  layout->addLayout(right);

  tickOnChange(m_alignOn, m_align);
  tickOnChange(m_borderOn, m_border);
  tickOnChange(m_paddingOn, m_padding);
  tickOnChange(m_spacingOn, m_spacing);
  tickOnChange(m_frameOn, m_frame);
  tickOnChange(m_rulesOn, m_rules);
  tickOnChange(m_widthOn, m_width);
  // The picture is not linked through tickOnChange; chooseTablePicture ticks its box itself.
  connect(m_picture, &QPushButton::clicked, this, &TableDialog::chooseTablePicture);
  // The grid's lines follow the table's border.
  connect(m_border, &QSpinBox::valueChanged, this, [this](int value) { m_grid->setShowGrid(value > 0); });
  // A chosen table colour ticks its item and, for the background colour, repaints the grid.
  for (int i = 0; i < kTableColours; ++i)
    connect(m_swatches[size_t(i)], &ColourSwatchButton::colourChosen, this,
            [this, i](const QColor& colour) { tableColourChosen(i, colour); });
  return page;
}

// The name is kept in m_pictureName because the button's caption reads Wybierz when it is empty,
// so settings must not read it back from the button.
void TableDialog::chooseTablePicture() {
  const QString name = pictureName(m_prompter);
  if (name.isEmpty()) return;
  m_pictureName = name;
  showPicture(m_picture, name);
  m_pictureOn->setChecked(true);
}

// Only the table's background colour is shown in the grid; the other three colours only tick their
// item.
void TableDialog::tableColourChosen(int which, const QColor& colour) {
  m_colours->item(which)->setCheckState(Qt::Checked);
  if (which == BackgroundColour) {
    m_model.setGridColour(colour);
    m_gridModel->coloursChanged();
  }
}

// Reads every control into a TableSettings. The picture comes from m_pictureName and each colour
// from its swatch, whether ticked or not.
TableSettings TableDialog::settings() const {
  TableSettings s;
  s.alignOn = m_alignOn->isChecked();
  s.align = m_align->currentText();
  s.backgroundOn = m_pictureOn->isChecked();
  s.background = m_pictureName;
  s.borderOn = m_borderOn->isChecked();
  s.border = m_border->value();
  s.paddingOn = m_paddingOn->isChecked();
  s.padding = m_padding->value();
  s.spacingOn = m_spacingOn->isChecked();
  s.spacing = m_spacing->value();
  s.frameOn = m_frameOn->isChecked();
  s.frame = m_frame->currentText();
  s.rulesOn = m_rulesOn->isChecked();
  s.rules = m_rules->currentText();
  s.widthOn = m_widthOn->isChecked();
  s.width = m_width->value();
  s.widthPercent = m_widthPercent->isChecked();
  s.speedUp = m_speedUp->isChecked();
  for (int i = 0; i < kTableColours; ++i) {
    s.colourOn[size_t(i)] = m_colours->item(i)->checkState() == Qt::Checked;
    s.colour[size_t(i)] = m_swatches[size_t(i)]->colour();
  }
  return s;
}

void TableDialog::setSettings(const TableSettings& s) {
  // Values first, boxes last: setting a value ticks its box.
  m_align->setCurrentIndex(m_align->findText(s.align));
  // Stored as given, even when empty; the button then shows Wybierz.
  m_pictureName = s.background;
  showPicture(m_picture, s.background);
  m_border->setValue(s.border);
  m_padding->setValue(s.padding);
  m_spacing->setValue(s.spacing);
  m_frame->setCurrentIndex(m_frame->findText(s.frame));
  m_rules->setCurrentIndex(m_rules->findText(s.rules));
  m_width->setValue(s.width);
  m_alignOn->setChecked(s.alignOn);
  m_pictureOn->setChecked(s.backgroundOn);
  m_borderOn->setChecked(s.borderOn);
  m_paddingOn->setChecked(s.paddingOn);
  m_spacingOn->setChecked(s.spacingOn);
  m_frameOn->setChecked(s.frameOn);
  m_rulesOn->setChecked(s.rulesOn);
  m_widthOn->setChecked(s.widthOn);
  m_widthPercent->setChecked(s.widthPercent);
  m_speedUp->setChecked(s.speedUp);
  for (int i = 0; i < kTableColours; ++i) {
    m_swatches[size_t(i)]->setColour(s.colour[size_t(i)]);
    m_colours->item(i)->setCheckState(s.colourOn[size_t(i)] ? Qt::Checked : Qt::Unchecked);
  }
  // The grid takes the background colour even when its item is unticked.
  m_model.setGridColour(s.colour[BackgroundColour]);
  m_gridModel->coloursChanged();
}

// The counts dialog opens with the current counts, and cancelling it changes nothing.
void TableDialog::changeCounts() {
  RowColDialog counts(this);
  counts.setCounts(m_model.rows(), m_model.columns());
  if (!m_dialogs.runModal(counts)) return;
  const int rows = counts.rows(), columns = counts.columns();
  // The limit counts the header row and column. 3999 rows by 999 columns make 4000 × 1000 = 4 000
  // 000 positions and pass; 100000 rows by 1000 columns make 100 101 001 and are refused with the
  // grid unchanged.
  if (qsizetype(rows + 1) * (columns + 1) > tablecsv::kMaxPositions) {
    m_prompter.showMessage(QStringLiteral("Tabela może mieć najwyżej %1 komórek.")
                               .arg(tablecsv::kMaxPositions));
    return;
  }
  m_model.resize(rows, columns);
  m_counts->setText(QStringLiteral("Liczba wierszy: %1 Liczba kolumn: %2").arg(rows).arg(columns));
  afterReset();
}

// The shared tail of every change to the grid's size: the view re-reads the model, the current
// position is pulled inside the new counts, and the pages show its records.
void TableDialog::afterReset() {
  m_gridModel->reload();
  // Clamping keeps the index valid after shrinking: with row 8 current and 5 rows left, row 5
  // becomes current.
  m_row = std::min(m_row, m_model.rows());
  m_column = std::min(m_column, m_model.columns());
  m_grid->setCurrentIndex(m_gridModel->index(m_row - 1, m_column - 1));
  loadPages();
}

void TableDialog::sortRows() {
  m_model.sortRows();
  m_gridModel->reload();
  // The current position stays at the same row and column number; it does not follow a row that
  // moved.
  m_grid->setCurrentIndex(m_gridModel->index(m_row - 1, m_column - 1));
}

void TableDialog::clearGrid() {
  // After m_model.clear, the view re-reads the model and the same position is made current again.
  m_model.clear();
  m_gridModel->reload();
  m_grid->setCurrentIndex(m_gridModel->index(m_row - 1, m_column - 1));
}

void TableDialog::copyToClipboard() {
  QApplication::clipboard()->setText(m_model.clipboardText());
}

namespace {

enum class Format { Xls, Csv };

// The chosen filter decides (the first is XLS, the second CSV); for the others, and when the
// dialog does not tell, the file's extension does.
Format formatOf(int filter, const QString& path) {
  // Indices follow the filter lists of saveFile and loadFile, where XLS is first and CSV second.
  // With filter 2 the extension decides: tabela.XLS is read as XLS, tabela.txt as CSV.
  if (filter == 0) return Format::Xls;
  if (filter == 1) return Format::Csv;
  return QFileInfo(path).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0
             ? Format::Xls
             : Format::Csv;
}

// Shared by both commands, so XLS is always filter 0 for formatOf.
QString xlsFilter() { return QStringLiteral("Format XLS [wymaga LibreOffice] (*.xls *.XLS)"); }

// Runs the XLS or the CSV form of a file action and shows why it failed; XLS needs the office
// suite, and without it the user is told that only CSV can be used.
bool runFileAction(Prompter& prompter, Format format, bool office,
                   const std::function<bool(QString*)>& xls,
                   const std::function<bool(QString*)>& csv) {
  // XLS without the office suite stops here, before any action runs.
  if (format == Format::Xls && !office) {
    prompter.showMessage(tablexls::onlyCsvMessage());
    return false;
  }
  QString error;
  // Only the chosen form runs. A failing action fills error, which is shown as it stands.
  const bool ok = format == Format::Xls ? xls(&error) : csv(&error);
  if (!ok) prompter.showMessage(error);
  return ok;
}

// Both file commands start with this question; only "&Tak" lets them go on.
bool spreadsheetProgramConfirmed(Prompter& prompter) {
  return prompter.askQuestion(QStringLiteral("UWAGA!"),
                              QStringLiteral("Opcja zapisu/odczytu plików XLS i CSV wymaga "
                                             "obecności\rprogramu Excel. Czy jest on "
                                             "zainstalowany?"),
                              true, true, false) == Prompter::Yes;
}

}  // namespace

void TableDialog::saveFile() {
  if (!spreadsheetProgramConfirmed(m_prompter)) return;
  // Checked once per command. It decides the preselected filter and the default suffix and, in
  // runFileAction, whether XLS may run.
  const bool office = tablexls::available();
  FileDialogRequest request;
  request.title = QStringLiteral("Zapisz tabelę");
  request.filters = {xlsFilter(), QStringLiteral("Format CSV (*.csv)"), QStringLiteral("Tekst (*.txt)"),
                     QStringLiteral("Inne (*)")};
  request.filterIndex = office ? 0 : 1;
  request.defaultSuffix = office ? QStringLiteral("xls") : QStringLiteral("csv");
  QString path = m_prompter.saveFileName(request);
  if (path.isEmpty()) return;
  // The format comes from the filter actually chosen or else the typed extension, and is settled
  // before withDefaultSuffix is applied.
  const Format format = formatOf(m_prompter.chosenFilterIndex(), path);
  path = withDefaultSuffix(path, format == Format::Xls ? QStringLiteral("xls") : QStringLiteral("csv"));
  // The lambdas capture path and the model by reference; runFileAction calls them before it
  // returns, while both are still alive.
  runFileAction(
      m_prompter, format, office,
      [&](QString* error) { return tablexls::save(m_model, path, error); },
      [&](QString* error) { return tablecsv::save(m_model, path, error); });
}

void TableDialog::loadFile() {
  if (!spreadsheetProgramConfirmed(m_prompter)) return;
  const bool office = tablexls::available();
  FileDialogRequest request;
  request.title = QStringLiteral("Wczytaj tabelę");
  request.filters = {xlsFilter(), QStringLiteral("Format CSV (*.csv)"), QStringLiteral("Inne (*)")};
  request.filterIndex = office ? 0 : 1;
  const QString path = m_prompter.openFileName(request);
  if (path.isEmpty()) return;
  const Format format = formatOf(m_prompter.chosenFilterIndex(), path);
  // On failure nothing below runs, and the CSV reader leaves the grid as it was.
  const bool loaded = runFileAction(
      m_prompter, format, office,
      [&](QString* error) { return tablexls::load(m_model, path, error); },
      [&](QString* error) { return tablecsv::load(m_model, path, error); });
  if (!loaded) return;
  // The caption is taken from the model after loading, since the file decides the counts.
  m_counts->setText(QStringLiteral("Liczba wierszy: %1 liczba kolumn: %2")
                        .arg(m_model.rows())
                        .arg(m_model.columns()));
  // numberRows and resetRecords run before afterReset, so the re-read view and the reloaded pages
  // show their result.
  m_model.numberRows();
  m_model.resetRecords();
  afterReset();
}

// Takes 1-based model positions. cellClicked is called directly because currentChanged is not
// emitted when the index is already current, yet the pages must still refresh.
void TableDialog::setCurrentCell(int column, int row) {
  m_grid->setCurrentIndex(m_gridModel->index(row - 1, column - 1));
  cellClicked(m_gridModel->index(row - 1, column - 1));
}

void TableDialog::refreshGrid() { m_gridModel->reload(); }

// Text in a cell still being edited when Wstaw is pressed is written to the model first, so the
// last typing is not lost when the dialog closes.
void TableDialog::accept() {
  const QModelIndex current = m_grid->currentIndex();
  if (current.isValid())
    if (QWidget* editor = m_grid->indexWidget(current))
      m_grid->itemDelegateForIndex(current)->setModelData(editor, m_gridModel, current);
  QDialog::accept();
}

void TableDialog::cellClicked(const QModelIndex& index) {
  if (!index.isValid()) return;
  // Stores 1-based positions: view cell (0, 0) becomes column 1, row 1.
  m_column = index.column() + 1;
  m_row = index.row() + 1;
  // Tab 1 shows the row number and tab 2 the column number; the column tab keeps its caption.
  m_pages->setTabText(1, QStringLiteral("Wiersz: %1").arg(m_row));
  m_pages->setTabText(2, QStringLiteral("Komórka: %1").arg(m_column));
  loadPages();
}

// The row's record sits in the header column and the column's record in the header row. With
// column 3, row 2 current, the pages show records (0, 2), (3, 2) and (3, 0).
void TableDialog::loadPages() {
  m_rowPage->load(m_model.record(0, m_row));
  m_cellPage->load(m_model.record(m_column, m_row));
  m_columnPage->load(m_model.record(m_column, 0));
}

void TableDialog::editRecords(TableRecordPage::Kind kind, const TkomEdit& edit) {
  switch (kind) {
    case TableRecordPage::RowPage:
      m_model.editRow(m_row, edit);
      break;
    case TableRecordPage::CellPage:
      m_model.editCell(m_column, m_row, edit);
      break;
    case TableRecordPage::ColumnPage:
      m_model.editColumn(m_column, edit);
      // The current cell is in that column: its page shows what the column wrote.
      m_cellPage->load(m_model.record(m_column, m_row));
      break;
  }
  // A colour edit to a row, cell or column can recolour many cells, so the whole body's colours
  // are refreshed; edits to other fields leave the grid as it is.
  if (edit.field == TkomEdit::Colour) m_gridModel->coloursChanged();
}

}  // namespace experts
