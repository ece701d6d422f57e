#include "app/file_list_icons.h"

#include <QFileInfo>
#include <QIcon>
#include <QMimeType>

#include <sys/stat.h>

namespace {

// The kind of an entry that is neither a file nor a folder, from its status (links followed);
// empty for files and folders.
QString specialKind(const QFileInfo& info) {
  struct stat st {};
  if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &st) != 0) return QString();
  if (S_ISFIFO(st.st_mode)) return QStringLiteral("Potok (FIFO)");
  if (S_ISCHR(st.st_mode)) return QStringLiteral("Urządzenie znakowe");
  if (S_ISBLK(st.st_mode)) return QStringLiteral("Urządzenie blokowe");
  if (S_ISSOCK(st.st_mode)) return QStringLiteral("Gniazdo");
  return QString();
}

}  // namespace

QIcon FileListIcons::icon(const QFileInfo& info) const {
  if (info.isRoot()) return icon(QAbstractFileIconProvider::Drive);
  if (info.isDir()) return icon(QAbstractFileIconProvider::Folder);
  const QIcon file = icon(QAbstractFileIconProvider::File);
  if (!info.isFile()) return file;
  // By the name only: MatchExtension never opens the file.
  const QMimeType mime = m_mimeTypes.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), file));
}

QString FileListIcons::type(const QFileInfo& info) const {
  if (info.isFile()) {
    const QMimeType mime = m_mimeTypes.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
  }
  if (!info.isDir()) {
    const QString kind = specialKind(info);
    if (!kind.isEmpty()) return kind;
  }
  // Folders, drives and what is gone: the base class looks at no content for these.
  return QFileIconProvider::type(info);
}
