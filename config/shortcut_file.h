#pragma once
// One shortcut group in "dane/skróty.ini": the section named like the group, key i holding the
// shortcut value of command i.
#include <QList>
#include <QString>

namespace shortcutfile {

// The values of `count` commands of a section; a missing key (or section) gives 0.
QList<int> readGroup(const QString& path, const QString& section, int count);
// Writes keys 0 .. values.size()-1 in one save; false with a message naming the file.
bool writeGroup(const QString& path, const QString& section, const QList<int>& values,
                QString* error);

}  // namespace shortcutfile
