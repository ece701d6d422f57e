/*
 * Turns file failures into short Polish reasons and refuses text reads of paths that are not
 * regular files. readPlainFile asks notRegularFileReason first and calls textfile::read only for a
 * regular file; otherwise it wraps the reason in fileerror::cannotRead.
 */
#include "project/file_errors.h"

#include "common/file_error.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace projectfiles {

// Four Qt error kinds get fixed wording; any other uses Qt's own text, or a generic reason when
// that text is empty.
QString reasonFor(QFileDevice::FileError error, const QString& qtText) {
  switch (error) {
    case QFileDevice::PermissionsError:
      return QStringLiteral("brak uprawnień");
    case QFileDevice::ResourceError:
      return QStringLiteral("brak miejsca na dysku lub inny błąd zasobów");
    case QFileDevice::ReadError:
      return QStringLiteral("błąd odczytu");
    case QFileDevice::WriteError:
      return QStringLiteral("błąd zapisu");
    default:
      return qtText.isEmpty() ? QStringLiteral("nieznany błąd") : qtText;
  }
}

QString notRegularFileReason(const QString& path) {
  if (path.isEmpty()) return fileerror::notFound();
  std::error_code ec;
  // std::filesystem::status follows symbolic links, so a link to a regular file passes and a
  // dangling link counts as not found; QFile::encodeName gives the local 8-bit file name.
  const auto status = std::filesystem::status(QFile::encodeName(path).toStdString(), ec);
  // Any error from status, such as an unreadable parent folder, is reported as not found as well.
  if (ec || !std::filesystem::exists(status)) return fileerror::notFound();
  if (std::filesystem::is_directory(status)) return fileerror::isFolder();
  if (!std::filesystem::is_regular_file(status)) return QStringLiteral("to nie jest zwykły plik");
  return QString();
}

textfile::ReadResult readPlainFile(const QString& path) {
  const QString notFile = notRegularFileReason(path);
  if (notFile.isEmpty()) return textfile::read(path);
  textfile::ReadResult result;
  result.error = fileerror::cannotRead(path, notFile);
  return result;
}

}  // namespace projectfiles
