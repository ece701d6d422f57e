// Keys typed into a shown main window, through the real key path (the editor control's key
// handling, the tag module's key-up handling with the status panels, the repaint that follows),
// on a 50 MB page and on a page that is one 10 MB line (as it is, and broken inside its tags as
// the program offers); the jump to the end of a page; opening a 50 MB page with its peak memory.
// Times are the CPU time of the whole process (all threads), so other work on the machine does
// not count; compare a figure with the same operation at the start of the page.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

#include "app/editor_operations.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "checks/spell_module.h"
#include "common/program_dir.h"
#include "common/single_byte.h"
#include "common/text_file.h"
#include "tags/tags_module.h"

namespace {

constexpr qint64 kPageBytes = 50 * 1024 * 1024;
constexpr qint64 kLongLineBytes = 10 * 1024 * 1024;

double cpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// A value in kB from /proc/self/status ("VmHWM", "VmRSS").
double statusKb(const char* key) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(key)) return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toDouble();
  return 0;
}

// The peak resident size starts again from the present one.
void resetPeakMemory() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// Runs the event loop until a stretch of 100 ms costs under 2 ms of CPU (or `limit` seconds
// pass); returns the wall seconds until that stretch began. The loop waits for events, so an
// idle window costs nothing here.
double runUntilIdle(double limit = 60) {
  QElapsedTimer wall;
  wall.start();
  while (wall.elapsed() < limit * 1000) {
    const double startedAt = wall.elapsed() / 1000.0;
    const double cpu = cpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    if (cpuSeconds() - cpu < 0.002) return startedAt;
  }
  return limit;
}

// The posted events of a key (repaint included) handled.
void settleKey() {
  QApplication::processEvents();
  QApplication::processEvents();
}

// A main window with the tag module; documents are opened in it by the benchmarks.
struct Session {
  benchsupport::SilentPrompter prompter;
  benchsupport::NoDesktop desktop;
  Services services{&prompter, &desktop};
  MainWindow window{services};
  QTemporaryDir dir;
  spelling::SpellModule* spell = nullptr;

  Session() {
    // The build folder, one level above bench/, holds the copy of data/.
    programdir::setPath(QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath());
    installTagsModule(services);
    // Off until a benchmark switches it on (not through its command, which would write the
    // switch into the build folder's configuration).
    spell = spelling::installSpellModule(services);
    window.resize(1000, 700);
    window.show();
    runUntilIdle(5);
  }
  QString writePage(const QString& name, const QByteArray& bytes) {
    const QString file = dir.filePath(name);
    textfile::writeBytes(file, bytes);
    return file;
  }
  // `breakLongLines` answers the question "Bardzo długi wiersz" when the page has one.
  QsciScintilla* open(const QString& file, bool breakLongLines = false) {
    const int index = window.workspace().newDocumentTab(file);
    QString error;
    const auto answer = [breakLongLines](qsizetype) { return breakLongLines; };
    if (!window.workspace().loadFile(index, file, &error, answer)) qFatal("%s", qPrintable(error));
    return window.workspace().editor(index);
  }
  void closeAll() {
    while (window.workspace().count() > 0) window.workspace().remove(0);
  }
};

Session& session() {
  static Session* s = new Session;
  return *s;
}

// One line of ordinary markup, `bytes` long, with Polish letters.
QByteArray oneLine(qint64 bytes) {
  QByteArray page = benchsupport::pageOfSize(bytes);
  page.replace("\r\n", " ");
  return page;
}

// The 50 MB page in Windows-1250, or (utf8) the same text as a UTF-8 page that declares it.
QByteArray bigPageBytes(bool utf8) {
  const QByteArray page = benchsupport::pageOfSize(kPageBytes);
  if (!utf8) return page;
  return "<meta charset=\"utf-8\">\r\n" + windows1250Page().decode(page).toUtf8();
}

// The 50 MB page, opened once, with the caret at a place given in per cent of the page.
struct BigPage {
  QsciScintilla* editor = nullptr;
  QString file;
  explicit BigPage(bool utf8 = false) {
    Session& s = session();
    file = s.writePage(utf8 ? QStringLiteral("big-utf8.html") : QStringLiteral("big.html"),
                       bigPageBytes(utf8));
    editor = s.open(file);
    editor->setFocus();
    runUntilIdle(60);
  }
  // Loaded again, so nothing is coloured beyond the first screen.
  void reload() {
    Workspace& w = session().window.workspace();
    w.loadFile(w.indexOfEditor(editor), file);
  }
  void caretAt(int percent) {
    EditorOperations ops(editor);
    ops.setCaretPosition(std::max(1, int(qint64(ops.length()) * percent / 100)));
    editor->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    runUntilIdle(60);
  }
};

BigPage& bigPage() {
  static BigPage* p = new BigPage;
  return *p;
}

BigPage& bigUtf8Page() {
  static BigPage* p = new BigPage(true);
  return *p;
}

// Opening 50 MB: read, convert, fill the editor, first paint, until the window is idle. Runs
// first, with nothing else open, so the peak is that of the program holding one page. /0 is the
// page in Windows-1250, /1 the same text as a UTF-8 page.
void BM_Open50MB(benchmark::State& state) {
  Session& s = session();
  const QString file = s.writePage(QStringLiteral("open.html"), bigPageBytes(state.range(0) == 1));
  double peak = 0, loaded = 0, before = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.closeAll();
    runUntilIdle(5);
    before = statusKb("VmRSS:");
    resetPeakMemory();
    state.ResumeTiming();
    s.open(file);
    runUntilIdle(60);
    state.PauseTiming();
    peak = statusKb("VmHWM:");
    loaded = statusKb("VmRSS:");
    s.closeAll();
    state.ResumeTiming();
  }
  state.counters["rss_before_MB"] = before / 1024;
  state.counters["peak_MB"] = peak / 1024;
  state.counters["loaded_MB"] = loaded / 1024;
}
BENCHMARK(BM_Open50MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->MeasureProcessCPUTime();

// A letter typed at 0 %, 50 % and 100 % of the 50 MB page.
void BM_TypeKey(benchmark::State& state) {
  BigPage& p = bigPage();
  p.caretAt(int(state.range(0)));
  for (auto _ : state) {
    QTest::keyClick(p.editor, Qt::Key_X);
    settleKey();
  }
}
BENCHMARK(BM_TypeKey)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)
    ->Iterations(20)->MeasureProcessCPUTime();

// A letter typed at the end of the 50 MB UTF-8 page.
void BM_TypeKeyUtf8(benchmark::State& state) {
  BigPage& p = bigUtf8Page();
  p.caretAt(100);
  for (auto _ : state) {
    QTest::keyClick(p.editor, Qt::Key_X);
    settleKey();
  }
}
BENCHMARK(BM_TypeKeyUtf8)->Unit(benchmark::kMillisecond)->Iterations(20)->MeasureProcessCPUTime();

// Letters of a word typed at the end of the 50 MB page with "Sprawdzaj pisownię" on (/1) and,
// for reference, off (/0): the time is the key's, which the check does not touch (it waits for
// a pause in typing); `check_ms` is the CPU of that check, run at once after each key: the
// changed line against the dictionary.
void BM_TypeKeySpelling(benchmark::State& state) {
  BigPage& p = bigPage();
  spelling::SpellModule* spell = session().spell;
  const bool on = state.range(0) == 1;
  spell->setOn(on);
  p.caretAt(100);
  QElapsedTimer wall;
  wall.start();
  // The dictionary read and the first screen checked.
  while (!spell->isIdle() && wall.elapsed() < 60000)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  const QString word = QStringLiteral("wyrazy ");
  double checkCpu = 0;
  int keys = 0;
  for (auto _ : state) {
    QTest::keyClick(p.editor, word[keys % word.size()].toLatin1());
    settleKey();
    state.PauseTiming();
    const double before = cpuSeconds();
    spell->checkNow();
    checkCpu += cpuSeconds() - before;
    ++keys;
    state.ResumeTiming();
  }
  spell->setOn(false);
  state.counters["check_ms"] = keys ? checkCpu / keys * 1000 : 0;
}
BENCHMARK(BM_TypeKeySpelling)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(21)
    ->MeasureProcessCPUTime();

// The caret moved with the arrows (no change to the text) at 0 % and 100 %.
void BM_ArrowKey(benchmark::State& state) {
  BigPage& p = bigPage();
  p.caretAt(int(state.range(0)));
  bool left = true;
  for (auto _ : state) {
    QTest::keyClick(p.editor, left ? Qt::Key_Left : Qt::Key_Right);
    settleKey();
    left = !left;
  }
}
BENCHMARK(BM_ArrowKey)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)
    ->Iterations(20)->MeasureProcessCPUTime();

// Ctrl+End from the start of the page until the window is idle; `idle_s` is the wall time until
// then. The same for Ctrl+Home (back from the end) as the reference.
void BM_JumpUntilIdle(benchmark::State& state) {
  BigPage& p = bigPage();
  const bool toEnd = state.range(0) == 1;
  double idle = 0;
  for (auto _ : state) {
    state.PauseTiming();
    p.reload();
    p.caretAt(toEnd ? 0 : 100);
    state.ResumeTiming();
    QTest::keyClick(p.editor, toEnd ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
    idle = runUntilIdle(60);
  }
  state.counters["idle_s"] = idle;
}
BENCHMARK(BM_JumpUntilIdle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)
    ->MeasureProcessCPUTime();

// A letter typed right after Ctrl+End, before the window is idle.
void BM_KeyAfterJump(benchmark::State& state) {
  BigPage& p = bigPage();
  for (auto _ : state) {
    state.PauseTiming();
    p.reload();
    p.caretAt(0);
    QTest::keyClick(p.editor, Qt::Key_End, Qt::ControlModifier);
    settleKey();
    state.ResumeTiming();
    QTest::keyClick(p.editor, Qt::Key_X);
    settleKey();
  }
}
BENCHMARK(BM_KeyAfterJump)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

// A page that is one 10 MB line, opened as it is or with the line broken inside its tags
// ("&Tak" to "Bardzo długi wiersz"): open until idle, a letter at the start and at the end of
// the text, save. Each benchmark opens the page when it is not open (so any of them can run
// alone, and repetitions do not depend on each other).
struct OneLinePage {
  QString file;
  bool broken;
  QsciScintilla* editor = nullptr;

  OneLinePage(const QString& name, bool breakIt) : broken(breakIt) {
    file = session().writePage(name, oneLine(kLongLineBytes));
  }
  // Closes everything, opens the page and waits until the window is idle.
  void open() {
    Session& s = session();
    s.closeAll();
    editor = s.open(file, broken);
    editor->setFocus();
    runUntilIdle(120);
  }
  QsciScintilla* shown() {
    if (!editor || session().window.workspace().indexOfEditor(editor) < 0) open();
    return editor;
  }
};

OneLinePage& longLine(bool broken) {
  static OneLinePage* asItIs = new OneLinePage(QStringLiteral("line.html"), false);
  static OneLinePage* brokenUp = new OneLinePage(QStringLiteral("line-broken.html"), true);
  return broken ? *brokenUp : *asItIs;
}

void openLongLine(benchmark::State& state, bool broken) {
  OneLinePage& page = longLine(broken);
  for (auto _ : state) {
    state.PauseTiming();
    session().closeAll();
    runUntilIdle(5);
    state.ResumeTiming();
    page.open();
  }
  state.counters["lines"] = double(page.editor->lines());
}

// A letter at the start (range 0) or the end (range 1) of the text.
void typeInLongLine(benchmark::State& state, bool broken) {
  QsciScintilla* editor = longLine(broken).shown();
  EditorOperations ops(editor);
  ops.setCaretPosition(state.range(0) == 0 ? 1 : ops.length() + 1);
  editor->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
  runUntilIdle(120);
  for (auto _ : state) {
    QTest::keyClick(editor, Qt::Key_X);
    settleKey();
  }
}

void saveLongLine(benchmark::State& state, bool broken) {
  Session& s = session();
  const int index = s.window.workspace().indexOfEditor(longLine(broken).shown());
  for (auto _ : state) {
    s.window.workspace().saveToFile(index, s.dir.filePath(QStringLiteral("saved.html")));
    settleKey();
  }
}

void BM_LongLineOpen(benchmark::State& state) { openLongLine(state, false); }
BENCHMARK(BM_LongLineOpen)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
void BM_LongLineKey(benchmark::State& state) { typeInLongLine(state, false); }
BENCHMARK(BM_LongLineKey)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)
    ->MeasureProcessCPUTime();
void BM_LongLineSave(benchmark::State& state) { saveLongLine(state, false); }
BENCHMARK(BM_LongLineSave)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

void BM_BrokenLongLineOpen(benchmark::State& state) { openLongLine(state, true); }
BENCHMARK(BM_BrokenLongLineOpen)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->MeasureProcessCPUTime();
void BM_BrokenLongLineKey(benchmark::State& state) { typeInLongLine(state, true); }
BENCHMARK(BM_BrokenLongLineKey)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20)
    ->MeasureProcessCPUTime();
void BM_BrokenLongLineSave(benchmark::State& state) { saveLongLine(state, true); }
BENCHMARK(BM_BrokenLongLineSave)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
