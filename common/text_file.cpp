#include "common/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/cp1250.h"
#include "common/text_lines.h"

namespace textfile {
namespace {

QString readFailure(const QString& path, const QString& reason) {
  return QStringLiteral("Nie mogę odczytać pliku %1: %2.").arg(QDir::toNativeSeparators(path), reason);
}

QString writeFailure(const QString& path, const QString& reason) {
  return QStringLiteral("Nie mogę zapisać pliku %1: %2.").arg(QDir::toNativeSeparators(path), reason);
}

// A Polish reason for a failed open or write; Qt's own texts are English.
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

void setError(QString* error, const QString& message) {
  if (error) *error = message;
}

}  // namespace

ReadResult read(const QString& path) {
  ReadResult result;
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) {
    result.error = readFailure(path, QStringLiteral("plik nie istnieje"));
    return result;
  }
  if (info.isDir()) {
    result.error = readFailure(path, QStringLiteral("to jest folder, nie plik"));
    return result;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    result.error = readFailure(path, reasonFor(file.error(), file.errorString()));
    return result;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    result.error = readFailure(path, reasonFor(file.error(), file.errorString()));
    return result;
  }
  result.text = cp1250::decode(bytes);
  result.ok = true;
  return result;
}

QStringList readLines(const QString& path, bool* ok) {
  const ReadResult result = read(path);
  if (ok) *ok = result.ok;
  return result.ok ? textlines::split(result.text) : QStringList();
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error) {
  if (path.isEmpty()) {
    setError(error, writeFailure(path, QStringLiteral("brak nazwy pliku")));
    return false;
  }
  if (QFileInfo(path).isDir()) {
    setError(error, writeFailure(path, QStringLiteral("to jest folder, nie plik")));
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    const QFileInfo parent(QFileInfo(path).absolutePath());
    const QString reason = !parent.exists() || !parent.isDir()
                               ? QStringLiteral("folder nie istnieje")
                               : reasonFor(file.error(), file.errorString());
    setError(error, writeFailure(path, reason));
    return false;
  }
  if (file.write(bytes) != bytes.size()) {
    const QString reason = reasonFor(file.error(), file.errorString());
    file.cancelWriting();
    setError(error, writeFailure(path, reason));
    return false;
  }
  if (!file.commit()) {
    setError(error, writeFailure(path, reasonFor(file.error(), file.errorString())));
    return false;
  }
  return true;
}

bool writeText(const QString& path, const QString& text, QString* error) {
  return writeBytes(path, cp1250::encode(text), error);
}

bool writeLines(const QString& path, const QStringList& lines, QString* error) {
  return writeBytes(path, cp1250::encode(textlines::joinCrLf(lines)), error);
}

}  // namespace textfile
