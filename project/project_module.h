#pragma once
// The project module: the "Projekt" tab and menu over the project list, adding the active
// document, the code-page commands of the active document, "Importuj RTF" and the
// "Statystyki" tab. Publishes the Project through Services.
class Services;

void installProjectModule(Services& services);
