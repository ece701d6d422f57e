#pragma once
// What the web engine needs before it starts, and whether it can start at all. The engine runs
// pages in helper processes; when it cannot make them it ends the whole program on the spot,
// taking unsaved documents with it, so the program checks first and the preview says why
// instead.
#include <QString>

namespace webengine {

// Under root (containers, rescue systems) the engine's sandbox refuses to start; it is switched
// off there, and only there. Must run before the application object exists.
void allowRunningAsRoot();

// Why the engine cannot start here, as a Polish message for the tab "Podgląd"; empty when it can.
QString startProblem();

}  // namespace webengine
