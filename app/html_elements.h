#pragma once
// The elements of the shipped tag dictionary (HTML 4 and current HTML), as one list for the
// program: the built-in tag list, the colourer's known tags and the page check read it. The
// list is generated with the dictionary files by tools/make_html5_dictionary.py.
#include <QStringList>
#include <QStringView>

namespace htmlelements {

// Every element, upper case, sorted.
const QStringList& all();
// Elements current HTML dropped (FONT, CENTER, frames...): still known, reported as obsolete.
bool isObsolete(QStringView upperName);
bool isKnown(QStringView upperName);

}  // namespace htmlelements
