#pragma once
// How HTML elements nest, for folding, matching tags and closing tags: which elements have no
// content (BR, IMG ...), whose content is read as text (SCRIPT, STYLE ...), and which open
// elements a start or end tag closes without an end tag of their own (a new LI closes the open
// LI, TR closes the open TD and TR, a block closes an open P, </UL> closes its LI).
//
// Element names are small numbers, interned upper case. The rules look at the open elements
// from the innermost outwards through `fromTop(k)` (k = 0 is the innermost) and say how many
// of them the tag closes.
#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace htmlnesting {

using NameId = int;
// Names that are no element (<!DOCTYPE>, <?xml ...?>, an empty name) and names past the
// interning bound.
constexpr NameId kNoElement = -1;

// The id of an upper-case ASCII name; kNoElement for a name that is no element.
NameId nameId(QByteArrayView upperName);
// The same for a name in any letter case.
NameId nameIdOf(QStringView name);
NameId nameIdOf(QByteArrayView name);
QByteArray nameOf(NameId id);

// Elements without content or end tag.
bool isVoid(NameId id);
// Elements whose content is text up to their own end tag (SCRIPT, STYLE, TEXTAREA, TITLE, XMP).
bool isRawText(NameId id);
// Elements whose end tag may be left out (P, LI, TD, TR, OPTION ...).
bool isOptionalEnd(NameId id);
// Whether a start tag of `start` closes an open `open` (between them only elements with an
// optional end tag may stand).
bool closes(NameId start, NameId open);

// How many open elements, innermost first, a start tag of `start` closes before it opens.
template <class FromTop>
int closedByStart(NameId start, FromTop fromTop, int depth) {
  int popped = 0;
  for (;;) {
    int found = -1;
    for (int k = popped; k < depth; ++k) {
      const NameId open = fromTop(k);
      if (closes(start, open)) {
        found = k;
        break;
      }
      if (!isOptionalEnd(open)) break;
    }
    if (found < 0) return popped;
    popped = found + 1;
  }
}

// How many open elements an end tag of `end` closes: down to the innermost open element of its
// name; 0 when none is open (a stray end tag closes nothing).
template <class FromTop>
int closedByEnd(NameId end, FromTop fromTop, int depth) {
  for (int k = 0; k < depth; ++k)
    if (fromTop(k) == end) return k + 1;
  return 0;
}

}  // namespace htmlnesting
