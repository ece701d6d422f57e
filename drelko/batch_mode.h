#pragma once
// "drelko --batch": the generate command without a window, for scripts that build button
// sets. Options are read into a design; the run prints one line per file written.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <array>

#include "drelko/button_design.h"

namespace drelko {

struct BatchRequest {
  bool help = false;
  bool batch = false;
  ButtonDesign design;          // backgrounds still empty: see pattern / backgroundFiles
  int pattern = -1;             // -1: the initial pattern, unless custom backgrounds are given
  std::array<QString, kStateCount> backgroundFiles;
  QString error;                // Polish message when the options are wrong
};

// True when the arguments ask for the batch mode or its help (no window is opened then).
bool wantsBatch(const QStringList& arguments);

// Reads the options (arguments without the program name). Text and address files are read
// here; a file that is UTF-8 is read as UTF-8, any other as Windows-1250.
BatchRequest parseBatchArguments(const QStringList& arguments);

QString batchHelpText();

// Runs the batch mode; returns the process exit code (0 success, 1 failure, 2 wrong options).
int runBatch(const QStringList& arguments, const QString& dataFolder, QTextStream& out,
             QTextStream& err);

}  // namespace drelko
