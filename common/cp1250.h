#pragma once
// Windows-1250, the single-byte code page of every text file of the three programs.
// Lossless: every byte value decodes to exactly one UTF-16 unit and encodes back to itself,
// the five bytes the code page leaves undefined (0x81 0x83 0x88 0x90 0x98) included.
#include <QByteArray>
#include <QChar>
#include <QString>

namespace cp1250 {

QChar toUnicode(unsigned char byte);
// The byte for a character; false when the code page has no such character.
bool fromUnicode(QChar ch, unsigned char* byte);

QString decode(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray encode(const QString& text);
bool canEncode(const QString& text);

}  // namespace cp1250
