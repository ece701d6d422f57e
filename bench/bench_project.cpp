// The project module's hot paths: code-page conversion of bytes and of files, the RTF import
// and the project statistics.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench/bench_support.h"
#include "project/code_page.h"
#include "project/rtf_import.h"
#include "project/statistics.h"

namespace {

// The page's writable buffer is handed to the conversion on every iteration, and DoNotOptimize on
// its pointer keeps the call from being optimised away.
void BM_ConvertBytes(benchmark::State& state) {
  QByteArray page = benchsupport::pageOfSize(state.range(0));
  for (auto _ : state) {
    codepage::convertBytes(page.data(), std::size_t(page.size()), codepage::Mode::ToIso);
    benchmark::DoNotOptimize(page.data());
  }
  // Throughput is iterations times the page size: 1 MiB for Arg(1 << 20), 50 MiB for Arg(50 <<
  // 20).
  state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(BM_ConvertBytes)->Arg(1 << 20)->Arg(50 << 20)->Unit(benchmark::kMillisecond);

// The page is written to a temporary file once, and each iteration converts that file by path, so
// the timed work includes the file reading and writing.
void BM_ConvertFile(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("page.htm");
  {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(benchsupport::pageOfSize(state.range(0)));
  }
  for (auto _ : state) {
    const codepage::FileResult r = codepage::convertFile(codepage::Mode::ToIso, path);
    if (!r.ok()) state.SkipWithError("conversion failed");
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConvertFile)->Arg(1 << 20)->Arg(50 << 20)->Unit(benchmark::kMillisecond);

// A rich text as a simple editor writes it: font and colour tables, then paragraphs with
// bold, italic, size and colour changes, escaped Polish letters, \u letters and a list.
QByteArray rtfOfSize(qint64 bytes) {
  // This header declares code page 1250 and holds the font, colour and style tables, so the
  // importer has to parse them before any text.
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}"
                   "{\\f1\\froman Times New Roman;}}\r\n{\\colortbl\\red0\\green0\\blue0;"
                   "\\red255\\green0\\blue0;}\r\n{\\stylesheet{\\s0 Normal;}{\\s1 Heading 1;}}"
                   "\\deflang1045\\pard\\plain\\f0\\fs20\r\n";
  const QByteArray block =
      "\\pard\\plain\\f0\\fs20 Zwyk\\'b3y akapit z \\b pogrubieniem\\plain\\f0\\fs20  i "
      "\\i kursyw\\'b9\\plain\\f0\\fs20 , \\cf1\\fs28 kolorem\\cf0\\fs20  i znakami < > \\{ \\}.\\par\r\n"
      "\\qc Za\\u380\\'bf\\u243\\'f3\\u322\\'b3\\u263\\'e6 g\\'ea\\'9cl\\'b9 ja\\'9f\\'f1\\par\r\n"
      "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'B7}}\\fi200\\li200 punkt listy\\par\r\n"
      "\\pard\\par\r\n";
  // The loop can pass `bytes` by up to one block, so this reserve avoids regrowth. For 1 MiB,
  // whole blocks are added until the size reaches at least 1 048 576, and then the closing brace
  // is appended.
  rtf.reserve(bytes + block.size());
  while (rtf.size() < bytes) rtf += block;
  return rtf + "}\r\n";
}

void BM_RtfToHtml(benchmark::State& state) {
  // The range is in MiB, so Arg(10) gives 10 << 20 = 10 485 760 bytes. The lines are joined
  // outside the loop, so only RtfToHtml is timed, and the byte count is that of the joined text.
  const QByteArray rtf = rtf::joinLines(rtfOfSize(state.range(0) << 20));
  for (auto _ : state) benchmark::DoNotOptimize(rtf::RtfToHtml(rtf));
  state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_RtfToHtml)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// The whole import: lines joined, converted, wrapped as the document's text.
void BM_ImportRtfDocument(benchmark::State& state) {
  // Here the raw text goes in unjoined, so the joining is part of the timed import.
  const QByteArray rtf = rtfOfSize(state.range(0) << 20);
  for (auto _ : state) benchmark::DoNotOptimize(rtf::importDocument("/x/a.rtf", rtf));
  state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ImportRtfDocument)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// 10 000 entries: pages, pictures and sounds of 1000 existing files, every tenth missing.
void BM_ProjectStatisticsScan(benchmark::State& state) {
  // Names use i % 1000 and extensions[i % 4]. Because 4 divides 1000, i and i + 1000 give the same
  // path (i = 9 and 1009 both give plik9.gif). That makes 1000 distinct paths, each listed ten
  // times. Only 900 files exist, 100 + i bytes long.
  QTemporaryDir dir;
  const char* const extensions[] = {".htm", ".gif", ".wav", ".txt"};
  QStringList entries;
  for (int i = 0; i < state.range(0); ++i) {
    const QString path = dir.filePath(QStringLiteral("plik%1%2").arg(i % 1000).arg(extensions[i % 4]));
    if (i < 1000 && i % 10 != 9) {
      QFile f(path);
      f.open(QIODevice::WriteOnly);
      f.write(QByteArray(100 + i, 'x'));
    }
    entries << path;
  }
  for (auto _ : state) benchmark::DoNotOptimize(statistics::scanProjectStatistics(entries));
  state.SetItemsProcessed(state.iterations() * entries.size());
}
BENCHMARK(BM_ProjectStatisticsScan)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same lines from sizes already known (no file look-ups).
void BM_ProjectStatisticsCount(benchmark::State& state) {
  QStringList entries;
  for (int i = 0; i < state.range(0); ++i) entries << QStringLiteral("/strony/plik%1.html").arg(i);
  for (auto _ : state) {
    // A fresh counter each iteration keeps entries from piling up across iterations.
    statistics::ProjectStatistics counter;
    for (qsizetype i = 0; i < entries.size(); ++i)
      counter.addEntry(entries[i], i % 10 == 9 ? std::nullopt : std::optional<qint64>(i));
    // Reading lines() keeps the counting from being optimised away.
    benchmark::DoNotOptimize(counter.lines());
  }
  state.SetItemsProcessed(state.iterations() * entries.size());
}
BENCHMARK(BM_ProjectStatisticsCount)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
