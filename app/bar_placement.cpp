#include "app/bar_placement.h"

#include <algorithm>

namespace barplacement {
namespace {

// The bars one after another from `start`, along x (a row) or y (a column).
QList<QPoint> lineUp(QPoint start, const QList<QSize>& bars, int gap, bool row) {
  QList<QPoint> corners;
  for (const QSize& bar : bars) {
    corners << start;
    if (row) start.rx() += bar.width() + gap;
    else start.ry() += bar.height() + gap;
  }
  return corners;
}

bool allInside(const QList<QPoint>& corners, const QList<QSize>& bars, const QRect& screen) {
  for (qsizetype i = 0; i < bars.size(); ++i)
    if (!screen.contains(QRect(corners[i], bars[i]))) return false;
  return true;
}

}  // namespace

std::optional<QList<QPoint>> besideWindow(const QRect& screen, const QRect& window,
                                          const QList<QSize>& bars, int gap) {
  if (bars.isEmpty()) return QList<QPoint>();
  int rowWidth = -gap, rowHeight = 0, columnWidth = 0, columnHeight = -gap;
  for (const QSize& bar : bars) {
    rowWidth += bar.width() + gap;
    rowHeight = std::max(rowHeight, bar.height());
    columnWidth = std::max(columnWidth, bar.width());
    columnHeight += bar.height() + gap;
  }
  // A row ends at the window's right edge (or starts at the screen's left one when the window
  // is narrower); a column starts at the window's top.
  const int rowLeft = std::max(screen.left(), window.right() + 1 - rowWidth);
  const int columnTop = std::max(screen.top(), std::min(window.top(), screen.bottom() + 1 - columnHeight));
  const struct {
    QPoint start;
    bool row;
  } sides[] = {
      {{rowLeft, window.bottom() + 1 + gap}, true},
      {{rowLeft, window.top() - gap - rowHeight}, true},
      {{window.right() + 1 + gap, columnTop}, false},
      {{window.left() - gap - columnWidth, columnTop}, false},
  };
  for (const auto& side : sides) {
    const QList<QPoint> corners = lineUp(side.start, bars, gap, side.row);
    if (allInside(corners, bars, screen)) return corners;
  }
  return std::nullopt;
}

QRect insideScreen(const QRect& bar, const QRect& screen) {
  QRect placed = bar;
  if (placed.right() > screen.right()) placed.moveRight(screen.right());
  if (placed.bottom() > screen.bottom()) placed.moveBottom(screen.bottom());
  if (placed.left() < screen.left()) placed.moveLeft(screen.left());
  if (placed.top() < screen.top()) placed.moveTop(screen.top());
  return placed;
}

}  // namespace barplacement
