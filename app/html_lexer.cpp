#include "app/html_lexer.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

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

void HtmlLexer::colour(long from, long end) {
  QsciScintilla* ed = editor();
  const long length = ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  end = std::min(end, length);
  long line = ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, from);
  long lineStart = ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  // At a line start the state the previous line ended in holds; inside a line colouring
  // restarts after a ">", that is outside tags.
  auto state = from == lineStart && line > 0
                   ? HtmlLexState(ed->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, line - 1))
                   : HtmlLexState::Text;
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
    state = lexed.endState;
    position = pieceEnd;
    if (pieceEnd == lineEnd) {
      ed->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, line, long(state));
      ++line;
    }
  }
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
