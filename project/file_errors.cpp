#include "project/file_errors.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

namespace projectfiles {

QString readFailure(const QString& path, const QString& reason) {
  return QStringLiteral("Nie mogę odczytać pliku %1: %2.").arg(QDir::toNativeSeparators(path), reason);
}

QString writeFailure(const QString& path, const QString& reason) {
  return QStringLiteral("Nie mogę zapisać pliku %1: %2.").arg(QDir::toNativeSeparators(path), reason);
}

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
  if (path.isEmpty()) return QStringLiteral("plik nie istnieje");
  std::error_code ec;
  const auto status = std::filesystem::status(QFile::encodeName(path).toStdString(), ec);
  if (ec || !std::filesystem::exists(status)) return QStringLiteral("plik nie istnieje");
  if (std::filesystem::is_directory(status)) return QStringLiteral("to jest folder, nie plik");
  if (!std::filesystem::is_regular_file(status)) return QStringLiteral("to nie jest zwykły plik");
  return QString();
}

textfile::ReadResult readPlainFile(const QString& path) {
  const QString notFile = notRegularFileReason(path);
  if (notFile.isEmpty()) return textfile::read(path);
  textfile::ReadResult result;
  result.error = readFailure(path, notFile);
  return result;
}

}  // namespace projectfiles
