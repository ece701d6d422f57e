/*
 * Splits a slice of HTML into classed tokens with a small state machine that starts in a given
 * HtmlLexState and returns the state reached at the slice's end, so the next slice picks up where
 * this one stopped. tokenizeHtml runs a Tokenizer whose step hands each position to the handler of
 * the current state; a handler pushes a token and may move to another state. push advances the
 * position and joins a token to an adjacent one of the same class, except symbols. Tag names are
 * classed known or unknown against two sets built once.
 */
#include "app/html_tokenizer.h"

#include <QSet>

#include "app/html_elements.h"

namespace {

const char* const kStartTags[] = {
    "!DOCTYPE", "A", "ABBR", "ACRONYM", "ADDRESS", "APPLET", "AREA", "B", "BASE", "BASEFONT",
    "BGSOUND", "BIG", "BLINK", "BLOCKQUOTE", "BODY", "BR", "BUTTON", "CAPTION", "CENTER", "CITE",
    "CODE", "COL", "COLGROUP", "COMMENT", "DD", "DEL", "DFN", "DIR", "DIV", "DL", "DT", "EM",
    "EMBED", "FIELDSET", "FONT", "FORM", "FRAME", "FRAMESET", "H1", "H2", "H3", "H4", "H5", "H6",
    "HEAD", "HR", "HTML", "I", "IFRAME", "ILAYER", "IMG", "INPUT", "INS", "ISINDEX", "KBD",
    "KEYGEN", "LABEL", "LAYER", "LEGEND", "LI", "LINK", "LISTING", "MAP", "MARQUEE", "MENU",
    "META", "MULTICOL", "NEXTID", "NOBR", "NOEMBED", "NOFRAMES", "NOLAYER", "NOSCRIPT", "OBJECT",
    "OL", "OPTION", "P", "PARAM", "PLAINTEXT", "PRE", "Q", "S", "SAMP", "SCRIPT", "SELECT",
    "SERVER", "SMALL", "SPACER", "SPAN", "STRIKE", "STRONG", "STYLE", "SUB", "SUP", "TABLE",
    "TBODY", "TD", "TEXTAREA", "TFOOT", "TH", "THEAD", "TITLE", "TR", "TT", "U", "UL", "VAR",
    "WBR", "XMP"};

// Names that have no end-tag form in the colourer's set.
const char* const kNoEndTag[] = {"!DOCTYPE", "AREA",   "BASE",    "BASEFONT", "BGSOUND",
                                 "BR",       "COL",    "FRAME",   "HR",       "IMG",
                                 "INPUT",    "ISINDEX", "KEYGEN", "LINK",     "META",
                                 "NEXTID",   "PARAM",  "PLAINTEXT", "SPACER", "WBR",
                                 "SOURCE",   "TRACK"};

// The colourer knows its own older names and every element of the shipped dictionary.
struct TagSets {
  QSet<QString> start;
  QSet<QString> end;
  // The end set is the start set less the names with no end-tag form, so "</br" gives an unknown
  // tag while "<br" gives a known one.
  TagSets() {
    for (const char* n : kStartTags) start.insert(QString::fromLatin1(n));
    for (const QString& n : htmlelements::all()) start.insert(n);
    end = start;
    for (const char* n : kNoEndTag) end.remove(QString::fromLatin1(n));
  }
};

const TagSets& tagSets() {
  static const TagSets sets;
  return sets;
}

bool isSpace(QChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Letters and digits of any script count; "!" lets "<!DOCTYPE" read as one name.
bool isNameChar(QChar c) {
  return c.isLetterOrNumber() || c == '!' || c == '-' || c == '_' || c == ':' || c == '.';
}

class Tokenizer {
public:
  Tokenizer(QStringView text, HtmlLexState state) : m_text(text), m_state(state) {}

  // Each handler consumes at least one character, save tagName on a missing name, which only moves
  // the state to InTag, so the loop ends.
  HtmlLexResult run() {
    while (m_pos < m_text.size()) step();
    return {m_tokens, m_state};
  }

private:
  // Past the slice end it gives a null character, so a look-ahead there matches nothing.
  QChar at(qsizetype i) const { return i < m_text.size() ? m_text[i] : QChar(); }

  // Merging makes "a&b" one text token of length 3: "a" stops at the "&", which is no reference,
  // so "&b" is pushed as text right after it.
  void push(qsizetype length, HtmlTokenClass cls) {
    if (length <= 0) return;
    if (!m_tokens.isEmpty()) {
      HtmlToken& last = m_tokens.last();
      if (last.tokenClass == cls && last.start + last.length == m_pos && cls != HtmlSymbol) {
        last.length += int(length);
        m_pos += length;
        return;
      }
    }
    m_tokens.append({int(m_pos), int(length), cls});
    m_pos += length;
  }

  qsizetype spaceRun() const {
    qsizetype i = m_pos;
    while (i < m_text.size() && isSpace(m_text[i])) ++i;
    return i - m_pos;
  }

  void step() {
    const QChar c = m_text[m_pos];
    switch (m_state) {
      case HtmlLexState::Text: return text(c);
      case HtmlLexState::TagName: return tagName(false);
      case HtmlLexState::EndTagName: return tagName(true);
      case HtmlLexState::InTag: return inTag(c);
      case HtmlLexState::AttrValue: return attrValue(c);
      case HtmlLexState::DoubleQuoted: return quoted('"');
      case HtmlLexState::SingleQuoted: return quoted('\'');
      case HtmlLexState::Comment: return comment();
    }
  }

  void text(QChar c) {
    if (isSpace(c)) return push(spaceRun(), HtmlSpace);
    if (c == '<') {
      // A "<!-" cut off by the slice end is no comment: it is read as "<" and then the unknown tag
      // name "!-".
      if (m_text.mid(m_pos, 4) == u"<!--") {
        m_state = HtmlLexState::Comment;
        return push(4, HtmlComment);
      }
      if (at(m_pos + 1) == '/') {
        m_state = HtmlLexState::EndTagName;
        return push(2, HtmlSymbol);
      }
      m_state = HtmlLexState::TagName;
      return push(1, HtmlSymbol);
    }
    // A reference needs at least one letter, digit or "#" and then ";": "&amp;" and "&#65;" are
    // one token each, while a lone "&" or "&amp " falls through to plain text.
    if (c == '&') {
      qsizetype i = m_pos + 1;
      while (i < m_text.size() && (m_text[i].isLetterOrNumber() || m_text[i] == '#')) ++i;
      if (i > m_pos + 1 && at(i) == ';') return push(i + 1 - m_pos, HtmlCharReference);
    }
    qsizetype i = m_pos + 1;
    while (i < m_text.size() && !isSpace(m_text[i]) && m_text[i] != '<' && m_text[i] != '&') ++i;
    push(i - m_pos, HtmlText);
  }

  void tagName(bool endTag) {
    qsizetype i = m_pos;
    while (i < m_text.size() && isNameChar(m_text[i])) ++i;
    m_state = HtmlLexState::InTag;
    if (i == m_pos) return;  // no name: the tag's content follows at once
    const QString name = m_text.mid(m_pos, i - m_pos).toString().toUpper();
    const bool known = endTag ? tagSets().end.contains(name) : tagSets().start.contains(name);
    push(i - m_pos, known ? HtmlKnownTag : HtmlUnknownTag);
  }

  // A "<" ends the tag without a ">" and is lexed again as text, so "<a <b>" starts a new tag at
  // "<b". A quote opens a value even without "=".
  void inTag(QChar c) {
    if (isSpace(c)) return push(spaceRun(), HtmlSpace);
    if (c == '>') {
      m_state = HtmlLexState::Text;
      return push(1, HtmlSymbol);
    }
    if (c == '=') {
      m_state = HtmlLexState::AttrValue;
      return push(1, HtmlSymbol);
    }
    if (c == '/') return push(1, HtmlSymbol);
    if (c == '<') {
      m_state = HtmlLexState::Text;
      return text(c);
    }
    if (c == '"' || c == '\'') return attrValue(c);
    qsizetype i = m_pos;
    while (i < m_text.size() && !isSpace(m_text[i]) && m_text[i] != '=' && m_text[i] != '>' &&
           m_text[i] != '/' && m_text[i] != '<')
      ++i;
    push(i - m_pos, HtmlAttributeName);
  }

  // Blanks after "=" keep the state, so "a = b" still reads "b" as the value. An unquoted value
  // runs to a blank or ">" and then returns to InTag.
  void attrValue(QChar c) {
    if (isSpace(c)) return push(spaceRun(), HtmlSpace);
    if (c == '>') {
      m_state = HtmlLexState::Text;
      return push(1, HtmlSymbol);
    }
    if (c == '"' || c == '\'') {
      m_state = c == '"' ? HtmlLexState::DoubleQuoted : HtmlLexState::SingleQuoted;
      push(1, HtmlAttributeValue);
      return;
    }
    qsizetype i = m_pos;
    while (i < m_text.size() && !isSpace(m_text[i]) && m_text[i] != '>') ++i;
    m_state = HtmlLexState::InTag;
    push(i - m_pos, HtmlAttributeValue);
  }

  // The closing quote is taken into the token, which merges with the opening quote into one value.
  // Without a closing quote in the slice, the rest is value and the state stays quoted for the
  // next slice.
  void quoted(char quote) {
    const qsizetype close = m_text.indexOf(QChar(quote), m_pos);
    if (close < 0) return push(m_text.size() - m_pos, HtmlAttributeValue);
    m_state = HtmlLexState::InTag;
    push(close + 1 - m_pos, HtmlAttributeValue);
  }

  // Without "-->" in the slice, the rest is comment and the state stays Comment.
  void comment() {
    const qsizetype close = m_text.indexOf(u"-->", m_pos);
    if (close < 0) return push(m_text.size() - m_pos, HtmlComment);
    m_state = HtmlLexState::Text;
    push(close + 3 - m_pos, HtmlComment);
  }

  QStringView m_text;
  HtmlLexState m_state;
  qsizetype m_pos = 0;
  QList<HtmlToken> m_tokens;
};

}  // namespace

// The prefixes are indexed by class, so their order must follow HtmlTokenClass;
// kHtmlTokenClassCount itself has no entry.
QString htmlTokenClassPrefix(HtmlTokenClass tokenClass) {
  static const char* const kPrefixes[] = {"txt", "com", "key", "id", "val",
                                          "and", "smb", "spc", "nn"};
  return QString::fromLatin1(kPrefixes[tokenClass]);
}

bool isKnownStartTag(QStringView name) {
  return tagSets().start.contains(name.toString().toUpper());
}

bool isKnownEndTag(QStringView name) { return tagSets().end.contains(name.toString().toUpper()); }

HtmlLexResult tokenizeHtml(QStringView text, HtmlLexState startState) {
  return Tokenizer(text, startState).run();
}
