/*
 * Checks, before the engine is used, that its helper program exists as an executable file in a
 * place it is looked for, and sets the sandbox variable under root.
 */
#include "project/webview/web_engine_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <unistd.h>

namespace webengine {

namespace {

const char kHelperName[] = "QtWebEngineProcess";
const char kHelperVariable[] = "QTWEBENGINEPROCESS_PATH";

bool isExecutableFile(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.isExecutable();
}

// The places the engine looks for its helper program, in its order: a path given in the
// environment stands alone.
QStringList helperCandidates() {
  const QString given = qEnvironmentVariable(kHelperVariable);
  // A set variable replaces both default places, so a wrong path there is reported even if a
  // default one would do.
  if (!given.isEmpty()) return {given};
  const QString name = QString::fromLatin1(kHelperName);
  return {QDir(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)).filePath(name),
          QDir(QCoreApplication::applicationDirPath()).filePath(name)};
}

}  // namespace

void allowRunningAsRoot() {
  // An already set variable, whatever its value, is left as the user gave it.
  if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QString startProblem() {
  const QStringList candidates = helperCandidates();
  for (const QString& path : candidates)
    if (isExecutableFile(path)) return QString();
  // The list always has at least one entry; the message names the first, the variable's path when
  // set, otherwise the Qt helper directory.
  return QStringLiteral(
             "Podgląd wewnętrzny jest niedostępny: brak programu pomocniczego przeglądarki "
             "(%1).\nStronę można obejrzeć w przeglądarce zewnętrznej (menu „Strona”).")
      .arg(QDir::toNativeSeparators(candidates.first()));
}

}  // namespace webengine
