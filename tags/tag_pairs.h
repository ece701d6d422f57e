#pragma once
// Start and end tags and their partners, read from the page's bytes (UTF-8: every byte of a
// tag's brackets and name is ASCII). Every search reads only the bytes it is given, so the
// caller bounds the cost by the window it passes: a partner farther away than the window is
// "not found within range".
//
// Comments, <!...> and <?...?> are no tags; the content of SCRIPT, STYLE and the other
// elements whose content is text is skipped up to their own end tag; a quoted attribute value
// may hold ">" and "<". Nesting follows app/html_nesting.h: void elements (BR, IMG ...) have
// no end tag, and a new LI closes the open LI, TR the open TD, a block the open P, and so on.
#include <QByteArray>
#include <QByteArrayView>
#include <optional>

#include "app/html_nesting.h"

namespace tagpairs {

struct Tag {
  long start = -1;  // the "<"
  long end = -1;    // after the ">" (where the tag stops when it has none)
  bool isEnd = false;
  bool selfClosed = false;  // "<X ... />"
  htmlnesting::NameId name = htmlnesting::kNoElement;
  // The name as written: it points into the text read and is valid while that text is.
  QByteArray nameText;
  bool operator==(const Tag&) const = default;
};

// Reads the tags of a text from a position onwards.
class TagReader {
public:
  TagReader(QByteArrayView text, long from) : m_text(text), m_pos(from) {}
  std::optional<Tag> next();
  // Where reading stands.
  long position() const { return m_pos; }

private:
  std::optional<Tag> readTag(long at);
  QByteArrayView m_text;
  long m_pos;
};

// The start or end tag that holds `position`: from its "<" to after its ">" (a position at a
// "<" belongs to the tag starting there). `from` is where reading may start: a place outside
// tags, comments and quoted values (the start of a line normally is).
std::optional<Tag> tagAt(QByteArrayView text, long from, long position);

struct Match {
  enum Kind {
    Paired,          // `partner` is the other tag
    Void,            // an element without end tag (BR, "<X/>")
    ClosedWithout,   // its end tag is left out: the element ends at `elementEnd`
    NoPartner,       // no partner in the text given
  };
  Kind kind = NoPartner;
  Tag partner;
  // The element: from its start tag's "<" to after its end tag's ">" (for ClosedWithout up to
  // the tag that closes it; for Void and NoPartner the tag itself).
  long elementStart = -1;
  long elementEnd = -1;
};

// The partner of a tag read by tagAt. A start tag's end tag is looked for after it, to the end
// of `text`; an end tag's start tag between `from` and the end tag.
Match match(QByteArrayView text, long from, const Tag& tag);

// The start tag of the innermost element open at `position`, looking at the tags between
// `from` and `position` only.
std::optional<Tag> innermostOpen(QByteArrayView text, long from, long position);

}  // namespace tagpairs
