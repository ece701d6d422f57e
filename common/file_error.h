#pragma once
// The one place where a failed file operation becomes a Polish sentence for the user: the
// system's error numbers have Polish reasons here, and every message names the file.
#include <QString>

namespace fileerror {

// A Polish reason for a system error number (errno), without a full stop.
QString reason(int errnum);

// "Nie mogę odczytać pliku PATH: REASON." and its siblings.
QString cannotRead(const QString& path, const QString& reason);
QString cannotWrite(const QString& path, const QString& reason);
QString cannotDelete(const QString& path, const QString& reason);
QString cannotCopy(const QString& source, const QString& target, const QString& reason);
QString cannotCreateFolder(const QString& path, const QString& reason);

// Reasons that are no system error.
QString notFound();         // "plik nie istnieje"
QString folderNotFound();   // "folder nie istnieje"
QString isFolder();         // "to jest folder, nie plik"
QString notAFolder();       // "to jest plik, nie folder"
QString folderTakesNoFiles();  // "w tym folderze nie można tworzyć plików"
QString readOnly();            // "plik jest tylko do odczytu"
// A path that names a pipe, a device or a socket: `mode` is the st_mode of its stat.
QString notRegular(unsigned mode);
QString tooLarge(qint64 size, qint64 limit);

}  // namespace fileerror
