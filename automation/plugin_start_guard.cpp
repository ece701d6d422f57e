/*
 * Guards each plug-in start so that a start which never returns, or which ends the program, is
 * remembered and the library is skipped on later starts. begin writes a marker naming the library
 * with the verdict Crashed, end removes it, and programClosedDuringStart rewrites it as
 * ClosedProgram. At the next start, learnFromLastRun turns any marker left over into a skip list
 * entry, which isSkipped consults. A heartbeat timer on the window's event loop stamps m_lastBeat,
 * and one watchdog thread, started by the first begin and stopped by the destructor, checks that
 * stamp against the limit while m_watching is set.
 */
#include "automation/plugin_start_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The verdicts as the files spell them.
const char* word(PluginStartGuard::Verdict verdict) {
  // Crashed falls through to the default word, and verdictOf maps any unknown word back to
  // Crashed, so a damaged or missing verdict reads as a crash.
  switch (verdict) {
    case PluginStartGuard::Verdict::Looped: return "zapetlenie";
    case PluginStartGuard::Verdict::ClosedProgram: return "zamkniecie";
    case PluginStartGuard::Verdict::Crashed: break;
  }
  return "awaria";
}

PluginStartGuard::Verdict verdictOf(const QString& text) {
  if (text == QLatin1String("zapetlenie")) return PluginStartGuard::Verdict::Looped;
  if (text == QLatin1String("zamkniecie")) return PluginStartGuard::Verdict::ClosedProgram;
  return PluginStartGuard::Verdict::Crashed;
}

// A steady clock, so changing the system time can neither fire the watchdog nor hold it off; the
// values are only compared with each other within one run.
qint64 nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Example: VORNA_PLUGIN_START_SECONDS=5 gives 5000 ms; an unset, non-numeric, zero or negative
// value gives the default 20 s, that is 20000 ms.
int limitFromEnvironment() {
  bool ok = false;
  const int seconds = qEnvironmentVariableIntValue(PluginStartGuard::kLimitVariable, &ok);
  return (ok && seconds > 0 ? seconds : PluginStartGuard::kDefaultLimitSeconds) * 1000;
}

// Plain system calls: the watchdog writes while the window's thread is stuck in foreign code.
void writeWhole(const QByteArray& path, const QByteArray& bytes) {
  // O_TRUNC replaces the marker that begin wrote. A partial write is continued and a failed one
  // ends the loop; fsync pushes the bytes to disk before the process is ended.
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n <= 0) break;
    done += n;
  }
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

PluginStartGuard::PluginStartGuard(const QString& stateFolder, int limitMs)
    : m_folder(stateFolder), m_limitMs(limitMs > 0 ? limitMs : limitFromEnvironment()) {
  // The timer fires on the window's event loop; when that loop stops turning, the stamp goes
  // stale, and the watchdog measures exactly that.
  m_heartbeat.setInterval(100);
  QObject::connect(&m_heartbeat, &QTimer::timeout, [this] { m_lastBeat = nowMs(); });
}

PluginStartGuard::~PluginStartGuard() {
  // No begin ever ran, so there is no thread to stop.
  if (!m_watchdog.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Set under the mutex, so the watchdog, which waits on m_wake holding it, sees the flag at its
    // next check and leaves within one 100 ms wait.
    m_stop = true;
  }
  m_wake.notify_all();
  m_watchdog.join();
}

QString PluginStartGuard::reason(Verdict verdict, int limitSeconds) {
  switch (verdict) {
    case Verdict::Looped:
      return QStringLiteral("przy poprzednim uruchomieniu jej start (InitPlugin) nie skończył się "
                            "w ciągu %1 s i program musiał zakończyć pracę")
          .arg(limitSeconds);
    case Verdict::ClosedProgram:
      return QStringLiteral("przy poprzednim uruchomieniu zamknęła program w czasie swojego "
                            "startu (InitPlugin)");
    case Verdict::Crashed: break;
  }
  return QStringLiteral("przy poprzednim uruchomieniu program zakończył się awaryjnie w czasie "
                        "jej startu (InitPlugin)");
}

// Only the file name, size and time of change are kept, so a library replaced under the same name
// no longer matches its skip list entry.
PluginStartGuard::Entry PluginStartGuard::identify(const QString& path) {
  const QFileInfo info(path);
  Entry entry;
  entry.fileName = info.fileName();
  entry.size = info.size();
  entry.modified = info.lastModified().toMSecsSinceEpoch();
  return entry;
}

QList<PluginStartGuard::Entry> PluginStartGuard::readSkipList() const {
  QList<Entry> entries;
  QFile file(skipListPath());
  if (!file.open(QIODevice::ReadOnly)) return entries;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> fields = line.trimmed().split('\t');
    // Lines without exactly four fields, such as the empty one after the final line break, are
    // ignored.
    if (fields.size() != 4 || fields[0].isEmpty()) continue;
    entries << Entry{QString::fromUtf8(fields[0]), fields[1].toLongLong(), fields[2].toLongLong(),
                     verdictOf(QString::fromLatin1(fields[3]))};
  }
  return entries;
}

void PluginStartGuard::writeSkipList(const QList<Entry>& entries) const {
  QDir().mkpath(m_folder);
  // QSaveFile writes to a temporary file and commit replaces the list whole, so an interrupted
  // write leaves the old list in place.
  QSaveFile file(skipListPath());
  if (!file.open(QIODevice::WriteOnly)) return;
  for (const Entry& e : entries)
    file.write(e.fileName.toUtf8() + '\t' + QByteArray::number(e.size) + '\t' +
               QByteArray::number(e.modified) + '\t' + word(e.verdict) + '\n');
  file.commit();
}

QByteArray PluginStartGuard::markerText(const Entry& entry) {
  return entry.fileName.toUtf8() + '\n' + QByteArray::number(entry.size) + '\n' +
         QByteArray::number(entry.modified) + '\n' + word(entry.verdict) + '\n';
}

void PluginStartGuard::writeMarker(const Entry& entry) const {
  QDir().mkpath(m_folder);
  writeWhole(QFile::encodeName(markerPath()), markerText(entry));
}

QList<PluginStartGuard::Skipped> PluginStartGuard::learnFromLastRun() {
  QFile marker(markerPath());
  if (!marker.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> lines = marker.readAll().split('\n');
  marker.close();
  QList<Skipped> learnt;
  // Splitting "name\nsize\nmodified\nverdict\n" gives five parts, the last one empty; a marker
  // that lacks its verdict line still counts, as a crash.
  if (lines.size() >= 3 && !lines[0].isEmpty()) {
    const Entry found{QString::fromUtf8(lines[0]), lines[1].toLongLong(), lines[2].toLongLong(),
                      verdictOf(QString::fromLatin1(lines.value(3)))};
    QList<Entry> entries = readSkipList();
    // Any earlier entry with the same file name is replaced, so the list holds one entry per name,
    // carrying the newest verdict.
    entries.removeIf([&](const Entry& e) { return e.fileName == found.fileName; });
    entries << found;
    writeSkipList(entries);
    learnt << Skipped{found.fileName, found.verdict};
  }
  // Removed whether or not it could be parsed, so each marker is learnt at most once.
  QFile::remove(markerPath());
  return learnt;
}

bool PluginStartGuard::isSkipped(const QString& path, Verdict* verdict) const {
  const Entry wanted = identify(path);
  for (const Entry& e : readSkipList())
    if (e.fileName == wanted.fileName && e.size == wanted.size && e.modified == wanted.modified) {
      if (verdict) *verdict = e.verdict;
      return true;
    }
  return false;
}

void PluginStartGuard::begin(const QString& path) {
  m_current = identify(path);
  // Until the call returns, a run that ends here ended by the plug-in's doing.
  m_current.verdict = Verdict::Crashed;
  writeMarker(m_current);
  // What the watchdog writes is made here: it must not depend on the stuck thread's state.
  Entry looped = m_current;
  looped.verdict = Verdict::Looped;
  m_giveUpPath = QFile::encodeName(markerPath());
  m_giveUpMarker = markerText(looped);
  m_giveUpMessage =
      QStringLiteral("vorna: wtyczka %1 nie skończyła startu (InitPlugin) w ciągu %2 s; program "
                     "kończy pracę i przy następnym uruchomieniu pominie tę wtyczkę.\n")
          .arg(m_current.fileName)
          .arg(limitSeconds())
          .toLocal8Bit();
  m_starting = true;
  // Restarting the stamp makes the limit count from this begin, not from an old beat left by an
  // earlier start.
  m_lastBeat = nowMs();
  m_heartbeat.start();
  m_watching = true;
  // The thread is started once and kept for later begin calls; m_watching switches its checks on
  // and off.
  if (!m_watchdog.joinable()) m_watchdog = std::thread([this] { watch(); });
}

void PluginStartGuard::end() {
  m_watching = false;
  m_heartbeat.stop();
  m_starting = false;
  // With the marker gone, a start that returned leaves no verdict behind.
  QFile::remove(markerPath());
}

void PluginStartGuard::programClosedDuringStart() {
  if (!m_starting) return;
  // The call is over: the program ends in its own time, the watchdog has nothing to watch.
  m_watching = false;
  m_heartbeat.stop();
  m_starting = false;
  m_current.verdict = Verdict::ClosedProgram;
  // The marker stays on disk with the new verdict, for learnFromLastRun to find at the next start.
  writeMarker(m_current);
}

void PluginStartGuard::watch() {
  std::unique_lock<std::mutex> lock(m_mutex);
  while (!m_stop) {
    m_wake.wait_for(lock, std::chrono::milliseconds(100));
    // Example: with the 20 s limit, if the loop last turned at 1000 ms and now is 21001 ms, the
    // gap of 20001 ms exceeds 20000 and the program is ended.
    if (m_watching && nowMs() - m_lastBeat > m_limitMs) giveUp();
  }
}

// The window's thread has been inside the plug-in for the whole limit: nothing can bring it
// back, so the verdict is written for the next start and the program ends here.
void PluginStartGuard::giveUp() {
  // Runs on the watchdog thread with the mutex held. It overwrites the Crashed marker with the
  // Looped one and writes the message to standard error; std::_Exit then ends the process without
  // running destructors or exit handlers.
  writeWhole(m_giveUpPath, m_giveUpMarker);
  [[maybe_unused]] const ssize_t written =
      ::write(2, m_giveUpMessage.constData(), size_t(m_giveUpMessage.size()));
  std::_Exit(kGaveUpExitCode);
}
