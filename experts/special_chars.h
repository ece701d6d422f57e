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
// "&#" + the byte's decimal value + ";": ą (byte 185) gives "&#185;".
QString reference(unsigned char byte);

}  // namespace specialchars
