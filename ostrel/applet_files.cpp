/*
 * Copies an applet's files from its folder under the applets folder into a folder the user picked,
 * and records each entry's outcome instead of stopping at the first failure. copyAppletFiles first
 * checks the description's dir, then copies every listed file entry, then every non-empty value of
 * a File parameter taken from the session. Each copy goes through copyEntry and copyOne, which
 * read all bytes and write them to a target whose parent folders are created first.
 * isContainedEntry decides which names may be joined onto the source and target folders, and
 * copyReport turns the resulting CopyOutcome into the text shown to the user.
 */
#include "ostrel/applet_files.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "ostrel/applet_code.h"
#include "common/program_dir.h"
#include "common/text_file.h"

namespace ostrel {

namespace {

// Backslashes become forward slashes so Windows-style entries split and join as path parts, e.g.
// "lib\\a.class" -> "lib/a.class".
QString slashed(const QString& entry) {
  QString e = entry;
  e.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return e;
}

const QString kOutsideFolder =
    QStringLiteral("nazwa prowadzi poza katalog apletu, więc plik pominięto.");

// Copies one file; the reason why not when it fails.
std::optional<QString> copyOne(const QString& source, const QString& target) {
  const textfile::BytesResult in = textfile::readBytes(source);
  if (!in.ok) return in.error;
  // Creates the nested subfolders an entry like "lib/a.class" needs; the result is not checked, so
  // a failure surfaces as the write error below.
  QDir().mkpath(QFileInfo(target).absolutePath());
  QString error;
  if (!textfile::writeBytes(target, in.bytes, &error)) return error;
  return std::nullopt;
}

}  // namespace

bool isContainedEntry(const QString& entry) {
  const QString e = slashed(entry);
  if (e.isEmpty() || e.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(e)) return false;
  // A second character ':' marks a drive name such as "C:a.class"; it is rejected on every
  // platform, since QDir::isAbsolutePath treats drive paths as absolute only on Windows.
  if (e.size() >= 2 && e[1] == QLatin1Char(':')) return false;  // a drive letter
  // Any ".." part rejects the entry, even "a/../b", which would stay inside; names such as "..x"
  // or "..." pass.
  for (const QString& part : e.split(QLatin1Char('/')))
    if (part == QLatin1String("..")) return false;
  return true;
}

CopyOutcome copyAppletFiles(const AppletSession& session, const QString& appletsFolder,
                            const QString& chosenFolder) {
  const AppletDescription& d = session.description();
  const QString dir = slashed(d.dir);
  // The source folder is resolved through programdir::findCaseInsensitive under appletsFolder; the
  // trailing slash lets entries be appended directly.
  const QString source = programdir::findCaseInsensitive(appletsFolder, dir) + QLatin1Char('/');
  // An empty dir puts files straight into chosenFolder; chosen "/site" with dir "gry\\snake" gives
  // "/site/gry/snake/".
  const QString target = chosenFolder + QLatin1Char('/') +
                         (dir.isEmpty() ? QString() : dir + QLatin1Char('/'));
  CopyOutcome outcome;
  outcome.targetFolder = QDir::cleanPath(target);
  // With an escaping dir, every non-empty entry is reported as skipped and nothing is created or
  // copied.
  if (!dir.isEmpty() && !isContainedEntry(dir)) {
    // A folder name leading out of "aplety" names neither a source nor a target we trust.
    const QString reason =
        QStringLiteral("katalog apletu „%1” prowadzi poza katalog aplety, więc plik pominięto.")
            .arg(d.dir);
    for (const QString& entry : d.files)
      if (!entry.isEmpty()) outcome.skipped.append({entry, reason});
    return outcome;
  }
  QDir().mkpath(target);

  // The target is built from the entry as written, with slashes fixed, not from the resolved
  // source name.
  auto copyEntry = [&](const QString& from, const QString& entry) {
    const QString to = target + slashed(entry);
    if (const auto reason = copyOne(from, to))
      outcome.skipped.append({entry, *reason});
    else
      outcome.copied << to;
  };

  for (const QString& entry : d.files) {
    // Empty entries are ignored: they count neither as copied nor as skipped.
    if (entry.isEmpty()) continue;
    if (!isContainedEntry(entry)) {
      outcome.skipped.append({entry, kOutsideFolder});
      continue;
    }
    copyEntry(programdir::findCaseInsensitive(source, slashed(entry)), entry);
  }

  // Only File parameters carry file names. A relative value that stays inside is taken from the
  // applet's folder. An absolute one is copied from where it lies to target + fileNamePart(value).
  // Any other value is skipped.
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
      // A relative value that leaves the folder, such as "../x.gif", is not copied.
      outcome.skipped.append({value, kOutsideFolder});
    }
  }
  return outcome;
}

QString copyReport(const CopyOutcome& outcome) {
  // Reads "OK!" whenever nothing was skipped, even when nothing was copied because no files were
  // listed.
  if (outcome.skipped.isEmpty()) return QStringLiteral("OK!");
  // toNativeSeparators shows the folder with the platform's own separators, e.g. backslashes on
  // Windows.
  QString report =
      QStringLiteral("Nie wszystkie pliki apletu zostały skopiowane do katalogu %1.\n"
                     "Skopiowane: %2, nieskopiowane: %3.\n")
          .arg(QDir::toNativeSeparators(outcome.targetFolder))
          .arg(outcome.copied.size())
          .arg(outcome.skipped.size());
  for (const SkippedFile& file : outcome.skipped)
    report += QStringLiteral("\n%1 – %2").arg(file.entry, file.reason);
  return report;
}

}  // namespace ostrel
