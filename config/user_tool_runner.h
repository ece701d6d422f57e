#pragma once
// Running the user's own tools, the companion programs and the help pages through the
// desktop services.
#include <QString>
#include <QStringList>
#include <functional>

#include "config/user_tools.h"

class Services;

// The project's entries for tools of kind 3; the project module installs its source here.
void setProjectFilesSource(std::function<QStringList()> source);
QStringList projectFiles();

void runUserTool(Services& services, const UserTool& tool);

// Starts drelko, ostrel or sendrik from the folder of the running program, without arguments;
// a missing program is ignored.
void startCompanion(Services& services, const QString& name, const QString& folder);
// Opens a page below the program folder with the desktop's default action; a missing page is
// ignored.
void openProgramFile(Services& services, const QString& relative);
