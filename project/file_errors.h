#pragma once
// Reasons for file failures of the project module's own copies and conversions, worded for
// common/file_error.h's messages ("Nie mogę odczytać pliku X: powód.").
#include <QFileDevice>
#include <QString>

#include "common/text_file.h"

namespace projectfiles {

QString reasonFor(QFileDevice::FileError error, const QString& qtText);

// Why a path cannot be read as a plain file: "" when it is a regular file (symbolic links
// followed), else "plik nie istnieje", "to jest folder, nie plik" or "to nie jest zwykły plik"
// (pipes and devices are refused: opening a pipe would wait for a writer).
QString notRegularFileReason(const QString& path);

// textfile::read of a plain file only: a folder, pipe or device gives its reason at once.
textfile::ReadResult readPlainFile(const QString& path);

}  // namespace projectfiles
