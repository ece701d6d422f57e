#pragma once
// The web engine view of the tab "Podgląd" lives in a library of its own (vorna-webview.so,
// beside the program), which the program does not link: the engine, and with it GL, Qt Quick
// and QML, are loaded the first time the preview shows a page, not at every start. Until then
// nothing of the engine is in memory.
#include <QString>

class Services;

namespace webviewer {

// The library's file name, and the function it exports:
//   PreviewViewer* vorna_web_viewer_1(QWidget* parent, Prompter* prompter)
// (the number changes whenever what it takes or gives does).
extern const char kLibraryFile[];
extern const char kEntry[];

// Publishes, as the preview's view (before the modules are installed), the web engine view of
// the library in `folder`, loaded when the preview first needs a view. Where the engine cannot
// start or the library cannot be loaded, the tab "Podgląd" says why instead.
void provideLibraryViewer(Services& services, const QString& folder);

// Whether this process has loaded the library.
bool isLoaded();

}  // namespace webviewer
