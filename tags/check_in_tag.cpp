#include "tags/check_in_tag.h"

#include <algorithm>

namespace {

// Reads grow from a few hundred characters: a tag is normally near, and a long stretch without
// angle brackets is still read in few, large pieces.
constexpr int kFirstChunk = 256;
constexpr int kLargestChunk = 1 << 16;

// The position of the nearest "<" or ">" at or before `start`, 0 when there is none.
int findBracketBackwards(int start, const PositionedText& text, QChar* found) {
  int end = std::min(start, text.length());
  if (text.bracketFinder()) return end >= 1 ? text.bracketFinder()(end, found) : 0;
  int chunk = kFirstChunk;
  while (end >= 1) {
    const int from = std::max(1, end - chunk + 1);
    const QString piece = text.range(from, end + 1);
    for (qsizetype i = piece.size() - 1; i >= 0; --i) {
      const QChar c = piece.at(i);
      if (c == u'<' || c == u'>') {
        *found = c;
        return from + int(i);
      }
    }
    end = from - 1;
    chunk = std::min(chunk * 2, kLargestChunk);
  }
  return 0;
}

QString readName(int from, const PositionedText& text) {
  QString name;
  int chunk = 64;
  while (from <= text.length()) {
    const QString piece = text.range(from, from + chunk);
    for (const QChar c : piece) {
      if (c == u' ' || c == u'>' || c == u'\r') return name;
      name.append(c);
    }
    from += int(piece.size());
    chunk = std::min(chunk * 2, kLargestChunk);
  }
  return name;
}

}  // namespace

TagAtPosition checkInTag(int start, const PositionedText& text) {
  TagAtPosition result;
  QChar bracket;
  const int stop = start >= 1 ? findBracketBackwards(start, text, &bracket) : 0;
  result.nameStart = stop + 1;
  result.inTag = stop > 0 && bracket == u'<';
  if (result.inTag) result.name = readName(result.nameStart, text);
  return result;
}

TagAtPosition checkInTag(int start, const QString& text) {
  return checkInTag(start, PositionedText::ofString(text));
}
