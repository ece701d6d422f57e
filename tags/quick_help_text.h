#pragma once
// The text the quick-help panel shows for the lines of a tag's description file.
#include <QString>
#include <QStringList>

namespace quickhelp {

// The longest piece of a line the panel lays out as one paragraph.
constexpr int kPieceLength = 2000;

// The lines joined by line breaks. A line longer than kPieceLength is shown in pieces of at
// most that length, each ended after its last space where it has one, so the panel (which wraps
// lines anyway) lays out only the pieces in view: a description with a line of a megabyte shows
// at once. Joining the pieces of a line gives the line back unchanged.
QString textOf(const QStringList& lines);

}  // namespace quickhelp
