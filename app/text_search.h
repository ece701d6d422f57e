#pragma once
// Plain forward search where "ignore case" folds only the 26 letters a-z/A-Z, so that ABC finds
// abc but ŻABA never finds żaba. Works on the editor's own bytes (UTF-8 or Latin-1 both keep
// a-z/A-Z as single bytes and never use those bytes inside another character) and on QString.
#include <QByteArrayView>
#include <QStringView>

namespace textsearch {

// The offset of the first occurrence of `needle` in [hay, hay + length), or -1.
qsizetype findBytes(const char* hay, qsizetype length, QByteArrayView needle, bool matchCase);
// The index of the first occurrence at or after `from`, or -1.
qsizetype find(QStringView text, QStringView needle, qsizetype from, bool matchCase);
// UTF-16 units in the UTF-8 bytes [bytes, bytes + length).
qsizetype utf16Length(const char* bytes, qsizetype length);

}  // namespace textsearch
