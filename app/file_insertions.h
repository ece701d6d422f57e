#pragma once
// The texts the file browser puts into a document for a chosen file. S is the selected text.
#include <QString>
#include <QStringList>

namespace fileinsert {

// S + <IMG src="path" border=0>
QString image(const QString& selection, const QString& path);
// <A href="path"> + S + </A>
QString link(const QString& selection, const QString& path);
// S + <EMBED src="path">
QString sound(const QString& selection, const QString& path);
// The three insertions of "Wstaw zawartość": the opening comment (with the entry's name), the
// file's lines each followed by CR LF, and the closing comment (with the full path).
QStringList contents(const QString& selection, const QString& name, const QString& path,
                     const QStringList& lines);

}  // namespace fileinsert
