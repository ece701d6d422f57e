#include "common/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/cp1250.h"
#include "common/file_error.h"
#include "common/text_lines.h"

namespace textfile {
namespace {

Faults g_faults;

// The block size of an in-place copy.
constexpr qsizetype kCopyBlock = qsizetype(4) << 20;

void setError(QString* error, const QString& message) {
  if (error) *error = message;
}

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// The reason a stat'ed path cannot be read, or empty.
QString kindReason(const struct stat& st, qint64 limit) {
  if (S_ISDIR(st.st_mode)) return fileerror::isFolder();
  if (!S_ISREG(st.st_mode)) return fileerror::notRegular(st.st_mode);
  if (qint64(st.st_size) > limit) return fileerror::tooLarge(st.st_size, limit);
  return {};
}

// read(2) with the test seam in front of it.
ssize_t readSome(int fd, char* buffer, size_t size, qint64 done) {
  if (g_faults.readStopsAfter >= 0) {
    if (done >= g_faults.readStopsAfter) return 0;
    size = size_t(qMin<qint64>(qint64(size), g_faults.readStopsAfter - done));
  }
  if (g_faults.readErrno != 0) {
    if (done >= g_faults.readAfter) {
      errno = g_faults.readErrno;
      return -1;
    }
    size = size_t(qMin<qint64>(qint64(size), g_faults.readAfter - done));
  }
  return ::read(fd, buffer, size);
}

ssize_t writeSome(int fd, const char* data, size_t size, qint64 done, bool faulty) {
  if (faulty && g_faults.writeErrno != 0) {
    if (done >= g_faults.writeAfter) {
      errno = g_faults.writeErrno;
      return -1;
    }
    size = size_t(qMin<qint64>(qint64(size), g_faults.writeAfter - done));
  }
  return ::write(fd, data, size);
}

class Fd {
public:
  explicit Fd(int fd) : m_fd(fd) {}
  ~Fd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  int get() const { return m_fd; }
  int release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
  }
  // Closes now; false with errno set when the close reports an error.
  bool close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

private:
  int m_fd;
};

}  // namespace

void setFaults(const Faults& faults) { g_faults = faults; }
void clearFaults() { g_faults = Faults(); }

QString unreadableReason(const QString& path, qint64 limit) {
  if (path.isEmpty()) return fileerror::notFound();
  struct stat st {};
  if (::stat(encoded(path).constData(), &st) != 0) return fileerror::reason(errno);
  return kindReason(st, limit);
}

namespace {

// Opens a path for reading after looking at its kind, before and after opening; the file
// descriptor and the size, or -1 with the reason.
int openForReading(const QString& path, qint64 limit, qint64* size, QString* reason) {
  // The kind is checked before opening: opening a pipe would wait for a writer.
  if (*reason = unreadableReason(path, limit); !reason->isEmpty()) return -1;
  // O_NONBLOCK as well, in case the path was replaced by a pipe since.
  Fd fd(::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    *reason = fileerror::reason(errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    *reason = fileerror::reason(errno);
    return -1;
  }
  if (*reason = kindReason(st, limit); !reason->isEmpty()) return -1;
  *size = st.st_size;
  return fd.release();
}

QString endedEarly(qint64 done, qint64 expected) {
  return QStringLiteral("odczyt urwał się po %1 z %2 bajtów").arg(done).arg(expected);
}

}  // namespace

BytesResult readBytes(const QString& path, qint64 limit) {
  BytesResult result;
  const auto fail = [&](const QString& reason) {
    result.error = fileerror::cannotRead(path, reason);
    return result;
  };
  qint64 expected = 0;
  QString reason;
  Fd fd(openForReading(path, limit, &expected, &reason));
  if (fd.get() < 0) return fail(reason);

  // One byte beyond the expected size shows a file that grew while it was read.
  QByteArray bytes(qMin(expected, limit) + 1, Qt::Uninitialized);
  qint64 done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (done > limit) return fail(fileerror::tooLarge(done, limit));
      bytes.resize(qMin(limit + 1, done * 2 + 4096));
    }
    const ssize_t n = readSome(fd.get(), bytes.data() + done, size_t(bytes.size() - done), done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(fileerror::reason(errno));
    }
    if (n == 0) break;
    done += n;
  }
  if (done > limit) return fail(fileerror::tooLarge(done, limit));
  if (done < expected) return fail(endedEarly(done, expected));
  bytes.truncate(done);
  result.bytes = std::move(bytes);
  result.ok = true;
  return result;
}

PieceReader::PieceReader(QString path, qint64 limit) : m_path(std::move(path)), m_limit(limit) {}

PieceReader::~PieceReader() { close(); }

bool PieceReader::openChecked(QString* error) {
  close();
  QString reason;
  m_fd = openForReading(m_path, m_limit, &m_size, &reason);
  if (m_fd < 0) {
    m_error = fileerror::cannotRead(m_path, reason);
    setError(error, m_error);
    return false;
  }
  m_error.clear();
  return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool PieceReader::seek(qint64 pos) {
  if (m_fd < 0 || ::lseek(m_fd, off_t(pos), SEEK_SET) < 0) return false;
  return QIODevice::seek(pos);
}

void PieceReader::close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  if (isOpen()) QIODevice::close();
}

qint64 PieceReader::readData(char* data, qint64 maxSize) {
  const qint64 done = pos();
  // Never beyond the size the file had when opened: the page is the file as it was then.
  const qint64 wanted = qMin(maxSize, m_size - done);
  if (wanted <= 0) return 0;
  for (;;) {
    const ssize_t n = readSome(m_fd, data, size_t(wanted), done);
    if (n > 0) return n;
    if (n < 0 && errno == EINTR) continue;
    m_error = fileerror::cannotRead(m_path, n < 0 ? fileerror::reason(errno)
                                                  : endedEarly(done, m_size));
    setErrorString(m_error);
    return -1;
  }
}

ReadResult read(const QString& path) {
  ReadResult result;
  BytesResult bytes = readBytes(path);
  result.ok = bytes.ok;
  result.error = bytes.error;
  if (bytes.ok) result.text = cp1250::decode(bytes.bytes);
  return result;
}

QStringList readLines(const QString& path, bool* ok) {
  const ReadResult result = read(path);
  if (ok) *ok = result.ok;
  return result.ok ? textlines::split(result.text) : QStringList();
}

namespace {

// Why the temporary file beside the target could not be made. A folder that exists but takes
// no new files (a kernel file system such as /proc) answers with "no such file", which would
// tell the user the wrong thing: then the reason is why the target itself cannot be written,
// found by opening it for writing without changing it, or by its mode (root may open a file
// nobody may write, and learns it only when writing).
QString temporaryRefusedReason(int errnum, const QString& target, const struct stat* old) {
  if (errnum != ENOENT) return fileerror::reason(errnum);
  if (old) {
    Fd probe(::open(encoded(target).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (probe.get() < 0) return fileerror::reason(errno);
    if ((old->st_mode & 0222) == 0) return fileerror::readOnly();
  }
  return fileerror::folderTakesNoFiles();
}

}  // namespace

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error) {
  const auto fail = [&](const QString& reason) {
    setError(error, fileerror::cannotWrite(path, reason));
    return false;
  };
  if (path.isEmpty()) return fail(QStringLiteral("brak nazwy pliku"));
  // A link is followed: the file it points to is replaced, the link stays.
  QString target = path;
  const QFileInfo info(path);
  if (info.isSymLink()) {
    const QString canonical = info.canonicalFilePath();  // empty for a link to nothing
    target = canonical.isEmpty() ? info.symLinkTarget() : canonical;
  }

  struct stat old {};
  const bool existed = ::stat(encoded(target).constData(), &old) == 0;
  if (existed && !S_ISREG(old.st_mode)) return fail(fileerror::notRegular(old.st_mode));
  // A file its owner made read-only is not replaced behind its back.
  if (existed && ::access(encoded(target).constData(), W_OK) != 0) return fail(fileerror::reason(errno));

  const QFileInfo targetInfo(target);
  const QString folder = targetInfo.absolutePath();
  struct stat folderStat {};
  if (::stat(encoded(folder).constData(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode))
    return fail(fileerror::folderNotFound());

  // The temporary file is created with 0666 less the umask, as any new file would be.
  QString temporary;
  int raw = -1;
  for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
    temporary = folder + QStringLiteral("/.") + targetInfo.fileName() +
                QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                              QLatin1Char('0'));
    raw = ::open(encoded(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (raw < 0 && errno != EEXIST) break;
  }
  if (raw < 0) return fail(temporaryRefusedReason(errno, target, existed ? &old : nullptr));
  Fd fd(raw);
  const QByteArray temporaryName = encoded(temporary);
  const auto failAndRemove = [&](int errnum) {
    ::unlink(temporaryName.constData());
    return fail(fileerror::reason(errnum));
  };

  if (existed) {
    // Owner and group first (a change of owner clears set-id bits), then the mode. Whoever may
    // not give the file away still keeps its group when a member of it.
    if (::fchown(fd.get(), old.st_uid, old.st_gid) != 0) ::fchown(fd.get(), uid_t(-1), old.st_gid);
    ::fchmod(fd.get(), old.st_mode & 07777);
  }

  const bool faulty = g_faults.writeOnlyTo.isEmpty() || path.endsWith(g_faults.writeOnlyTo);
  qint64 done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        writeSome(fd.get(), bytes.constData() + done, size_t(bytes.size() - done), done, faulty);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failAndRemove(errno);
    }
    if (n == 0) return failAndRemove(EIO);
    done += n;
  }
  // Some file systems report a full disk only when the data reach it.
  if (faulty && g_faults.syncErrno != 0) return failAndRemove(g_faults.syncErrno);
  if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EROFS) return failAndRemove(errno);
  if (!fd.close()) return failAndRemove(errno);
  // A file with other names (hard links) keeps its inode, so that every name sees the new
  // content: the checked copy is put over it in place. Renaming would give only this name the
  // new content and leave the other names with the old one.
  if (existed && old.st_nlink > 1) {
    QString reason;
    if (!copyOver(temporary, target, &reason))
      return fail(reason + QStringLiteral("; cała nowa treść jest w pliku %1").arg(temporary));
    ::unlink(temporaryName.constData());
    return true;
  }
  if (::rename(temporaryName.constData(), encoded(target).constData()) != 0)
    return failAndRemove(errno);
  return true;
}

bool hasOtherNames(const QString& path) {
  struct stat st {};
  return ::stat(encoded(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1;
}

bool copyOver(const QString& source, const QString& target, QString* reason) {
  const auto fail = [&](int errnum) {
    setError(reason, fileerror::reason(errnum));
    return false;
  };
  Fd from(::open(encoded(source).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
  if (from.get() < 0) return fail(errno);
  // Neither O_TRUNC nor O_CREAT: the target's inode, owner and mode stay as they are.
  Fd to(::open(encoded(target).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (to.get() < 0) return fail(errno);
  struct stat st {};
  if (::fstat(to.get(), &st) != 0) return fail(errno);
  if (!S_ISREG(st.st_mode)) {
    setError(reason, fileerror::notRegular(st.st_mode));
    return false;
  }
  const bool faulty = g_faults.writeOnlyTo.isEmpty() || target.endsWith(g_faults.writeOnlyTo);
  QByteArray block(kCopyBlock, Qt::Uninitialized);
  qint64 done = 0;
  for (;;) {
    const ssize_t n = ::read(from.get(), block.data(), size_t(block.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    if (n == 0) break;
    for (ssize_t put = 0; put < n;) {
      const ssize_t w = g_faults.inPlaceErrno != 0 && faulty
                            ? (errno = g_faults.inPlaceErrno, -1)
                            : ::write(to.get(), block.constData() + put, size_t(n - put));
      if (w < 0) {
        if (errno == EINTR) continue;
        return fail(errno);
      }
      if (w == 0) return fail(EIO);
      put += w;
    }
    done += n;
  }
  if (::ftruncate(to.get(), off_t(done)) != 0) return fail(errno);
  if (::fsync(to.get()) != 0 && errno != EINVAL && errno != EROFS) return fail(errno);
  if (!to.close()) return fail(errno);
  return true;
}

bool writeText(const QString& path, const QString& text, QString* error) {
  return writeBytes(path, cp1250::encode(text), error);
}

bool writeLines(const QString& path, const QStringList& lines, QString* error) {
  return writeBytes(path, cp1250::encode(textlines::joinCrLf(lines)), error);
}

}  // namespace textfile
