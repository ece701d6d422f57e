/*
 * Turns a user tool into a running program. runUserTool gathers the open documents and, for kind
 * 3, the project's files. usertools::plan then picks the arguments, and the resolved program is
 * started through the desktop services. The companions and the help pages are opened only when
 * their file exists.
 */
#include "config/user_tool_runner.h"

#include <QDir>
#include <QFileInfo>

#include "common/desktop_services.h"
#include "app/services.h"
#include "common/program_dir.h"
#include "common/prompter.h"
#include "app/workspace.h"

namespace {
std::function<QStringList()>& projectSource() {
  // Empty until setProjectFilesSource is called. Until then projectFiles returns an empty list,
  // which plan reports as an empty project.
  static std::function<QStringList()> source;
  return source;
}
}  // namespace

void setProjectFilesSource(std::function<QStringList()> source) {
  projectSource() = std::move(source);
}

QStringList projectFiles() { return projectSource() ? projectSource()() : QStringList(); }

void runUserTool(Services& services, const UserTool& tool) {
  const Workspace& ws = services.workspace();
  QStringList open;
  for (int i = 0; i < ws.count(); ++i) open << ws.path(i);
  // The project's files are fetched only for the kind that uses them.
  const QStringList project = tool.type == UserTool::ProjectFiles ? projectFiles() : QStringList();
  const usertools::Run run = usertools::plan(tool.type, ws.activePath(), open, project);
  // The message about unsaved files comes before the program, which may cover the services.
  if (!run.message.isEmpty()) services.prompter().showMessage(run.message);
  if (!run.start) return;
  const QString program = usertools::resolveProgram(tool.program);
  // A tool with no program set starts nothing, though any message has already been shown.
  if (program.isEmpty()) return;
  // Started directly with one argument per path: no shell ever sees the paths.
  services.desktop().startProgram(program, run.arguments, QString());
}

void startCompanion(Services& services, const QString& name, const QString& folder) {
  const QString program = QDir(folder).filePath(name);
  const QFileInfo info(program);
  // Anything other than an executable regular file is skipped without a message. A companion that
  // does start runs with its own folder as the working directory.
  if (!info.isFile() || !info.isExecutable()) return;
  services.desktop().startProgram(program, {}, folder);
}

void openProgramFile(Services& services, const QString& relative) {
  const QString path = programdir::file(relative);
  if (!QFileInfo(path).isFile()) return;
  services.desktop().openPath(path);
}
