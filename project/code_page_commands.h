#pragma once
// "Sprawdź stronę kodową" for the active document, the file chosen in the file browser and the
// project's pages, and the project conversion that offers the check first.
#include "project/code_page.h"
#include "project/code_page_check.h"

class Project;
class Services;
class CodePageCheckWindow;

namespace codepage {

// Defines check.codePage, browser.checkCodePage and project.checkCodePage and places them in
// "Narzędzia", the file browser's menu and "Projekt".
void installCheckCommands(Services& services, Project* project);

// The list window over the results; double-clicking opens the page at the line.
CodePageCheckWindow* showCheckWindow(Services& services, const QList<FileCheck>& checks);

// The project conversion: when pages are in the target code page already or hold signs the
// conversion turns into letters, asks first
// ("&Konwertuj", "&Pokaż sprawdzenie", "&Anuluj"). True when the conversion ran.
bool convertProjectWithCheck(Services& services, const QStringList& entries, Mode mode);

}  // namespace codepage
