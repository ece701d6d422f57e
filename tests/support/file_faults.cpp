/*
 * Bodies of the fault helpers: a size-limited tmpfs on a per-process, per-object folder that is
 * filled by repeated writes, a Faults value that makes the text writer fail with ENOSPC, creators
 * for a FIFO and a bound Unix socket, a thread-based time limit around a blocking call, and a
 * watchdog thread that opens a FIFO to free a blocked opener. FifoWatchdog keeps its mutex,
 * condition variable, flags and thread in a heap State, so the pointer the thread captured stays
 * valid until the destructor has joined it.
 */
#include "tests/support/file_faults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <fcntl.h>
#include <future>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

SmallFileSystem::SmallFileSystem(int kilobytes) {
  // The process id and the object's address make the folder name unique across concurrent test
  // processes and across several SmallFileSystem objects in one process.
  m_path = QDir::tempPath() + QStringLiteral("/vorna-fullfs-%1-%2")
                                  .arg(::getpid())
                                  .arg(quintptr(this), 0, 16);
  QDir().mkpath(m_path);
  const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0777";
  // Mounting needs privileges; when it fails, m_mounted stays false and the folder is just an
  // ordinary empty directory.
  m_mounted = ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", 0,
                      options.constData()) == 0;
}

SmallFileSystem::~SmallFileSystem() {
  // MNT_DETACH unmounts lazily, so a file still open inside does not make the unmount fail.
  if (m_mounted) ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
  QDir(m_path).removeRecursively();
}

void SmallFileSystem::fill() const {
  const QByteArray name = QFile::encodeName(m_path + QStringLiteral("/.filler"));
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  // If the filler file cannot be created, the file system is left as it is.
  if (fd < 0) return;
  // Writing 4096-byte blocks until a write returns 0 or -1, then single bytes, uses up the last
  // partial block as well; a short write of a block just loops again.
  const QByteArray block(4096, 'x');
  while (::write(fd, block.constData(), block.size()) > 0) {
  }
  // Whatever room is left is smaller than a block.
  while (::write(fd, "x", 1) > 0) {
  }
  ::close(fd);
}

textfile::Faults diskFullAfter(qint64 after) {
  textfile::Faults f;
  f.writeErrno = ENOSPC;
  f.writeAfter = after;
  return f;
}

bool makeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }

bool makeSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  // sun_path must also hold the terminating zero that the {} initialisation supplies, so a name of
  // sun_path's full length or more is refused.
  if (size_t(name.size()) >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
  // Binding creates the socket file at the path; closing the descriptor afterwards does not remove
  // that file.
  const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);  // the socket file stays
  return ok;
}

bool returnsWithin(int seconds, const std::function<void()>& call,
                   const std::function<void()>& unblock) {
  // The packaged_task hands the call's completion, or its exception, to the future, so wait_for
  // can tell whether the call returned.
  std::packaged_task<void()> task(call);
  std::future<void> done = task.get_future();
  std::thread thread(std::move(task));
  const bool inTime = done.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready;
  // After the first wait fails, unblock gets a chance to free the call, then up to 5 more seconds
  // decide whether the thread can be joined.
  if (!inTime && unblock) unblock();
  // A call that stays blocked even then is left behind rather than hanging the test.
  if (inTime || done.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
    thread.join();
  else
    thread.detach();
  // The result reflects only the first wait: a call freed by unblock still counts as not returning
  // in time.
  return inTime;
}

QStringList allEntries(const QString& folder) {
  // Hidden and System add dot-files and special files such as FIFOs and sockets; sorting by name
  // gives a stable list to compare.
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}

// Shared by the owner and the watchdog thread; the destructor sets done and the thread sets fired,
// both under the mutex.
struct FifoWatchdog::State {
  std::mutex mutex;
  std::condition_variable wake;
  bool done = false;
  bool fired = false;
  std::thread thread;
};

FifoWatchdog::FifoWatchdog(const QString& fifo, int seconds)
    : m_state(new State) {
  const QByteArray name = QFile::encodeName(fifo);
  State* state = m_state;
  state->thread = std::thread([state, name, seconds] {
    {
      std::unique_lock<std::mutex> lock(state->mutex);
      // The predicate guards against spurious wakeups and is true when the destructor set done
      // before the timeout; the thread then exits without touching the FIFO.
      if (state->wake.wait_for(lock, std::chrono::seconds(seconds),
                               [state] { return state->done; }))
        return;
      state->fired = true;
    }
    // Read and write at once: never blocks, and lets a blocked reader's open return.
    const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK);
    if (fd >= 0) {
      // Keeping the FIFO open for 100 ms gives the blocked opener time to finish its open before
      // this end closes.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      ::close(fd);
    }
  });
}

FifoWatchdog::~FifoWatchdog() {
  {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // Because done is set under the lock before notify_all, the thread either sees it in the
    // predicate or is woken by the notification, so join does not wait out the whole timeout.
    m_state->done = true;
  }
  m_state->wake.notify_all();
  m_state->thread.join();
  // State is deleted only after join, because the thread holds a raw pointer to it.
  delete m_state;
}

bool FifoWatchdog::fired() const {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  return m_state->fired;
}
