#include "app/html_lexer.h"

#include <Qsci/qsciscintilla.h>

#include <QTimer>

#include <algorithm>
#include <utility>

#include "app/editor_operations.h"

namespace {

// The UTF-8 length of a slice of UTF-16 text: the control counts bytes.
int utf8Length(QStringView text) {
  int bytes = 0;
  for (const QChar c : text) {
    const ushort u = c.unicode();
    if (u < 0x80) bytes += 1;
    else if (u < 0x800) bytes += 2;
    else if (c.isSurrogate()) bytes += 2;  // a pair makes four
    else bytes += 3;
  }
  return bytes;
}

const char* const kDescriptions[] = {"Tekst",   "Komentarz", "Znaczniki", "Parametry", "Wartości",
                                     "Znaki ",  "Symbole",   "Spacje",    "Nieznane"};

}  // namespace

HtmlLexer::HtmlLexer(QObject* parent) : QsciLexerCustom(parent), m_font("Courier", 10) {
  m_font.setStyleHint(QFont::TypeWriter);
  for (int i = 0; i < kHtmlTokenClassCount; ++i) {
    setColor(Qt::black, i);
    setPaper(Qt::white, i);
    applyFont(HtmlTokenClass(i));
  }
  setDefaultPaper(Qt::white);
  setDefaultColor(Qt::black);
  setDefaultFont(m_font);
}

QString HtmlLexer::description(int style) const {
  // The control sets up only styles with a description.
  if (style == kUncoloured) style = HtmlText;
  if (style < 0 || style >= kHtmlTokenClassCount) return QString();
  return QString::fromUtf8(kDescriptions[style]);
}

void HtmlLexer::setClassStyle(HtmlTokenClass tokenClass, const QColor& foreground,
                              const QColor& background, int styleBits) {
  m_styleBits[tokenClass] = styleBits;
  setColor(foreground, tokenClass);
  setPaper(background, tokenClass);
  if (tokenClass == HtmlText) {
    setDefaultPaper(background);
    setDefaultColor(foreground);
    setColor(foreground, kUncoloured);
    setPaper(background, kUncoloured);
  }
  applyFont(tokenClass);
  emit stylesChanged();
}

QColor HtmlLexer::classForeground(HtmlTokenClass tokenClass) const { return color(tokenClass); }
QColor HtmlLexer::classBackground(HtmlTokenClass tokenClass) const { return paper(tokenClass); }
int HtmlLexer::classStyleBits(HtmlTokenClass tokenClass) const { return m_styleBits[tokenClass]; }

void HtmlLexer::setEditorFont(const QFont& font) {
  m_font = font;
  setDefaultFont(font);
  for (int i = 0; i < kHtmlTokenClassCount; ++i) applyFont(HtmlTokenClass(i));
  emit stylesChanged();
}

void HtmlLexer::follow(const HtmlLexer* shared) {
  copyFrom(shared);
  connect(shared, &HtmlLexer::stylesChanged, this, [this, shared] { copyFrom(shared); });
}

void HtmlLexer::copyFrom(const HtmlLexer* shared) {
  const QSignalBlocker quiet(this);
  for (int i = 0; i < kHtmlTokenClassCount; ++i) {
    const auto c = HtmlTokenClass(i);
    setClassStyle(c, shared->classForeground(c), shared->classBackground(c),
                  shared->classStyleBits(c));
  }
  setEditorFont(shared->editorFont());
  // The editor shows new colours at its next paint only when told.
  if (QsciScintilla* ed = editor()) ed->recolor();
}

void HtmlLexer::applyFont(HtmlTokenClass tokenClass) {
  QFont f = m_font;
  const int bits = m_styleBits[tokenClass];
  f.setBold(bits & 1);
  f.setItalic(bits & 2);
  f.setUnderline(bits & 4);
  f.setStrikeOut(bits & 8);
  setFont(f, tokenClass);
  if (tokenClass == HtmlText) setFont(f, kUncoloured);
}

namespace {

// More to colour than this in one request (a jump, or a very long line): colour only the end.
constexpr long kJumpBytes = 256 * 1024;
// Coloured before the part asked for, so the view has context when scrolled a little.
constexpr long kMarginBytes = 64 * 1024;
// A long line is lexed in pieces of about this size, each ended after a ">" where it can be.
constexpr long kPieceBytes = 64 * 1024;
// How far back a restart inside a long line looks for the ">" it begins after.
constexpr long kResyncBytes = 8 * 1024;

long lineStartOf(const QsciScintilla* ed, long position) {
  const long line = ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
  return ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
}

// The place after the last ">" in (position - kResyncBytes, position], or position itself.
long afterLastBracket(const QsciScintilla* ed, long position, long floor) {
  const long from = std::max(floor, position - kResyncBytes);
  if (position <= from) return position;
  const auto* bytes = reinterpret_cast<const char*>(ed->SendScintilla(
      QsciScintillaBase::SCI_GETRANGEPOINTER, from, position - from));
  if (!bytes) return position;
  for (long i = position - from; i > 0; --i)
    if (bytes[i - 1] == '>') return from + i;
  return position;
}

}  // namespace

void HtmlLexer::styleText(int start, int end) {
  QsciScintilla* ed = editor();
  if (!ed || end <= start) return;
  long from = start;
  if (end - start > kJumpBytes) {
    // A jump far ahead (or a very long line): colour what is shown plus a margin, and mark
    // what lies between as not coloured yet; it is coloured when it comes into view.
    from = restartPoint(end - kMarginBytes);
    if (from > start) {
      startStyling(start);
      setStyling(int(from - start), kUncoloured);
    }
  }
  colour(from, end);
}

long HtmlLexer::restartPoint(long position) const {
  const QsciScintilla* ed = editor();
  const long lineStart = lineStartOf(ed, position);
  if (position - lineStart <= kMarginBytes) return lineStart;
  return afterLastBracket(ed, position, lineStart);
}

namespace {

// A line's state: the lexer state in the low four bits, whether the line ends inside a start
// tag whose element is counted open, and the node of the elements open at its end.
constexpr long kLexStateBits = 0xF;
constexpr long kInOpeningTag = 0x10;
constexpr int kNodeShift = 5;
// Nodes kept for one page; nestings past this are not counted for folding.
constexpr int kMaxOpenNodes = 1 << 20;

long packLineState(HtmlLexState state, int node, bool inOpeningTag) {
  return long(state) | (inOpeningTag ? kInOpeningTag : 0) | (long(node) << kNodeShift);
}

}  // namespace

int HtmlLexer::nodeOfState(long lineState) const {
  const long node = (lineState >> kNodeShift) & 0x3FFFFFF;
  return node < long(m_open.size()) ? int(node) : 0;
}

int HtmlLexer::openChild(int node, htmlnesting::NameId name) {
  if (m_open[node].depth >= kMaxFoldDepth) return node;
  const qint64 key = qint64(node) << 32 | quint32(name);
  const auto it = m_openIndex.constFind(key);
  if (it != m_openIndex.constEnd()) return *it;
  if (m_open.size() >= size_t(kMaxOpenNodes)) return node;
  m_open.push_back({node, name, m_open[node].depth + 1});
  const int child = int(m_open.size() - 1);
  m_openIndex.insert(key, child);
  return child;
}

int HtmlLexer::closeElements(int node, int count) const {
  while (count-- > 0 && node > 0) node = m_open[node].parent;
  return node;
}

void HtmlLexer::followTags(QStringView text, const HtmlLexResult& lexed,
                           HtmlLexState startState, Nesting& nesting) {
  enum class Expect { Nothing, StartName, EndName };
  Expect expect = startState == HtmlLexState::TagName      ? Expect::StartName
                  : startState == HtmlLexState::EndTagName ? Expect::EndName
                                                           : Expect::Nothing;
  bool afterSlash = false;
  const auto fromTop = [this, &nesting](int k) {
    int n = nesting.node;
    while (k-- > 0 && n > 0) n = m_open[n].parent;
    return m_open[n].name;
  };
  for (const HtmlToken& t : lexed.tokens) {
    const QStringView token = text.mid(t.start, t.length);
    if (t.tokenClass == HtmlSpace) continue;
    if (t.tokenClass == HtmlComment) {
      if (token.startsWith(u"<!--")) nesting.inComment = true;
      if (token.endsWith(u"-->") && !(token.startsWith(u"<!--") && token.size() < 7))
        nesting.inComment = false;
      nesting.lowest = std::min(nesting.lowest, foldDepth(nesting));
      continue;
    }
    const bool inRawText = !nesting.inOpeningTag && htmlnesting::isRawText(m_open[nesting.node].name);
    if (t.tokenClass == HtmlSymbol) {
      if (token == u">") {
        // "/>" ends an element at once.
        if (nesting.inOpeningTag && afterSlash) nesting.node = closeElements(nesting.node, 1);
        nesting.lowest = std::min(nesting.lowest, foldDepth(nesting));
        nesting.inOpeningTag = false;
      }
      expect = token == u"<" ? Expect::StartName : token == u"</" ? Expect::EndName : Expect::Nothing;
      afterSlash = token == u"/";
      continue;
    }
    afterSlash = false;
    if ((t.tokenClass == HtmlKnownTag || t.tokenClass == HtmlUnknownTag) &&
        expect != Expect::Nothing) {
      const htmlnesting::NameId name = htmlnesting::nameIdOf(token);
      const int depth = m_open[nesting.node].depth;
      if (name == htmlnesting::kNoElement) {
      } else if (expect == Expect::EndName) {
        // In a SCRIPT or STYLE only its own end tag counts.
        if (!inRawText || name == m_open[nesting.node].name) {
          // Down to the innermost open element of its name (a stray end tag closes nothing).
          int closed = 0, k = 1;
          for (int n = nesting.node; n > 0 && !closed; n = m_open[n].parent, ++k)
            if (m_open[n].name == name) closed = k;
          nesting.node = closeElements(nesting.node, closed);
        }
        nesting.lowest = std::min(nesting.lowest, foldDepth(nesting));
      } else if (!inRawText) {
        nesting.node = closeElements(nesting.node, htmlnesting::closedByStart(name, fromTop, depth));
        nesting.lowest = std::min(nesting.lowest, foldDepth(nesting));
        if (!htmlnesting::isVoid(name)) {
          const int opened = openChild(nesting.node, name);
          nesting.inOpeningTag = opened != nesting.node;
          nesting.node = opened;
        }
      }
    }
    expect = Expect::Nothing;
  }
}

void HtmlLexer::colour(long from, long end) {
  QsciScintilla* ed = editor();
  const long length = ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  end = std::min(end, length);
  long line = ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, from);
  long lineStart = ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  // At a line start the state the previous line ended in holds; inside a line colouring
  // restarts after a ">", that is outside tags (and with the elements open at the line's start).
  const long previous =
      line > 0 ? ed->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, line - 1) : 0L;
  const bool atLineStart = from == lineStart && line > 0;
  auto state = atLineStart ? HtmlLexState(previous & kLexStateBits) : HtmlLexState::Text;
  Nesting nesting;
  nesting.node = nodeOfState(previous);
  nesting.inOpeningTag = atLineStart && (previous & kInOpeningTag);
  nesting.inComment = state == HtmlLexState::Comment;
  nesting.lowest = foldDepth(nesting);
  long position = from;
  startStyling(int(position));
  while (position < end) {
    long lineEnd = ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1);
    if (lineEnd <= position) lineEnd = length;
    if (lineEnd <= position) break;
    long pieceEnd = lineEnd;
    if (lineEnd - position > kPieceBytes) {
      pieceEnd = afterLastBracket(ed, position + kPieceBytes, position + kPieceBytes / 2);
      // Never inside a UTF-8 sequence.
      while (pieceEnd < lineEnd &&
             (ed->SendScintilla(QsciScintillaBase::SCI_GETCHARAT, pieceEnd) & 0xC0) == 0x80)
        ++pieceEnd;
    }
    const QString text = EditorOperations::byteRangeText(ed, position, pieceEnd);
    const HtmlLexResult lexed = tokenizeHtml(text, state);
    // One request for the whole piece: each request makes the control schedule a repaint.
    QByteArray styles;
    styles.reserve(pieceEnd - position);
    for (const HtmlToken& t : lexed.tokens)
      styles.append(utf8Length(QStringView(text).mid(t.start, t.length)), char(t.tokenClass));
    ed->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, styles.size(), styles.constData());
    followTags(text, lexed, state, nesting);
    state = lexed.endState;
    position = pieceEnd;
    if (pieceEnd == lineEnd) {
      ed->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, line,
                        packLineState(state, nesting.node, nesting.inOpeningTag));
      // The level is the least nesting of the line (so "</UL>" stands beside "<UL>", and
      // "<LI>" that closes the LI before it beside that one); a line that ends nested deeper
      // heads a fold. The control keeps a line's fold state while its level stays the same.
      const int endDepth = foldDepth(nesting);
      long level = QsciScintillaBase::SC_FOLDLEVELBASE + nesting.lowest;
      if (endDepth > nesting.lowest) level |= QsciScintillaBase::SC_FOLDLEVELHEADERFLAG;
      const long was = ed->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, line);
      if (was != level) {
        if ((was & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG) &&
            !(level & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG) &&
            !ed->SendScintilla(QsciScintillaBase::SCI_GETFOLDEXPANDED, line)) {
          if (m_reopen.isEmpty()) QTimer::singleShot(0, this, [this] { reopenFolds(); });
          m_reopen.append(line);
        }
        ed->SendScintilla(QsciScintillaBase::SCI_SETFOLDLEVEL, line, level);
      }
      nesting.lowest = endDepth;
      ++line;
    }
  }
}

void HtmlLexer::reopenFolds() {
  const QList<long> lines = std::exchange(m_reopen, {});
  QsciScintilla* ed = editor();
  if (!ed) return;
  const long count = ed->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
  for (const long line : lines) {
    if (line >= count ||
        (ed->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, line) &
         QsciScintillaBase::SC_FOLDLEVELHEADERFLAG) ||
        ed->SendScintilla(QsciScintillaBase::SCI_GETFOLDEXPANDED, line))
      continue;
    ed->SendScintilla(QsciScintillaBase::SCI_SETFOLDEXPANDED, line, 1L);
    // The lines it hid follow it; a line inside a fold still closed stays hidden with it.
    if (!ed->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, line)) continue;
    long last = line;
    while (last + 1 < count && !ed->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, last + 1))
      ++last;
    if (last > line) ed->SendScintilla(QsciScintillaBase::SCI_SHOWLINES, line + 1, last);
  }
}

bool HtmlLexer::colourWholePage(long maxBytes) {
  QsciScintilla* ed = editor();
  if (!ed) return false;
  const long length = ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  if (length > maxBytes) return false;
  colour(0, length);
  return true;
}

void HtmlLexer::colourShownPart() {
  QsciScintilla* ed = editor();
  if (!ed) return;
  const long first = ed->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
  const long lines = ed->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN) + 1;
  const int right = ed->viewport()->width();
  long shownFrom = -1, shownTo = -1;
  bool uncoloured = false;
  for (long line = first; line <= first + lines; ++line) {
    const long lineStart = ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    if (lineStart < 0) break;
    const long lineEnd = ed->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    long a = lineStart, b = lineEnd;
    if (lineEnd - lineStart > 4096) {
      // Only the part of a long line between the view's edges.
      const long y = ed->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0L, lineStart);
      a = ed->SendScintilla(QsciScintillaBase::SCI_CHARPOSITIONFROMPOINT, 0L, y);
      b = ed->SendScintilla(QsciScintillaBase::SCI_CHARPOSITIONFROMPOINT, long(right), y);
    }
    if (shownFrom < 0) shownFrom = a;
    shownTo = std::max(shownTo, b);
    for (const long p : {a, (a + b) / 2, b > a ? b - 1 : a})
      if (p < lineEnd && ed->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, p) == kUncoloured)
        uncoloured = true;
  }
  if (!uncoloured || shownFrom < 0) return;
  // Colouring moves the control's mark of what is coloured; keep it where it was.
  const long styledTo = ed->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
  colour(restartPoint(std::max(0L, shownFrom - kMarginBytes / 4)), shownTo + 1);
  ed->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, styledTo, 0L);
}
