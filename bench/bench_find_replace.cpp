// Find and replace-all on large documents held by a real editor control: a find reads the
// editor's bytes in place from the search position, replace-all searches on from each
// replacement, every replacement one undo step.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>

#include "app/editor_operations.h"
#include "app/find_replace.h"
#include "common/prompter.h"

namespace {


std::unique_ptr<QsciScintilla> makeEditor() {
  auto editor = std::make_unique<QsciScintilla>();
  editor->setUtf8(true);
  editor->setEolMode(QsciScintilla::EolWindows);
  editor->SendScintilla(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
                        long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
  return editor;
}

// About `size` bytes of page text; every line holds one "żaba" and, every `matchEvery` bytes
// on average, one "NEEDLE".
QString pageText(qsizetype size, qsizetype matchEvery) {
  const QString plain = QString::fromUtf8("<P>Zażółć gęślą jaźń, żaba <B>pogrubione</B> i tekst.\r\n");
  const QString marked = QString::fromUtf8("<P>Zażółć gęślą jaźń, żaba <B>NEEDLE</B> i tekst.\r\n");
  QString text;
  text.reserve(size + 128);
  qsizetype sinceMatch = 0;
  while (text.size() < size) {
    const bool mark = matchEvery > 0 && sinceMatch >= matchEvery;
    text += mark ? marked : plain;
    sinceMatch = mark ? 0 : sinceMatch + plain.size();
  }
  return text;
}

// Searches a text in which the searched word never occurs: the whole text is read once.
void BM_FindNotFound(benchmark::State& state) {
  auto editor = makeEditor();
  EditorOperations ops(editor.get());
  ops.setText(pageText(state.range(0), 0));
  benchsupport::SilentPrompter prompter;
  SearchState search;
  FindReplace find(search, prompter);
  for (auto _ : state) benchmark::DoNotOptimize(find.findNext(ops, "NEEDLE", false));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// A match near the end: the find position then sits far into the text.
void BM_FindNextNearTheEnd(benchmark::State& state) {
  auto editor = makeEditor();
  EditorOperations ops(editor.get());
  ops.setText(pageText(state.range(0), 0) + "NEEDLE");
  benchsupport::SilentPrompter prompter;
  SearchState search;
  FindReplace find(search, prompter);
  for (auto _ : state) {
    search.findPosition = 1;
    benchmark::DoNotOptimize(find.findNext(ops, "needle", false));
  }
}

// Replace-all of a word that occurs once in each line of about 100 bytes: 100 000 matches in
// 10 MB. One undo afterwards takes back exactly the last replacement.
void BM_ReplaceAll(benchmark::State& state) {
  auto editor = makeEditor();
  EditorOperations ops(editor.get());
  const QString line = QString::fromUtf8(
      "<TR><TD>Zażółć gęślą jaźń</TD><TD>żaba <B>NEEDLE</B> i tekst w komórce tabeli</TD></TR>\r\n");
  QString text;
  for (int i = 0; i < state.range(0); ++i) text += line;
  benchsupport::SilentPrompter prompter;
  int count = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ops.setText(text);
    SearchState search;
    FindReplace replace(search, prompter);
    state.ResumeTiming();
    count = replace.replaceAll(ops, "needle", "igła", false);
  }
  state.counters["replacements"] = count;
  state.counters["megabytes"] = double(text.toUtf8().size()) / (1 << 20);
  ops.undo();
  const QString after = ops.text();
  state.counters["undo_restores_one"] =
      after.count(QLatin1String("NEEDLE")) == 1 && after.count(QString::fromUtf8("igła")) == count - 1;
}

}  // namespace

BENCHMARK(BM_FindNotFound)->Arg(1 << 20)->Arg(10 << 20)->Arg(50 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindNextNearTheEnd)->Arg(10 << 20)->Arg(50 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
