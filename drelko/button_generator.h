#pragma once
// Writing a button set: for every text and every enabled state (1, 2, 3) one picture in the
// output folder, then the example page when asked. Stops at the first file that cannot be
// written; what was written before stays.
#include <QString>
#include <QStringList>

#include "drelko/button_design.h"
#include "drelko/button_renderer.h"

namespace drelko {

// Progress of a run, for the window's progress bars and the batch mode's output.
class GenerationObserver {
public:
  virtual ~GenerationObserver() = default;
  // Before the first file: which states will be drawn and how many texts there are.
  virtual void started(const std::array<bool, kStateCount>& /*states*/, int /*texts*/) {}
  // One more picture of the state (1..3) is about to be drawn.
  virtual void advanced(int /*state*/) {}
  virtual void fileWritten(const QString& /*path*/) {}
  // After the last file or after a failure.
  virtual void finished() {}
};

struct GenerationResult {
  bool ok = true;
  QStringList written;  // full paths, in the order written
  QString pagePath;     // the page's path when it was written
  QString error;        // Polish message naming the file when !ok
};

inline const QString kPageFileName = QStringLiteral("_guziki.html");

QString joinPath(const QString& folder, const QString& name);

// The lines of the example page for a design.
QStringList buttonPageFor(const ButtonDesign& design);

GenerationResult generateButtons(const ButtonDesign& design, const TextMeasurer& measurer,
                                 GenerationObserver* observer = nullptr);

}  // namespace drelko
