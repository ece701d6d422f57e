/*
 * Decides and remembers the program folder and resolves relative data paths in it without regard
 * to case. initialize() picks VORNA_HOME, a writable executable folder, or a per-user folder
 * filled by copyMissing(), and stores it through setPath() in g_path; path(), file() and exists()
 * read it, falling back to the executable or working folder while nothing is set.
 * findCaseInsensitive() walks a path one component at a time, and copyTree() does the recursive
 * copying for copyMissing().
 */
#include "common/program_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace programdir {
namespace {

QString g_path;

QString withSlash(const QString& folder) {
  if (folder.isEmpty() || folder.endsWith(u'/')) return folder;
  return folder + u'/';
}

// Copies the tree under `from` into `to`, skipping files that already exist; a failure does not
// stop the walk, it only makes the result false.
bool copyTree(const QString& from, const QString& to) {
  bool ok = QDir().mkpath(to);
  QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QFileInfo info = it.fileInfo();
    const QString target = to + u'/' + QDir(from).relativeFilePath(source);
    if (info.isDir()) {
      // The call comes before `&& ok` so that an earlier failure does not skip later folders; the
      // same order holds for every copy below.
      ok = QDir().mkpath(target) && ok;
    } else if (!QFileInfo::exists(target)) {
      ok = QFile::copy(source, target) && ok;
      // Shipped files may be read-only in an installation; the copies are the user's own.
      QFile(target).setPermissions(QFile(target).permissions() | QFile::WriteOwner);
    }
  }
  return ok;
}

// The entry of `folder` whose name equals `name` without regard to case, or empty.
QString matchInFolder(const QString& folder, const QString& name) {
  const QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries)
    if (QString::compare(entry, name, Qt::CaseInsensitive) == 0) return entry;
  return QString();
}

}  // namespace

void initialize() {
  const QString home = qEnvironmentVariable("VORNA_HOME");
  if (!home.isEmpty()) {
    // VORNA_HOME wins even when its folder has to be created first.
    QDir().mkpath(home);
    setPath(home);
    return;
  }
  const QString executableFolder = QCoreApplication::applicationDirPath();
  if (QFileInfo(executableFolder).isWritable()) {
    setPath(executableFolder);
    return;
  }
  const QString userFolder =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vorna");
  copyMissing(executableFolder, userFolder);
  setPath(userFolder);
}

void setPath(const QString& folder) {
  // Stores an absolute, cleaned path with one trailing slash: "data/../x" with /opt as working
  // folder becomes "/opt/x/". An empty folder clears it, so path() falls back again.
  g_path = folder.isEmpty() ? QString() : withSlash(QDir::cleanPath(QDir(folder).absolutePath()));
}

QString path() {
  if (!g_path.isEmpty()) return g_path;
  // Before initialize(): the executable's folder, or the working folder without an application.
  if (QCoreApplication::instance()) return withSlash(QCoreApplication::applicationDirPath());
  return withSlash(QDir::currentPath());
}

QString file(const QString& relative) { return findCaseInsensitive(path(), relative); }

bool exists(const QString& relative) { return QFileInfo::exists(file(relative)); }

QString findCaseInsensitive(const QString& base, const QString& relative) {
  QString rel = relative;
  rel.replace(u'\\', u'/');
  // Backslashes become slashes first, so "dane\IMG.par" works too; an absolute path starts from
  // the root instead of base.
  QString current = QDir::isAbsolutePath(rel) ? QStringLiteral("/") : withSlash(base);
  const bool trailingSlash = rel.endsWith(u'/');
  const QStringList parts = rel.split(u'/', Qt::SkipEmptyParts);

  QString found = current;
  bool lost = false;  // once a component is missing, the rest is joined as given
  for (int i = 0; i < parts.size(); ++i) {
    const QString& part = parts.at(i);
    const bool last = i + 1 == parts.size();
    QString name = part;
    // A component that does not exist exactly as given is looked up case-insensitively in the
    // folder found so far; "." and ".." are kept as they are.
    if (!lost && part != QLatin1String(".") && part != QLatin1String("..") &&
        !QFileInfo::exists(found + part)) {
      // An empty base leaves found empty, so the search runs in the working folder.
      name = matchInFolder(found.isEmpty() ? QStringLiteral(".") : found, part);
      if (name.isEmpty()) {
        name = part;
        // With no match there is no folder to search, so the rest is appended unchanged. Example:
        // base "/p/" and "Dane/IMG.par" with /p/dane/img.par present give "/p/dane/img.par";
        // without a dane folder, "/p/Dane/IMG.par".
        lost = true;
      }
    }
    found += name;
    // The slash is kept after the last component only when the relative path ended with one.
    if (!last || trailingSlash) found += u'/';
  }
  return found;
}

bool copyMissing(const QString& source, const QString& target) {
  bool ok = QDir().mkpath(target);
  const QFileInfoList entries =
      QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QFileInfo& entry : entries) {
    const QString destination = target + u'/' + entry.fileName();
    if (entry.isDir()) {
      // A folder already in target is left as it is; its contents are not merged.
      if (!QFileInfo::exists(destination)) ok = copyTree(entry.absoluteFilePath(), destination) && ok;
    } else if (entry.isFile() && !entry.isExecutable() && !QFileInfo::exists(destination)) {
      // The programs themselves stay where they are; only their data is copied.
      ok = QFile::copy(entry.absoluteFilePath(), destination) && ok;
      // Copies get owner write permission, as in copyTree().
      QFile(destination).setPermissions(QFile(destination).permissions() | QFile::WriteOwner);
    }
  }
  return ok;
}

}  // namespace programdir
