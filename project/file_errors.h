#pragma once
// Polish wording of file failures shared by the project module's file operations: the same
// shape as the program's other file messages ("Nie mogę odczytać pliku X: powód.").
#include <QFileDevice>
#include <QString>

#include "common/text_file.h"

namespace projectfiles {

QString readFailure(const QString& path, const QString& reason);
QString writeFailure(const QString& path, const QString& reason);
QString reasonFor(QFileDevice::FileError error, const QString& qtText);

// Why a path cannot be read as a plain file: "" when it is a regular file (symbolic links
// followed), else "plik nie istnieje", "to jest folder, nie plik" or "to nie jest zwykły plik"
// (pipes and devices are refused: opening a pipe would wait for a writer).
QString notRegularFileReason(const QString& path);

// textfile::read of a plain file only: a folder, pipe or device gives its reason at once.
textfile::ReadResult readPlainFile(const QString& path);

}  // namespace projectfiles
