#pragma once
// Letter case changes of selected text. Only the 26 letters a-z and A-Z change; every other
// character, Polish letters included, stays as it is.
#include <QString>

namespace textcase {

QChar upper(QChar c);
QChar lower(QChar c);
QString upper(const QString& text);
QString lower(const QString& text);
// The first character upper case; every later one lower case after a character above code 32,
// upper case after a space or a control character. "ala MA kota" -> "Ala Ma Kota".
QString title(const QString& text);

}  // namespace textcase
