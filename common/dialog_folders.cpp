/*
 * Remembers one folder per kind of file in an INI section keyed by the kind. openFile and saveFile
 * fill an empty start folder from it, run the prompter's dialog, then store the folder of the
 * chosen file.
 */
#include "common/dialog_folders.h"

#include <QDir>
#include <QFileInfo>

#include "common/ini_file.h"
#include "common/program_dir.h"

namespace dialogfolders {

namespace {

const QString kSection = QStringLiteral("Foldery");

QString iniPath() { return programdir::file(QStringLiteral("dane/foldery.ini")); }

QString keyOf(Kind kind) {
  switch (kind) {
    case Kind::Pages: return QStringLiteral("strony");
    case Kind::Projects: return QStringLiteral("projekty");
    case Kind::Pictures: return QStringLiteral("obrazki");
    case Kind::Scripts: return QStringLiteral("skrypty");
  }
  // Reached only for a value outside the enumeration; readString then finds nothing for the empty
  // key, and writeString refuses it.
  return QString();
}

void startIn(FileDialogRequest& request, Kind kind) {
  if (request.directory.isEmpty()) request.directory = last(kind);
}

}  // namespace

QString last(Kind kind) {
  const QString folder = IniFile(iniPath()).readString(kSection, keyOf(kind));
  // A remembered folder that was deleted or replaced by a file gives an empty string, so the
  // dialog falls back to its own default start.
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void remember(Kind kind, const QString& chosenPath) {
  if (chosenPath.isEmpty()) return;
  const QString folder = QFileInfo(chosenPath).absolutePath();
  const QString file = iniPath();
  // The data folder may not exist yet on a first run, so it is created before the INI file is
  // written.
  QDir().mkpath(QFileInfo(file).absolutePath());
  IniFile ini(file);
  // Writes only when the folder changed, so repeated choices in the same folder do not rewrite the
  // file.
  if (ini.readString(kSection, keyOf(kind)) != folder) ini.writeString(kSection, keyOf(kind), folder);
}

QString openFile(Prompter& prompter, FileDialogRequest request, Kind kind) {
  startIn(request, kind);
  // A cancelled dialog gives an empty path, which remember ignores, so the stored folder stays.
  const QString path = prompter.openFileName(request);
  remember(kind, path);
  return path;
}

QString saveFile(Prompter& prompter, FileDialogRequest request, Kind kind) {
  startIn(request, kind);
  const QString path = prompter.chooseSaveFile(request);
  remember(kind, path);
  return path;
}

}  // namespace dialogfolders
