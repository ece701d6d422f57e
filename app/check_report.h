#pragma once
// The findings of the checks of pages (links, tags, code pages): one finding is the page, its
// line (from 1; 0 for the whole page) and what was found, in Polish.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace checks {

struct Finding {
  enum Kind {
    Problem,  // something to mend
    Note,     // listed for the reader only (a remote address, never fetched)
  };
  QString file;  // the page's path; "" for a never-saved document
  int line = 0;  // from 1; 0 when the finding concerns the whole page
  QString text;
  Kind kind = Problem;

  bool operator==(const Finding&) const = default;
};

struct Report {
  QList<Finding> findings;
  QStringList summary;  // lines shown above the list (the page weight), may be empty
  // The line under the list; empty for the count of problems and notes.
  QString status;

  int problems() const;
};

// "plik.htm:12: text", the form of vorna-cli's output.
QString findingLine(const Finding& finding);

}  // namespace checks
