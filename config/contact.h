#pragma once
// The program's contact addresses, used by the "Po&moc" menu and the about box.
#include <QString>

namespace contact {
inline const QString kEmail = QStringLiteral("vorna@example.org");
inline const QString kMailUrl = QStringLiteral("mailto:vorna@example.org");
inline const QString kWebUrl = QStringLiteral("https://vorna.example.org/");
}  // namespace contact
