#include "app/html_lexer.h"

#include <Qsci/qsciscintilla.h>

#include <QTimer>

#include "app/editor_operations.h"

namespace {

constexpr long kSliceBytes = 512 * 1024;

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
}

void HtmlLexer::styleText(int start, int end) {
  QsciScintilla* ed = editor();
  if (!ed || end <= start) return;
  // Restart at the beginning of the line, with the state the previous line ended in.
  long line = ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, long(start));
  const long lastLine = ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, long(end));
  auto state = line > 0 ? HtmlLexState(ed->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE,
                                                         line - 1))
                        : HtmlLexState::Text;
  long position = ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  // A jump into a large page would otherwise colour everything before it in one go: colour a
  // slice now and the rest on the following paints, so the window never stops answering.
  const long budgetEnd = position + kSliceBytes;
  startStyling(int(position));
  for (; line <= lastLine; ++line) {
    if (position >= budgetEnd) {
      QTimer::singleShot(0, ed->viewport(), [viewport = ed->viewport()] { viewport->update(); });
      break;
    }
    const long next = ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1);
    const long lineEnd = next > position ? next
                                         : ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    if (lineEnd <= position) break;
    const QString text = EditorOperations::byteRangeText(ed, position, lineEnd);
    const HtmlLexResult lexed = tokenizeHtml(text, state);
    for (const HtmlToken& t : lexed.tokens)
      setStyling(utf8Length(QStringView(text).mid(t.start, t.length)), t.tokenClass);
    state = lexed.endState;
    ed->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, line, long(state));
    position = lineEnd;
  }
}
