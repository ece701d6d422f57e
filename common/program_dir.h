#pragma once
// The program folder: where the data folders (dane, szablony, Skrypty, listy, galerie, aplety,
// wtyczki, tmp ...) live beside the executable.
//  - VORNA_HOME, when set, is the program folder (tests use a fresh copy of data/ per test);
//  - otherwise the executable's folder when it is writable (the build tree, a portable copy);
//  - otherwise $XDG_DATA_HOME/vorna, filled from the executable's folder on first start.
// Relative data paths use '/' and are found without regard to letter case, so "dane/IMG.par"
// answers for dane/img.par.
#include <QString>

namespace programdir {

// Decides the folder once, at start-up; call after QCoreApplication exists.
void initialize();
// Tests and tools may point it anywhere.
void setPath(const QString& folder);
// The folder, ending with '/'.
QString path();
// The program folder joined with a relative path; the existing file or folder whose name
// matches without regard to case when there is one, otherwise the plain join.
QString file(const QString& relative);
bool exists(const QString& relative);

// Case-insensitive lookup below any folder: the existing path or the plain join.
QString findCaseInsensitive(const QString& base, const QString& relative);

// Copies into `target` every folder and plain file of `source` that `target` does not have yet
// (folders whole, recursively); what is already there is left alone. initialize() fills the
// per-user folder with it. False when something could not be copied.
bool copyMissing(const QString& source, const QString& target);

}  // namespace programdir
