/*
 * Turns HTML text into start and end tags in one forward pass, for the link and page checks.
 * Reader holds the index and a line counter, and step keeps the two in step. scanTags runs over
 * plain text, comments and declarations, reads a tag's name with readName and its attributes with
 * readAttributes, then hands the Tag to the callback. After a SCRIPT or STYLE start tag it jumps
 * to the matching end tag.
 */
#include "checks/markup_scan.h"

namespace checks {

const Attribute* Tag::attribute(QStringView upperName) const {
  // The first match wins, so later copies of a repeated attribute are invisible to callers.
  for (const Attribute& a : attributes)
    if (a.name == upperName) return &a;
  return nullptr;
}

namespace {

bool isNameStart(QChar c) { return c.isLetter(); }
bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f'; }

class Reader {
public:
  explicit Reader(QStringView text) : t(text), n(text.size()) {}

  QStringView t;
  qsizetype n;
  qsizetype i = 0;
  int line = 1;

  // Yields a null QChar past the end, so lookahead needs no bounds check of its own.
  QChar at(qsizetype k) const { return k < n ? t[k] : QChar(); }
  // Moves one character on, counting line breaks (CR LF, LF and a lone CR each one).
  void step() {
    const QChar c = t[i];
    // CR LF counts once, at its LF.
    if (c == u'\n' || (c == u'\r' && at(i + 1) != u'\n')) ++line;
    ++i;
  }
  void stepTo(qsizetype k) {
    while (i < k && i < n) step();
  }
  void skipSpaces() {
    while (i < n && isSpace(t[i])) step();
  }
  // Index of `what` from i (case-insensitively), n when absent.
  qsizetype find(QStringView what) const {
    const qsizetype k = t.indexOf(what, i, Qt::CaseInsensitive);
    return k < 0 ? n : k;
  }
};

QString readName(Reader& r) {
  const qsizetype from = r.i;
  while (r.i < r.n) {
    const QChar c = r.t[r.i];
    if (isSpace(c) || c == u'>' || c == u'/' || c == u'<' || c == u'=') break;
    // Moving i directly skips step's line counting; a line break is a space and ends the loop, so
    // none is missed.
    ++r.i;  // names hold no line breaks
  }
  return r.t.mid(from, r.i - from).toString().toUpper();
}

void readAttributes(Reader& r, Tag& tag) {
  while (r.i < r.n) {
    r.skipSpaces();
    if (r.i >= r.n) return;
    const QChar c = r.t[r.i];
    if (c == u'>') {
      r.step();
      return;
    }
    // The '<' is left unread so scanTags starts the next tag there.
    if (c == u'<') return;  // a broken tag: the next one starts here
    if (c == u'/') {
      r.step();
      if (r.at(r.i) == u'>') {
        tag.selfClosing = true;
        r.step();
        return;
      }
      continue;
    }
    Attribute a;
    a.line = r.line;
    if (c == u'=' ) {  // a value without a name: skip the '='
      r.step();
      continue;
    }
    a.name = readName(r);
    if (a.name.isEmpty()) {
      r.step();
      continue;
    }
    // Kept so a valueless attribute can be undone: in "<INPUT CHECKED NAME=x>" the spaces after
    // CHECKED are skipped, no '=' follows, and the position goes back.
    const qsizetype afterName = r.i;
    const int lineAfterName = r.line;
    r.skipSpaces();
    if (r.at(r.i) == u'=') {
      r.step();
      r.skipSpaces();
      a.hasValue = true;
      const QChar q = r.at(r.i);
      if (q == u'"' || q == u'\'') {
        r.step();
        const qsizetype from = r.i;
        qsizetype end = r.t.indexOf(q, from);
        // An unclosed quote takes the rest of the text as the value.
        if (end < 0) end = r.n;
        r.stepTo(end);
        a.value = r.t.mid(from, end - from).toString();
        if (r.i < r.n) r.step();
      } else {
        const qsizetype from = r.i;
        while (r.i < r.n && !isSpace(r.t[r.i]) && r.t[r.i] != u'>' && r.t[r.i] != u'<') ++r.i;
        a.value = r.t.mid(from, r.i - from).toString();
      }
    } else {
      // No value: what follows the spaces is the next attribute.
      r.i = afterName;
      r.line = lineAfterName;
    }
    tag.attributes.append(std::move(a));
  }
}

}  // namespace

bool scanTags(QStringView text, const std::function<void(const Tag&)>& onTag,
              const std::atomic<bool>* cancel) {
  Reader r(text);
  int sinceCheck = 0;
  while (r.i < r.n) {
    // The cancel flag is read once every 4096 turns of the loop to keep the atomic load cheap.
    if (cancel && ++sinceCheck >= 4096) {
      sinceCheck = 0;
      if (cancel->load(std::memory_order_relaxed)) return false;
    }
    if (r.t[r.i] != u'<') {
      // Plain text: run to the next '<', counting lines.
      qsizetype next = r.t.indexOf(u'<', r.i);
      if (next < 0) next = r.n;
      r.stepTo(next);
      continue;
    }
    const QChar next = r.at(r.i + 1);
    if (next == u'!' && r.t.mid(r.i, 4) == u"<!--") {
      const qsizetype end = r.t.indexOf(u"-->", r.i + 4);
      // An unterminated comment swallows the rest of the text.
      r.stepTo(end < 0 ? r.n : end + 3);
      continue;
    }
    if (next == u'!' || next == u'?') {
      qsizetype end = r.t.indexOf(u'>', r.i);
      r.stepTo(end < 0 ? r.n : end + 1);
      continue;
    }
    const bool end = next == u'/';
    // A '<' not followed by a letter (as in "a < b") is text: one character is passed and the scan
    // goes on.
    if (!isNameStart(r.at(r.i + (end ? 2 : 1)))) {
      r.step();
      continue;
    }
    Tag tag;
    tag.line = r.line;
    tag.end = end;
    r.i += end ? 2 : 1;
    tag.name = readName(r);
    readAttributes(r, tag);
    onTag(tag);
    if (!tag.end && !tag.selfClosing && (tag.name == u"SCRIPT" || tag.name == u"STYLE")) {
      const QString close = QLatin1String("</") + tag.name;
      // Skips the script or style content, so a '<' inside it makes no tags. The end tag itself is
      // then read normally; with none, find gives n and the scan ends.
      r.stepTo(r.find(close));
    }
  }
  return true;
}

}  // namespace checks
