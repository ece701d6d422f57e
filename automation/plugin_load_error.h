#pragma once
// Why a plug-in library could not be loaded, told in Polish. The system's loader explains a
// refusal in English ("file too short", "invalid ELF header", ...); the user is shown the
// reason in the program's language, with the library's path.
#include <QString>

namespace pluginload {

// "Nie mogę załadować biblioteki PATH: REASON." for the loader's own text of the failure.
QString message(const QString& path, const QString& loaderText);
// The Polish reason alone, without a full stop.
QString reason(const QString& path, const QString& loaderText);

}  // namespace pluginload
