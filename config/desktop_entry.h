#pragma once
// The file-manager verb "Otwórz w Vorny..." for HTML files: a desktop entry in the user's
// applications folder that opens the chosen file in vorna.
#include <QString>

namespace desktopentry {

inline const QString kCaption = QStringLiteral("Otwórz w Vorny...");
inline const QString kFileName = QStringLiteral("vorna-otworz.desktop");

// The entry's text (UTF-8, as desktop entries are) for the given executable.
QString text(const QString& executable);
// $XDG_DATA_HOME/applications (normally ~/.local/share/applications).
QString folder();
// Writes folder()/kFileName for the executable; false with a message naming the file.
bool write(const QString& executable, QString* error);

}  // namespace desktopentry
