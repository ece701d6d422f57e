#include "common/desktop_services.h"

#include <QDesktopServices>
#include <QProcess>

bool RealDesktopServices::openUrl(const QUrl& url) {
  if (!url.isValid() || url.isEmpty()) return false;
  return QDesktopServices::openUrl(url);
}

bool RealDesktopServices::startProgram(const QString& program, const QStringList& arguments,
                                       const QString& workingDirectory) {
  if (program.isEmpty()) return false;
  // One argument per item, straight to the program: no shell ever sees them.
  return QProcess::startDetached(program, arguments, workingDirectory);
}
