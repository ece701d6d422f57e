/*
 * Implements the "Znaki specjalne" window: a fixed table of the characters from
 * specialchars::entries() and a large preview label. Hovering over a cell or moving the current
 * cell calls preview(), which records the byte in m_previewed. A click or Enter calls choose(),
 * which previews that cell and accepts the dialog. The caller then reads reference(), which is
 * built from m_previewed.
 */
#include "experts/special_chars_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "experts/special_chars.h"

SpecialCharsDialog::SpecialCharsDialog(QWidget* parent)
    : ExpertWindow(QStringLiteral("Tznaki_sp"), QStringLiteral("Znaki specjalne"), parent) {
  // A click on a character inserts: there is no insert button.
  insertButton()->hide();
  insertButton()->setDefault(false);
  // Enter in the table chooses the character; no button may take the key after it.
  cancelButton()->setAutoDefault(false);

  QVBoxLayout* pageLayout = addPage(QStringLiteral("Znaki specjalne"), QStringLiteral("znaki"));
  tabs()->tabBar()->hide();
  QWidget* page = pageLayout->parentWidget();

  const QList<unsigned char>& entries = specialchars::entries();
  // This is ceiling division: with 16 columns, 152 entries give (152 + 15) / 16 = 10 rows, the
  // last one holding 8 characters.
  const int rows = int((entries.size() + kColumns - 1) / kColumns);
  m_table = new QTableWidget(rows, kColumns, page);
  m_table->setObjectName(QStringLiteral("lista"));
  m_table->horizontalHeader()->hide();
  m_table->verticalHeader()->hide();
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  m_table->setMouseTracking(true);
  m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont cellFont = m_table->font();
  cellFont.setPointSize(cellFont.pointSize() + 2);
  m_table->setFont(cellFont);
  // Rows and columns share one size, so the cells are square. The fixed table size fits every
  // column and row plus both frame edges exactly.
  const int cell = m_table->fontMetrics().height() + 10;
  m_table->horizontalHeader()->setDefaultSectionSize(cell);
  m_table->verticalHeader()->setDefaultSectionSize(cell);
  m_table->setFixedSize(kColumns * cell + 2 * m_table->frameWidth(),
                        rows * cell + 2 * m_table->frameWidth());
  for (int i = 0; i < entries.size(); ++i) {
    auto* item = new QTableWidgetItem(QString(specialchars::character(entries[i])));
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Entry i goes to row i / kColumns, column i % kColumns; indexOf below turns a cell back into
    // i.
    m_table->setItem(i / kColumns, i % kColumns, item);
  }
  // The cells after the last character hold nothing to choose.
  for (int i = int(entries.size()); i < rows * kColumns; ++i) {
    auto* item = new QTableWidgetItem;
    // Filler cells cannot be selected or clicked into a choice, and preview and choose also reject
    // indexes past the list.
    item->setFlags(Qt::NoItemFlags);
    m_table->setItem(i / kColumns, i % kColumns, item);
  }

  m_preview = new QLabel(page);
  m_preview->setObjectName(QStringLiteral("podglad"));
  m_preview->setAlignment(Qt::AlignCenter);
  m_preview->setFrameShape(QFrame::StyledPanel);
  QFont big = m_preview->font();
  big.setPointSize(48);
  m_preview->setFont(big);
  m_preview->setFixedSize(110, 110);
  m_preview->setText(QString(specialchars::character(m_previewed)));

  auto* label = new QLabel(QStringLiteral("&Wybierz znak:"), page);
  label->setBuddy(m_table);
  auto* row = new QHBoxLayout;
  row->addWidget(m_table);
  row->addWidget(m_preview, 0, Qt::AlignTop);
  pageLayout->addWidget(label);
  pageLayout->addLayout(row);

  const auto indexOf = [](int r, int c) { return r * kColumns + c; };
  // cellEntered fires while hovering with no button pressed only because mouse tracking was turned
  // on above.
  connect(m_table, &QTableWidget::cellEntered, this,
          [this, indexOf](int r, int c) { preview(indexOf(r, c)); });
  connect(m_table, &QTableWidget::currentCellChanged, this,
          [this, indexOf](int r, int c) { preview(indexOf(r, c)); });
  connect(m_table, &QTableWidget::cellClicked, this,
          [this, indexOf](int r, int c) { choose(indexOf(r, c)); });
  // Enter on the current cell chooses it, as a click does.
  connect(m_table, &QTableWidget::cellActivated, this,
          [this, indexOf](int r, int c) { choose(indexOf(r, c)); });
}

// An index outside the list is ignored, including the negative one indexOf gives when
// currentCellChanged reports -1, -1. The current cell is moved only when it differs, so the
// currentCellChanged this triggers finds the same cell and stops there.
void SpecialCharsDialog::preview(int index) {
  const QList<unsigned char>& entries = specialchars::entries();
  if (index < 0 || index >= entries.size()) return;
  m_previewed = entries[index];
  m_preview->setText(QString(specialchars::character(m_previewed)));
  const int r = index / kColumns;
  const int c = index % kColumns;
  if (m_table->currentRow() != r || m_table->currentColumn() != c) m_table->setCurrentCell(r, c);
}

// Previewing first sets m_previewed to the chosen byte before accept(), so reference() returns the
// chosen character.
void SpecialCharsDialog::choose(int index) {
  if (index < 0 || index >= specialchars::entries().size()) return;
  preview(index);
  accept();
}

// Gives the reference of the last previewed character, which is the chosen one after choose().
QString SpecialCharsDialog::reference() const { return specialchars::reference(m_previewed); }
