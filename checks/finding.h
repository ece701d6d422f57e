#pragma once
// One finding of a check: the page, its line (from 1) and what was found, in Polish.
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
  int line = 0;  // from 1
  QString text;
  Kind kind = Problem;

  bool operator==(const Finding&) const = default;
};

struct Report {
  QList<Finding> findings;
  QStringList summary;  // lines shown above the list (the page weight), may be empty

  int problems() const;
};

// "plik.htm:12: text", the form of vorna-cli's output.
QString findingLine(const Finding& finding);

}  // namespace checks
