/*
 * Counts the problem findings of a report and formats one finding as its file, line and text on
 * one line.
 */
#include "app/check_report.h"

namespace checks {

int Report::problems() const {
  int n = 0;
  for (const Finding& f : findings)
    if (f.kind == Finding::Problem) ++n;
  return n;
}

QString findingLine(const Finding& finding) {
  return finding.file + QLatin1Char(':') + QString::number(finding.line) +
         QLatin1String(": ") + finding.text;
}

}  // namespace checks
