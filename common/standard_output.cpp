/*
 * Writes to a raw file descriptor through a QIODevice that remembers the first error number, using
 * a write loop that retries interrupted writes and continues after partial ones.
 */
#include "common/standard_output.h"

#include <cerrno>
#include <unistd.h>

#include "common/file_error.h"

DescriptorDevice::DescriptorDevice(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

qint64 DescriptorDevice::writeData(const char* data, qint64 size) {
  int errnum = 0;
  if (standardoutput::writeAll(m_fd, QByteArray::fromRawData(data, size), &errnum)) return size;
  // Only the first failure's error number is kept; later ones leave it unchanged.
  if (m_errno == 0) m_errno = errnum;
  return -1;
}

namespace standardoutput {

bool writeAll(int fd, const QByteArray& bytes, int* errnum) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so EIO is reported for it.
      if (errnum) *errnum = n < 0 ? errno : EIO;
      return false;
    }
    done += n;
  }
  return true;
}

QString failure(int errnum) {
  return QStringLiteral("Nie mogę wypisać wyniku na standardowe wyjście: %1.")
      .arg(fileerror::reason(errnum));
}

}  // namespace standardoutput
