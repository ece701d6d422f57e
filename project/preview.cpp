/*
 * Writes the preview's temporary copy of the document and hands its path to a browser or to the
 * internal view. Every entry point goes through PreviewFiles::write. It picks the folder (beside
 * the document, or the private per-user temp folder for a never-saved one), writes the bytes and
 * remembers the path for deleteLast. The private folder is made with mode 0700 and checked with
 * lstat before each use.
 */
#include "project/preview.h"
#include "common/file_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "app/workspace.h"
#include "common/desktop_services.h"
#include "common/text_file.h"
#include "project/file_errors.h"

namespace preview {

QString privateTempFolder(QString* error) {
  const QString folder =
      QDir(QDir::tempPath()).filePath(QStringLiteral("vorna-%1").arg(::getuid()));
  const QByteArray name = QFile::encodeName(folder);
  // EEXIST is accepted, whether the folder is from an earlier run or made by someone else; the
  // checks below then judge it.
  if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
    if (error) *error = fileerror::cannotWrite(folder, QStringLiteral("nie mogę utworzyć folderu"));
    return QString();
  }
  // The folder must be a directory owned by this user with no group or other permission bits: 0700
  // leaves (mode & 077) at 0, while 0750 gives 050 and is refused.
  struct stat st;
  // lstat: a link put in the folder's place is refused, not followed.
  if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
      (st.st_mode & 077) != 0) {
    if (error)
      *error = fileerror::cannotWrite(
          folder, QStringLiteral("folder należy do innego użytkownika lub jest dostępny dla innych"));
    return QString();
  }
  return folder;
}

QString tempPathFor(const QString& documentPath) {
  // Without a document folder the private folder is used; if it fails the result is empty, with no
  // fallback to the shared temp folder.
  if (documentPath.isEmpty() || documentPath == Workspace::kNewDocument) {
    const QString folder = privateTempFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(kTempName);
  }
  // Beside the document, so each folder has one fixed temp name that every preview from it
  // overwrites.
  return QDir(QFileInfo(documentPath).absolutePath()).filePath(kTempName);
}

QUrl fileInFolderUrl(const QString& folder, const QString& fileName) {
  return QUrl::fromLocalFile(QDir(folder).filePath(fileName));
}

QString PreviewFiles::write(const QString& documentPath, const QByteArray& cp1250Text,
                            QString* error) {
  QString path;
  // Same choice as tempPathFor, repeated so that the private folder's error reaches the caller.
  if (documentPath.isEmpty() || documentPath == Workspace::kNewDocument) {
    const QString folder = privateTempFolder(error);
    if (folder.isEmpty()) return QString();
    path = QDir(folder).filePath(kTempName);
  } else {
    path = tempPathFor(documentPath);
  }
  if (!textfile::writeBytes(path, cp1250Text, error)) return QString();
  // Only a successful write is remembered; after a failed write m_last keeps the earlier path.
  m_last = path;
  return path;
}

void PreviewFiles::deleteLast() {
  // m_last is not cleared, so a later call tries the same path again.
  if (!m_last.isEmpty()) QFile::remove(m_last);
}

bool PreviewFiles::openInDefaultBrowser(const QString& documentPath, const QByteArray& text,
                                        DesktopServices& desktop, QString* error) {
  const QString path = write(documentPath, text, error);
  if (path.isEmpty()) return false;
  desktop.openPath(path);   // a browser that does not start is not reported
  return true;
}

bool PreviewFiles::openInBrowser(int number, const QString& program, const QString& documentPath,
                                 const QByteArray& text, DesktopServices& desktop,
                                 QString* error) {
  // A program of only spaces counts as unset, and nothing is written then.
  if (program.trimmed().isEmpty()) {
    if (error) *error = kNoBrowser.arg(number);
    return false;
  }
  const QString path = write(documentPath, text, error);
  if (path.isEmpty()) return false;
  desktop.startProgram(program, {path});
  return true;
}

QUrl PreviewFiles::internalPreviewUrl(const QString& documentPath, const QByteArray& text,
                                      QString* error) {
  const QString path = write(documentPath, text, error);
  // An empty QUrl signals that the file could not be written.
  return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

}  // namespace preview
