// Readers of files that come from elsewhere, each against reading the same number of bytes of
// plain text through the checked reader (textfile::read: read, decode from Windows-1250): the
// "Importuj RTF" file step on a document that is mostly one 4 MB picture, and the table
// expert's CSV load of a file of a million empty lines. The counter `ratio` is the CPU time
// of the reader over that of the plain read, measured in the same run.
#include <QFile>
#include <QTemporaryDir>

#include <ctime>

#include "bench/bench_support.h"
#include "common/text_file.h"
#include "experts/table_csv.h"
#include "experts/table_model.h"
#include "project/rtf_import.h"

namespace {

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}

// A document of a simple editor whose body holds a picture of `pictureBytes` hex digits in
// lines of 128, as word processors write them.
QByteArray rtfWithPicture(qint64 pictureBytes) {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n"
                   "\\deflang1045\\pard\\plain\\f0\\fs20 Obrazek:{\\pict\\pngblip\\picw100\\pich100\r\n";
  const QByteArray line = QByteArray("89504e470d0a1a0a").repeated(8) + "\r\n";
  rtf.reserve(pictureBytes + 256);
  while (rtf.size() < pictureBytes) rtf += line;
  return rtf + "}\\par}\r\n";
}

// Runs `reader` per iteration, and the plain read of a text file of `bytes` bytes as often,
// and reports the ratio of their CPU times.
template <typename Reader>
void compareWithPlainText(benchmark::State& state, qint64 bytes, Reader reader) {
  QTemporaryDir dir;
  const QString plain = dir.filePath("tekst.txt");
  writeFile(plain, benchsupport::pageOfSize(bytes).left(bytes));
  double readerCpu = 0, plainCpu = 0;
  for (auto _ : state) {
    double start = threadCpuSeconds();
    reader();
    readerCpu += threadCpuSeconds() - start;
    state.PauseTiming();
    start = threadCpuSeconds();
    const textfile::ReadResult read = textfile::read(plain);
    benchmark::DoNotOptimize(read.text.data());
    plainCpu += threadCpuSeconds() - start;
    state.ResumeTiming();
  }
  state.counters["ratio"] = plainCpu > 0 ? readerCpu / plainCpu : 0;
  state.counters["plain_ms"] = plainCpu * 1000 / double(state.iterations());
  state.SetBytesProcessed(state.iterations() * bytes);
}

// "Importuj RTF" of a file that is mostly a picture: read, lines joined, converted, wrapped.
void BM_RtfWithPicture(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("obrazek.rtf");
  const QByteArray rtf = rtfWithPicture(state.range(0) << 20);
  writeFile(path, rtf);
  compareWithPlainText(state, rtf.size(), [&] {
    const rtf::Import import = rtf::importFile(path);
    if (!import.ok) state.SkipWithError("import failed");
    benchmark::DoNotOptimize(import.text.data());
  });
}
BENCHMARK(BM_RtfWithPicture)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The table expert's "Wczytaj" of a CSV file of empty lines (CR LF), refused at the bound.
void BM_CsvEmptyLines(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("puste.csv");
  const QByteArray csv = QByteArray("\r\n").repeated(state.range(0));
  writeFile(path, csv);
  compareWithPlainText(state, csv.size(), [&] {
    TableModel model;
    QString error;
    benchmark::DoNotOptimize(tablecsv::load(model, path, &error));
  });
}
BENCHMARK(BM_CsvEmptyLines)->Arg(1'000'000)->Arg(3'000'000)->Unit(benchmark::kMillisecond);

// A CSV file at the bound, which loads: 1000 lines of 1000 short fields (about 4 MB).
void BM_CsvAtTheBound(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tabela.csv");
  const QByteArray line = QByteArray("abc,").repeated(999) + "abc\r\n";
  const QByteArray csv = line.repeated(1000);
  writeFile(path, csv);
  compareWithPlainText(state, csv.size(), [&] {
    TableModel model;
    QString error;
    if (!tablecsv::load(model, path, &error)) state.SkipWithError("load failed");
  });
}
BENCHMARK(BM_CsvAtTheBound)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
