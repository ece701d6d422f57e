#pragma once
// Keeps a plug-in's start-up from making the program unstartable. A plug-in's InitPlugin runs
// inside the program: a crash in it ends the program, a loop in it freezes the window for good,
// and either would happen again at every start. So, around each InitPlugin:
//  - a marker file names the library being started; it is removed when the call returns. A
//    marker found at the next start means that the program ended inside that call (a crash, a
//    kill, the plug-in closing the program): the library is skipped from then on;
//  - a watchdog thread ends the program when the window's event loop has not turned for the
//    time limit during the call (a loop in the plug-in; a plug-in that asks the user something
//    keeps the loop turning), after writing the verdict into the marker.
// A skipped library is known by its file name, size and time of change: a new version of it is
// started again.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class PluginStartGuard {
public:
  // Why a library is skipped.
  enum class Verdict { Crashed, Looped, ClosedProgram };
  struct Skipped {
    QString fileName;
    Verdict verdict;
  };

  // The default time limit, and the environment variable that changes it (in seconds).
  static constexpr int kDefaultLimitSeconds = 20;
  static constexpr char kLimitVariable[] = "VORNA_PLUGIN_START_SECONDS";
  // The exit status of a program the watchdog ended.
  static constexpr int kGaveUpExitCode = 3;

  // `stateFolder` holds the marker and the list of skipped libraries (ends with '/').
  // `limitMs` <= 0 takes the limit from the environment, or the default.
  explicit PluginStartGuard(const QString& stateFolder, int limitMs = 0);
  ~PluginStartGuard();
  PluginStartGuard(const PluginStartGuard&) = delete;
  PluginStartGuard& operator=(const PluginStartGuard&) = delete;

  // What the last run left in the marker becomes a skipped library; the libraries skipped for
  // the first time are returned (each is told to the user once).
  QList<Skipped> learnFromLastRun();
  // Whether `path` (a library in the plug-in folder) is skipped, with the reason.
  bool isSkipped(const QString& path, Verdict* verdict = nullptr) const;

  // Around one InitPlugin.
  void begin(const QString& path);
  void end();
  // Instead of end() when the plug-in closed the program: its verdict stays for the next start.
  void programClosedDuringStart();

  QString markerPath() const { return m_folder + QStringLiteral("wtyczka_w_starcie.txt"); }
  QString skipListPath() const { return m_folder + QStringLiteral("wtyczki_pominiete.txt"); }

  // The Polish reason of a verdict, without a full stop.
  static QString reason(Verdict verdict, int limitSeconds);
  int limitSeconds() const { return (m_limitMs + 999) / 1000; }

private:
  struct Entry {
    QString fileName;
    qint64 size = -1;
    qint64 modified = -1;
    Verdict verdict = Verdict::Crashed;
  };
  static Entry identify(const QString& path);
  static QByteArray markerText(const Entry& entry);
  QList<Entry> readSkipList() const;
  void writeSkipList(const QList<Entry>& entries) const;
  void writeMarker(const Entry& entry) const;
  void watch();
  void giveUp();

  QString m_folder;
  int m_limitMs;
  bool m_starting = false;
  Entry m_current;
  QByteArray m_giveUpPath, m_giveUpMarker, m_giveUpMessage;
  QTimer m_heartbeat;
  std::atomic<qint64> m_lastBeat{0};
  std::atomic<bool> m_watching{false};
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_stop = false;
  std::thread m_watchdog;
};
