/*
 * Fills a name list and two lookup sets from the element table that html_elements.inc expands
 * into, built once on first use and shared by all(), isKnown() and isObsolete().
 */
#include "app/html_elements.h"

#include <QSet>

namespace htmlelements {
namespace {

struct Element {
  const char* name;
  bool obsolete;
};

constexpr Element kElements[] = {
#define VORNA_HTML_ELEMENT(name, obsolete) {name, obsolete},
#include "app/html_elements.inc"
#undef VORNA_HTML_ELEMENT
};

struct Sets {
  QStringList all;
  QSet<QString> known;
  QSet<QString> obsolete;
  Sets() {
    for (const Element& e : kElements) {
      const QString name = QString::fromLatin1(e.name);
      all.append(name);
      known.insert(name);
      if (e.obsolete) obsolete.insert(name);
    }
  }
};

const Sets& sets() {
  // Built on the first call only; C++ makes that first construction thread-safe.
  static const Sets s;
  return s;
}

}  // namespace

const QStringList& all() { return sets().all; }
// Lookups match exactly, so the name must already be in upper case.
bool isObsolete(QStringView upperName) { return sets().obsolete.contains(upperName.toString()); }
bool isKnown(QStringView upperName) { return sets().known.contains(upperName.toString()); }

}  // namespace htmlelements
