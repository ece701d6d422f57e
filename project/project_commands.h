#pragma once
// The commands of the "Projekt" tab and menu that keep the list, over the project and the
// prompter: new, open, save, remove, and the four add buttons. The tab's widgets call these.
#include <QString>

#include "project/project.h"

class Prompter;

class ProjectCommands {
public:
  ProjectCommands(Project& project, Prompter& prompter) : m_project(project), m_prompter(prompter) {}

  // "Nowy": nothing on an empty project; otherwise Yes empties the list after the question.
  void newProject();
  // "Otwórz": the list becomes the chosen file's lines; a file that cannot be read leaves it.
  bool open();
  // "Zapisz": the list into the chosen file (".kpr" added to a name without extension).
  bool save();
  // "Usuń": "Nie mogę" on an empty project; otherwise removes the selected row, if any.
  void removeSelected(int selectedRow);
  // "Stronę", "Obrazek", "Muzykę", "Plik": appends the chosen file's path.
  bool add(projectops::AddKind kind);

  static inline const QString kQuestionCaption = QStringLiteral("Potwierdzenie");

private:
  Project& m_project;
  Prompter& m_prompter;
};
