#include "ostrel/applet_files.h"

#include <QDir>
#include <QFileInfo>

#include "ostrel/applet_code.h"
#include "common/program_dir.h"
#include "common/text_file.h"

namespace ostrel {

namespace {

QString slashed(const QString& entry) {
  QString e = entry;
  e.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return e;
}

bool copyOne(const QString& source, const QString& target) {
  const textfile::BytesResult in = textfile::readBytes(source);
  if (!in.ok) return false;
  QDir().mkpath(QFileInfo(target).absolutePath());
  return textfile::writeBytes(target, in.bytes);
}

}  // namespace

bool isContainedEntry(const QString& entry) {
  const QString e = slashed(entry);
  if (e.isEmpty() || e.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(e)) return false;
  if (e.size() >= 2 && e[1] == QLatin1Char(':')) return false;  // a drive letter
  for (const QString& part : e.split(QLatin1Char('/')))
    if (part == QLatin1String("..")) return false;
  return true;
}

CopyOutcome copyAppletFiles(const AppletSession& session, const QString& appletsFolder,
                            const QString& chosenFolder) {
  const AppletDescription& d = session.description();
  const QString dir = slashed(d.dir);
  const QString source = programdir::findCaseInsensitive(appletsFolder, dir) + QLatin1Char('/');
  const QString target = chosenFolder + QLatin1Char('/') +
                         (dir.isEmpty() ? QString() : dir + QLatin1Char('/'));
  CopyOutcome outcome;
  if (!dir.isEmpty() && !isContainedEntry(dir)) {
    // A folder name leading out of "aplety" names neither a source nor a target we trust.
    outcome.skipped = d.files;
    outcome.skipped.removeAll(QString());
    return outcome;
  }
  QDir().mkpath(target);

  auto copyEntry = [&](const QString& from, const QString& entry) {
    const QString to = target + slashed(entry);
    if (copyOne(from, to))
      outcome.copied << to;
    else
      outcome.skipped << entry;
  };

  for (const QString& entry : d.files) {
    if (entry.isEmpty()) continue;
    if (!isContainedEntry(entry)) {
      outcome.skipped << entry;
      continue;
    }
    copyEntry(programdir::findCaseInsensitive(source, slashed(entry)), entry);
  }

  for (int i = 0; i < d.params.size(); ++i) {
    if (d.params[i].type != ParamType::File) continue;
    const QString value = session.value(i);
    if (value.isEmpty()) continue;
    if (isContainedEntry(value)) {
      copyEntry(programdir::findCaseInsensitive(source, slashed(value)), value);
    } else if (QFileInfo(value).isAbsolute()) {
      // A file chosen with "..." lies elsewhere; the code names it by its file name only, so
      // it belongs beside the applet's own files.
      copyEntry(value, fileNamePart(value));
    } else {
      outcome.skipped << value;
    }
  }
  return outcome;
}

}  // namespace ostrel
