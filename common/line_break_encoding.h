#pragma once
// Multi-line texts stored in one INI value or one line of a list file: CR becomes the byte 0xFE
// and LF the byte 0xFF. Texts are decoded Windows-1250, where 0xFE is 'ţ' (U+0163) and 0xFF
// is '˙' (U+02D9); those two characters therefore come back from a round trip as line breaks.
#include <QByteArray>
#include <QString>

QString EncodeLineBreaks(const QString& text);
QString DecodeLineBreaks(const QString& text);

// The same on raw Windows-1250 bytes.
QByteArray EncodeLineBreaks(const QByteArray& bytes);
QByteArray DecodeLineBreaks(const QByteArray& bytes);
