#pragma once
// The structural part of "Sprawdź stronę" done by libtidy, the maintained HTML checker: it
// parses the page in-process and its messages about unknown elements, end tags that do not
// match and elements left open are turned into Polish findings with tidy's line numbers.
// Everything else tidy says (missing DOCTYPE, repairs it would make, empty elements) is left
// out: the other checks of the page cover what matters of it.
#include <QList>
#include <QString>
#include <QStringView>

namespace checks {

struct StructureFinding {
  enum Kind { UnknownElement, UnmatchedEndTag, MissingEndTag };
  Kind kind;
  int line;
  QString element;  // upper case, without < >
  QString text;     // Polish
};

// In the order tidy reports them.
QList<StructureFinding> structureFindings(QStringView text);

}  // namespace checks
