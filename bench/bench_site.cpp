// Site-sized work: a project of 100, 1 000 and 10 000 pages with their pictures, made in a
// temporary folder at run time, through the four commands that touch every file of a project:
// "Statystyki" (the project's list), "Sprawdź odnośniki projektu", the project conversion
// ("ISO" and " Windows" in turn, with the check of the pages that comes before it) and
// "Umieść w jednym katalogu". Where a standard tool does the same bytes, it runs in the same
// iteration: iconv over every page for the conversion, `cp -r` of the site for the gathering.
//
// Counters (per iteration): `cpu` the process CPU time of the command (every thread), split
// into `user` and `sys` (the kernel's share: creating, syncing and renaming files), `wall` its
// wall time; `tool_cpu`, `tool_user`, `tool_sys`, `tool_wall` the same of the tool (the child's
// own rusage); `cpu_ratio` and `wall_ratio` the command over the tool.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/check_window.h"
#include "bench/bench_support.h"
#include "checks/link_check.h"
#include "project/code_page.h"
#include "project/code_page_check.h"
#include "project/project.h"
#include "project/site_work.h"
#include "project/statistics.h"

extern char** environ;

namespace {

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Times {
  double cpu = 0, wall = 0;
  double user = 0, system = 0;  // the CPU time split: the program's own work, the kernel's
};

double seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; }

// Runs a program to its end, its output into `output` ("" for /dev/null), in `folder`; the
// child's own CPU time comes from wait4.
Times runTool(const QString& folder, const QStringList& arguments, const QString& output,
              bool* ok) {
  std::vector<QByteArray> args;
  for (const QString& a : arguments) args.push_back(QFile::encodeName(a));
  std::vector<char*> argv;
  for (QByteArray& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const QByteArray out = output.isEmpty() ? QByteArray("/dev/null") : QFile::encodeName(output);
  posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const QByteArray dir = QFile::encodeName(folder);
  posix_spawn_file_actions_addchdir_np(&actions, dir.constData());
  Times t;
  const double start = wallSeconds();
  pid_t pid = 0;
  *ok = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!*ok) return t;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  t.wall = wallSeconds() - start;
  t.user = seconds(usage.ru_utime);
  t.system = seconds(usage.ru_stime);
  t.cpu = t.user + t.system;
  *ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return t;
}

template <typename Work>
Times timed(Work work) {
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  const double cpu = processCpuSeconds();
  const double wall = wallSeconds();
  work();
  Times t{processCpuSeconds() - cpu, wallSeconds() - wall};
  getrusage(RUSAGE_SELF, &after);
  t.user = seconds(after.ru_utime) - seconds(before.ru_utime);
  t.system = seconds(after.ru_stime) - seconds(before.ru_stime);
  return t;
}

void add(Times& sum, const Times& t) {
  sum.cpu += t.cpu;
  sum.wall += t.wall;
  sum.user += t.user;
  sum.system += t.system;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}

QByteArray pngPicture(int n) {
  QImage image(24, 24, QImage::Format_RGB32);
  image.fill(QColor::fromHsv((n * 37) % 360, 160, 220));
  for (int y = 0; y < 24; y += 3) image.setPixel(n % 24, y, 0x202020);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A 2 × 2 GIF whose colours follow `n`; its bytes include 0x0D, 0x0A and 0x1A.
QByteArray gifPicture(int n) {
  QByteArray gif("GIF89a\x02\x00\x02\x00\x80\x00\x00", 13);
  gif += char(n & 0xFF);
  gif += char((n >> 8) & 0xFF);
  gif += QByteArray("\x0D\x0A\x1A\xFF\xFF\xFF", 6);
  gif += QByteArray("\x2C\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02\x02\x44\x01\x00\x3B", 16);
  return gif;
}

// A paragraph of Polish text in Windows-1250, with the six letters the conversion exchanges.
const QByteArray kParagraph =
    "<P>Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1. \xa5\x8c\x8f \xb9\x9c\x9f: zwyk\xb3y akapit "
    "tekstu strony z <B>pogrubieniem</B> i <I>kursyw\xb9</I>, w kt\xf3rym nie ma odno\x9cnik\xf3w."
    "</P>\r\n";

struct Site {
  QTemporaryDir dir;
  QString root;          // the site's folder
  QStringList entries;   // the project: every page and picture
  QStringList pages;     // absolute paths of the pages, as the link check gets them
  QStringList pageNames; // the pages relative to the root, for iconv
  qint64 pageBytes = 0, allBytes = 0;
};

constexpr int kPagesPerFolder = 100;

QString pageName(int i) {
  return QStringLiteral("dzial%1/strona%2.htm").arg(i / kPagesPerFolder, 3, 10, QChar('0')).arg(i, 5, 10, QChar('0'));
}

// `count` pages in folders of 100, each linking to the next page, to a page of another folder
// (with a #fragment), to the index and to its pictures; a PNG for every second page and a GIF
// for every fourth in one folder "obrazki"; every tenth page links to a server, every hundredth
// to a page that does not exist.
void makeSite(Site& site, int count) {
  site.root = site.dir.filePath(QStringLiteral("witryna"));
  QDir root(site.root);
  root.mkpath(QStringLiteral("obrazki"));
  for (int f = 0; f <= (count - 1) / kPagesPerFolder; ++f)
    root.mkpath(QStringLiteral("dzial%1").arg(f, 3, 10, QChar('0')));
  const auto add = [&](const QString& relative, const QByteArray& bytes, bool page) {
    const QString path = root.filePath(relative);
    writeFile(path, bytes);
    site.entries << path;
    site.allBytes += bytes.size();
    if (page) {
      site.pages << path;
      site.pageNames << relative;
      site.pageBytes += bytes.size();
    }
  };
  QByteArray index = "<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                     "charset=windows-1250\"><TITLE>Witryna</TITLE></HEAD><BODY>\r\n";
  for (int i = 0; i < count; i += kPagesPerFolder)
    index += "<A HREF=\"" + pageName(i).toLatin1() + "\">Dzia\xb3 " + QByteArray::number(i) + "</A><BR>\r\n";
  index += kParagraph + "</BODY></HTML>\r\n";
  add(QStringLiteral("index.htm"), index, true);
  for (int i = 0; i < count; ++i) {
    QByteArray page = "<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                      "charset=windows-1250\">\r\n<TITLE>Strona " + QByteArray::number(i) +
                      "</TITLE>\r\n<LINK REL=\"stylesheet\" HREF=\"../obrazki/styl.css\"></HEAD>\r\n"
                      "<BODY BACKGROUND=\"../obrazki/tlo.gif\">\r\n<A NAME=\"gora\"></A><H1>Strona " +
                      QByteArray::number(i) + "</H1>\r\n";
    page += "<IMG SRC=\"../obrazki/foto" + QByteArray::number(i / 2) + ".png\" WIDTH=24 HEIGHT=24 ALT=\"zdj\xeacie\">\r\n";
    page += "<IMG SRC=\"../obrazki/ikona" + QByteArray::number(i / 4) + ".gif\" ALT=\"ikona\">\r\n";
    for (int p = 0; p < 6; ++p) page += kParagraph;
    page += "<TABLE BORDER=1><TR><TD><A HREF=\"../" + pageName((i + 1) % count).toLatin1() +
            "\">Nast\xeapna</A></TD><TD><A HREF=\"../" + pageName((i * 7 + 13) % count).toLatin1() +
            "#gora\">Inna</A></TD><TD><A HREF=\"../index.htm\">Pocz\xb9tek</A></TD></TR></TABLE>\r\n";
    for (int p = 0; p < 6; ++p) page += kParagraph;
    if (i % 10 == 5) page += "<A HREF=\"http://www.example.pl/strona.html\">Serwer</A>\r\n";
    if (i % 100 == 50) page += "<A HREF=\"brak" + QByteArray::number(i) + ".htm\">Brak</A>\r\n";
    page += "<A HREF=\"#gora\">Do g\xf3ry</A>\r\n</BODY></HTML>\r\n";
    add(pageName(i), page, true);
    if (i % 2 == 0)
      add(QStringLiteral("obrazki/foto%1.png").arg(i / 2), pngPicture(i / 2), false);
    if (i % 4 == 0)
      add(QStringLiteral("obrazki/ikona%1.gif").arg(i / 4), gifPicture(i / 4), false);
  }
  add(QStringLiteral("obrazki/tlo.gif"), gifPicture(99999), false);
  add(QStringLiteral("obrazki/styl.css"), "BODY { color: black; background: white }\r\n", false);
}

void report(benchmark::State& state, const Site& site, const Times& sum, const Times& tool) {
  const double n = double(state.iterations());
  state.counters["pages"] = double(site.pages.size());
  state.counters["files"] = double(site.entries.size());
  state.counters["MB"] = double(site.allBytes) / (1 << 20);
  state.counters["cpu"] = sum.cpu / n;
  state.counters["wall"] = sum.wall / n;
  state.counters["user"] = sum.user / n;
  state.counters["sys"] = sum.system / n;
  if (tool.wall > 0) {
    state.counters["tool_user"] = tool.user / n;
    state.counters["tool_sys"] = tool.system / n;
    state.counters["tool_cpu"] = tool.cpu / n;
    state.counters["tool_wall"] = tool.wall / n;
    state.counters["cpu_ratio"] = sum.cpu / tool.cpu;
    state.counters["wall_ratio"] = sum.wall / tool.wall;
  }
}

// The list of "Statystyki" for the project: one look-up per entry.
void BM_SiteStatistics(benchmark::State& state) {
  Site site;
  makeSite(site, int(state.range(0)));
  Times sum;
  for (auto _ : state) {
    const Times t = timed([&] {
      const statistics::ProjectScan scan = statistics::scanProjectStatistics(site.entries);
      if (scan.status != statistics::ProjectScan::Done) state.SkipWithError("statistics failed");
      benchmark::DoNotOptimize(scan.lines.data());
    });
    add(sum, t);
    state.SetIterationTime(t.wall);
  }
  report(state, site, sum, {});
}

// "Sprawdź odnośniki projektu": every page read, its addresses resolved, its weight counted.
void BM_SiteLinkCheck(benchmark::State& state) {
  Site site;
  makeSite(site, int(state.range(0)));
  Times sum;
  for (auto _ : state) {
    const Times t = timed([&] {
      const checks::Report r = checks::projectLinkReport(site.pages, statistics::transferTimeLines);
      // Every hundredth page links to a missing page.
      if (r.problems() != int(state.range(0)) / 100) state.SkipWithError("unexpected findings");
      benchmark::DoNotOptimize(r.findings.data());
    });
    add(sum, t);
    state.SetIterationTime(t.wall);
  }
  report(state, site, sum, {});
}

// The report of "Sprawdź odnośniki projektu" shown in the result window until painted: a
// summary line per page and the findings. The counter `height` is the window's height after.
void BM_SiteLinkReportShown(benchmark::State& state) {
  Site site;
  makeSite(site, int(state.range(0)));
  const checks::Report r = checks::projectLinkReport(site.pages, statistics::transferTimeLines);
  checks::CheckWindow window;
  Times sum;
  for (auto _ : state) {
    const Times t = timed([&] {
      window.present(QStringLiteral("Sprawdź odnośniki projektu"), r, {});
      QCoreApplication::processEvents();
      window.repaint();
    });
    add(sum, t);
    state.SetIterationTime(t.wall);
  }
  state.counters["height"] = window.height();
  report(state, site, sum, {});
}

// The project conversion as the buttons run it (the check of the pages, then every page
// rewritten), "ISO" and " Windows" in turn; iconv converts the same pages in the same
// direction into one file.
void BM_SiteConversion(benchmark::State& state) {
  Site site;
  makeSite(site, int(state.range(0)));
  benchsupport::SilentPrompter prompter(Prompter::Yes);
  Times sum, tool;
  bool toIso = true;
  for (auto _ : state) {
    const codepage::Mode mode = toIso ? codepage::Mode::ToIso : codepage::Mode::ToWindows;
    const Times t = timed([&] {
      const sitework::Outcome outcome = sitework::convertProjectNow(site.entries, mode, prompter);
      if (outcome != sitework::Outcome::Done) state.SkipWithError("conversion failed");
    });
    add(sum, t);
    state.SetIterationTime(t.wall);
    QStringList iconv = {QStringLiteral("iconv"), QStringLiteral("-f"),
                         toIso ? QStringLiteral("cp1250") : QStringLiteral("iso-8859-2"),
                         QStringLiteral("-t"),
                         toIso ? QStringLiteral("iso-8859-2") : QStringLiteral("cp1250")};
    // The pages are in the target code page now: iconv reads them the other way round, the
    // same bytes and the same letters.
    iconv[2].swap(iconv[4]);
    iconv += site.pageNames;
    bool ok = false;
    const Times i = runTool(site.root, iconv, site.dir.filePath(QStringLiteral("iconv.out")), &ok);
    if (!ok) state.SkipWithError("iconv failed");
    add(tool, i);
    toIso = !toIso;
  }
  report(state, site, sum, tool);
}

// "Umieść w jednym katalogu" into an empty folder; `cp -r` copies the same site into another.
void BM_SiteGather(benchmark::State& state) {
  Site site;
  makeSite(site, int(state.range(0)));
  const QString target = site.dir.filePath(QStringLiteral("razem"));
  const QString copy = site.dir.filePath(QStringLiteral("kopia"));
  Times sum, tool;
  for (auto _ : state) {
    state.PauseTiming();
    QDir(target).removeRecursively();
    QDir(copy).removeRecursively();
    QDir().mkpath(target);
    state.ResumeTiming();
    const Times t = timed([&] {
      const projectops::GatherResult r = projectops::gatherIntoFolder(site.entries, target);
      if (!r.ok) state.SkipWithError("gathering failed");
    });
    add(sum, t);
    state.SetIterationTime(t.wall);
    bool ok = false;
    const Times c = runTool(site.dir.path(), {QStringLiteral("cp"), QStringLiteral("-r"),
                                              QStringLiteral("witryna"), QStringLiteral("kopia")},
                            QString(), &ok);
    if (!ok) state.SkipWithError("cp failed");
    add(tool, c);
  }
  report(state, site, sum, tool);
}

// Fewer runs of the larger sites: the conversion and the gathering of 10 000 pages take a
// minute each (every file is synced to disk before it replaces the old one).
#define SITE_BENCHMARK(name)                                                                \
  BENCHMARK(name)->Arg(100)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();  \
  BENCHMARK(name)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime(); \
  BENCHMARK(name)->Arg(10000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseManualTime()

SITE_BENCHMARK(BM_SiteStatistics);
SITE_BENCHMARK(BM_SiteLinkCheck);
SITE_BENCHMARK(BM_SiteLinkReportShown);
SITE_BENCHMARK(BM_SiteConversion);
SITE_BENCHMARK(BM_SiteGather);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
