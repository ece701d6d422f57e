// Opening, saving, colouring and position look-ups of documents of 100 KB, 5 MB and 50 MB.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/editor_operations.h"
#include "app/html_lexer.h"
#include "common/text_file.h"
#include "app/workspace.h"

namespace {


struct Fixture {
  QTabWidget tabs;
  QListWidget list;
  HtmlLexer lexer;
  Workspace workspace{&tabs, &list};
  QTemporaryDir dir;
  QString file;

  explicit Fixture(qint64 bytes) {
    workspace.setLexer(&lexer);
    file = dir.filePath("page.html");
    textfile::writeBytes(file, benchsupport::pageOfSize(bytes));
    tabs.resize(1000, 700);
    tabs.show();
  }
};

void BM_Open(benchmark::State& state) {
  Fixture f(state.range(0));
  for (auto _ : state) {
    const int index = f.workspace.newDocumentTab(f.file);
    f.workspace.loadFile(index, f.file);
    // Colouring of the first screen, as the first paint does.
    f.workspace.editor(index)->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, 20000L);
    state.PauseTiming();
    f.workspace.remove(index);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Save(benchmark::State& state) {
  Fixture f(state.range(0));
  const int index = f.workspace.newDocumentTab(f.file);
  f.workspace.loadFile(index, f.file);
  for (auto _ : state) f.workspace.saveToFile(index, f.dir.filePath("out.html"));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Selection positions and caret line/column near the end of the document.
void BM_Positions(benchmark::State& state) {
  Fixture f(state.range(0));
  const int index = f.workspace.newDocumentTab(f.file);
  f.workspace.loadFile(index, f.file);
  EditorOperations ops = f.workspace.operations(index);
  const int far = ops.length() - 10;
  for (auto _ : state) {
    ops.setSelStart(far);
    ops.setSelEnd(far + 5);
    benchmark::DoNotOptimize(ops.selStart() + ops.selEnd() + ops.caretLine() + ops.caretColumn());
    benchmark::DoNotOptimize(ops.charAt(far - 100));
  }
}

// Colours the whole document the way repeated paints do, slice by slice.
void colourAll(QsciScintilla* editor) {
  const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  // Colouring asked from where it stands, as a paint asks; asking from 0 would start over.
  for (long styled = 0; styled < length;
       styled = editor->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED))
    editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, styled, length);
}

void BM_ColourEverything(benchmark::State& state) {
  Fixture f(state.range(0));
  const int index = f.workspace.newDocumentTab(f.file);
  for (auto _ : state) {
    state.PauseTiming();
    f.workspace.loadFile(index, f.file);
    state.ResumeTiming();
    colourAll(f.workspace.editor(index));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The longest a single paint waits for colouring when the view jumps to the end of the page.
void BM_ColourOneSlice(benchmark::State& state) {
  Fixture f(state.range(0));
  const int index = f.workspace.newDocumentTab(f.file);
  QsciScintilla* editor = f.workspace.editor(index);
  for (auto _ : state) {
    state.PauseTiming();
    f.workspace.loadFile(index, f.file);
    const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    state.ResumeTiming();
    editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, length);
  }
}

void BM_TypeAKey(benchmark::State& state) {
  Fixture f(state.range(0));
  const int index = f.workspace.newDocumentTab(f.file);
  f.workspace.loadFile(index, f.file);
  colourAll(f.workspace.editor(index));
  EditorOperations ops = f.workspace.operations(index);
  ops.setCaretPosition(ops.length() / 2);
  for (auto _ : state) {
    ops.setSelText("x");
    // The colourer restyles from the changed line as the next paint would.
    const long at = f.workspace.editor(index)->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    f.workspace.editor(index)->SendScintilla(QsciScintillaBase::SCI_COLOURISE, at - 200, at + 4000);
  }
}

constexpr qint64 kSizes[] = {100 * 1024, 5 * 1024 * 1024, 50 * 1024 * 1024};

void sizes(benchmark::internal::Benchmark* b) {
  for (qint64 s : kSizes) b->Arg(s);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Open)->Apply(sizes)->Iterations(3);
BENCHMARK(BM_Save)->Apply(sizes)->Iterations(3);
BENCHMARK(BM_ColourEverything)->Apply(sizes)->Iterations(1);
BENCHMARK(BM_ColourOneSlice)->Apply(sizes)->Iterations(3);
BENCHMARK(BM_Positions)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeAKey)->Apply(sizes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
