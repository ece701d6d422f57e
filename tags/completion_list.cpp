/*
 * Shows a fixed-size, single-selection list of completion entries over its parent. open() fills
 * it, selects the first row, places it and takes the focus. Key releases, mouse releases and focus
 * loss then become the chosen and left signals. Enter and Esc presses are swallowed, so only their
 * releases act. close() sets m_closing around hide(), so the focus loss that hiding causes emits
 * nothing.
 */
#include "tags/completion_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr int kWidth = 177;
constexpr int kHeight = 97;
constexpr int kItemHeight = 13;
}  // namespace

CompletionList::CompletionList(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("speedlista"));
  setFixedSize(kWidth, kHeight);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::Box);
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);
  // Each row is fixed at kItemHeight pixels with no padding, so the fixed kHeight shows a steady
  // number of rows.
  setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; padding: 0px; }").arg(kItemHeight));
  // The list stays hidden until open() is called.
  hide();
}

void CompletionList::open(Mode mode, const QStringList& entries, const QPoint& topLeft) {
  // Clearing first drops the entries of the previous mode before the new ones are added.
  clear();
  m_mode = mode;
  addItems(entries);
  // An empty list gets no current row, so chosenRow() later gives -1.
  if (count() > 0) setCurrentRow(0);
  move(topLeft);
  raise();
  show();
  // The focus moves here so that key events reach the list rather than the editor.
  setFocus(Qt::OtherFocusReason);
}

void CompletionList::close() {
  m_closing = true;
  hide();
  m_closing = false;
}

int CompletionList::chosenRow() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.first());
}

void CompletionList::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc act on release; the press must not reach the editor behind the list.
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
    event->accept();
    return;
  }
  // Arrow and paging keys move the selection in the base class; accepting stops every key from
  // reaching the parent.
  QListWidget::keyPressEvent(event);
  event->accept();
}

void CompletionList::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
  // Auto-repeat releases are ignored, so holding Enter chooses once, and a release after the list
  // was hidden emits nothing.
  if (event->isAutoRepeat() || !isVisible()) return;
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) emit chosen(chosenRow());
  else if (key == Qt::Key_Escape) emit left();
}

void CompletionList::mouseReleaseEvent(QMouseEvent* event) {
  // The base class runs first so the clicked item is selected before chosenRow() reads it.
  QListWidget::mouseReleaseEvent(event);
  if (isVisible()) emit chosen(chosenRow());
}

void CompletionList::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  // A popup (the scroll bar's menu) takes the focus only for a moment.
  if (m_closing || !isVisible() || event->reason() == Qt::PopupFocusReason) return;
  emit left();
}
