#pragma once
// Reading and writing the plain single-byte text files of the system (Windows-1250 bytes).
// Writes go through a temporary file that replaces the target only when complete.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace textfile {

struct ReadResult {
  bool ok = false;
  QString text;       // decoded, line ends as stored
  QString error;      // Polish message naming the file when !ok
};

ReadResult read(const QString& path);
// The lines of a file (CR LF, CR, LF); empty list when the file cannot be read.
QStringList readLines(const QString& path, bool* ok = nullptr);

// Writes the bytes atomically; on failure returns false with a Polish message naming the file
// and leaves any old file untouched.
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);
bool writeText(const QString& path, const QString& text, QString* error = nullptr);
// Every line followed by CR LF.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);

}  // namespace textfile
