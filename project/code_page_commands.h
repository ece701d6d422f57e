#pragma once
// "Sprawdź stronę kodową" for the active document, the file chosen in the file browser and the
// project's pages, and the project conversion that offers the check first.
#include "project/code_page.h"
#include "project/code_page_check.h"

class Project;
class Services;
namespace checks {
class CheckWindow;
}

namespace codepage {

// Defines check.codePage, browser.checkCodePage and project.checkCodePage and places them in
// "Narzędzia", the file browser's menu and "Projekt".
void installCheckCommands(Services& services, Project* project);

// The results in the program's result window; choosing a finding opens its page at its line.
checks::CheckWindow* showCheckWindow(Services& services, const QList<FileCheck>& files);

// The project conversion: when pages are in the target code page already or hold signs the
// conversion turns into letters, asks first
// ("&Konwertuj", "&Pokaż sprawdzenie", "&Anuluj"). True when the conversion ran.
bool convertProjectWithCheck(Services& services, const QStringList& entries, Mode mode);

}  // namespace codepage
