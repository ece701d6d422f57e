#include "config/desktop_entry.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace desktopentry {
namespace {
// Desktop entries quote arguments with double quotes and escape ", `, $ and \ inside them.
QString quoted(const QString& argument) {
  QString escaped;
  for (QChar ch : argument) {
    if (ch == u'"' || ch == u'`' || ch == u'$' || ch == u'\\') escaped += u'\\';
    escaped += ch;
  }
  return u'"' + escaped + u'"';
}
}  // namespace

QString text(const QString& executable) {
  QString exec = quoted(executable) + QStringLiteral(" %f");
  // In a desktop entry's value a backslash itself must be doubled.
  exec.replace(u'\\', QStringLiteral("\\\\"));
  return QStringLiteral(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=%1\n"
             "Comment=Edytor stron WWW VORNA\n"
             "Exec=%2\n"
             "MimeType=text/html;\n"
             "Terminal=false\n"
             "NoDisplay=true\n")
      .arg(kCaption, exec);
}

QString folder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/applications");
}

bool write(const QString& executable, QString* error) {
  const QString path = folder() + u'/' + kFileName;
  const auto fail = [&](const QString& reason) {
    if (error)
      *error = QStringLiteral("Nie mogę zapisać pliku %1: %2.").arg(QDir::toNativeSeparators(path), reason);
    return false;
  };
  if (!QDir().mkpath(folder())) return fail(QStringLiteral("nie mogę utworzyć folderu"));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  file.write(text(executable).toUtf8());
  if (!file.commit()) return fail(file.errorString());
  return true;
}

}  // namespace desktopentry
