#include "app/document_address.h"

#include <QDir>
#include <QFileInfo>

namespace documentaddress {
namespace {

// The first folder below the root of a clean absolute path: "home" for "/home/ala/a.html".
QString topFolder(const QString& cleanPath) {
  const int end = cleanPath.indexOf(QLatin1Char('/'), 1);
  return end < 0 ? QString() : cleanPath.mid(1, end - 1);
}

}  // namespace

QString relativeTo(const QString& documentPath, const QString& filePath) {
  if (!QDir::isAbsolutePath(documentPath) || !QDir::isAbsolutePath(filePath)) return filePath;
  const QString folder = QDir::cleanPath(QFileInfo(documentPath).absolutePath());
  const QString file = QDir::cleanPath(filePath);
  const QString top = topFolder(file);
  if (top.isEmpty() || top != topFolder(folder + QLatin1Char('/'))) return filePath;
  return QDir(folder).relativeFilePath(file);
}

}  // namespace documentaddress
