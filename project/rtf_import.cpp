#include "project/rtf_import.h"

#include <QFileInfo>
#include <array>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/cp1250.h"
#include "common/file_error.h"
#include "common/text_file.h"
#include "project/file_errors.h"

namespace rtf {
namespace {

enum class Style { Off, ToOpen, Open, ToClose };
enum class List { Normal, Start, Item, ItemEnd, End };
enum class Align { Left, Right, Centre };

enum class Word {
  Par, Font, Plain, FontSize, Tab, Bold, Italic, Underline, Colour, Centre, Right, PnText,
  FirstIndent, Pard, Red, Green, Blue, DefaultFont, FontTable, ColourTable, DefLang,
  UnicodeCount, Destination
};

const std::unordered_map<std::string_view, Word>& words() {
  static const std::unordered_map<std::string_view, Word> table = [] {
    std::unordered_map<std::string_view, Word> t = {
        {"\\par", Word::Par},       {"\\f", Word::Font},          {"\\plain", Word::Plain},
        {"\\fs", Word::FontSize},   {"\\tab", Word::Tab},         {"\\b", Word::Bold},
        {"\\i", Word::Italic},      {"\\ul", Word::Underline},    {"\\cf", Word::Colour},
        {"\\qc", Word::Centre},     {"\\qr", Word::Right},        {"\\pntext", Word::PnText},
        {"\\fi", Word::FirstIndent}, {"\\pard", Word::Pard},      {"\\red", Word::Red},
        {"\\green", Word::Green},   {"\\blue", Word::Blue},       {"\\deff", Word::DefaultFont},
        {"\\fonttbl", Word::FontTable}, {"\\colortbl", Word::ColourTable},
        {"\\deflang", Word::DefLang}, {"\\uc", Word::UnicodeCount}};
    // Groups whose content is no text of the document: style sheet, document information,
    // list tables, revision and file tables, pictures and objects, headers and footers,
    // footnotes and annotations, field instructions, bookmarks, numbering texts and the
    // bookkeeping tables of today's word processors.
    for (std::string_view d :
         {"\\stylesheet", "\\info", "\\listtable", "\\listoverridetable", "\\listtext",
          "\\revtbl", "\\rsidtbl", "\\filetbl", "\\pict", "\\object", "\\objdata", "\\nonshppict",
          "\\shpinst", "\\header", "\\headerl", "\\headerr", "\\headerf", "\\footer",
          "\\footerl", "\\footerr", "\\footerf", "\\footnote", "\\annotation", "\\atnid",
          "\\atnauthor", "\\ftnsep", "\\ftnsepc", "\\ftncn", "\\aftnsep", "\\aftnsepc",
          "\\aftncn", "\\fldinst", "\\bkmkstart", "\\bkmkend", "\\pntxta", "\\pntxtb",
          "\\xmlnstbl", "\\generator", "\\themedata", "\\colorschememapping", "\\latentstyles",
          "\\datastore", "\\pgdsctbl", "\\mmathPr", "\\userprops", "\\docvar", "\\template"})
      t.emplace(d, Word::Destination);
    return t;
  }();
  return table;
}

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool isAlpha(unsigned char c) { return isLower(c) || (c >= 'A' && c <= 'Z'); }
// A control word runs up to one of these; everything else (letters, '-', other punctuation,
// bytes above 0x7F) belongs to it.
bool endsWord(unsigned char c) {
  return c == ' ' || isDigit(c) || c == ';' || c == '\\' || c == '{' || c == '}';
}
unsigned char groupByte(unsigned char c) {
  return static_cast<unsigned char>((c == '\\') | (c == '{') | (c == '}'));
}
bool isGroupByte(unsigned char c) { return groupByte(c) != 0; }

// The position of the first backslash or brace at or after `i` (`n` when none). Blocks of 64
// bytes are tested whole, without an early exit, which the compiler does many bytes at a time.
qsizetype nextGroupByte(const unsigned char* s, qsizetype i, qsizetype n) {
  constexpr qsizetype kBlock = 64;
  for (; i + kBlock <= n; i += kBlock) {
    unsigned char any = 0;
    for (qsizetype k = 0; k < kBlock; ++k) any |= groupByte(s[i + k]);
    if (any) break;
  }
  while (i < n && !isGroupByte(s[i])) ++i;
  return i;
}
int hexValue(unsigned char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

// The leading digits of a parameter, or `fallback` when it has none.
qint64 numberOf(std::string_view param, qint64 fallback) {
  if (param.empty() || !isDigit(param[0])) return fallback;
  qint64 v = 0;
  for (const char c : param) {
    if (!isDigit(c)) break;
    v = qMin<qint64>(v * 10 + (c - '0'), std::numeric_limits<int>::max());
  }
  return v;
}

QByteArray hex2(qint64 v) {
  QByteArray h = QByteArray::number(v, 16).toUpper();
  if (h.size() < 2) h.prepend('0');
  return h;
}

constexpr qsizetype kColourBuffer = 10;
constexpr qsizetype kFontName = 63;
const char* const kOpen[3] = {"<B>", "<I>", "<U>"};
const char* const kClose[3] = {"</B>", "</I>", "</U>"};

class Converter {
public:
  explicit Converter(const QByteArray& text)
      : m_s(reinterpret_cast<const unsigned char*>(text.constData())), m_n(text.size()) {
    m_out.reserve(m_n + m_n / 4);
    m_uc.assign(1, 1);
    resetBody();
  }

  QByteArray run() {
    while (m_i < m_n) {
      const unsigned char c = m_s[m_i];
      if (c < 0x20) {
        ++m_i;
      } else if (c == '{') {
        openGroup();
        ++m_i;
      } else if (c == '}') {
        closeGroup();
        ++m_i;
      } else if (c == '\\') {
        control();
      } else {
        put(c);
        ++m_i;
      }
    }
    return cleanUp(m_out);
  }

private:
  // --- groups -----------------------------------------------------------------------------
  int& uc() { return m_uc[size_t(qMax(m_depth, 0))]; }

  void openGroup() {
    const int outer = uc();
    ++m_depth;
    if (m_depth >= 0) {
      if (size_t(m_depth) >= m_uc.size()) m_uc.resize(size_t(m_depth) + 1);
      m_uc[size_t(m_depth)] = outer;
    }
  }

  void closeGroup() {
    --m_depth;
    if (m_inFontTable && m_depth < m_fontTableDepth) m_inFontTable = false;
  }

  // Skips to the end of the group that stands at `depth`, its closing brace included. Escaped
  // characters are passed over whole, so "\}" does not end the group.
  void skipGroupAt(int depth) {
    while (m_i < m_n) {
      // Text between braces and backslashes (a picture's hex digits) is passed over in one go.
      m_i = nextGroupByte(m_s, m_i, m_n);
      if (m_i >= m_n) break;
      const unsigned char c = m_s[m_i];
      if (c == '\\') {
        m_i += 2;
      } else if (c == '{') {
        openGroup();
        ++m_i;
      } else if (c == '}') {
        closeGroup();
        ++m_i;
        if (m_depth < depth) return;
      } else {
        ++m_i;
      }
    }
    m_i = m_n;
  }

  // --- control sequences ------------------------------------------------------------------
  void control() {
    if (m_i + 1 >= m_n) {
      m_i = m_n;
      return;
    }
    const unsigned char d = m_s[m_i + 1];
    if (d == '\\' || d == '{' || d == '}') {
      put(d);
      m_i += 2;
      return;
    }
    if (d == '\'') {
      if (m_i + 3 >= m_n) {
        m_i = m_n;
        return;
      }
      put(static_cast<unsigned char>(hexValue(m_s[m_i + 2]) * 16 + hexValue(m_s[m_i + 3])));
      m_i += 4;
      return;
    }
    if (d == '*') {
      const int depth = m_depth;
      m_i += 2;
      skipGroupAt(depth);
      return;
    }
    const qsizetype start = m_i;
    qsizetype w = m_i + 1;
    while (w < m_n && !endsWord(m_s[w])) ++w;
    if (w >= m_n) {   // the text ends inside the word
      m_i = m_n;
      return;
    }
    const std::string_view word(reinterpret_cast<const char*>(m_s + start), size_t(w - start));
    qsizetype p = w;
    while (p < m_n && (isDigit(m_s[p]) || isLower(m_s[p]))) ++p;
    const std::string_view param(reinterpret_cast<const char*>(m_s + w), size_t(p - w));

    if ((word == "\\u" || word == "\\u-") && !param.empty() && isDigit(param[0])) {
      unicode(word.size() == 3, w);
      return;
    }
    m_i = p;
    if (m_i < m_n && m_s[m_i] == ' ') ++m_i;
    const int depthAtWord = m_depth;
    // A run of ';', '{' and '}' after the word goes with it; the braces still open and close
    // groups, so the depth stays true.
    const bool semicolon = m_i < m_n && m_s[m_i] == ';';
    while (m_i < m_n && (m_s[m_i] == ';' || m_s[m_i] == '{' || m_s[m_i] == '}')) {
      if (m_s[m_i] == '{') openGroup();
      else if (m_s[m_i] == '}') closeGroup();
      ++m_i;
    }
    const auto found = words().find(word);
    if (found == words().end()) return;
    // "\colortbl;": the table's first entry is empty (the automatic colour). It holds a place
    // in the list, so "\cfN" counts the entries as the table does, and "\cf0" gives no colour.
    if (found->second == Word::ColourTable && semicolon) m_colours.emplace_back();
    act(found->second, param, depthAtWord);
  }

  void act(Word word, std::string_view param, int depthAtWord) {
    switch (word) {
      case Word::Par:
        if (m_list == List::Item) m_list = List::ItemEnd;
        m_paragraphPending = true;
        break;
      case Word::Font:
        if (m_inFontTable) {
          fontEntry();
        } else {
          const int index = int(numberOf(param, 0));
          if (index != m_fontIndex) fontChange();
          m_fontIndex = index;
        }
        break;
      case Word::Plain: {
        bool toClose = false;
        for (Style& s : m_styles) {
          if (s == Style::Open) s = Style::ToClose;
          if (s == Style::ToClose) toClose = true;
        }
        if (toClose || m_colourIndex != 0) {
          m_colourIndex = 0;
          m_formattingPending = true;
          put();
        }
        break;
      }
      case Word::FontSize: {
        const qint64 points = numberOf(param, 11) / 2;
        const int size = points >= 1 && points <= 5     ? 1
                         : points >= 6 && points <= 9   ? 2
                         : points >= 10 && points <= 11 ? 3
                         : points >= 12 && points <= 13 ? 4
                         : points >= 14 && points <= 15 ? 5
                                                        : 6;
        if (size != m_size) fontChange();
        m_size = size;
        break;
      }
      case Word::Tab: put('\t'); break;
      case Word::Bold: styleOn(0); break;
      case Word::Italic: styleOn(1); break;
      case Word::Underline: styleOn(2); break;
      case Word::Colour: {
        const int index = int(numberOf(param, 0));
        if (index != m_colourIndex) fontChange();
        m_colourIndex = index;
        break;
      }
      case Word::Centre:
        m_align = Align::Centre;
        m_paragraphPending = true;
        break;
      case Word::Right:
        m_align = Align::Right;
        m_paragraphPending = true;
        break;
      case Word::PnText:
        m_paragraphPending = true;
        m_list = List::Item;
        skipGroupAt(depthAtWord);
        break;
      case Word::FirstIndent:
        m_paragraphPending = true;
        m_list = List::Start;
        put();
        break;
      case Word::Pard:
        m_align = Align::Left;
        if (m_list != List::Normal) m_list = List::End;
        m_paragraphPending = true;
        break;
      case Word::Red:
        m_colourBuffer = ('#' + hex2(numberOf(param, 255))).left(kColourBuffer);
        break;
      case Word::Green:
        m_colourBuffer = (m_colourBuffer + hex2(numberOf(param, 255))).left(kColourBuffer);
        break;
      case Word::Blue:
        m_colourBuffer = (m_colourBuffer + hex2(numberOf(param, 255))).left(kColourBuffer);
        m_colours.push_back(m_colourBuffer);
        break;
      case Word::DefaultFont: m_defaultFont = int(numberOf(param, 0)); break;
      case Word::FontTable:
        m_inFontTable = true;
        m_fontTableDepth = depthAtWord;
        break;
      case Word::ColourTable: break;
      case Word::DefLang: resetBody(); break;
      case Word::UnicodeCount: uc() = int(qMin<qint64>(numberOf(param, 1), 16)); break;
      case Word::Destination: skipGroupAt(depthAtWord); break;
    }
  }

  void fontChange() {
    m_fontTagPending = true;
    m_formattingPending = true;
  }

  void styleOn(int k) {
    m_formattingPending = true;
    if (m_styles[k] == Style::Off) m_styles[k] = Style::ToOpen;
  }

  // One entry of the font table after its "\fN": the name is the entry's text up to ";",
  // other control words and nested groups ({\*\panose ...}, {\*\falt ...}) left out. A braced
  // entry's closing brace goes with it.
  void fontEntry() {
    QByteArray name;
    while (m_i < m_n) {
      const unsigned char c = m_s[m_i];
      if (c < 0x20) {
        ++m_i;
      } else if (c == ';') {
        ++m_i;
        break;
      } else if (c == '}') {
        break;
      } else if (c == '{') {
        const int depth = m_depth + 1;
        openGroup();
        ++m_i;
        skipGroupAt(depth);
      } else if (c == '\\') {
        if (m_i + 1 >= m_n) {
          m_i = m_n;
          break;
        }
        const unsigned char d = m_s[m_i + 1];
        if (d == '\'') {
          if (m_i + 3 < m_n) name += char(hexValue(m_s[m_i + 2]) * 16 + hexValue(m_s[m_i + 3]));
          m_i += 4;
        } else if (d == '\\' || d == '{' || d == '}') {
          name += char(d);
          m_i += 2;
        } else {
          ++m_i;
          while (m_i < m_n && !endsWord(m_s[m_i])) ++m_i;
          while (m_i < m_n && (isDigit(m_s[m_i]) || isLower(m_s[m_i]))) ++m_i;
          if (m_i < m_n && m_s[m_i] == ' ') ++m_i;
        }
      } else {
        name += char(c);
        ++m_i;
      }
    }
    m_i = qMin(m_i, m_n);
    m_fonts.push_back(name.trimmed().left(kFontName));
    if (m_depth > m_fontTableDepth && m_i < m_n && m_s[m_i] == '}') {
      closeGroup();
      ++m_i;
    }
  }

  // "\uN" (or "\u-N", the same number less 65536) at the parameter's first digit `from`: the
  // letter in Windows-1250 where it has one, else a numeric character reference; then the
  // "\ucN" fallback characters are skipped.
  void unicode(bool negative, qsizetype from) {
    qint64 v = 0;
    qsizetype p = from;
    while (p < m_n && isDigit(m_s[p])) {
      v = qMin<qint64>(v * 10 + (m_s[p] - '0'), 0x7FFFFFFF);
      ++p;
    }
    m_i = p;
    if (m_i < m_n && m_s[m_i] == ' ') ++m_i;
    if (negative) v = 65536 - v;
    if (v >= 0xD800 && v <= 0xDBFF) {
      m_highSurrogate = char16_t(v);
    } else {
      if (v >= 0xDC00 && v <= 0xDFFF) {
        v = m_highSurrogate ? QChar::surrogateToUcs4(m_highSurrogate, char16_t(v)) : 0xFFFD;
      } else if (m_highSurrogate || v < 0 || v > 0x10FFFF) {
        if (m_highSurrogate) reference(0xFFFD);
        if (v < 0 || v > 0x10FFFF) v = 0xFFFD;
      }
      m_highSurrogate = 0;
      unsigned char b;
      if (v >= 0x20 && v <= 0xFFFF && cp1250::fromUnicode(QChar(char16_t(v)), &b)) put(b);
      else reference(v);
    }
    skipFallback(uc());
  }

  void reference(qint64 codePoint) {
    for (const char c : "&#" + QByteArray::number(codePoint) + ';') put(static_cast<unsigned char>(c));
  }

  void skipFallback(int count) {
    while (count > 0 && m_i < m_n) {
      const unsigned char c = m_s[m_i];
      if (c == '{' || c == '}') return;
      if (c < 0x20) {
        ++m_i;
        continue;
      }
      if (c == '\\' && m_i + 1 < m_n) {
        const unsigned char d = m_s[m_i + 1];
        if (d == '\'') {
          m_i += 4;
        } else if (!isAlpha(d)) {
          m_i += 2;
        } else {
          ++m_i;
          while (m_i < m_n && isAlpha(m_s[m_i])) ++m_i;
          if (m_i < m_n && m_s[m_i] == '-') ++m_i;
          while (m_i < m_n && isDigit(m_s[m_i])) ++m_i;
          if (m_i < m_n && m_s[m_i] == ' ') ++m_i;
        }
      } else {
        ++m_i;
      }
      --count;
    }
    m_i = qMin(m_i, m_n);
  }

  // --- output -----------------------------------------------------------------------------
  void put() { putImpl(0, false); }
  void put(unsigned char c) { putImpl(c, true); }

  void putImpl(unsigned char c, bool hasChar) {
    if (m_paragraphPending) {
      for (int k = 0; k < 3; ++k) {
        if (m_styles[k] == Style::Open || m_styles[k] == Style::ToClose) m_out += kClose[k];
        if (m_styles[k] == Style::ToClose) m_styles[k] = Style::Off;
      }
      switch (m_list) {
        case List::Normal:
          m_out += m_align == Align::Left    ? "\r\n<P>"
                   : m_align == Align::Right ? "\r\n<P ALIGN=RIGHT>"
                                             : "\r\n<P ALIGN=CENTER>";
          break;
        case List::Start: m_out += "\r\n<UL>"; break;
        case List::Item: m_out += "\r\n<LI>"; break;
        case List::ItemEnd: m_out += "</LI>"; break;
        case List::End:
          m_out += "\r\n</UL>";
          m_list = List::Normal;
          break;
      }
      for (int k = 0; k < 3; ++k)
        if (m_styles[k] == Style::Open) m_out += kOpen[k];
      m_paragraphPending = false;
    }
    if (m_formattingPending) {
      if (m_fontTagPending) {
        m_out += "<FONT FACE=\"";
        if (m_fontIndex >= 0 && size_t(m_fontIndex) < m_fonts.size()) m_out += m_fonts[size_t(m_fontIndex)];
        m_out += "\" COLOR=\"";
        if (m_colourIndex >= 0 && size_t(m_colourIndex) < m_colours.size())
          m_out += m_colours[size_t(m_colourIndex)];
        m_out += "\" SIZE=\"";
        m_out += QByteArray::number(m_size);
        m_out += "\">";
        m_fontTagPending = false;
      }
      for (int k = 0; k < 3; ++k) {
        if (m_styles[k] == Style::ToOpen) {
          m_out += kOpen[k];
          m_styles[k] = Style::Open;
        } else if (m_styles[k] == Style::ToClose) {
          m_out += kClose[k];
          m_styles[k] = Style::Off;
        }
      }
      m_formattingPending = false;
    }
    if (!hasChar) return;
    if (c == '<') m_out += "&lt";
    else if (c == '>') m_out += "&gt";
    else m_out += char(c);
  }

  // An empty left paragraph followed by another paragraph's opening: "\r\n<P>\r\n<P" loses
  // its first "\r\n<P>" to "</P>". One pass: a replacement never makes or breaks another match.
  static QByteArray cleanUp(const QByteArray& in) {
    static const QByteArray pattern = QByteArrayLiteral("\r\n<P>\r\n<P");
    if (!in.contains(pattern)) return in;
    QByteArray out;
    out.reserve(in.size());
    qsizetype from = 0;
    for (qsizetype at = in.indexOf(pattern); at >= 0; at = in.indexOf(pattern, at + 5)) {
      out.append(in.constData() + from, at - from);
      out += "</P>";
      from = at + 5;
    }
    out.append(in.constData() + from, in.size() - from);
    return out;
  }

  void resetBody() {
    m_colourBuffer.clear();
    m_inFontTable = false;
    m_fontIndex = m_defaultFont;
    m_colourIndex = 0;
    m_size = 3;
    m_styles = {Style::Off, Style::Off, Style::Off};
    m_formattingPending = true;
    m_align = Align::Left;
    m_list = List::Normal;
    m_paragraphPending = true;
  }

  const unsigned char* m_s;
  qsizetype m_n;
  qsizetype m_i = 0;
  QByteArray m_out;
  std::vector<QByteArray> m_fonts, m_colours;
  QByteArray m_colourBuffer;
  int m_depth = 0;
  std::vector<int> m_uc;
  char16_t m_highSurrogate = 0;
  bool m_inFontTable = false;
  int m_fontTableDepth = 0;
  int m_defaultFont = 0, m_fontIndex = 0, m_colourIndex = 0, m_size = 3;
  bool m_fontTagPending = false;
  std::array<Style, 3> m_styles{};
  bool m_formattingPending = true;
  Align m_align = Align::Left;
  List m_list = List::Normal;
  bool m_paragraphPending = true;
};

// Bytes of a control word after its backslash: letters, digits and '-'.
// In byte arithmetic without branches, so that the loops below run many bytes at a time.
unsigned char wordByte(unsigned char c) {
  const unsigned char letter = static_cast<unsigned char>((c | 0x20) - 'a') < 26;
  const unsigned char digit = static_cast<unsigned char>(c - '0') < 10;
  return letter | digit | static_cast<unsigned char>(c == '-');
}
bool isWordByte(unsigned char c) { return wordByte(c) != 0; }

// Whether a line is word bytes only (a line of a picture's hex digits): one pass without an
// early exit.
bool allWordBytes(const char* s, qsizetype n) {
  unsigned char other = 0;
  for (qsizetype i = 0; i < n; ++i) other |= wordByte(uchar(s[i])) ^ 1;
  return other == 0;
}

// Whether text joined line by line ends inside a control word: a backslash that is not itself
// escaped (an odd run of backslashes), a letter, then letters, digits or '-'. Each line is
// looked at from its end, only as far back as it decides, and what the text before it ended
// with is carried along, so joining costs one pass however long a run of hex digits (a
// picture) or of backslashes gets.
class ControlWordTail {
public:
  void append(const char* s, qsizetype n) {
    if (n == 0) return;
    qsizetype run = 0;  // the run of word bytes at the end of the line starts here
    if (!allWordBytes(s, n)) {
      run = n;
      while (isWordByte(uchar(s[run - 1]))) --run;
    }
    if (run == 0) {
      // All word bytes: they go on the word before, or begin one after an odd backslash.
      m_inWord = m_inWord || (m_oddBackslashes && isAlpha(uchar(s[0])));
      m_oddBackslashes = false;
    } else if (run < n) {
      m_inWord = s[run - 1] == '\\' && isAlpha(uchar(s[run])) && oddBackslashesBefore(s, run);
      m_oddBackslashes = false;
    } else {
      m_inWord = false;
      m_oddBackslashes = s[n - 1] == '\\' && oddBackslashesBefore(s, n);
    }
  }
  // A space put after the line.
  void appendBlank() { m_inWord = m_oddBackslashes = false; }
  bool insideWord() const { return m_inWord; }

private:
  // Whether the backslashes ending just before `end` are an odd run, counting those the text
  // before this line ended with when the run reaches the line's start.
  bool oddBackslashesBefore(const char* s, qsizetype end) const {
    qsizetype from = end;
    while (from > 0 && s[from - 1] == '\\') --from;
    const bool odd = (end - from) % 2 == 1;
    return from == 0 ? odd != m_oddBackslashes : odd;
  }

  bool m_inWord = false;
  bool m_oddBackslashes = false;  // the text ends in an odd run of backslashes
};

// The positions of CR and LF in a text, in order, each found with memchr (which looks at many
// bytes at a time) rather than byte by byte.
class LineBreaks {
public:
  LineBreaks(const char* s, qsizetype n) : m_s(s), m_n(n) {}
  // The first CR or LF at or after `from`; the text's size when there is none.
  qsizetype next(qsizetype from) {
    if (m_cr < from) m_cr = find('\r', from);
    if (m_lf < from) m_lf = find('\n', from);
    return qMin(m_cr, m_lf);
  }

private:
  qsizetype find(char c, qsizetype from) const {
    const void* at = from < m_n ? std::memchr(m_s + from, c, size_t(m_n - from)) : nullptr;
    return at ? static_cast<const char*>(at) - m_s : m_n;
  }
  const char* m_s;
  qsizetype m_n;
  qsizetype m_cr = -1, m_lf = -1;
};

// Calls `f` for every line of `text` (breaks CR LF, lone CR, lone LF); a break at the very end
// opens no further line, and an empty text has no lines.
template <typename F>
void forEachLine(const QByteArray& text, F f) {
  const char* s = text.constData();
  const qsizetype n = text.size();
  qsizetype from = 0;
  LineBreaks breaks(s, n);
  for (qsizetype i = breaks.next(0); i < n; i = breaks.next(from)) {
    f(s + from, i - from);
    if (s[i] == '\r' && i + 1 < n && s[i + 1] == '\n') ++i;
    from = i + 1;
  }
  if (from < n) f(s + from, n - from);
}

}  // namespace

QByteArray RtfToHtml(const QByteArray& rtf) { return Converter(rtf).run(); }

QByteArray joinLines(const QByteArray& file) {
  QByteArray out;
  out.reserve(file.size());
  const char* s = file.constData();
  const qsizetype n = file.size();
  qsizetype from = 0;
  ControlWordTail tail;
  LineBreaks breaks(s, n);
  for (qsizetype i = breaks.next(0); i < n; i = breaks.next(from)) {
    out.append(s + from, i - from);
    tail.append(s + from, i - from);
    if (s[i] == '\r' && i + 1 < n && s[i + 1] == '\n') ++i;
    from = i + 1;
    if (tail.insideWord()) {
      out += ' ';
      tail.appendBlank();
    }
  }
  out.append(s + from, n - from);
  return out;
}

bool isRtfPath(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot >= 0 && name.mid(dot).toLower() == QLatin1String(".rtf");
}

QByteArray importDocument(const QString& path, const QByteArray& fileBytes) {
  // Line by line as the editor would hold it, but on the bytes: a large file costs a few
  // passes and no list of lines.
  static const QByteArray head = "<HTML><BODY>\r\n";
  static const QByteArray tail = "</BODY></HTML>\r\n";
  QByteArray out;
  if (isRtfPath(path)) {
    const QByteArray html = RtfToHtml(joinLines(fileBytes));
    out.reserve(html.size() + html.size() / 16 + head.size() + tail.size());
    out += head;
    // The first line (normally empty: the output begins with a line break) gives way to the head.
    bool first = true;
    forEachLine(html, [&](const char* line, qsizetype size) {
      if (!first) {
        out.append(line, size);
        out += "\r\n";
      }
      first = false;
    });
  } else {
    out.reserve(fileBytes.size() + fileBytes.size() / 8 + head.size() + tail.size());
    out += head;
    forEachLine(fileBytes, [&](const char* line, qsizetype size) {
      out.append(line, size);
      out += "<BR>\r\n";
    });
  }
  out += tail;
  return out;
}

Import importFile(const QString& path) {
  Import result;
  // The bytes as they are: the document is Windows-1250 as the file is, so decoding them to
  // text and encoding that back would only cost two passes.
  if (const QString notFile = projectfiles::notRegularFileReason(path); !notFile.isEmpty()) {
    result.error = fileerror::cannotRead(path, notFile);
    return result;
  }
  const textfile::BytesResult read = textfile::readBytes(path);
  if (!read.ok) {
    result.error = read.error;
    return result;
  }
  result.text = importDocument(path, read.bytes);
  result.message = isRtfPath(path) ? kRtfDone : kTextDone;
  result.ok = true;
  return result;
}

}  // namespace rtf
