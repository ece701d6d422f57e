#pragma once
// Line handling shared by every reader and writer: lines end at CR LF, a lone CR or a lone LF;
// written text ends every line, the last one included, with CR LF.
#include <QString>
#include <QStringList>

namespace textlines {

inline const QString kCrLf = QStringLiteral("\r\n");

// "a\r\nb\nc\rd" -> a b c d. A break at the very end does not open a further empty line,
// so "a\r\n" and "a" both give one line; "" gives no lines.
QStringList split(const QString& text);
// Every line followed by CR LF.
QString joinCrLf(const QStringList& lines);
// split + joinCrLf: the text as an editor holding these lines returns it.
QString normalize(const QString& text);

}  // namespace textlines
