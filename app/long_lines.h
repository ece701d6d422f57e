#pragma once
// Pages that are one enormous line (machine-written HTML) make the editor control slow: it lays
// out a whole line after every change. Such a page can be opened with its long lines broken
// where a break changes nothing: inside a tag, just before the ">" that closes it
// ("<b>a</b\r\n> <i>"), which HTML reads as a blank inside the tag. Comments, the end "?>" and
// the content of the elements a browser reads as text (SCRIPT, STYLE, TEXTAREA, TITLE and the
// like) are left as they are, since a break there would change them.
#include <QByteArray>

class QIODevice;

namespace longlines {

// Lines longer than this make the program offer to break them.
inline constexpr qsizetype kOfferAbove = 30000;
// A broken line is cut at the first possible place once it is this long.
inline constexpr qsizetype kPieceLength = 1000;

// The length in bytes of the longest line (lines end at CR LF, CR or LF).
qsizetype longestLine(const QByteArray& bytes);
// The same for a device read in pieces from where it stands; -1 when a read fails.
qsizetype longestLine(QIODevice& device);

// The bytes with CR LF put before the first ">" closing a tag once the line since the last
// break is at least `pieceLength` long, outside comments and text-only content.
QByteArray breakAtTags(const QByteArray& bytes, qsizetype pieceLength = kPieceLength);

}  // namespace longlines
