#pragma once
// Findings printed as "file:line: text" in the failure messages of the checks' tests.
#include <ostream>

#include "app/check_report.h"

namespace checks {
inline void PrintTo(const Finding& f, std::ostream* os) {
  *os << f.file.toStdString() << ':' << f.line << ": " << f.text.toStdString()
      << (f.kind == Finding::Note ? " (uwaga)" : "");
}
}  // namespace checks
