#pragma once
// Helpers for tests of files that cannot be read or written: a small file system that fills
// up (a tmpfs mounted by the test where it may), the writer's fault seam for as long as an
// object lives, pipes and sockets in place of files, and a bound on calls that could hang.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "common/text_file.h"

// A tmpfs of a few kilobytes mounted on a fresh folder; mounted() is false where the test may
// not mount (then the test skips that case).
class SmallFileSystem {
public:
  explicit SmallFileSystem(int kilobytes = 64);
  ~SmallFileSystem();
  bool mounted() const { return m_mounted; }
  QString path() const { return m_path; }
  // Fills the file system until it has no room left.
  void fill() const;

private:
  QString m_path;
  bool m_mounted = false;
};

class FaultScope {
public:
  explicit FaultScope(const textfile::Faults& faults) { textfile::setFaults(faults); }
  ~FaultScope() { textfile::clearFaults(); }
};

// A full disk as the writer meets it: every write fails with ENOSPC after `after` bytes.
textfile::Faults diskFullAfter(qint64 after);

// Creates a named pipe / a listening socket at the path; false when it cannot.
bool makeFifo(const QString& path);
bool makeSocket(const QString& path);

// Bounds a test that hands a pipe to code on the GUI thread: if the object still lives after
// `seconds`, it opens the pipe itself, which frees a reader blocked on opening it, and notes
// that it had to (fired() is then true and the test fails instead of hanging).
class FifoWatchdog {
public:
  FifoWatchdog(const QString& fifo, int seconds);
  ~FifoWatchdog();
  bool fired() const;

private:
  struct State;
  State* m_state;
};

// Runs `call` on another thread and waits at most `seconds`; false when it did not return in
// time (the test then fails instead of hanging; `unblock` is run to free the call).
bool returnsWithin(int seconds, const std::function<void()>& call,
                   const std::function<void()>& unblock = {});

// The names of everything in a folder, hidden ones included (a left temporary file shows).
QStringList allEntries(const QString& folder);
