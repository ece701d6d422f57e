/*
 * Stores the table expert's grid and writes it out as HTML. applyEdit applies one page change to a
 * Tkom record. TableModel keeps texts and records in two flat row-major vectors of
 * (columns+1)*(rows+1) entries, addressed through index(column, row). resize, grow, sortRows and
 * moveColumn rebuild or reorder those vectors around the header row and column. buildTable walks
 * the data cells row by row, turning the table settings, each row's column-0 record and each
 * cell's record into TABLE, TR and TD tags.
 */
#include "experts/table_model.h"

#include <algorithm>
#include <numeric>

#include "app/html_colour.h"

// A Value edit stores the new value and forces the flag on. A Flag edit only copies e.on into the
// flag and keeps the stored value, so unticking and reticking a box brings the earlier value back.
void applyEdit(Tkom& r, const TkomEdit& e) {
  const bool value = e.kind == TkomEdit::Value;
  const bool on = value ? true : e.on;
  switch (e.field) {
    case TkomEdit::Align:
      if (value) r.align = e.value.toString();
      r.alignOn = on;
      break;
    case TkomEdit::Background:
      if (value) r.background = e.value.toString();
      r.backgroundOn = on;
      break;
    case TkomEdit::Border:
      if (value) r.border = e.value.toInt();
      r.borderOn = on;
      break;
    case TkomEdit::Width:
      if (value) r.width = e.value.toInt();
      r.widthOn = on;
      break;
    case TkomEdit::Valign:
      if (value) r.valign = e.value.toString();
      r.valignOn = on;
      break;
    case TkomEdit::Colspan:
      if (value) r.colspan = e.value.toInt();
      r.colspanOn = on;
      break;
    case TkomEdit::Rowspan:
      if (value) r.rowspan = e.value.toInt();
      r.rowspanOn = on;
      break;
    case TkomEdit::Colour:
      // A colour index outside 0..kTableColours-1 leaves the record unchanged instead of indexing
      // past the arrays.
      if (e.colour < 0 || e.colour >= kTableColours) return;
      if (value) r.colour[size_t(e.colour)] = e.value.value<QColor>();
      r.colourOn[size_t(e.colour)] = on;
      break;
  }
}

// The counts start at 0 over one-element vectors, so resize finds a valid old grid holding only
// position (0,0) to copy from.
TableModel::TableModel(int rows, int columns) : m_rows(0), m_columns(0) {
  m_texts.resize(1);
  m_records.resize(1);
  resize(rows, columns);
}

// New records carry the grid colour as their background value, but its flag stays off until the
// user ticks it.
Tkom TableModel::defaultRecord() const {
  Tkom r;
  r.colour[BackgroundColour] = m_gridColour;
  return r;
}

void TableModel::editColumn(int column, const TkomEdit& edit) {
  // The row starts at 0, so the column's header-row record is edited too and keeps mirroring the
  // last column settings.
  for (int row = 0; row <= m_rows; ++row) applyEdit(record(column, row), edit);
}

QColor TableModel::cellColour(int column, int row) const {
  const Tkom& cell = record(column, row);
  // If the cell's flag is off and the row record (0, row) has red switched on, the cell is drawn
  // red. If neither flag is on, the grid colour is used.
  if (cell.colourOn[BackgroundColour]) return cell.colour[BackgroundColour];
  const Tkom& line = record(0, row);
  if (line.colourOn[BackgroundColour]) return line.colour[BackgroundColour];
  return m_gridColour;
}

void TableModel::grow(int rows, int columns) {
  // Each count is raised to at least the current one, so grow never shrinks the grid. Positions
  // that are not copied keep the default texts and records.
  rows = std::max(rows, m_rows);
  columns = std::max(columns, m_columns);
  if (rows == m_rows && columns == m_columns) return;
  QVector<QString> texts(qsizetype(rows + 1) * (columns + 1));
  QVector<Tkom> records(texts.size(), defaultRecord());
  for (int r = 0; r <= m_rows; ++r)
    for (int c = 0; c <= m_columns; ++c) {
      // Old (c, r) lands at r*(columns+1)+c. Growing from 2 to 4 columns moves (2,1) from index 5
      // to index 7.
      const qsizetype to = qsizetype(r) * (columns + 1) + c;
      texts[to] = std::move(m_texts[index(c, r)]);
      records[to] = m_records[index(c, r)];
    }
  // The counts change only after the copy, because index() reads m_columns and must still describe
  // the old layout while copying.
  m_rows = rows;
  m_columns = columns;
  m_texts = std::move(texts);
  m_records = std::move(records);
}

void TableModel::resize(int rows, int columns) {
  rows = std::max(rows, 1);
  columns = std::max(columns, 1);
  QVector<QString> texts(qsizetype(rows + 1) * (columns + 1));
  // Only the overlap of the old and new sizes is copied. Unlike grow, the header numbers are
  // rewritten afterwards and every record is reset.
  for (int r = 0; r <= std::min(rows, m_rows); ++r)
    for (int c = 0; c <= std::min(columns, m_columns); ++c)
      texts[qsizetype(r) * (columns + 1) + c] = std::move(m_texts[index(c, r)]);
  m_rows = rows;
  m_columns = columns;
  m_texts = std::move(texts);
  for (int c = 1; c <= m_columns; ++c) setText(c, 0, QString::number(c));
  numberRows();
  resetRecords();
}

void TableModel::resetRecords() {
  m_records = QVector<Tkom>(m_texts.size(), defaultRecord());
}

void TableModel::numberRows() {
  for (int r = 1; r <= m_rows; ++r) setText(0, r, QString::number(r));
}

void TableModel::clear() {
  for (QString& t : m_texts) t.clear();
  numberRows();
}

void TableModel::sortRows() {
  // order holds row numbers 1..m_rows, and keys is indexed by row number, leaving slot 0 unused.
  QVector<int> order(m_rows);
  std::iota(order.begin(), order.end(), 1);
  // Numbers first, by value; then the other texts, letter case aside.
  struct Key {
    bool number;
    double value;
    QString text;
  };
  QVector<Key> keys(m_rows + 1);
  for (int r = 1; r <= m_rows; ++r) {
    bool ok = false;
    const QString& t = text(1, r);
    // The text is trimmed before parsing, so " 12 " counts as the number 12 while "abc" stays
    // text. The comparator puts every number before every text.
    const double value = t.trimmed().toDouble(&ok);
    keys[r] = {ok, ok ? value : 0.0, ok ? QString() : t};
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const Key& x = keys[a];
    const Key& y = keys[b];
    if (x.number != y.number) return x.number;
    if (x.number) return x.value < y.value;
    return x.text.compare(y.text, Qt::CaseInsensitive) < 0;
  });
  // The copy keeps column 0 and row 0 in place. Only columns 1..m_columns of the data rows are
  // rearranged, and the records do not move.
  QVector<QString> texts = m_texts;
  for (int to = 1; to <= m_rows; ++to) {
    const int from = order[to - 1];
    for (int c = 1; c <= m_columns; ++c) texts[index(c, to)] = m_texts[index(c, from)];
  }
  m_texts = std::move(texts);
}

void TableModel::moveColumn(int from, int to) {
  // Equal or out-of-range positions do nothing, and column 0 can never move.
  if (from == to || from < 1 || to < 1 || from > m_columns || to > m_columns) return;
  for (int r = 0; r <= m_rows; ++r) {
    const auto begin = m_texts.begin() + index(0, r);
    // With from=1 and to=3, the texts A,B,C at 1..3 become B,C,A. The else branch with from=3 and
    // to=1 turns A,B,C into C,A,B.
    if (from < to)
      std::rotate(begin + from, begin + from + 1, begin + to + 1);
    else
      std::rotate(begin + to, begin + from, begin + from + 1);
  }
}

QString TableModel::clipboardText() const {
  QString out;
  for (int r = 0; r <= m_rows; ++r) {
    if (r > 0) out += QLatin1String("\r\n");
    for (int c = 0; c <= m_columns; ++c) {
      if (c > 0) out += QLatin1Char('\t');
      out += text(c, r);
    }
  }
  return out;
}

namespace {

// quoted writes name="value", while plain writes name=value without quotes.
void quoted(QString& out, const char* name, const QString& value) {
  out += QLatin1Char(' ');
  out += QLatin1String(name);
  out += QLatin1String("=\"");
  out += value;
  out += QLatin1Char('"');
}

void plain(QString& out, const char* name, const QString& value) {
  out += QLatin1Char(' ');
  out += QLatin1String(name);
  out += QLatin1Char('=');
  out += value;
}

// These names follow the order of the TableColour enum, which is the index used by colours().
const char* const kColourNames[kTableColours] = {"bgcolor", "bordercolor", "bordercolorlight",
                                                 "bordercolordark"};

void colours(QString& out, const std::array<bool, kTableColours>& on,
             const std::array<QColor, kTableColours>& colour) {
  for (int i = 0; i < kTableColours; ++i)
    if (on[size_t(i)]) quoted(out, kColourNames[i], htmlColourText(colour[size_t(i)]));
}

}  // namespace

QString buildTable(const TableModel& model, const TableSettings& s) {
  const QLatin1String crlf("\r\n");
  QString out;
  // This is only an estimate to reserve room: 64 characters, plus 40 per row, plus 17 and the text
  // length per cell. Appending still grows the string past it.
  qsizetype size = 64 + qsizetype(model.rows()) * 40;
  for (int r = 1; r <= model.rows(); ++r)
    for (int c = 1; c <= model.columns(); ++c) size += 17 + model.text(c, r).size();
  out.reserve(size);

  out += crlf;
  out += QLatin1String("<TABLE");
  if (s.alignOn) quoted(out, "align", s.align);
  if (s.backgroundOn) quoted(out, "background", s.background);
  if (s.borderOn) plain(out, "border", QString::number(s.border));
  if (s.paddingOn) plain(out, "cellpadding", QString::number(s.padding));
  if (s.spacingOn) plain(out, "cellspacing", QString::number(s.spacing));
  if (s.frameOn) quoted(out, "frame", s.frame);
  if (s.rulesOn) quoted(out, "rules", s.rules);
  if (s.widthOn)
    plain(out, "width", QString::number(s.width) + (s.widthPercent ? QStringLiteral("%") : QString()));
  // The cols attribute is written with the model's data column count.
  if (s.speedUp) plain(out, "cols", QString::number(model.columns()));
  colours(out, s.colourOn, s.colour);
  out += QLatin1String(" >");
  out += crlf;

  for (int r = 1; r <= model.rows(); ++r) {
    out += QLatin1String("<!-- Wiersz ");
    out += QString::number(r);
    out += QLatin1String(" //-->");
    out += crlf;
    // Row attributes come from the header-column record. That record's border, width and span
    // fields are never written, and the header texts are not written at all.
    const Tkom& row = model.record(0, r);
    out += QLatin1String("<TR");
    if (row.alignOn) quoted(out, "align", row.align);
    if (row.backgroundOn) quoted(out, "background", row.background);
    if (row.valignOn) quoted(out, "valign", row.valign);
    colours(out, row.colourOn, row.colour);
    out += QLatin1Char('>');
    out += crlf;
    for (int c = 1; c <= model.columns(); ++c) {
      const Tkom& cell = model.record(c, r);
      out += QLatin1String("     <TD");
      if (cell.alignOn) quoted(out, "align", cell.align);
      if (cell.backgroundOn) quoted(out, "background", cell.background);
      if (cell.valignOn) quoted(out, "valign", cell.valign);
      if (cell.borderOn) plain(out, "border", QString::number(cell.border));
      // Cell width is written quoted, while table width is written plain and may carry a percent
      // sign.
      if (cell.widthOn) quoted(out, "width", QString::number(cell.width));
      if (cell.colspanOn) plain(out, "colspan", QString::number(cell.colspan));
      if (cell.rowspanOn) plain(out, "rowspan", QString::number(cell.rowspan));
      colours(out, cell.colourOn, cell.colour);
      out += QLatin1Char('>');
      out += model.text(c, r);
      out += QLatin1String("</TD>");
      out += crlf;
    }
    out += QLatin1String("</TR>");
    out += crlf;
  }
  out += QLatin1String("</TABLE>");
  out += crlf;
  return out;
}
