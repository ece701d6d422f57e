#pragma once
// "Sprawdź stronę kodową" for the active document, the file chosen in the file browser and the
// project's pages, and the project conversion that offers the check first.
#include "project/code_page.h"
#include "project/code_page_check.h"
#include "project/site_work.h"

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

// The project conversion as a job over the pages (sitework::conversionPhases): when pages are in
// the target code page already or hold signs the conversion turns into letters, asks first
// ("&Konwertuj", "&Pokaż sprawdzenie", "&Anuluj"). Null while another project job runs.
sitework::SiteJob* convertProjectWithCheck(Services& services, const QStringList& entries,
                                           Mode mode);
// "UTF-8" of the "Projekt" tab as a job; null while another project job runs.
sitework::SiteJob* convertProjectToUtf8Job(Services& services, const QStringList& entries);
// "Umieść w jednym katalogu": the folder dialog, then the copies as a job; null when the dialog
// was cancelled, the project is empty or another project job runs ("Skończyłem kopiować pliki"
// is shown at once in the first two cases).
sitework::SiteJob* gatherProject(Services& services, const QStringList& entries);

}  // namespace codepage
