// Searching 1 GB of pages (1000 files of 1 MB) with `vorna-cli grep` against `grep -r` in the
// same run: both as processes over the same folder, their output written to a file, the files in the
// page cache (a first pass of each reads them before the timed ones). grep runs in the C locale,
// its fastest (bytes, no multi-byte checks). The pages are made at run time in a temporary
// folder and removed afterwards.
//
// A quarter of the pages declare windows-1250, a quarter utf-8 (whose bytes are then checked to
// be UTF-8, as opening does), a quarter are UTF-8 without a declaration (all bytes checked) and
// a quarter Windows-1250 without one. Each page holds its searched word about ten times.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "bench/bench_support.h"

namespace {

constexpr int kFiles = 1000;
constexpr qint64 kFileBytes = 1024 * 1024;

struct Pages {
  std::unique_ptr<QTemporaryDir> dir;
  bool ok = false;
};

QByteArray pageBody(bool utf8) {
  const QString block = QString::fromUtf8(
      "<TABLE BORDER=1 WIDTH=\"100%\"><TR><TD ALIGN=center>Zażółć gęślą jaźń</TD>\r\n"
      "<TD><A HREF=\"strona.html\">odnośnik</A> &nbsp; <!-- uwaga --></TD></TR></TABLE>\r\n"
      "<P>Zwykły akapit tekstu z <B>pogrubieniem</B> i <I>kursywą</I>.</P>\r\n");
  const QString marked = QString::fromUtf8("<P>Tu stoi Szukajka, słowo rzadkie.</P>\r\n");
  QString text;
  int blocks = 0;
  while (text.size() < kFileBytes * 9 / 10) {
    text += block;
    if (++blocks % 480 == 0) text += marked;
  }
  return utf8 ? text.toUtf8() : [&] {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
      static const QString from = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
      static const QByteArray to = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
      const qsizetype at = from.indexOf(c);
      out += at >= 0 ? to[at] : char(c.unicode());
    }
    return out;
  }();
}

Pages& pages() {
  static Pages made = [] {
    Pages p;
    p.dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/vorna-bench-XXXXXX");
    if (!p.dir->isValid()) return p;
    const QByteArray utf8 = pageBody(true), windows = pageBody(false);
    for (int i = 0; i < kFiles; ++i) {
      const int kind = i % 4;
      QByteArray head = kind == 0   ? "<HTML><HEAD><META charset=\"windows-1250\"></HEAD>\r\n"
                        : kind == 1 ? "<HTML><HEAD><META charset=\"utf-8\"></HEAD>\r\n"
                                    : "<HTML><HEAD><TITLE>Strona</TITLE></HEAD>\r\n";
      const QByteArray& body = (kind == 1 || kind == 2) ? utf8 : windows;
      QByteArray page = head + body;
      while (page.size() < kFileBytes) page += "<!-- wypełnienie -->\r\n";
      page.truncate(kFileBytes);
      const QString folder = p.dir->filePath(QString("strony%1").arg(i / 100));
      QDir().mkpath(folder);
      QFile f(folder + QString("/strona%1.html").arg(i));
      if (!f.open(QIODevice::WriteOnly) || f.write(page) != page.size()) return p;
    }
    p.ok = true;
    return p;
  }();
  return made;
}

// Wall time of a program run with its output written to a file (GNU grep stops at the first
// match when its output is /dev/null); -1 when it did not end normally with 0 or 1.
double runSeconds(const QString& program, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LC_ALL", "C");
  process.setProcessEnvironment(env);
  process.setStandardOutputFile(QDir::tempPath() + "/vorna-bench-output.txt");
  QElapsedTimer timer;
  timer.start();
  process.start(program, arguments);
  if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() > 1)
    return -1;
  return double(timer.nsecsElapsed()) / 1e9;
}

QString vornaCli() { return QCoreApplication::applicationDirPath() + "/../vorna-cli"; }

// One iteration: grep -r, grep -rn and vorna-cli grep over the same 1 GB, each timed; the
// iteration's time is vorna-cli's, and the counters give grep's times and the ratios.
void compare(benchmark::State& state, const QStringList& options, const QString& pattern) {
  Pages& p = pages();
  if (!p.ok) {
    state.SkipWithError("cannot make the pages");
    return;
  }
  const QString folder = p.dir->path();
  // The files into the page cache, and each program's first run untimed.
  runSeconds("grep", QStringList{"-r"} + options + QStringList{pattern, folder});
  runSeconds(vornaCli(), QStringList{"grep"} + options + QStringList{pattern, folder});
  double grepR = 0, grepRn = 0, vorna = 0;
  for (auto _ : state) {
    const double g = runSeconds("grep", QStringList{"-r"} + options + QStringList{pattern, folder});
    const double gn =
        runSeconds("grep", QStringList{"-rn"} + options + QStringList{pattern, folder});
    const double v = runSeconds(vornaCli(), QStringList{"grep"} + options + QStringList{pattern, folder});
    if (g < 0 || gn < 0 || v < 0) {
      state.SkipWithError("a program failed");
      return;
    }
    grepR += g, grepRn += gn, vorna += v;
    state.SetIterationTime(v);
  }
  const double n = double(state.iterations());
  state.counters["grep_r_s"] = grepR / n;
  state.counters["grep_rn_s"] = grepRn / n;
  state.counters["vorna_s"] = vorna / n;
  state.counters["ratio_to_grep_r"] = vorna / grepR;
  state.counters["ratio_to_grep_rn"] = vorna / grepRn;
  state.SetBytesProcessed(int64_t(state.iterations()) * kFiles * kFileBytes);
  QFile::remove(QDir::tempPath() + "/vorna-bench-output.txt");
}

void BM_SearchFilesAgainstGrep_Plain(benchmark::State& state) {
  compare(state, {}, "Szukajka");
}
void BM_SearchFilesAgainstGrep_IgnoreCase(benchmark::State& state) {
  compare(state, {"-i"}, "szukajka");
}
void BM_SearchFilesAgainstGrep_NotFound(benchmark::State& state) {
  compare(state, {}, "Nigdzie");
}

BENCHMARK(BM_SearchFilesAgainstGrep_Plain)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFilesAgainstGrep_IgnoreCase)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFilesAgainstGrep_NotFound)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
