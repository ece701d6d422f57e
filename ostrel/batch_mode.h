#pragma once
// The command line without a window: "--code NAME.apl [--param NAME=VALUE ...]
// [--include NAME] [--exclude NAME] [--page]" prints the applet code, "--help" the usage.
#include <QString>
#include <QStringList>

namespace ostrel {

struct BatchResult {
  int exitCode = 0;
  QString out;  // for standard output
  QString err;  // for standard error
};

// Whether the arguments (without the program name) ask for the batch mode.
bool isBatchInvocation(const QStringList& arguments);
// Runs the batch mode; descriptions named without a folder are looked up in "aplety" of the
// program folder.
BatchResult runBatch(const QStringList& arguments);

QString batchHelpText();

}  // namespace ostrel
