#pragma once
// The one checked path by which the three programs read and write their files (documents,
// INI files, lists, pictures, pages). Plain single-byte text is Windows-1250.
//
// Reading looks at the kind of file before opening it: folders, pipes, devices and sockets are
// refused (so a pipe can never hang the program), and so is a regular file larger than
// kMaxFileBytes. A read that ends early or fails is an error, never a shorter text.
//
// Writing goes unbuffered into a temporary file beside the target, checks every write, syncs it
// to disk and only then puts it in place of the target, which keeps its owner, group and
// permission bits as far as the system lets us set them. Any failure leaves the old file as it
// was and no temporary file behind. A target with other names (hard links) is the exception:
// the checked temporary copy is then written over it in place, so the names stay one file; a
// failure of that last step keeps the temporary copy and names it in the message.
//
// Every failure comes with a Polish message naming the file (see common/file_error.h).
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace textfile {

inline constexpr qint64 kMaxFileBytes = qint64(512) * 1024 * 1024;

struct ReadResult {
  bool ok = false;
  QString text;       // decoded, line ends as stored
  QString error;      // Polish message naming the file when !ok
};

struct BytesResult {
  bool ok = false;
  QByteArray bytes;
  QString error;
};

BytesResult readBytes(const QString& path, qint64 limit = kMaxFileBytes);
ReadResult read(const QString& path);
// The lines of a file (CR LF, CR, LF); empty list when the file cannot be read.
QStringList readLines(const QString& path, bool* ok = nullptr);

// A file read in pieces, for pages too large to hold twice: opened after the same checks as
// readBytes, seekable, unbuffered. A read that ends before the size the file had when it was
// opened, or fails, is an error: read() gives -1 and error() the Polish message naming the file.
class PieceReader : public QIODevice {
public:
  explicit PieceReader(QString path, qint64 limit = kMaxFileBytes);
  ~PieceReader() override;
  // False with the message naming the file when the path cannot be read.
  bool openChecked(QString* error = nullptr);
  bool isSequential() const override { return false; }
  qint64 size() const override { return m_size; }
  bool seek(qint64 pos) override;
  void close() override;
  const QString& error() const { return m_error; }

protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

private:
  QString m_path;
  qint64 m_limit;
  int m_fd = -1;
  qint64 m_size = 0;
  QString m_error;
};

// Why a path cannot be read as a file, without opening it (a Polish reason such as
// "plik nie istnieje" or "to jest potok (FIFO), nie zwykły plik"); empty when it can be tried.
QString unreadableReason(const QString& path, qint64 limit = kMaxFileBytes);

// Writes the bytes; on failure returns false with a Polish message naming the file and leaves
// any old file untouched.
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Whether the path (a symbolic link followed) is a regular file with more than one name (hard
// links). writeBytes() writes such a file in place, so that every name sees the new content.
bool hasOtherNames(const QString& path);
// Puts the whole content of `source` over `target` in place (same inode, owner and mode; cut to
// the new length) and syncs it to disk. False with a Polish reason when that fails; the target
// may then hold part of the new content, so callers keep `source` until this succeeded.
bool copyOver(const QString& source, const QString& target, QString* reason);

// Characters outside Windows-1250 become '?': callers that may hold such text ask first.
bool writeText(const QString& path, const QString& text, QString* error = nullptr);
// Every line followed by CR LF.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Test seam: faults the reader and writer pretend to meet, as a full disk or a failing
// device would. Zero errno values mean no fault.
struct Faults {
  QString writeOnlyTo;       // when set, the write faults hit only paths ending with this
  int writeErrno = 0;        // every write fails with this error ...
  qint64 writeAfter = 0;     // ... once this many bytes of the file are written
  int syncErrno = 0;         // the final sync to disk fails with this error
  qint64 readStopsAfter = -1;  // a read sees the end of the file after this many bytes
  int readErrno = 0;         // a read fails with this error ...
  qint64 readAfter = 0;      // ... after this many bytes
  int inPlaceErrno = 0;      // every write of copyOver() fails with this error
};
void setFaults(const Faults& faults);
void clearFaults();

}  // namespace textfile
