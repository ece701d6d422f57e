#pragma once
// vorna's command line: everything after "--" is a file name, never an option of Qt's own
// ("vorna -- -reverse" opens the file "-reverse"). The desktop entry passes "--" for this reason.
#include <QStringList>

namespace commandline {

// The number of leading arguments (the program name included) that Qt may read as its options:
// those before the first "--".
int qtArgumentCount(int argc, const char* const* argv);
// The file names after the first "--" (none when there is none).
QStringList filesAfterSeparator(int argc, const char* const* argv);

}  // namespace commandline
