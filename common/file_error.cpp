/*
 * Turns errno values and file-type checks into Polish reasons, and wraps reasons in full Polish
 * sentences that name the path with native separators. Reasons are lower-case phrases without a
 * full stop, so each one fits into any of the sentence templates.
 */
#include "common/file_error.h"

#include <QDir>
#include <cerrno>
#include <sys/stat.h>

namespace fileerror {
namespace {
// Paths are shown with the platform's own separators, for example backslashes on Windows.
QString native(const QString& path) { return QDir::toNativeSeparators(path); }
}  // namespace

QString reason(int errnum) {
  switch (errnum) {
    // A missing file uses the same wording as notFound(), so the program's own checks and system
    // errors read alike.
    case ENOENT: return notFound();
    case EACCES:
    case EPERM: return QStringLiteral("brak uprawnień");
    case ENOSPC: return QStringLiteral("brak miejsca na dysku");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("przekroczony przydział miejsca na dysku");
#endif
    case EROFS: return QStringLiteral("dysk jest tylko do odczytu");
    case EISDIR: return isFolder();
    case ENOTDIR: return QStringLiteral("część ścieżki nie jest folderem");
    case ENAMETOOLONG: return QStringLiteral("nazwa jest za długa");
    case ELOOP: return QStringLiteral("za dużo dowiązań symbolicznych w ścieżce");
    case EIO: return QStringLiteral("błąd wejścia/wyjścia urządzenia");
    case EMFILE:
    case ENFILE: return QStringLiteral("za dużo otwartych plików");
    case EFBIG: return QStringLiteral("plik jest za duży");
    // An executable that is running (ETXTBSY) and a busy resource get the same message.
    case ETXTBSY:
    case EBUSY: return QStringLiteral("plik jest zajęty przez inny program");
    case EEXIST: return QStringLiteral("plik już istnieje");
    case ENXIO:
    case ENODEV: return QStringLiteral("urządzenie nie istnieje");
    case ENOMEM: return QStringLiteral("brak pamięci");
    case EAGAIN: return QStringLiteral("plik jest chwilowo niedostępny");
    case EINVAL: return QStringLiteral("nieprawidłowa nazwa lub operacja");
    // Any other number still gives a reason, with the raw number in decimal, such as "błąd systemu
    // nr 123".
    default: return QStringLiteral("błąd systemu nr %1").arg(errnum);
  }
}

QString cannotRead(const QString& path, const QString& reason) {
  return QStringLiteral("Nie mogę odczytać pliku %1: %2.").arg(native(path), reason);
}

QString cannotWrite(const QString& path, const QString& reason) {
  return QStringLiteral("Nie mogę zapisać pliku %1: %2.").arg(native(path), reason);
}

QString cannotDelete(const QString& path, const QString& reason) {
  return QStringLiteral("Nie mogę usunąć pliku %1: %2.").arg(native(path), reason);
}

QString cannotCopy(const QString& source, const QString& target, const QString& reason) {
  return QStringLiteral("Nie mogę skopiować pliku %1 do %2: %3.")
      .arg(native(source), native(target), reason);
}

QString cannotCreateFolder(const QString& path, const QString& reason) {
  return QStringLiteral("Nie mogę utworzyć folderu %1: %2.").arg(native(path), reason);
}

QString notFound() { return QStringLiteral("plik nie istnieje"); }
QString folderNotFound() { return QStringLiteral("folder nie istnieje"); }
QString folderTakesNoFiles() { return QStringLiteral("w tym folderze nie można tworzyć plików"); }
QString readOnly() { return QStringLiteral("plik jest tylko do odczytu"); }
QString isFolder() { return QStringLiteral("to jest folder, nie plik"); }
QString notAFolder() { return QStringLiteral("to jest plik, nie folder"); }

// Tests FIFO, character or block device, socket and folder in turn; any other non-regular type
// gets the general phrase.
QString notRegular(unsigned mode) {
  if (S_ISFIFO(mode)) return QStringLiteral("to jest potok (FIFO), nie zwykły plik");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("to jest urządzenie, nie zwykły plik");
  if (S_ISSOCK(mode)) return QStringLiteral("to jest gniazdo, nie zwykły plik");
  // Reuses isFolder() so a folder reads the same wherever it is detected.
  if (S_ISDIR(mode)) return isFolder();
  return QStringLiteral("to nie jest zwykły plik");
}

QString tooLarge(qint64 size, qint64 limit) {
  // The size is rounded up to whole megabytes and the limit rounded down, so a file larger than
  // the limit never shows the same number as it. For example, 10 MB plus one byte against a 10 MB
  // limit gives (10485761 + 1048575) / 1048576 = 11 and 10.
  const qint64 mb = 1024 * 1024;
  return QStringLiteral("plik jest za duży (%1 MB, można otworzyć najwyżej %2 MB)")
      .arg((size + mb - 1) / mb)
      .arg(limit / mb);
}

}  // namespace fileerror
