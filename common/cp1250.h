#pragma once
// Windows-1250, the single-byte code page of every text file of the three programs.
// Lossless: every byte value decodes to exactly one UTF-16 unit and encodes back to itself,
// the five bytes the code page leaves undefined (0x81 0x83 0x88 0x90 0x98) included.
#include <QByteArray>
#include <QChar>
#include <QString>

#include "common/single_byte.h"

namespace cp1250 {

QChar toUnicode(unsigned char byte);
// The byte for a character; false when the code page has no such character.
bool fromUnicode(QChar ch, unsigned char* byte);

QString decode(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray encode(const QString& text);
bool canEncode(const QString& text);

// Straight between Windows-1250 bytes and UTF-8 bytes, for loading and saving large documents
// without a UTF-16 copy in between.
// Every line break (CR LF, lone CR, lone LF) becomes CR LF on the way to UTF-8.
QByteArray toUtf8WithCrLf(const QByteArray& bytes);
// UTF-8 bytes (as an editor control holds them) to Windows-1250; characters outside the code
// page become '?', and a malformed sequence gives one '?' per byte.
QByteArray fromUtf8(const char* data, qsizetype size);

// Characters outside the code page: the first one (a whole code point, so an emoji is one) and
// how many there are.
using Unencodable = ::Unencodable;
Unencodable findUnencodableUtf8(const char* data, qsizetype size);
Unencodable findUnencodable(const QString& text);
// As fromUtf8 / encode, but every code point outside the code page becomes an HTML numeric
// character reference ("&#8364;"), so nothing is lost.
QByteArray fromUtf8WithReferences(const char* data, qsizetype size);
QByteArray encodeWithReferences(const QString& text);
// "&#8364;" for U+20AC.
QString reference(char32_t code);

}  // namespace cp1250
