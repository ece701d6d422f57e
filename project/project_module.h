#pragma once
// The project module: the "Projekt" tab and menu over the project list, adding the active
// document, the code-page commands of the active document, "Importuj RTF", the "Statystyki"
// tab, the tab "Podgląd" with the preview commands, "Otwórz z sieci..." and the items of the
// menus of `pliki` and the file browser that reach the project and the preview. Publishes the
// Project and the PreviewPage through Services.
class Services;

void installProjectModule(Services& services);
