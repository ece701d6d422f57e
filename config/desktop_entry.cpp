#include "config/desktop_entry.h"

#include <QDir>
#include <QStandardPaths>

#include "common/file_error.h"
#include "common/text_file.h"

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
  // "--": a file whose name starts with a dash is opened, never read as an option.
  QString exec = quoted(executable) + QStringLiteral(" -- %f");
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
  if (!QDir().mkpath(folder())) {
    if (error)
      *error = fileerror::cannotWrite(path, QStringLiteral("nie mogę utworzyć folderu %1")
                                                .arg(QDir::toNativeSeparators(folder())));
    return false;
  }
  // Desktop entries are UTF-8, unlike the program's own files.
  return textfile::writeBytes(path, text(executable).toUtf8(), error);
}

}  // namespace desktopentry
