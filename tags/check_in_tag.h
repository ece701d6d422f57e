#pragma once
// `CheckInTag`: whether a position of a text lies inside a tag, and the tag's name.
#include <QString>

#include "tags/positioned_text.h"

struct TagAtPosition {
  bool inTag = false;
  QString name;       // may be empty; "/B" in an end tag, "BR/" in <BR/>, "!--" in a comment
  int nameStart = 1;  // position of the first character after the "<"
};

// Scans backwards from position `start` (the character just before the caret, so callers pass
// the selection start minus 1) to the first "<" (in a tag) or ">" (not in a tag), then reads
// the name forwards up to a space, a ">", a CR or the end of the text. Reads only the
// characters it needs.
TagAtPosition checkInTag(int start, const PositionedText& text);
TagAtPosition checkInTag(int start, const QString& text);
