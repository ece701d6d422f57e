#pragma once
// The characters of "Znaki specjalne" and the numeric reference each one inserts.
#include <QChar>
#include <QList>
#include <QString>

namespace specialchars {

// The Windows-1250 byte values of the list, in its order (152 entries).
const QList<unsigned char>& entries();
// The character a byte stands for in Windows-1250.
QChar character(unsigned char byte);
// The numeric reference of the character a byte stands for: "&#" + its Unicode code point in
// decimal + ";". A browser reads the number as a code point whatever the page's code page, so
// ą (byte 185) gives "&#261;"; below 128 code point and byte are the same.
QString reference(unsigned char byte);

}  // namespace specialchars
