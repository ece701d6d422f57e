#pragma once
// The quick lists of the side tab "Listy": short texts of which a click inserts one after the
// selection. The emoticons are built in; the other lists are line files of "listy/".
#include <QList>
#include <QString>
#include <QStringList>

namespace quicklists {

// "Uśmieszki": the title and the 67 emoticons shown at start.
inline const QString kSmiliesTitle = QStringLiteral("Uśmieszki");
const QStringList& emoticons();

// The entries of the lists menu; an empty file means "Wczytaj z pliku...".
struct ListEntry {
  QString caption;
  QString hint;
  QString file;   // relative to the program folder
  QString title;  // shown in ComboEdit1
};
const QList<ListEntry>& listEntries();

// Reads a list file (Windows-1250, one item per line). False with the system's message about
// the file when it cannot be read; `items` is left untouched then.
bool load(const QString& path, QStringList* items, QString* error);
// The title for a chosen file: its name without the folder.
QString titleForFile(const QString& path);

}  // namespace quicklists
