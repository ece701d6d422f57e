// The tag module on a 50 MB page: the key-up handling of an editor (status bar, tag detection,
// selection in the tag list) wherever the caret stands, and "Usuń znaczniki".
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "app/command_registry.h"
#include "common/desktop_services.h"
#include "app/editor_operations.h"
#include "app/main_window.h"
#include "app/services.h"
#include "common/program_dir.h"
#include "common/prompter.h"
#include "tags/quick_help_text.h"
#include "tags/tag_removal.h"
#include "tags/tags_controller.h"
#include "tags/tags_module.h"
#include "common/text_file.h"
#include "app/workspace.h"

namespace {

constexpr qint64 kPageBytes = 50'000'000;




// One main window with the tag module and the page open, shared by all benchmarks.
struct Session {
  benchsupport::SilentPrompter prompter{Prompter::Yes};
  benchsupport::NoDesktop desktop;
  Services services{&prompter, &desktop};
  MainWindow window{services};
  TagsController* tags = nullptr;
  QTemporaryDir dir;
  QsciScintilla* editor = nullptr;

  Session() {
    // The build folder, one level above bench/, holds the copy of data/.
    programdir::setPath(QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath());
    installTagsModule(services);
    tags = services.find<TagsController>();
    tags->loadTagList();
    const QString file = dir.filePath("page.html");
    textfile::writeBytes(file, benchsupport::pageOfSize(kPageBytes));
    const int index = window.workspace().newDocumentTab(file);
    QString error;
    if (!window.workspace().loadFile(index, file, &error)) qFatal("%s", qPrintable(error));
    editor = window.workspace().editor(index);
    if (EditorOperations(editor).length() < kPageBytes) qFatal("page not loaded");
    window.show();
  }
  EditorOperations ops() const { return EditorOperations(editor); }
  // A caret inside the first tag at or after a fraction of the page.
  int caretInTag(double fraction) const {
    const EditorOperations o = ops();
    int position = std::max(1, int(o.length() * fraction));
    while (position <= o.length() && o.charAt(position) != u'<') ++position;
    return position + 3;
  }
};

Session& session() {
  static Session* s = new Session;
  return *s;
}

// The caret stays inside one tag: detection and status bar only, no file is read.
void BM_KeyUpInSameTag(benchmark::State& state) {
  Session& s = session();
  s.ops().setCaretPosition(s.caretInTag(state.range(0) / 100.0));
  s.tags->keyReleased(s.editor, Qt::Key_Right);
  for (auto _ : state) s.tags->keyReleased(s.editor, Qt::Key_Right);
}
BENCHMARK(BM_KeyUpInSameTag)->Arg(0)->Arg(50)->Arg(99)->Unit(benchmark::kMicrosecond);

// Every release enters another tag (TABLE, then TD): the attribute and description files of
// the tag are read as well.
void BM_KeyUpEnteringAnotherTag(benchmark::State& state) {
  Session& s = session();
  const int table = s.caretInTag(state.range(0) / 100.0);
  const int td = table + 30;
  bool flip = false;
  for (auto _ : state) {
    s.ops().setCaretPosition(flip ? table : td);
    s.tags->keyReleased(s.editor, Qt::Key_Right);
    flip = !flip;
  }
}
BENCHMARK(BM_KeyUpEnteringAnotherTag)->Arg(0)->Arg(50)->Arg(99)->Unit(benchmark::kMicrosecond);

// Caret at the end of a long stretch without "<" or ">": the scan goes back to the start.
// Argument: characters per line (0: all on one line) of 10 MB of text.
void BM_KeyUpAfterLongTextWithoutTags(benchmark::State& state) {
  Session& s = session();
  EditorOperations o = s.ops();
  const QString saved = o.text();
  const int lineLength = int(state.range(0));
  QString text;
  if (lineLength == 0) {
    text = QString(10'000'000, u'x');
  } else {
    const QString line = QString(lineLength, u'x') + QStringLiteral("\r\n");
    text.reserve(10'000'000 + line.size());
    while (text.size() < 10'000'000) text += line;
  }
  o.setText(text);
  o.setCaretPosition(o.length() + 1);
  for (auto _ : state) s.tags->keyReleased(s.editor, Qt::Key_Right);
  o.setText(saved);
}
BENCHMARK(BM_KeyUpAfterLongTextWithoutTags)->Arg(80)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_RemoveTagsText(benchmark::State& state) {
  const QString page = QString::fromLatin1(benchsupport::pageOfSize(kPageBytes));
  for (auto _ : state) benchmark::DoNotOptimize(removeTags(page));
  state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(BM_RemoveTagsText)->Unit(benchmark::kMillisecond);

// The whole command on the open page: text out of the editor, tags removed, text back in.
void BM_RemoveTagsCommand(benchmark::State& state) {
  Session& s = session();
  EditorOperations o = s.ops();
  const QString page = o.text();
  for (auto _ : state) {
    s.window.commands().trigger("tags.removeTags");
    state.PauseTiming();
    o.setText(page);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RemoveTagsCommand)->Unit(benchmark::kMillisecond)->Iterations(3);

// A tag description with a line of 1 MB shown in the quick-help panel until it is painted:
// /0 the text as one paragraph, /1 as the panel shows it (in pieces).
void BM_QuickHelpLongLine(benchmark::State& state) {
  QString line;
  while (line.size() < 1'000'000) line += QStringLiteral("Opis znacznika A z d\u0142ugim wierszem. ");
  const QStringList lines{QStringLiteral("A"), line};
  QPlainTextEdit help;
  help.resize(600, 200);
  help.show();
  for (auto _ : state) {
    help.setPlainText(state.range(0) == 0 ? lines.join(u'\n') : quickhelp::textOf(lines));
    help.repaint();
    QApplication::processEvents();
    state.PauseTiming();
    help.clear();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_QuickHelpLongLine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
