/*
 * Underlines, with a Scintilla indicator, the words in the active editor that its page's
 * dictionary does not know. Changes are reported before they happen and mark either a range of
 * lines or the whole area around the screen as dirty. A single-shot timer, restarted on each
 * change, runs runJob, which checks those lines in slices of about five milliseconds and
 * reschedules itself until it is done. Dictionaries are read on threads of their own and adopted
 * back on the main thread. The context menu of an underlined word offers suggestions, adding the
 * word to the user's list or ignoring it for the session.
 */
#include "checks/spell_module.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QThread>
#include <Qsci/qsciscintilla.h>

#include <cstring>

#include "app/command_layout.h"
#include "app/editor_operations.h"
#include "app/extension_points.h"
#include "app/html_lexer.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"
#include "checks/spell_words.h"
#include "common/ini_file.h"
#include "common/program_dir.h"
#include "common/prompter.h"

namespace spelling {

const QString SpellModule::kCommand = QStringLiteral("spell.check");

namespace {

using Sci = QsciScintillaBase;

// Lines checked above and below those on screen.
constexpr long kMarginLines = 20;
// A check gives the window back after this long and goes on at the next turn of the loop.
constexpr qint64 kSliceMs = 5;
// After a change the check waits for a pause in typing this long.
constexpr int kTypingPauseMs = 150;
// Lines longer than this are checked only where they are shown (and a margin).
constexpr long kLongLineBytes = 16 * 1024;
constexpr long kLongLineMargin = 2 * 1024;
// How far back the start of a SCRIPT or STYLE element, or of a tag, is looked for.
constexpr long kRawLookback = 128 * 1024;
constexpr long kTagLookback = 8 * 1024;
// The start of the page searched for its language.
constexpr long kHeadBytes = 16 * 1024;
// Suggestions offered in the context menu.
constexpr int kMaxSuggestions = 8;

// Sends one message to the control and returns its result as a long.
long sci(QsciScintilla* editor, unsigned int message, unsigned long w = 0, long l = 0) {
  return editor->SendScintilla(message, w, l);
}

// A view straight into the control's own buffer, with nothing copied; callers use it at once,
// before the text can change. Empty for a span of zero or less, or when the control gives no
// pointer.
QByteArrayView bytesOf(QsciScintilla* editor, long from, long to) {
  if (to <= from) return {};
  const auto* p = reinterpret_cast<const char*>(
      editor->SendScintilla(Sci::SCI_GETRANGEPOINTER, from, to - from));
  return p ? QByteArrayView(p, to - from) : QByteArrayView();
}

// UTF-8 bytes for one UTF-16 unit. Each half of a surrogate pair counts 2, so a pair adds its 4
// bytes; for example "ó" gives 2 and "€" gives 3.
int utf8Length(QChar c) {
  const ushort u = c.unicode();
  if (u < 0x80) return 1;
  if (u < 0x800) return 2;
  if (c.isHighSurrogate() || c.isLowSurrogate()) return 2;  // 4 bytes per pair
  return 3;
}

// Where a scan of a span starting at `from` must begin, and in what state, so that what lies
// before the span (an open SCRIPT element, a tag, a comment) is taken into account.
struct ScanStart {
  long from;
  ScanState state;
};

// An open SCRIPT or STYLE element in the 128 KiB before the span wins: the scan starts at the
// offset openRawElement gives, with a fresh state. Otherwise the lexer state stored for the
// previous line tells whether the line opens in text, in a comment or inside a tag.
ScanStart scanStart(QsciScintilla* editor, long from) {
  const long lookFrom = std::max(0L, from - kRawLookback);
  const qsizetype raw = openRawElement(bytesOf(editor, lookFrom, from));
  if (raw >= 0) return {lookFrom + long(raw), ScanState()};
  const long line = sci(editor, Sci::SCI_LINEFROMPOSITION, from);
  const long lineStart = sci(editor, Sci::SCI_POSITIONFROMLINE, line);
  ScanState state;
  if (from != lineStart) return {from, state};  // a piece of a long line begins after a ">"
  const auto lexed = line > 0 ? HtmlLexState(sci(editor, Sci::SCI_GETLINESTATE, line - 1))
                              : HtmlLexState::Text;
  if (lexed == HtmlLexState::Text) return {from, state};
  if (lexed == HtmlLexState::Comment) {
    state.mode = ScanState::Comment;
    return {from, state};
  }
  // Inside a tag: from its "<", when it is near.
  const long tagFrom = std::max(0L, from - kTagLookback);
  const QByteArrayView before = bytesOf(editor, tagFrom, from);
  const qsizetype lt = before.lastIndexOf('<');
  if (lt >= 0) return {tagFrom + long(lt), state};
  state.mode = ScanState::InTag;
  return {from, state};
}

}  // namespace

// m_alive is the flag that the loader threads hold only weakly; they test it before touching the
// module.
SpellModule::SpellModule(Services& services, QStringList dictionaryFolders, QObject* parent)
    : QObject(parent),
      m_services(services),
      m_dictionaries(dictionaryFolders, programdir::file(QLatin1String(kUserWordsFile))),
      m_folders(dictionaryFolders),
      m_alive(std::make_shared<bool>(true)) {
  // This one timer drives every check, and restarting it postpones the check.
  m_timer.setSingleShot(true);
  connect(&m_timer, &QTimer::timeout, this, &SpellModule::runJob);
}

// With the flag false, a queued adoption that runs while the module is being torn down returns at
// once.
SpellModule::~SpellModule() {
  *m_alive = false;
  // A dictionary still being read is waited for: its thread must not outlive the module.
  for (QThread* thread : findChildren<QThread*>(Qt::FindDirectChildrenOnly)) thread->wait();
}

QList<CommandRegistry::Row> SpellModule::commandRows() {
  return {{kCommand, QStringLiteral("Sprawdzaj pisownię"),
           QStringLiteral("Podkreśla wyrazy, których nie zna słownik"), CommandRegistry::Checkable,
           0x76}};
}

void SpellModule::checkNow() {
  if (!m_timer.isActive()) return;
  m_timer.stop();
  runJob();
}

// Idle means no pending timer, no dictionary being read, nothing dirty and no unfinished range.
bool SpellModule::isIdle() const {
  return !m_timer.isActive() && m_loading.isEmpty() && !m_shownDirty && m_dirtyFrom < 0 &&
         m_resumeLine < 0;
}

// Walks the indicator's runs from byte 0 and returns (start, length) for the marked runs only. For
// example, in 10 bytes with bytes 3 to 6 underlined, the runs are 0–3, 3–7 and 7–10, giving
// [(3,4)]. The break stops the loop if a run makes no progress.
QList<QPair<long, long>> SpellModule::markedRanges(QsciScintilla* editor) {
  QList<QPair<long, long>> out;
  const long length = sci(editor, Sci::SCI_GETLENGTH);
  long p = 0;
  while (p < length) {
    const long end = sci(editor, Sci::SCI_INDICATOREND, kIndicator, p);
    if (sci(editor, Sci::SCI_INDICATORVALUEAT, kIndicator, p) != 0) out.append({p, end - p});
    if (end <= p) break;
    p = end;
  }
  return out;
}

void SpellModule::attach(QsciScintilla* editor) {
  // The property makes a second attach do nothing, so the signals and filters are never connected
  // twice.
  if (!editor || editor->property("vornaSpelling").toBool()) return;
  editor->setProperty("vornaSpelling", true);
  sci(editor, Sci::SCI_INDICSETSTYLE, kIndicator, Sci::INDIC_SQUIGGLE);
  sci(editor, Sci::SCI_INDICSETFORE, kIndicator, 0x0000FF);  // red (BGR)
  sci(editor, Sci::SCI_INDICSETUNDER, kIndicator, 1);
  connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
          [this, editor](int position, int type, const char* text, int length, int, int, int,
                         int, int, int) { noteChange(editor, position, type, text, length); });
  connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this, editor](int updated) {
    if (!m_on || editor != m_services.workspace().activeEditor()) return;
    // Only scrolling reschedules, and scheduleShown keeps a running timer, so steady scrolling
    // does not keep pushing the check back.
    if (updated & (Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_H_SCROLL)) scheduleShown();
  });
  editor->installEventFilter(this);
  editor->viewport()->installEventFilter(this);
}

void SpellModule::noteChange(QsciScintilla* editor, int position, int type, const char* text,
                             int length) {
  // The editors report changes before they happen (the mask the workspace sets).
  if (!m_on || !(type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE))) return;
  if (editor != m_services.workspace().activeEditor()) return;
  // Line breaks, or characters that open or close tags, comments and values, can change how
  // the lines after them read: the shown lines are checked again. Otherwise only the line.
  QByteArrayView changed;
  if (length <= 256) {
    if (type & Sci::SC_MOD_BEFOREINSERT) {
      if (text) changed = QByteArrayView(text, length);
    } else {
      changed = bytesOf(editor, position, position + length);  // still there
    }
  }
  // Changes over 256 bytes, or an insertion given without its text, leave `changed` shorter than
  // `length`, and they are treated as context changes too.
  bool context = length > 0 && changed.size() != length;
  for (qsizetype i = 0; !context && i < changed.size(); ++i)
    context = std::strchr("<>\"'=-/\r\n", changed[i]) != nullptr;
  if (context) {
    m_shownDirty = true;
  } else {
    const long line = sci(editor, Sci::SCI_LINEFROMPOSITION, position);
    m_dirtyFrom = m_dirtyFrom < 0 ? line : std::min(m_dirtyFrom, line);
    m_dirtyTo = std::max(m_dirtyTo, line);
  }
  m_jobEditor = editor;
  // Each change restarts the 150 ms wait.
  m_timer.start(kTypingPauseMs);
}

void SpellModule::scheduleShown(int delayMs) {
  if (!m_on) return;
  m_shownDirty = true;
  m_jobEditor = m_services.workspace().activeEditor();
  // A running timer is kept unless a delay of 0 is asked for.
  if (!m_timer.isActive() || delayMs == 0) m_timer.start(delayMs);
}

// Turning off stops the timer, forgets all pending work and removes the underlines from every
// editor. Turning on schedules a check of the lines around the screen.
void SpellModule::setOn(bool on) {
  if (m_on == on) return;
  m_on = on;
  if (!on) {
    m_timer.stop();
    m_shownDirty = false;
    m_dirtyFrom = m_dirtyTo = m_resumeLine = m_resumeTo = -1;
    const Workspace& ws = m_services.workspace();
    for (int i = 0; i < ws.count(); ++i) clearMarks(ws.editor(i));
    return;
  }
  scheduleShown();
}

void SpellModule::clearMarks(QsciScintilla* editor) {
  if (!editor) return;
  sci(editor, Sci::SCI_SETINDICATORCURRENT, kIndicator);
  sci(editor, Sci::SCI_INDICATORCLEARRANGE, 0, sci(editor, Sci::SCI_GETLENGTH));
}

Speller* SpellModule::spellerFor(QsciScintilla* editor) {
  const long length = sci(editor, Sci::SCI_GETLENGTH);
  // The language comes from the first 16 KiB of the page only.
  const QString head = EditorOperations::byteRangeText(editor, 0, std::min(length, kHeadBytes));
  const QString lang = pageLanguage(head);
  const QString name = m_dictionaries.nameFor(lang);
  if (name.isEmpty()) return nullptr;
  if (m_dictionaries.isOpen(name)) return m_dictionaries.forLanguage(lang);
  // Null while this dictionary is being read; the loader schedules the check again when it
  // arrives.
  if (m_loading.contains(name)) return nullptr;
  // Read on a thread of its own; the check goes on when it is there.
  m_loading.insert(name);
  const QStringList folders = m_folders;
  const std::weak_ptr<bool> alive = m_alive;
  // The thread gets copies of the name and folders and calls only openDictionary. Its result goes
  // back to the main thread through a queued call on qApp, where `alive` is tested before `this`
  // is used.
  QThread* thread = QThread::create([this, name, folders, alive] {
    std::shared_ptr<Speller> speller = openDictionary(name, folders);
    QMetaObject::invokeMethod(
        qApp, [this, name, speller, alive] {
          const std::shared_ptr<bool> living = alive.lock();
          if (!living || !*living) return;
          m_dictionaries.adopt(name, speller);
          m_loading.remove(name);
          scheduleShown();
          emit progressed();
        },
        Qt::QueuedConnection);
  });
  // Parented to the module so the destructor can wait for it; it deletes itself when finished.
  thread->setParent(this);
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  thread->start();
  return nullptr;
}

void SpellModule::runJob() {
  QsciScintilla* editor = m_services.workspace().activeEditor();
  if (!m_on || !editor) {
    m_shownDirty = false;
    m_dirtyFrom = m_dirtyTo = m_resumeLine = m_resumeTo = -1;
    return;
  }
  attach(editor);
  if (editor != m_jobEditor) {
    // Another page came to the front: what was noted for the old one no longer counts.
    m_jobEditor = editor;
    m_shownDirty = true;
    m_dirtyFrom = m_dirtyTo = m_resumeLine = m_resumeTo = -1;
  }
  Speller* speller = spellerFor(editor);
  // Beyond the existing comment: with nothing being read, no dictionary is installed, so the
  // pending work is dropped and isIdle can become true.
  if (!speller) {
    // Read later (the dictionary's thread schedules the check again) or not installed.
    if (m_loading.isEmpty()) {
      m_shownDirty = false;
      m_dirtyFrom = m_dirtyTo = m_resumeLine = m_resumeTo = -1;
    }
    emit progressed();
    return;
  }
  QElapsedTimer clock;
  clock.start();
  const long lines = sci(editor, Sci::SCI_GETLINECOUNT);
  const long firstShown =
      sci(editor, Sci::SCI_DOCLINEFROMVISIBLE, sci(editor, Sci::SCI_GETFIRSTVISIBLELINE));
  const long lastShown = firstShown + sci(editor, Sci::SCI_LINESONSCREEN);
  const long from = std::max(0L, firstShown - kMarginLines);
  const long to = std::min(lines - 1, lastShown + kMarginLines);
  // A dirty screen replaces any unfinished range with the whole window around the screen.
  if (m_shownDirty) {
    m_shownDirty = false;
    m_dirtyFrom = m_dirtyTo = -1;
    m_resumeLine = from;
    m_resumeTo = to;
  } else if (m_dirtyFrom >= 0) {
    // Only the changed lines, where they are near the screen.
    const long a = std::max(from, m_dirtyFrom), b = std::min(to, m_dirtyTo);
    m_dirtyFrom = m_dirtyTo = -1;
    if (a <= b) {
      if (m_resumeLine < 0) {
        m_resumeLine = a;
        m_resumeTo = b;
      } else {
        m_resumeLine = std::min(m_resumeLine, a);
        m_resumeTo = std::max(m_resumeTo, b);
      }
    }
  }
  if (m_resumeLine >= 0) {
    // The budget is what remains of the 5 ms after the setup. It can be zero or less, and
    // checkLines still does one span before it tests the budget.
    const long next = checkLines(editor, *speller, m_resumeLine, std::min(m_resumeTo, lines - 1),
                                 kSliceMs - clock.elapsed());
    if (next <= std::min(m_resumeTo, lines - 1)) {
      m_resumeLine = next;
      // An unfinished range goes on at the next turn of the event loop.
      m_timer.start(0);
      return;
    }
    m_resumeLine = m_resumeTo = -1;
  }
  emit progressed();
}

// Returns the first line not checked. Each call checks at least one span, because the budget is
// tested only after the work.
long SpellModule::checkLines(QsciScintilla* editor, Speller& speller, long fromLine, long toLine,
                             qint64 budgetMs) {
  QElapsedTimer clock;
  clock.start();
  long line = fromLine;
  while (line <= toLine) {
    const long start = sci(editor, Sci::SCI_POSITIONFROMLINE, line);
    const long end = sci(editor, Sci::SCI_POSITIONFROMLINE, line + 1);
    // The last line has no next line, so it ends at the document's length.
    const long lineEnd = end < 0 || line + 1 >= sci(editor, Sci::SCI_GETLINECOUNT)
                             ? sci(editor, Sci::SCI_GETLENGTH)
                             : end;
    if (lineEnd - start > kLongLineBytes) {
      // Only the part of a long line that is shown, when it is.
      const long y = sci(editor, Sci::SCI_POINTYFROMPOSITION, 0, start);
      const int width = editor->viewport()->width();
      if (y >= 0 && y < editor->viewport()->height()) {
        // The shown part, from x 0 to the viewport width, is widened by 2 KiB on each side and
        // clipped to the line.
        long a = sci(editor, Sci::SCI_CHARPOSITIONFROMPOINT, 0, y) - kLongLineMargin;
        long b = sci(editor, Sci::SCI_CHARPOSITIONFROMPOINT, width, y) + kLongLineMargin;
        a = std::max(a, start);
        b = std::min(b, lineEnd);
        // Begin after a ">" and end before a "<", so no tag is cut in two.
        const QByteArrayView before = bytesOf(editor, std::max(start, a - kTagLookback), a);
        const qsizetype gt = before.lastIndexOf('>');
        // Example: if `before` covers a−100..a and its last ">" is at index 90, `a` becomes
        // a−100+91 = a−9, just after that ">".
        if (gt >= 0) a = a - long(before.size()) + long(gt) + 1;
        const QByteArrayView after = bytesOf(editor, b, std::min(lineEnd, b + kTagLookback));
        const qsizetype lt = after.indexOf('<');
        if (lt >= 0) b += long(lt);
        // Never inside a UTF-8 sequence.
        while (a > start && (sci(editor, Sci::SCI_GETCHARAT, a) & 0xC0) == 0x80) --a;
        while (b < lineEnd && (sci(editor, Sci::SCI_GETCHARAT, b) & 0xC0) == 0x80) ++b;
        if (a < b) checkSpan(editor, speller, a, b);
      }
      ++line;
    } else {
      // Whole lines together, up to a long one.
      long last = line;
      long spanEnd = lineEnd;
      // Up to 65 lines are joined into one span. The group stops before any next line longer than
      // 16 KiB, which then takes the path above on its own.
      while (last < toLine && last - line < 64) {
        const long nextEnd = sci(editor, Sci::SCI_POSITIONFROMLINE, last + 2);
        const long e = nextEnd < 0 || last + 2 >= sci(editor, Sci::SCI_GETLINECOUNT)
                           ? sci(editor, Sci::SCI_GETLENGTH)
                           : nextEnd;
        if (e - spanEnd > kLongLineBytes) break;
        ++last;
        spanEnd = e;
      }
      checkSpan(editor, speller, start, spanEnd);
      line = last + 1;
    }
    if (clock.elapsed() >= budgetMs) break;
  }
  return line;
}

// The scan may start before `from`, at the point scanStart gives, so the context is known.
// Underlines are cleared and set only within from..to, and words that begin before `from` are
// skipped.
void SpellModule::checkSpan(QsciScintilla* editor, Speller& speller, long from, long to) {
  ScanStart start = scanStart(editor, from);
  const QString text = EditorOperations::byteRangeText(editor, start.from, to);
  const QList<Word> words = checkableWords(text, &start.state);
  sci(editor, Sci::SCI_SETINDICATORCURRENT, kIndicator);
  sci(editor, Sci::SCI_INDICATORCLEARRANGE, from, to - from);
  // UTF-16 offsets of the text to byte offsets of the control, in one pass.
  qsizetype unit = 0;
  long byte = start.from;
  const auto advance = [&](qsizetype target) {
    // Example: in "zół x", z, ó, ł and the space add 1, 2, 2 and 1, so "x" begins 6 bytes after
    // start.from.
    for (; unit < target; ++unit) byte += utf8Length(text[unit]);
  };
  for (const Word& w : words) {
    advance(w.position);
    const long wordStart = byte;
    if (wordStart < from) continue;
    // Words that are ignored or known only move the offset to their start; the next word's advance
    // covers the rest.
    if (m_ignored.contains(w.text) || speller.check(w.text)) continue;
    advance(w.position + w.length);
    sci(editor, Sci::SCI_INDICATORFILLRANGE, wordStart, byte - wordStart);
  }
}

// Every line around the screen is checked again at the next turn of the loop, when checking is on.
void SpellModule::recheckAll() {
  m_shownDirty = true;
  m_jobEditor = m_services.workspace().activeEditor();
  if (m_on) m_timer.start(0);
}

// The word is written to the file first. If that fails, the error is shown and nothing else
// changes; otherwise every open dictionary learns it.
void SpellModule::addToDictionary(const QString& word) {
  QString error;
  if (!addUserWord(m_dictionaries.userWordsPath(), word, &error)) {
    m_services.prompter().showMessage(error);
    return;
  }
  m_dictionaries.addUserWord(word);
  recheckAll();
}

// Ignored for this session only: m_ignored is consulted before the speller in checkSpan.
void SpellModule::ignore(const QString& word) {
  m_ignored.insert(word);
  recheckAll();
}

// Records the editor and the byte position for fillContextMenu; events on the viewport reach the
// editor through its parent. A mouse click takes the position under the pointer, or -1 when no
// character is close. The keyboard takes the caret. The event is always passed on.
bool SpellModule::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu) {
    auto* editor = qobject_cast<QsciScintilla*>(watched);
    if (!editor && watched->parent()) editor = qobject_cast<QsciScintilla*>(watched->parent());
    if (editor) {
      const auto* e = static_cast<QContextMenuEvent*>(event);
      m_menuEditor = editor;
      if (e->reason() == QContextMenuEvent::Mouse) {
        const QPoint p = editor->viewport()->mapFromGlobal(e->globalPos());
        m_menuPosition = sci(editor, Sci::SCI_CHARPOSITIONFROMPOINTCLOSE, p.x(), p.y());
      } else {
        m_menuPosition = sci(editor, Sci::SCI_GETCURRENTPOS);
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

// Items from the previous menu are taken out of their menu and deleted later, so the menu never
// keeps another word's items.
void SpellModule::removeMenuItems() {
  for (QAction* a : std::as_const(m_menuItems)) {
    if (QWidget* w = qobject_cast<QWidget*>(a->parent())) w->removeAction(a);
    a->deleteLater();
  }
  m_menuItems.clear();
}

void SpellModule::fillContextMenu(QMenu* menu) {
  removeMenuItems();
  QsciScintilla* editor = m_menuEditor;
  const long position = m_menuPosition;
  // The recorded position is used once. A menu shown without a preceding context-menu event gets
  // no items.
  m_menuEditor = nullptr;
  m_menuPosition = -1;
  if (!m_on || !editor || position < 0) return;
  // The word under the click, when it is underlined (its end counts too: a click just after it).
  long at = position;
  if (!sci(editor, Sci::SCI_INDICATORVALUEAT, kIndicator, at) && at > 0 &&
      sci(editor, Sci::SCI_INDICATORVALUEAT, kIndicator, at - 1))
    --at;
  if (!sci(editor, Sci::SCI_INDICATORVALUEAT, kIndicator, at)) return;
  const long from = sci(editor, Sci::SCI_INDICATORSTART, kIndicator, at);
  const long to = sci(editor, Sci::SCI_INDICATOREND, kIndicator, at);
  const QList<Word> words = checkableWords(EditorOperations::byteRangeText(editor, from, to));
  // The run must hold exactly one word; otherwise no items are added.
  if (words.size() != 1) return;
  const QString word = words.first().text;
  // While the dictionary is still being read this is null, and only Add and Ignore are offered.
  Speller* speller = spellerFor(editor);
  QList<QAction*> items;
  // The editor may be closed before an item is chosen; the guard then makes the item do nothing.
  QPointer<QsciScintilla> target = editor;
  if (speller) {
    const QStringList suggestions = speller->suggestions(word).mid(0, kMaxSuggestions);
    for (const QString& s : suggestions) {
      auto* a = new QAction(s, menu);
      QFont bold = a->font();
      bold.setBold(true);
      a->setFont(bold);
      connect(a, &QAction::triggered, this, [target, from, to, s] {
        if (!target) return;
        // The underlined range is selected and then replaced by the suggestion.
        target->SendScintilla(Sci::SCI_SETSEL, from, to);
        EditorOperations(target).setSelText(s);
      });
      items << a;
    }
    if (suggestions.isEmpty()) {
      auto* none = new QAction(QStringLiteral("(brak podpowiedzi)"), menu);
      none->setEnabled(false);
      items << none;
    }
  }
  auto* add = new QAction(QStringLiteral("Dodaj do słownika"), menu);
  add->setObjectName(QStringLiteral("spellAdd"));
  connect(add, &QAction::triggered, this, [this, word] { addToDictionary(word); });
  auto* skip = new QAction(QStringLiteral("Ignoruj"), menu);
  skip->setObjectName(QStringLiteral("spellIgnore"));
  connect(skip, &QAction::triggered, this, [this, word] { ignore(word); });
  auto* separator = new QAction(menu);
  separator->setSeparator(true);
  items << add << skip << separator;
  // The items go before the menu's first action. An empty menu gives null here, and the items are
  // appended.
  QAction* first = menu->actions().value(0);
  menu->insertActions(first, items);
  m_menuItems = items;
}

// Writes T or N under PISOWNIA/sprawdzaj and shows any failure. When turning on with no dictionary
// found for an empty language, the warning is shown once per module.
void SpellModule::saveSwitch(bool on) {
  IniFile konfig(programdir::file(QStringLiteral("dane/konfig.ini")));
  if (!konfig.writeString(QStringLiteral("PISOWNIA"), QStringLiteral("sprawdzaj"),
                          on ? QStringLiteral("T") : QStringLiteral("N")))
    m_services.prompter().showMessage(konfig.errorString());
  if (on && m_dictionaries.nameFor(QString()).isEmpty() && !m_warnedMissing) {
    m_warnedMissing = true;
    m_services.prompter().showMessage(QStringLiteral(
        "Nie znalazłem słownika polskiego do sprawdzania pisowni. Zainstaluj pakiet hunspell-pl."));
  }
}

SpellModule* installSpellModule(Services& services, const QStringList& dictionaryFolders) {
  auto* module = new SpellModule(services, dictionaryFolders, &services);
  CommandRegistry& c = services.commands();
  c.declare(SpellModule::commandRows());
  // The switch is kept in konfig.ini at once; the configuration sets its check mark at
  // start-up, and the checking follows the check mark.
  c.define(SpellModule::kCommand, [module, &c] {
    // The command only flips the check mark and saves it; the toggled connection below makes the
    // checking follow.
    const bool on = !c.isChecked(SpellModule::kCommand);
    c.setChecked(SpellModule::kCommand, on);
    module->saveSwitch(on);
  });
  if (!services.hasShell()) return module;
  QMenu* tools = services.shell().menu(MainMenu::Tools);
  if (tools) {
    // After the checks of the page, else at the end.
    QAction* before = nullptr;
    const QList<QAction*> items = tools->actions();
    const QList<QAction*> page = c.placements(QStringLiteral("check.page"));
    for (int i = 0; i < items.size(); ++i)
      if (page.contains(items[i])) before = items.value(i + 1);
    QMenu staging;
    // The items are built in a throwaway menu, then moved into Tools at that place.
    commandlayout::fillMenu(c, &staging, {{SpellModule::kCommand, QStringLiteral("Sprawdzaj p&isownię")}});
    for (QAction* a : staging.actions()) tools->insertAction(before, a);
  }
  for (QAction* item : c.placements(SpellModule::kCommand))
    QObject::connect(item, &QAction::toggled, module, [module, &c] {
      // setOn runs at the next turn of the loop and reads the check mark at that time.
      QTimer::singleShot(0, module, [module, &c] { module->setOn(c.isChecked(SpellModule::kCommand)); });
    });
  Workspace& ws = services.workspace();
  for (int i = 0; i < ws.count(); ++i) module->attach(ws.editor(i));
  QObject::connect(&ws, &Workspace::editorCreated, module,
                   [module](QsciScintilla* editor) { module->attach(editor); });
  QObject::connect(&ws, &Workspace::activeChanged, module, [module] { module->scheduleShown(); });
  // A file loaded into an editor is not reported as a change of its text.
  QObject::connect(&ws, &Workspace::matchesFile, module, [module, &ws](int index) {
    if (index == ws.activeIndex()) module->scheduleShown();
  });
  if (QMenu* menu = services.extensions().menu(QStringLiteral("Edit")))
    QObject::connect(menu, &QMenu::aboutToShow, module, [module, menu] { module->fillContextMenu(menu); });
  // Closing the window turns checking off, which stops the timer and removes all underlines.
  QObject::connect(&services, &Services::windowClosing, module, [module] { module->setOn(false); });
  return module;
}

}  // namespace spelling
