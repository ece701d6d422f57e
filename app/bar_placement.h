#pragma once
// Where floating toolbars go on the screen: beside the main window at first start, so that
// they cover nothing of it, and back inside the screen when a remembered place lies outside it
// (a smaller screen, a screen no longer there). Pure geometry, in screen coordinates.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace barplacement {

// The top-left corners of bars of the given sizes, side by side in one row under the window,
// else in one row above it, else in one column right of it, else left of it; each inside
// `screen` and clear of `window` by `gap`. Nothing when no side has room for all of them.
std::optional<QList<QPoint>> besideWindow(const QRect& screen, const QRect& window,
                                          const QList<QSize>& bars, int gap);

// `bar` moved as little as it takes to lie inside `screen`; one larger than the screen keeps
// its top-left corner (and so its title and close box) on it.
QRect insideScreen(const QRect& bar, const QRect& screen);

}  // namespace barplacement
