/*
 * Each project command asks through the prompter and then changes the Project; open and save pick
 * their files with the dialog folders kept for projects, and add uses those for pictures or for
 * pages.
 */
#include "project/project_commands.h"

#include "common/dialog_folders.h"
#include "common/prompter.h"

void ProjectCommands::newProject() {
  // An empty project is cleared without a question.
  if (m_project.isEmpty()) return;
  // Only Yes empties the list; any other answer keeps it.
  if (m_prompter.askQuestion(kQuestionCaption, projectfile::kNewQuestion, true, true, false) ==
      Prompter::Yes)
    m_project.clear();
}

bool ProjectCommands::open() {
  const QString path = dialogfolders::openFile(m_prompter, projectops::openProjectDialog(),
                                               dialogfolders::Kind::Projects);
  // A cancelled dialog returns false and leaves the list as it was.
  if (path.isEmpty()) return false;
  const projectfile::ReadResult read = projectfile::read(path);
  // A read failure shows its message and keeps the current list.
  if (!read.ok) {
    m_prompter.showMessage(read.error);
    return false;
  }
  m_project.setEntries(read.entries);
  return true;
}

bool ProjectCommands::save() {
  const QString path = dialogfolders::saveFile(m_prompter, projectops::saveProjectDialog(),
                                               dialogfolders::Kind::Projects);
  if (path.isEmpty()) return false;
  QString error;
  // Entries that Windows-1250 cannot hold make write() refuse the whole file with a message.
  if (!projectfile::write(path, m_project.entries(), &error)) {
    m_prompter.showMessage(error);
    return false;
  }
  return true;
}

void ProjectCommands::removeSelected(int selectedRow) {
  // An empty project gets "Nie mogę"; otherwise removeAt() ignores a row outside the list, so "no
  // selection" (-1) removes nothing.
  if (m_project.isEmpty()) {
    m_prompter.showMessage(projectfile::kCannotRemove);
    return;
  }
  m_project.removeAt(selectedRow);
}

bool ProjectCommands::add(projectops::AddKind kind) {
  // Pictures are looked for where pictures were; pages, sounds and other files where pages were.
  const dialogfolders::Kind folders = kind == projectops::AddKind::Picture
                                          ? dialogfolders::Kind::Pictures
                                          : dialogfolders::Kind::Pages;
  const QString path = dialogfolders::openFile(m_prompter, projectops::addDialog(kind), folders);
  if (path.isEmpty()) return false;
  m_project.append(path);
  return true;
}
