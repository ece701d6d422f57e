#pragma once
// Where the file dialogs start: each kind of file (pages, projects, pictures, scripts) has the
// folder of the last file chosen for it, kept in "dane/foldery.ini" of the program folder so
// that the next run starts there too.
//  - A request that names its own folder (beside the active document, a data folder) keeps it;
//    otherwise it starts in the remembered folder of its kind, when that still exists.
//  - A dialog closed with a choice remembers the chosen file's folder for its kind; a cancelled
//    one changes nothing.
// The file is read at each dialog and written at each choice: nothing is kept in memory, so
// every window and every run sees the same folders.
#include <QString>

#include "common/prompter.h"

namespace dialogfolders {

enum class Kind { Pages, Projects, Pictures, Scripts };

// The remembered folder of a kind; empty when none is remembered or it no longer exists.
QString last(Kind kind);
// Remembers the folder of `chosenPath` (a file) for `kind`. A file that cannot be written is
// not reported: the dialogs then start where they would have started anyway.
void remember(Kind kind, const QString& chosenPath);

// The open and save dialogs with that memory: the request starts in the kind's folder unless it
// names one; the choice (empty when cancelled) is remembered and returned. The save dialog adds
// the request's default suffix to a name without one, as Prompter::chooseSaveFile does.
QString openFile(Prompter& prompter, FileDialogRequest request, Kind kind);
QString saveFile(Prompter& prompter, FileDialogRequest request, Kind kind);

}  // namespace dialogfolders
