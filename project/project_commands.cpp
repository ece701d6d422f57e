#include "project/project_commands.h"

#include "common/prompter.h"

void ProjectCommands::newProject() {
  if (m_project.isEmpty()) return;
  if (m_prompter.askQuestion(kQuestionCaption, projectfile::kNewQuestion, true, true, false) ==
      Prompter::Yes)
    m_project.clear();
}

bool ProjectCommands::open() {
  const QString path = m_prompter.openFileName(projectops::openProjectDialog());
  if (path.isEmpty()) return false;
  const projectfile::ReadResult read = projectfile::read(path);
  if (!read.ok) {
    m_prompter.showMessage(read.error);
    return false;
  }
  m_project.setEntries(read.entries);
  return true;
}

bool ProjectCommands::save() {
  const FileDialogRequest request = projectops::saveProjectDialog();
  const QString path = m_prompter.chooseSaveFile(request);
  if (path.isEmpty()) return false;
  QString error;
  if (!projectfile::write(path, m_project.entries(), &error)) {
    m_prompter.showMessage(error);
    return false;
  }
  return true;
}

void ProjectCommands::removeSelected(int selectedRow) {
  if (m_project.isEmpty()) {
    m_prompter.showMessage(projectfile::kCannotRemove);
    return;
  }
  m_project.removeAt(selectedRow);
}

bool ProjectCommands::add(projectops::AddKind kind) {
  const QString path = m_prompter.openFileName(projectops::addDialog(kind));
  if (path.isEmpty()) return false;
  m_project.append(path);
  return true;
}
