#pragma once
// Copying an applet's files into a folder of the user's site: the folder gets a subfolder
// named after the applet's dir, and the applet's files plus the files named by its file
// parameters are copied there.
#include <QString>
#include <QStringList>

#include "ostrel/applet_session.h"

namespace ostrel {

struct CopyOutcome {
  QStringList copied;   // target paths written
  QStringList skipped;  // entries that could not be copied (missing, unsafe, unwritable)
};

// appletsFolder: the folder "aplety" holding the applet subfolders; chosenFolder: the folder
// picked by the user. A copy that fails is skipped and the rest goes on.
CopyOutcome copyAppletFiles(const AppletSession& session, const QString& appletsFolder,
                            const QString& chosenFolder);

// Whether a file entry stays inside its folder (no absolute path, no "..").
bool isContainedEntry(const QString& entry);

}  // namespace ostrel
