#pragma once
// The address by which a page refers to a file on this machine. A full path works only here,
// and the link checker rightly flags it; once the page has a folder, the address is written
// relative to that folder, so the page and its files can move together to a server.
#include <QString>

namespace documentaddress {

// The address of `filePath` as the document at `documentPath` should write it:
//  - relative to the document's folder ("obrazki/kula.png", "../galerie/kula.png") with '/'
//    between folders, names kept as they are (spaces and Polish letters included);
//  - the file path unchanged while the document has no folder of its own (never saved, its
//    path is "nowy dokument"), when the file path is not a full path (a typed address), or
//    when the two share no folder below the root (the way up would be longer than the path).
QString relativeTo(const QString& documentPath, const QString& filePath);

}  // namespace documentaddress
