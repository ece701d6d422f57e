#pragma once
// Standard output and standard error of the batch modes, written straight to the descriptor and
// checked: output that cannot be written (a full disk, /dev/full, a closed pipe) is an error the
// program reports with a non-zero exit, never a silent success.
#include <QIODevice>
#include <QString>

class DescriptorDevice : public QIODevice {
public:
  explicit DescriptorDevice(int fd);
  // Whether a write failed, and the system's error number of the first failure.
  bool failed() const { return m_errno != 0; }
  int errorNumber() const { return m_errno; }
  bool isSequential() const override { return true; }

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

private:
  int m_fd;
  int m_errno = 0;
};

namespace standardoutput {
// Writes all the bytes; false with the system's error number in *errnum.
bool writeAll(int fd, const QByteArray& bytes, int* errnum);
// "Nie mogę wypisać wyniku na standardowe wyjście: brak miejsca na dysku."
QString failure(int errnum);
}  // namespace standardoutput
