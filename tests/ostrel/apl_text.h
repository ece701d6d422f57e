#pragma once
// Description files for tests, written as readable text: '\n' becomes CR LF and the text is
// stored in Windows-1250. The characters U+02D9 and U+0163 are the bytes 0xFF and 0xFE.
#include <QByteArray>
#include <QString>

#include "common/cp1250.h"

inline QByteArray aplBytes(const QString& text) {
  QString t = text;
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return cp1250::encode(t);
}

// Three parameters: a required text, an optional number (ticked), an optional choice
// (unticked).
inline const char* kThreeParams =
    "[APLET]\n"
    "opis=Trzy parametry\n"
    "dir=trzy\n"
    "files=1\n"
    "params=3\n"
    "[FILES]\n"
    "file1=Trzy.class\n"
    "[PARAM1]\n"
    "type=2\n"
    "opis=Napis\n"
    "default=Ala\n"
    "name=napis\n"
    "[PARAM2]\n"
    "type=1\n"
    "opis=Liczba\n"
    "default=7\n"
    "name=liczba\n"
    "required=n\n"
    "checked=t\n"
    "[PARAM3]\n"
    "type=4\n"
    "opis=Wybór\n"
    "default=b\n"
    "values=a+b+c+\n"
    "name=wybor\n"
    "required=n\n"
    "checked=n\n";
