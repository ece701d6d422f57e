#pragma once
// Where the user left the toolbars (docked or floating, and where), kept from one run to the
// next in "dane/paski.dat" of the program folder. The contents are the main window's own
// record of its docks; nothing else reads them.
#include <QByteArray>
#include <QString>

namespace barlayout {

QString path();
// What was kept; empty when nothing was (or it cannot be read).
QByteArray read();
// Replaces what was kept, whole or not at all. False when it could not be written.
bool write(const QByteArray& layout);

}  // namespace barlayout
