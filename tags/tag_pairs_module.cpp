/*
 * Connects the tagpairs reader to every document editor: it highlights the tag at the caret and
 * its partner, completes "</", and runs the folding and tag commands. Each look-up copies no text.
 * window() gives a view into the editor's own buffer, tagpairs runs on that view, and moved()
 * shifts the results back to editor offsets by the window's base. A "/" typed after "<" inserts
 * the closing text and records it in m_completed for that editor; eventFilter then swallows keys
 * that repeat that text. attachEditor must run for an editor before highlight can fill its
 * indicators.
 */
#include "tags/tag_pairs_module.h"

#include <Qsci/qsciscintilla.h>

#include <QKeyEvent>
#include <QTimer>

#include "app/command_layout.h"
#include "app/html_lexer.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"

namespace {

using Sci = QsciScintillaBase;

long send(QsciScintilla* ed, unsigned int message, unsigned long w = 0, long l = 0) {
  return ed->SendScintilla(message, w, l);
}

long lengthOf(QsciScintilla* ed) { return send(ed, Sci::SCI_GETLENGTH); }

// The start of the line of `position`, or `position - maxBack` in a line longer than that (a
// place that may lie inside a tag: only very long lines are read from there).
long lineStartNear(QsciScintilla* ed, long position, long maxBack) {
  // Example: position 50000 on a line starting at 10000 with maxBack 16384 gives 50000 - 10000 =
  // 40000 > 16384, so reading starts at 33616.
  const long line = send(ed, Sci::SCI_LINEFROMPOSITION, position);
  const long start = send(ed, Sci::SCI_POSITIONFROMLINE, line);
  return position - start > maxBack ? position - maxBack : start;
}

// The page's bytes [from, to) in place, and where they start.
struct Window {
  QByteArrayView text;
  long base = 0;
};

// The range is clamped to the document, and an empty range gives an empty view based at `from`.
// The view points into the control's buffer, so it holds only until the document is next changed;
// every caller here reads it before any edit.
Window window(QsciScintilla* ed, long from, long to) {
  from = std::max(0L, from);
  to = std::min(lengthOf(ed), to);
  if (to <= from) return {QByteArrayView(), from};
  const auto* bytes = reinterpret_cast<const char*>(
      ed->SendScintilla(Sci::SCI_GETRANGEPOINTER, from, to - from));
  return {QByteArrayView(bytes, to - from), from};
}

// Turns window offsets into editor offsets, or the reverse with a negative delta.
tagpairs::Tag moved(tagpairs::Tag tag, long delta) {
  tag.start += delta;
  tag.end += delta;
  return tag;
}

tagpairs::Match moved(tagpairs::Match m, long delta) {
  // Only a Paired match has a real partner; the others keep the default -1 offsets, which must not
  // be shifted into plausible positions.
  if (m.kind == tagpairs::Match::Paired) m.partner = moved(m.partner, delta);
  m.elementStart += delta;
  m.elementEnd += delta;
  return m;
}

// Indicator styles belong to each control, so this runs once per editor. The colour is in
// blue-green-red order, and the box is drawn under the text at fill alpha 70 and outline alpha
// 200.
void defineIndicator(QsciScintilla* ed, int indicator, long bgr) {
  send(ed, Sci::SCI_INDICSETSTYLE, indicator, Sci::INDIC_ROUNDBOX);
  send(ed, Sci::SCI_INDICSETFORE, indicator, bgr);
  send(ed, Sci::SCI_INDICSETALPHA, indicator, 70);
  send(ed, Sci::SCI_INDICSETOUTLINEALPHA, indicator, 200);
  send(ed, Sci::SCI_INDICSETUNDER, indicator, 1);
}

void fill(QsciScintilla* ed, int indicator, const tagpairs::Tag& tag) {
  send(ed, Sci::SCI_SETINDICATORCURRENT, indicator);
  send(ed, Sci::SCI_INDICATORFILLRANGE, tag.start, tag.end - tag.start);
}

// Lets charAdded see that the caret stands before a name that is already written.
bool isNameByte(long c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == ':' || c == '.';
}

// The innermost element open at `position`, in byte offsets of the editor.
std::optional<tagpairs::Tag> innermostOpenAt(QsciScintilla* ed, long position) {
  // Reads the near window first and the wide one only when nothing is open there. Once the window
  // starts at 0 the wider read would see the same text, so the loop stops; for example, position
  // 5000 is already read from 0.
  for (const long reach : {TagPairsModule::kNearBytes, TagPairsModule::kReachBytes}) {
    const long from = lineStartNear(ed, std::max(0L, position - reach), TagPairsModule::kNearBytes);
    const Window w = window(ed, from, position);
    if (const std::optional<tagpairs::Tag> open =
            tagpairs::innermostOpen(w.text, 0, position - w.base))
      return moved(*open, w.base);
    if (from == 0) break;
  }
  return std::nullopt;
}

}  // namespace

// One object serves as both services; the constructor parents it to `services`, which owns it.
void installTagPairsModule(Services& services) {
  auto* module = new TagPairsModule(services);
  services.provide<TagPairsModule>(module);
  services.provide<TagClosing>(module);
}

TagPairsModule::TagPairsModule(Services& services) : QObject(&services), m_services(services) {
  setObjectName(QStringLiteral("modulParZnacznikow"));
  defineCommands();
  Workspace& workspace = services.workspace();
  connect(&workspace, &Workspace::editorCreated, this, &TagPairsModule::attachEditor);
  // Editors open before the module was installed are attached here, and later ones through
  // editorCreated.
  for (int i = 0; i < workspace.count(); ++i) attachEditor(workspace.editor(i));
}

QList<CommandRegistry::Row> TagPairsModule::commandRows() {
  const int doc = CommandRegistry::NeedsDocument;
  return {
      {"view.foldAll", "Zwiń wszystko", "Zwiń wszystkie elementy dokumentu", doc, 49239},
      {"view.unfoldAll", "Rozwiń wszystko", "Rozwiń wszystkie zwinięte elementy", doc, 49234},
      {"tags.gotoPartner", "Przejdź do pary znacznika",
       "Przejdź do znacznika, który zamyka lub otwiera ten znacznik", doc, 49232},
      {"tags.selectElement", "Zaznacz element",
       "Zaznacz element od znacznika otwierającego do zamykającego", doc, 49229},
  };
}

void TagPairsModule::defineCommands() {
  CommandRegistry& c = m_services.commands();
  c.declare(commandRows());
  Workspace& w = m_services.workspace();
  c.define("view.foldAll", [&w] { foldAll(w.activeEditor()); });
  c.define("view.unfoldAll", [&w] { unfoldAll(w.activeEditor()); });
  c.define("tags.gotoPartner", [this, &w] {
    if (!goToPartner(w.activeEditor()) && m_services.hasShell())
      m_services.shell().setStatusText(2, QStringLiteral("Nie znaleziono pary znacznika."));
  });
  c.define("tags.selectElement", [&w] { selectElement(w.activeEditor()); });
  // Without a shell the commands still work through the registry, but no menus are filled.
  if (!m_services.hasShell()) return;
  commandlayout::fillMenu(c, m_services.shell().menu(MainMenu::Edit),
                          {{"tags.gotoPartner"}, {"tags.selectElement"}});
  commandlayout::fillMenu(c, m_services.shell().menu(MainMenu::View),
                          {commandlayout::separator(), {"view.foldAll"}, {"view.unfoldAll"}});
}

void TagPairsModule::attachEditor(QsciScintilla* editor) {
  if (!editor) return;
  defineIndicator(editor, kPairIndicator, 0x40C040);       // green (blue-green-red order)
  defineIndicator(editor, kNoPartnerIndicator, 0x3030E0);  // red
  // After a burst of keys or caret moves the highlight is found once, on the next turn of the
  // event loop.
  auto* timer = new QTimer(editor);
  timer->setSingleShot(true);
  timer->setInterval(0);
  connect(timer, &QTimer::timeout, editor, [editor] { highlight(editor); });
  // Many updates in one turn of the event loop restart the same zero-interval single-shot timer,
  // so highlight runs once.
  connect(editor, &QsciScintillaBase::SCN_UPDATEUI, timer, [timer](int updated) {
    if (updated & (Sci::SC_UPDATE_SELECTION | Sci::SC_UPDATE_CONTENT)) timer->start();
  });
  connect(editor, &QsciScintillaBase::SCN_CHARADDED, this,
          [this, editor](int ch) { charAdded(editor, ch); });
  editor->installEventFilter(this);
  // The map is keyed by the raw pointer, so the entry is dropped when the editor goes; a later
  // editor at the same address would otherwise inherit it.
  connect(editor, &QObject::destroyed, this, [this, editor] { m_completed.remove(editor); });
}

std::optional<TagPairsModule::Found> TagPairsModule::pairAt(QsciScintilla* ed, long position) {
  if (!ed) return std::nullopt;
  const long length = lengthOf(ed);
  // The tag at the caret must lie within kNearBytes after the position and at most kNearBytes
  // before it, starting from a line start where the line is short enough.
  const Window near = window(ed, lineStartNear(ed, position, kNearBytes), position + kNearBytes);
  const std::optional<tagpairs::Tag> at = tagpairs::tagAt(near.text, 0, position - near.base);
  if (!at) return std::nullopt;
  Found found{moved(*at, near.base), {}};
  const tagpairs::Tag& tag = found.tag;
  // A start tag is searched forward from its "<", an end tag backward to its ">". whole means the
  // window already reached the document's end or start, so NoPartner is final. Example: a start
  // tag at 1000 in a 10000-byte page gives 1000 + 16384 >= 10000, so only one pass runs.
  for (const long reach : {kNearBytes, kReachBytes}) {
    bool whole = false;
    Window w;
    if (!tag.isEnd) {
      w = window(ed, tag.start, tag.start + reach);
      whole = tag.start + reach >= length;
    } else {
      w = window(ed, lineStartNear(ed, std::max(0L, tag.end - reach), kNearBytes), tag.end);
      whole = w.base == 0;
    }
    found.match = moved(tagpairs::match(w.text, 0, moved(tag, -w.base)), w.base);
    if (found.match.kind != tagpairs::Match::NoPartner || whole) break;
  }
  return found;
}

void TagPairsModule::highlight(QsciScintilla* ed) {
  const long length = lengthOf(ed);
  // Both indicators are cleared over the whole document, so the old highlight disappears even when
  // the caret is on no tag.
  for (const int indicator : {kPairIndicator, kNoPartnerIndicator}) {
    send(ed, Sci::SCI_SETINDICATORCURRENT, indicator);
    send(ed, Sci::SCI_INDICATORCLEARRANGE, 0, length);
  }
  const std::optional<Found> found = pairAt(ed, send(ed, Sci::SCI_GETCURRENTPOS));
  if (!found) return;
  switch (found->match.kind) {
    case tagpairs::Match::Paired:
      fill(ed, kPairIndicator, found->tag);
      fill(ed, kPairIndicator, found->match.partner);
      break;
    case tagpairs::Match::Void:
      fill(ed, kPairIndicator, found->tag);
      break;
    case tagpairs::Match::ClosedWithout:
    case tagpairs::Match::NoPartner:
      fill(ed, kNoPartnerIndicator, found->tag);
      break;
  }
}

QString TagPairsModule::closingText(QsciScintilla* ed, long position) {
  if (!ed || position < 2) return QString();
  // The search ends before the typed "</", so its "<" is not read as a tag being written.
  const std::optional<tagpairs::Tag> open = innermostOpenAt(ed, position - 2);
  return open ? QString::fromLatin1(open->nameText) + u'>' : QString();
}

void TagPairsModule::charAdded(QsciScintilla* ed, int ch) {
  if (!m_closeTags || ch != '/') return;
  const long caret = send(ed, Sci::SCI_GETCURRENTPOS);
  // Completion happens only for a "/" right after "<".
  if (caret < 2 || send(ed, Sci::SCI_GETCHARAT, caret - 2) != '<') return;
  // Typed inside an end tag already written ("<" "/" before "DIV>"): nothing to complete.
  const long next = send(ed, Sci::SCI_GETCHARAT, caret);
  if (isNameByte(next) || next == '>') return;
  // nameText came through fromLatin1, so toLatin1 gives its bytes back unchanged.
  const QByteArray text = closingText(ed, caret).toLatin1();
  if (text.isEmpty()) return;
  // An undo step of its own: undoing it leaves the "</" that was typed.
  send(ed, Sci::SCI_BEGINUNDOACTION);
  ed->SendScintilla(Sci::SCI_INSERTTEXT, caret, text.constData());
  send(ed, Sci::SCI_ENDUNDOACTION);
  send(ed, Sci::SCI_GOTOPOS, caret + text.size());
  // Keeps the caret after the insert and the inserted text for eventFilter. Example: inserting
  // "div>" at 40 records {44, "div>"}.
  m_completed.insert(ed, {caret + text.size(), text});
}

bool TagPairsModule::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses matter, and only for an editor with a pending completion; every other event
  // passes on.
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* ed = static_cast<QsciScintilla*>(watched);
  const auto it = m_completed.find(ed);
  if (it == m_completed.end()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  // A bare modifier press keeps the record, since Shift comes before typing a capital.
  if (text.isEmpty() && (key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control ||
                         key->key() == Qt::Key_Alt || key->key() == Qt::Key_AltGr))
    return false;
  // The key repeats the completion when it is one character with at most Shift, equals the next
  // remaining character ignoring case, and the caret still stands where the completion left it
  // with nothing selected. Because a swallowed key never moves the caret, the check keeps holding
  // for the following characters.
  const bool repeats = text.size() == 1 && !(key->modifiers() & ~Qt::ShiftModifier) &&
                       text[0].toUpper() == QChar(it->rest[0]).toUpper() &&
                       send(ed, Sci::SCI_GETCURRENTPOS) == it->caret &&
                       send(ed, Sci::SCI_GETSELECTIONEMPTY);
  if (!repeats) {
    m_completed.erase(it);
    return false;
  }
  // The key is swallowed and the remaining text shortens. Example: after "div>", typing "D" leaves
  // "iv>", and the record goes once ">" is typed.
  it->rest.remove(0, 1);
  if (it->rest.isEmpty()) m_completed.erase(it);
  return true;
}

bool TagPairsModule::goToPartner(QsciScintilla* ed) {
  if (!ed) return false;
  const std::optional<Found> found = pairAt(ed, send(ed, Sci::SCI_GETCURRENTPOS));
  // Only a Paired tag has a position to go to; ClosedWithout and Void do not.
  if (!found || found->match.kind != tagpairs::Match::Paired) return false;
  const long target = found->match.partner.start;
  // Unfolds the partner's line when it is hidden before the caret moves there.
  send(ed, Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, send(ed, Sci::SCI_LINEFROMPOSITION, target));
  send(ed, Sci::SCI_GOTOPOS, target);
  return true;
}

bool TagPairsModule::selectElement(QsciScintilla* ed) {
  if (!ed) return false;
  const long caret = send(ed, Sci::SCI_GETCURRENTPOS);
  std::optional<Found> found = pairAt(ed, caret);
  // The caret is on no tag, so the element comes from the innermost open start tag, read again
  // through pairAt.
  if (!found) {
    // Between tags: the innermost element around the caret.
    const std::optional<tagpairs::Tag> open = innermostOpenAt(ed, caret);
    if (!open) return false;
    found = pairAt(ed, open->start);
    if (!found) return false;
  }
  // For NoPartner and Void the selection is the tag alone, because elementStart and elementEnd are
  // then the tag itself.
  send(ed, Sci::SCI_SETSEL, found->match.elementStart, found->match.elementEnd);
  return true;
}

void TagPairsModule::foldAll(QsciScintilla* ed) {
  if (!ed) return;
  if (auto* lexer = qobject_cast<HtmlLexer*>(ed->lexer())) lexer->colourWholePage(kFoldWholeBytes);
  // The levels are read as they stand: asking the control for a fold's last line would colour
  // the page line by line up to it.
  const long lines = send(ed, Sci::SCI_GETLINECOUNT);
  const auto levelOf = [ed](long line) { return send(ed, Sci::SCI_GETFOLDLEVEL, line); };
  for (long line = 0; line < lines;) {
    const long level = levelOf(line);
    if (!(level & Sci::SC_FOLDLEVELHEADERFLAG)) {
      ++line;
      continue;
    }
    // An outermost fold: closed, and every fold inside it too, so that opening it shows its
    // children folded.
    const long number = level & Sci::SC_FOLDLEVELNUMBERMASK;
    long last = line;
    while (last + 1 < lines && (levelOf(last + 1) & Sci::SC_FOLDLEVELNUMBERMASK) > number) {
      ++last;
      if (levelOf(last) & Sci::SC_FOLDLEVELHEADERFLAG) send(ed, Sci::SCI_SETFOLDEXPANDED, last, 0);
    }
    send(ed, Sci::SCI_SETFOLDEXPANDED, line, 0);
    if (last > line) send(ed, Sci::SCI_HIDELINES, line + 1, last);
    line = last + 1;
  }
  // A caret in a folded part goes to the head of its fold.
  long caretLine = send(ed, Sci::SCI_LINEFROMPOSITION, send(ed, Sci::SCI_GETCURRENTPOS));
  const long was = caretLine;
  // Climbs fold parents until it reaches a visible line, so the caret does not stay on a hidden
  // line.
  while (caretLine > 0 && !send(ed, Sci::SCI_GETLINEVISIBLE, caretLine)) {
    const long parent = send(ed, Sci::SCI_GETFOLDPARENT, caretLine);
    if (parent < 0) break;
    caretLine = parent;
  }
  if (caretLine != was) send(ed, Sci::SCI_GOTOLINE, caretLine);
}

void TagPairsModule::unfoldAll(QsciScintilla* ed) {
  if (!ed) return;
  // Expands every fold and scrolls the caret back into view.
  send(ed, Sci::SCI_FOLDALL, Sci::SC_FOLDACTION_EXPAND);
  send(ed, Sci::SCI_SCROLLCARET);
}
