/*
 * Turns page text into the words to spell-check. Scanner is a state machine over text, comments,
 * script and style bodies and tags. It passes the text between tags and the values of chosen
 * attributes to wordsOf, which splits at spaces, and on to wordsOfRun, which drops address-like
 * runs and builds each word, reading character references through readReference. All scan state
 * except the position lives in a caller's ScanState, so a page can be scanned piece by piece and a
 * tag, comment or raw element open at the end of one piece continues in the next. openRawElement
 * and pageLanguage are separate helpers over the bytes before a point and the page head.
 */
#include "checks/spell_words.h"

#include <QRegularExpression>

#include <algorithm>

namespace spelling {

namespace {

// Named references of letters: Latin-1, and the Polish letters HTML 5 names.
struct NamedLetter {
  const char* name;
  char16_t letter;
};
// Searched linearly with exact, case-sensitive comparison, so "Aacute" and "aacute" are separate
// entries; a name in neither this table nor kNamedOthers makes the word holding it unchecked.
const NamedLetter kNamedLetters[] = {
    {"aacute", 0xE1}, {"Aacute", 0xC1}, {"eacute", 0xE9}, {"Eacute", 0xC9}, {"iacute", 0xED},
    {"Iacute", 0xCD}, {"oacute", 0xF3}, {"Oacute", 0xD3}, {"uacute", 0xFA}, {"Uacute", 0xDA},
    {"yacute", 0xFD}, {"Yacute", 0xDD}, {"agrave", 0xE0}, {"Agrave", 0xC0}, {"egrave", 0xE8},
    {"Egrave", 0xC8}, {"igrave", 0xEC}, {"ograve", 0xF2}, {"ugrave", 0xF9}, {"acirc", 0xE2},
    {"Acirc", 0xC2},  {"ecirc", 0xEA},  {"icirc", 0xEE},  {"ocirc", 0xF4},  {"ucirc", 0xFB},
    {"auml", 0xE4},   {"Auml", 0xC4},   {"euml", 0xEB},   {"iuml", 0xEF},   {"ouml", 0xF6},
    {"Ouml", 0xD6},   {"uuml", 0xFC},   {"Uuml", 0xDC},   {"yuml", 0xFF},   {"szlig", 0xDF},
    {"ccedil", 0xE7}, {"Ccedil", 0xC7}, {"ntilde", 0xF1}, {"Ntilde", 0xD1}, {"atilde", 0xE3},
    {"otilde", 0xF5}, {"aring", 0xE5},  {"Aring", 0xC5},  {"aelig", 0xE6},  {"AElig", 0xC6},
    {"oslash", 0xF8}, {"Oslash", 0xD8}, {"aogon", 0x105}, {"Aogon", 0x104}, {"cacute", 0x107},
    {"Cacute", 0x106}, {"eogon", 0x119}, {"Eogon", 0x118}, {"lstrok", 0x142}, {"Lstrok", 0x141},
    {"nacute", 0x144}, {"Nacute", 0x143}, {"sacute", 0x15B}, {"Sacute", 0x15A},
    {"zacute", 0x17A}, {"Zacute", 0x179}, {"zdot", 0x17C},  {"Zdot", 0x17B},
};

// Named references of other characters: they separate words.
const char* const kNamedOthers[] = {
    "nbsp", "amp", "lt", "gt", "quot", "apos", "copy", "reg", "trade", "shy", "ndash", "mdash",
    "hellip", "laquo", "raquo", "bdquo", "ldquo", "rdquo", "lsquo", "rsquo", "sbquo", "euro",
    "middot", "bull", "deg", "sect", "para", "times", "divide", "plusmn", "frac12", "frac14",
    "frac34", "sup1", "sup2", "sup3", "iexcl", "iquest", "cent", "pound", "yen", "curren",
    "ensp", "emsp", "thinsp", "zwnj", "zwj", "lrm", "rlm", "dagger", "Dagger", "permil",
    "prime", "Prime", "larr", "rarr", "uarr", "darr", "harr"};

// Only these five characters split runs; a no-break space or other Unicode space stays inside a
// run, where wordsOfRun treats it as a non-letter that ends a word.
bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f'; }
// Both quote forms are stored as the ASCII apostrophe by wordsOfRun, so the dictionary sees a
// single form.
bool isApostrophe(QChar c) { return c == u'\'' || c == u'\u2019'; }
bool isNameChar(QChar c) {
  return c.isLetterOrNumber() || c == u'!' || c == u'-' || c == u'_' || c == u':' || c == u'.' ||
         c == u'?';
}

// A character reference at `at` (text[at] is '&'): its length, and the character it stands
// for (0 when it is no letter); `known` is false for a name the scanner does not know.
struct Reference {
  // Counts the '&' and the ';': "&oacute;" has length 8, so callers skip the whole reference by
  // adding it.
  qsizetype length = 0;  // 0: no reference here, the '&' stands for itself
  char32_t code = 0;
  bool known = false;
};

// The name runs over letters, digits and '#' and is accepted only if a ';' follows it before
// `end`; an empty name, a name of more than 32 characters or a missing ';' gives length 0.
Reference readReference(QStringView text, qsizetype at, qsizetype end) {
  qsizetype i = at + 1;
  while (i < end && i - at <= 32 && (text[i].isLetterOrNumber() || text[i] == u'#')) ++i;
  // A ';' at or past `end` also rejects, so a reference cut off by the end of a run reads as a
  // lone '&'.
  if (i == at + 1 || i >= end || text[i] != u';') return {};
  const QStringView name = text.mid(at + 1, i - at - 1);
  Reference ref{i + 1 - at, 0, false};
  if (name.startsWith(u'#')) {
    bool ok = false;
    // After "#x" the digits start at index 2, so "&#xF3;" parses F3 as hexadecimal; "&#x;" parses
    // an empty string, fails, and keeps known false.
    const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
    const uint value = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    if (ok && value > 0 && value <= 0x10FFFF) {
      ref.code = value;
      ref.known = true;
    }
    return ref;
  }
  for (const NamedLetter& n : kNamedLetters)
    if (name == QLatin1String(n.name)) {
      ref.code = n.letter;
      ref.known = true;
      return ref;
    }
  for (const char* other : kNamedOthers)
    if (name == QLatin1String(other)) {
      ref.known = true;  // code 0: no letter
      return ref;
    }
  // A well-formed but unknown name keeps its length with known false; wordsOfRun lets it start or
  // continue a word and then drops that word.
  return ref;  // a reference the scanner does not know
}

// Code 0 marks a known non-letter reference, so it is excluded before QChar is asked.
bool isLetterCode(char32_t code) { return code > 0 && QChar::isLetter(code); }

// A run between spaces that reads as an address, a file name or code rather than words.
bool looksLikeAddress(QStringView run) {
  if (run.contains(u"://") || run.contains(u'@') || run.contains(u'/') || run.contains(u'\\') ||
      run.contains(u'_') || run.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
    return true;
  // A dot with an alphanumeric on both sides also marks the run: "a.gif" matches at index 1, while
  // a sentence-ending "word." does not.
  for (qsizetype i = 1; i + 1 < run.size(); ++i)
    if (run[i] == u'.' && run[i - 1].isLetterOrNumber() && run[i + 1].isLetterOrNumber())
      return true;
  return false;
}

// Finds a word start, extends the word over letters, marks, digits, supplementary-plane letters,
// letter references and inner apostrophes, appends it only if it passes the filters, and repeats
// until the run ends.
void wordsOfRun(QStringView text, qsizetype from, qsizetype to, QList<Word>& out) {
  if (looksLikeAddress(text.mid(from, to - from))) return;
  qsizetype i = from;
  while (i < to) {
    // The start of a word: a letter or the reference of one.
    qsizetype start = -1;
    while (i < to && start < 0) {
      if (text[i] == u'&') {
        const Reference ref = readReference(text, i, to);
        // An unknown reference may start a word, so "&foo;tki" is dropped whole instead of
        // yielding "tki".
        if (ref.length > 0 && (!ref.known || isLetterCode(ref.code))) {
          start = i;
          break;
        }
        // Known non-letter references such as "&nbsp;" are skipped whole; a lone '&' advances one
        // character.
        i += ref.length > 0 ? ref.length : 1;
        continue;
      }
      // A digit may start a word, so "3D" is read as one word and dropped for its digit rather
      // than checked as "D".
      if (text[i].isLetter() || text[i].isDigit()) {
        start = i;
        break;
      }
      ++i;
    }
    if (start < 0) return;
    QString word;
    bool digits = false, unknownReference = false;
    // `end` moves only after a character is taken, so the length stops before the character that
    // broke the word.
    qsizetype end = i;
    while (i < to) {
      const QChar c = text[i];
      if (c.isLetter() || c.isMark()) {
        word += c;
      } else if (c.isDigit()) {
        digits = true;
        word += c;
      } else if (c.isHighSurrogate() && i + 1 < to && QChar::isLetter(QChar::surrogateToUcs4(c, text[i + 1]))) {
        word += c;
        word += text[i + 1];
        ++i;
      } else if (c == u'&') {
        const Reference ref = readReference(text, i, to);
        // A lone '&' or a known non-letter reference ends the word: "a&nbsp;b" gives "a" and "b".
        if (ref.length == 0 || (ref.known && !isLetterCode(ref.code))) break;
        if (!ref.known) unknownReference = true;
        else word += QString::fromUcs4(&ref.code, 1);
        i += ref.length;
        end = i;
        continue;
      } else if (isApostrophe(c) && i + 1 < to && text[i + 1].isLetter() && !word.isEmpty()) {
        word += u'\'';
      } else {
        break;
      }
      ++i;
      end = i;
    }
    // Two or more characters, all upper case, with at least one cased letter count as an
    // abbreviation: "NATO" is skipped, "A" and "Nato" are kept.
    const bool capitals = word.size() > 1 && word == word.toUpper() && word != word.toLower();
    if (!word.isEmpty() && !digits && !unknownReference && !capitals)
      out.append({start, end - start, word});
  }
}

// The words of [from, to), run by run between spaces.
void wordsOf(QStringView text, qsizetype from, qsizetype to, QList<Word>& out) {
  qsizetype i = from;
  while (i < to) {
    while (i < to && isSpace(text[i])) ++i;
    const qsizetype runStart = i;
    while (i < to && !isSpace(text[i])) ++i;
    if (i > runStart) wordsOfRun(text, runStart, i, out);
  }
}

bool checkedAttribute(const QString& name) {
  return name == u"alt" || name == u"title" || name == u"value" || name == u"placeholder";
}

// Each piece gets a new Scanner with position 0 and empty output; everything that must survive
// between pieces is kept in the shared ScanState.
class Scanner {
public:
  Scanner(QStringView text, ScanState& state) : m_text(text), m_s(state) {}

  // Each step consumes text or changes mode, so the loop ends at the piece end.
  QList<Word> run() {
    while (m_pos < m_text.size()) step();
    // Kept words are given to the next piece at positions before its start.
    for (Word& w : m_s.pendingContent) w.position -= m_text.size();
    return m_out;
  }

private:
  // Case-insensitive so that "</SCRIPT" closes an element opened as "script".
  qsizetype find(QStringView what, qsizetype from) const {
    return m_text.indexOf(what, from, Qt::CaseInsensitive);
  }

  void step() {
    const qsizetype n = m_text.size();
    switch (m_s.mode) {
      case ScanState::Text: {
        qsizetype lt = m_text.indexOf(u'<', m_pos);
        if (lt < 0) lt = n;
        wordsOf(m_text, m_pos, lt, m_out);
        m_pos = lt;
        if (lt >= n) return;
        // A comment opener wins over tag detection; its inside is skipped up to "-->", possibly in
        // a later piece.
        if (m_text.mid(lt, 4) == u"<!--") {
          m_s.mode = ScanState::Comment;
          m_pos = lt + 4;
          return;
        }
        const bool end = lt + 1 < n && m_text[lt + 1] == u'/';
        const qsizetype nameAt = lt + (end ? 2 : 1);
        // Only a letter, '!' or '?' after '<' or '</' opens a tag, so "a < b" stays text.
        if (nameAt < n && (m_text[nameAt].isLetter() || m_text[nameAt] == u'!' ||
                           m_text[nameAt] == u'?')) {
          m_s.mode = ScanState::TagName;
          m_s.endTag = end;
          m_s.tag.clear();
          m_s.name.clear();
          m_s.attribute.clear();
          m_s.description = false;
          m_s.pendingContent.clear();
          m_pos = nameAt;
        } else {
          m_pos = lt + 1;  // a '<' that opens no tag separates words
        }
        return;
      }
      case ScanState::Comment: {
        // Without a close, the rest of the piece is consumed and the mode stays Comment for the
        // next piece.
        const qsizetype close = m_text.indexOf(u"-->", m_pos);
        m_pos = close < 0 ? n : close + 3;
        if (close >= 0) m_s.mode = ScanState::Text;
        return;
      }
      case ScanState::Raw: {
        // The position stops at the end tag's '<', so Text mode then reads that tag normally.
        const qsizetype close = find(QString(QStringLiteral("</") + m_s.rawEnd), m_pos);
        if (close < 0) {
          m_pos = n;
          return;
        }
        m_s.mode = ScanState::Text;
        m_s.rawEnd.clear();
        m_pos = close;
        return;
      }
      case ScanState::TagName: {
        qsizetype i = m_pos;
        while (i < n && isNameChar(m_text[i])) ++i;
        // Appends because a tag name split across two pieces is read in two steps.
        m_s.tag += m_text.mid(m_pos, i - m_pos).toString().toLower();
        m_pos = i;
        if (i < n) m_s.mode = ScanState::InTag;
        return;
      }
      case ScanState::InTag: {
        const QChar c = m_text[m_pos];
        if (isSpace(c) || c == u'/') {
          ++m_pos;
        } else if (c == u'>') {
          ++m_pos;
          closeTag();
        } else if (c == u'<') {
          // A tag left open: the next one begins here.
          m_s.mode = ScanState::Text;
        } else if (c == u'=') {
          ++m_pos;
          m_s.mode = ScanState::BeforeValue;
        } else if (c == u'"' || c == u'\'') {
          // A quote with no '=' before it starts a value with no attribute name, so that value is
          // read but never checked.
          m_s.attribute.clear();
          m_s.quote = c;
          m_s.mode = ScanState::Quoted;
          ++m_pos;
        } else {
          qsizetype i = m_pos;
          while (i < n && !isSpace(m_text[i]) && m_text[i] != u'=' && m_text[i] != u'>' &&
                 m_text[i] != u'/' && m_text[i] != u'<')
            ++i;
          m_s.attribute = m_text.mid(m_pos, i - m_pos).toString().toLower();
          // A new NAME attribute restarts the collected META name instead of appending to the
          // previous one.
          if (m_s.attribute == u"name") m_s.name.clear();
          m_pos = i;
        }
        return;
      }
      case ScanState::BeforeValue: {
        const QChar c = m_text[m_pos];
        if (isSpace(c)) {
          ++m_pos;
        } else if (c == u'>') {
          ++m_pos;
          closeTag();
        } else if (c == u'"' || c == u'\'') {
          m_s.quote = c;
          m_s.mode = ScanState::Quoted;
          ++m_pos;
        } else {
          // The value starts at this very character; Unquoted reads it on the next step.
          m_s.mode = ScanState::Unquoted;
        }
        return;
      }
      case ScanState::Quoted:
      case ScanState::Unquoted: {
        qsizetype close;
        if (m_s.mode == ScanState::Quoted) {
          close = m_text.indexOf(m_s.quote, m_pos);
        } else {
          close = m_pos;
          while (close < n && !isSpace(m_text[close]) && m_text[close] != u'>') ++close;
          if (close >= n) close = -1;
        }
        const qsizetype valueEnd = close < 0 ? n : close;
        // What is read so far goes to value() before the close is known, so a value split over
        // pieces is read in parts.
        value(m_pos, valueEnd);
        if (close < 0) {
          m_pos = n;
          return;
        }
        // A quoted value resumes after its closing quote; an unquoted one resumes at the space or
        // '>' that ended it, which InTag handles.
        m_pos = m_s.mode == ScanState::Quoted ? close + 1 : close;
        m_s.mode = ScanState::InTag;
        return;
      }
    }
  }

  void value(qsizetype from, qsizetype to) {
    if (m_s.endTag) return;
    if (checkedAttribute(m_s.attribute)) {
      wordsOf(m_text, from, to, m_out);
    } else if (m_s.tag == u"meta" && m_s.attribute == u"content") {
      // CONTENT waits in pendingContent, because only a NAME that may come later in the tag shows
      // whether it is a description.
      wordsOf(m_text, from, to, m_s.pendingContent);
    } else if (m_s.tag == u"meta" && m_s.attribute == u"name") {
      // NAME accumulates across pieces and is compared again after every part, so the flag follows
      // the latest text.
      m_s.name += m_text.mid(from, to - from);
      m_s.description =
          QStringView(m_s.name).trimmed().compare(u"description", Qt::CaseInsensitive) == 0;
    }
  }

  void closeTag() {
    if (m_s.description) {
      // Kept words lie before the tag's end: merged in order with the words of the tag.
      m_out.append(m_s.pendingContent);
      // Pending words may lie before words already output from the same tag, and carried ones have
      // negative positions, so the output is sorted again; stable_sort keeps equal positions in
      // order.
      std::stable_sort(m_out.begin(), m_out.end(),
                       [](const Word& a, const Word& b) { return a.position < b.position; });
    }
    m_s.pendingContent.clear();
    m_s.description = false;
    m_s.name.clear();
    m_s.attribute.clear();
    // Only a start tag of script or style enters Raw; its lower-case name becomes the end marker.
    if (!m_s.endTag && (m_s.tag == u"script" || m_s.tag == u"style")) {
      m_s.mode = ScanState::Raw;
      m_s.rawEnd = m_s.tag;
    } else {
      m_s.mode = ScanState::Text;
    }
  }

  QStringView m_text;
  ScanState& m_s;
  qsizetype m_pos = 0;
  QList<Word> m_out;
};

}  // namespace

// Without a caller's state, the scan starts in Text mode and the final state is discarded.
QList<Word> checkableWords(QStringView text, ScanState* state) {
  ScanState local;
  ScanState& s = state ? *state : local;
  return Scanner(text, s).run();
}

qsizetype openRawElement(QByteArrayView before) {
  // Matches a name case-insensitively and requires the end of the bytes or a space, '>', '/' or
  // line break after it, so "<scripts" or "<styles" do not match.
  const auto follows = [&before](qsizetype at, const char* name) {
    const qsizetype n = qsizetype(qstrlen(name));
    if (at + n > before.size()) return false;
    if (qstrnicmp(before.data() + at, name, n) != 0) return false;
    if (at + n == before.size()) return true;
    const char next = before[at + n];
    return next == ' ' || next == '>' || next == '/' || next == '\t' || next == '\r' ||
           next == '\n';
  };
  for (qsizetype i = before.size() - 1; i >= 0; --i) {
    if (before[i] != '<') continue;
    // Meeting an end tag first means the last raw element was closed: in "<style>a</style><p>" the
    // backward scan reaches "</style" before "<style" and gives -1.
    if (follows(i + 1, "/script") || follows(i + 1, "/style")) return -1;
    if (follows(i + 1, "script") || follows(i + 1, "style")) return i;
  }
  return -1;
}

QString pageLanguage(QStringView head) {
  // Finds lang in the first html tag, allowing optional quotes and spaces, and captures 2-3
  // letters with optional '-' or '_' subtags: "<html lang='pl'>" gives "pl".
  static const QRegularExpression html(
      QStringLiteral("<html\\b[^>]*?\\blang\\s*=\\s*[\"']?\\s*([A-Za-z]{2,3}(?:[-_][A-Za-z0-9]{1,8})*)"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = html.match(head);
  return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace spelling
