#pragma once
// Copying an applet's files into a folder of the user's site: the folder gets a subfolder
// named after the applet's dir, and the applet's files plus the files named by its file
// parameters are copied there.
#include <QString>
#include <QStringList>

#include "ostrel/applet_session.h"

namespace ostrel {

// A file that could not be copied: its entry as the description or the parameter names it,
// and why, as a Polish sentence.
struct SkippedFile {
  QString entry;
  QString reason;
  bool operator==(const SkippedFile&) const = default;
};

struct CopyOutcome {
  QString targetFolder;         // chosen folder + dir, where the files go
  QStringList copied;           // target paths written
  QList<SkippedFile> skipped;   // entries that could not be copied (missing, unsafe, unwritable)
};

// appletsFolder: the folder "aplety" holding the applet subfolders; chosenFolder: the folder
// picked by the user. A copy that fails is skipped and the rest goes on.
CopyOutcome copyAppletFiles(const AppletSession& session, const QString& appletsFolder,
                            const QString& chosenFolder);

// What "&Kopiuj pliki" shows afterwards: "OK!" when every file was copied, otherwise how many
// were copied and, one per line, each file that was not with its reason.
QString copyReport(const CopyOutcome& outcome);

// Whether a file entry stays inside its folder (no absolute path, no "..").
bool isContainedEntry(const QString& entry);

}  // namespace ostrel
