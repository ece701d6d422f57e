/*
 * Scans HTML bytes for tags and pairs start tags with end tags using the nesting rules of
 * htmlnesting. TagReader::next() walks forward from m_pos. It skips comments, declarations,
 * processing instructions and stray "<", and jumps over the content of raw-text elements. tagAt,
 * match and innermostOpen all drive TagReader, and the nesting is tracked in an OpenStack of the
 * elements still open. match() pairs a start tag forward to its end tag; it pairs an end tag
 * backward by replaying every tag from `from` up to it.
 */
#include "tags/tag_pairs.h"

#include <vector>

namespace tagpairs {
namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isNameChar(char c) {
  return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' || c == '.';
}
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Whether `name` (upper case) stands at `at`, in any letter case, and ends there.
bool nameAt(QByteArrayView text, long at, QByteArrayView name) {
  if (at + name.size() > text.size()) return false;
  for (qsizetype i = 0; i < name.size(); ++i)
    if (upper(text[at + i]) != name[i]) return false;
  // The name must end at that point: "BR" fails for the name "B", because "R" is a name character.
  return at + name.size() == text.size() || !isNameChar(text[at + name.size()]);
}

// The "<" of the first end tag of `name` at or after `from`; -1 when there is none.
long findEndTag(QByteArrayView text, long from, QByteArrayView name) {
  // Each miss resumes the search two bytes on, past the "</" just tried.
  for (long i = text.indexOf("</", from); i >= 0; i = text.indexOf("</", i + 2))
    if (nameAt(text, i + 2, name)) return i;
  return -1;
}

// The "<" of the last start tag of `name` in [from, before); -1 when there is none.
long findStartTagBefore(QByteArrayView text, long from, long before, QByteArrayView name) {
  // The scan goes back one byte at a time, so the start tag nearest to `before` wins.
  for (long i = before - 1; i >= from; --i)
    if (text[i] == '<' && nameAt(text, i + 1, name)) return i;
  return -1;
}

// The open elements of a scan, innermost last.
struct OpenStack {
  std::vector<Tag> tags;
  int depth() const { return int(tags.size()); }
  auto fromTop() const {
    // k = 0 gives the innermost open element, k = 1 the one around it, and so on.
    return [this](int k) { return tags[tags.size() - 1 - k].name; };
  }
  // Popping is clamped to the stack size, so too large a count only empties it.
  void pop(int count) { tags.resize(tags.size() - std::min<size_t>(count, tags.size())); }
  // A start tag: closes what it closes, then opens unless it has no content.
  void start(const Tag& tag) {
    pop(htmlnesting::closedByStart(tag.name, fromTop(), depth()));
    if (!htmlnesting::isVoid(tag.name) && !tag.selfClosed) tags.push_back(tag);
  }
  // The number of elements an end tag closes (0: none of its name is open).
  int closedByEnd(const Tag& tag) const {
    return htmlnesting::closedByEnd(tag.name, fromTop(), depth());
  }
};

}  // namespace

std::optional<Tag> TagReader::readTag(long at) {
  Tag tag;
  tag.start = at;
  tag.isEnd = m_text[at + 1] == '/';
  const long nameStart = at + 1 + (tag.isEnd ? 1 : 0);
  long i = nameStart;
  while (i < m_text.size() && isNameChar(m_text[i])) ++i;
  // fromRawData does not copy, so nameText points into the scanned text and is valid only while
  // that text lives.
  tag.nameText = QByteArray::fromRawData(m_text.data() + nameStart, i - nameStart);
  tag.name = htmlnesting::nameIdOf(QByteArrayView(tag.nameText));
  char last = 0;
  tag.end = m_text.size();
  while (i < m_text.size()) {
    const char c = m_text[i];
    // A quoted value is skipped whole, so a ">" inside quotes does not end the tag; an unclosed
    // quote leaves the end at the end of the text.
    if (c == '"' || c == '\'') {
      const long close = m_text.indexOf(c, i + 1);
      if (close < 0) break;
      i = close + 1;
      last = c;
      continue;
    }
    if (c == '>') {
      tag.end = i + 1;
      // `last` is the last non-space character outside quotes, so "<br/>" is self-closed but in
      // "<a href="x/">" the last character is the quote.
      tag.selfClosed = !tag.isEnd && last == '/';
      break;
    }
    // A "<" before any ">" ends the tag just before that "<", so the next scan starts there.
    if (c == '<') {
      tag.end = i;
      break;
    }
    if (!isSpace(c)) last = c;
    ++i;
  }
  return tag;
}

std::optional<Tag> TagReader::next() {
  while (m_pos < m_text.size()) {
    const long at = m_text.indexOf('<', m_pos);
    // A "<" in the last byte cannot start a tag.
    if (at < 0 || at + 1 >= m_text.size()) break;
    const char c = m_text[at + 1];
    if (c == '!' && m_text.sliced(at).startsWith("<!--")) {
      const long close = m_text.indexOf("-->", at + 4);
      if (close < 0) break;
      m_pos = close + 3;
      continue;
    }
    if (c == '!' || c == '?') {
      const long close = m_text.indexOf('>', at);
      if (close < 0) break;
      m_pos = close + 1;
      continue;
    }
    // An end tag needs a letter after "</"; "</ " and "</>" fall to the stray case below.
    const bool endTag = c == '/' && at + 2 < m_text.size() && isLetter(m_text[at + 2]);
    if (!endTag && !isLetter(c)) {
      // A stray "<", as in "a < b", is passed by one byte.
      m_pos = at + 1;
      continue;
    }
    std::optional<Tag> tag = readTag(at);
    m_pos = tag->end;
    if (!tag->isEnd && !tag->selfClosed && htmlnesting::isRawText(tag->name)) {
      // The content is text up to the element's own end tag.
      const long close = findEndTag(m_text, m_pos, htmlnesting::nameOf(tag->name));
      // Without its end tag, a raw-text element's content runs to the end of the text.
      m_pos = close < 0 ? long(m_text.size()) : close;
    }
    return tag;
  }
  m_pos = m_text.size();
  return std::nullopt;
}

std::optional<Tag> tagAt(QByteArrayView text, long from, long position) {
  TagReader reader(text, from);
  std::optional<Tag> found;
  while (std::optional<Tag> tag = reader.next()) {
    if (tag->start > position) break;
    // `position` may sit just after ">"; the last tag that reaches the position wins, and tags
    // with no known name are skipped.
    if (position <= tag->end && tag->name != htmlnesting::kNoElement) found = tag;
  }
  return found;
}

Match match(QByteArrayView text, long from, const Tag& tag) {
  Match m;
  m.elementStart = tag.start;
  m.elementEnd = tag.end;
  const QByteArray name = htmlnesting::nameOf(tag.name);
  if (!tag.isEnd) {
    if (htmlnesting::isVoid(tag.name) || tag.selfClosed) {
      m.kind = Match::Void;
      return m;
    }
    if (htmlnesting::isRawText(tag.name)) {
      const long close = findEndTag(text, tag.end, name);
      if (close >= 0) {
        m.kind = Match::Paired;
        // findEndTag found "</" followed by the name, so next() reads a tag there.
        m.partner = *TagReader(text, close).next();
        m.elementEnd = m.partner.end;
      }
      return m;
    }
    OpenStack open;
    // The stack starts with the tag itself at depth 1; the tag is closed only when a count reaches
    // the full depth.
    open.tags.push_back(tag);
    TagReader reader(text, tag.end);
    while (std::optional<Tag> next = reader.next()) {
      if (next->name == htmlnesting::kNoElement) continue;
      if (!next->isEnd) {
        const int closed = htmlnesting::closedByStart(next->name, open.fromTop(), open.depth());
        // A start tag that would close everything down to and including the tag ends the element
        // just before itself.
        if (closed >= open.depth()) {
          m.kind = Match::ClosedWithout;
          m.elementEnd = next->start;
          return m;
        }
        open.start(*next);
        continue;
      }
      const int closed = open.closedByEnd(*next);
      // An end tag that closes exactly the whole depth reaches the tag itself and is its partner.
      if (closed == open.depth()) {
        m.kind = Match::Paired;
        m.partner = *next;
        m.elementEnd = next->end;
        return m;
      }
      if (closed == 0 && htmlnesting::isOptionalEnd(tag.name)) {
        // An end tag of an element around it (</UL> after an LI) ends it too.
        m.kind = Match::ClosedWithout;
        m.elementEnd = next->start;
        return m;
      }
      // Otherwise it closes only inner elements, or nothing when its count is 0.
      open.pop(closed);
    }
    // The text ran out, so the kind stays as Match starts it and the element ends at the tag.
    return m;
  }
  if (htmlnesting::isRawText(tag.name)) {
    const long start = findStartTagBefore(text, from, tag.start, name);
    if (start >= 0) {
      m.kind = Match::Paired;
      m.partner = *TagReader(text, start).next();
      m.elementStart = start;
    }
    return m;
  }
  OpenStack open;
  // Cutting the text at the end tag's start replays only what precedes it.
  TagReader reader(text.first(tag.start), from);
  while (std::optional<Tag> next = reader.next()) {
    if (next->name == htmlnesting::kNoElement) continue;
    if (next->isEnd) open.pop(open.closedByEnd(*next));
    else open.start(*next);
  }
  const int closed = open.closedByEnd(tag);
  if (closed > 0) {
    m.kind = Match::Paired;
    // `closed` counts from the top: with 5 open and closed = 2, the partner is index 3.
    m.partner = open.tags[open.tags.size() - closed];
    m.elementStart = m.partner.start;
  }
  return m;
}

std::optional<Tag> innermostOpen(QByteArrayView text, long from, long position) {
  OpenStack open;
  TagReader reader(text.first(position), from);
  while (std::optional<Tag> next = reader.next()) {
    // Tags running past the position are skipped, as are tags with no known name.
    if (next->name == htmlnesting::kNoElement || next->end > position) continue;
    if (next->isEnd) open.pop(open.closedByEnd(*next));
    else open.start(*next);
  }
  if (open.tags.empty()) return std::nullopt;
  // The top of the stack is the innermost element still open at the position.
  return open.tags.back();
}

}  // namespace tagpairs
