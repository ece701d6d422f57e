#pragma once
// What one run leaves for the next: the editor's zoom and the pages open at exit, with their
// caret lines and which was in front. Kept in "dane/sesja.txt", UTF-8, one entry a line:
//   powiekszenie=2
//   aktywny=1
//   dokument=12<TAB>/home/ola/strona/index.html
// A line that cannot be read is skipped, so a damaged file costs only what it no longer says.
#include <QList>
#include <QString>

struct SessionDocument {
  QString path;
  int line = 1;  // caret line, from 1
  bool operator==(const SessionDocument&) const = default;
};

struct SessionState {
  int zoom = 0;                       // points added to the editor font
  QList<SessionDocument> documents;   // in tab order
  int active = -1;                    // index into documents; -1 with none
  bool operator==(const SessionState&) const = default;
};

namespace sessionfile {

inline constexpr int kMinZoom = -10;
inline constexpr int kMaxZoom = 20;
// More would be a file nobody meant; the rest is not read.
inline constexpr int kMaxDocuments = 1000;

QByteArray serialize(const SessionState& state);
SessionState parse(const QByteArray& bytes);

// The program folder's session file.
QString path();
// A missing or unreadable file gives the empty state.
SessionState read(const QString& file);
bool write(const QString& file, const SessionState& state, QString* error = nullptr);

}  // namespace sessionfile
