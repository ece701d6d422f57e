#include "project/project.h"

// The project file on its own, apart from the list's commands, so that reading it needs nothing
// of the editor.
#include <QDir>

#include "common/cp1250.h"
#include "common/file_error.h"
#include "common/text_file.h"
#include "common/text_lines.h"
#include "project/file_errors.h"

namespace projectfile {

ReadResult read(const QString& path) {
  ReadResult result;
  const textfile::ReadResult file = projectfiles::readPlainFile(path);
  result.ok = file.ok;
  result.error = file.error;
  if (file.ok) result.entries = textlines::split(file.text);
  return result;
}

bool write(const QString& path, const QStringList& entries, QString* error) {
  for (const QString& entry : entries) {
    if (!cp1250::canEncode(entry)) {
      if (error)
        *error = fileerror::cannotWrite(
            path, QStringLiteral("ścieżka %1 ma znaki spoza strony kodowej Windows-1250")
                      .arg(QDir::toNativeSeparators(entry)));
      return false;
    }
  }
  return textfile::writeLines(path, entries, error);
}

}  // namespace projectfile
