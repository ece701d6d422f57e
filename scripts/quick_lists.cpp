/*
 * Supplies the quick-list data for the script editor's side tab: a fixed set of built-in
 * emoticons, the fixed entries of the lists menu, and loading of a list file into separate items.
 * Each list is built once, on first call, and returned by reference.
 */
#include "scripts/quick_lists.h"

#include <QFileInfo>

#include "common/text_file.h"
#include "common/text_lines.h"

namespace quicklists {

const QStringList& emoticons() {
  static const QStringList items{
      ":-)", ";-)", ":-(", ":-<", ":-I", ":-|", ":-\\", ":->",
      ">:->", ">;->", "<:-)", ":-e", ":-*", "(-:", "%-)", ":*)",
      "8-)", "B:-)", "::-)", "B-)", "g-)", "8:-)", ":-)B", ":-)-8",
      "&:-)", "(:-(", ":-}", ":-[", " :-)~", ":-~)", ":'-(", ":'-)",
      " :/)", ":-&", ">[:^)", ":-$", ":-%", ":)", ":]", "|-I",
      "|-O", ":-Q", " :-P", ":-D", ":-X", "*<:-)", ":-o", "(8-o",
      "3:]", "[:-)", ":-V", "P-)", ":-)}", "+<:-)", "(Z(:^P", "8 :-)",
      "<*(:-?", "...---...", "(:>-<", "(-_-)", "`,`,`,`,`:|", "<0__/\\__/\\_", "(O--<", ",,,^..^,,,",
      "@>--->----", "=[8]-O", "[8-)="};
  return items;
}

const QList<ListEntry>& listEntries() {
  static const QList<ListEntry> entries{
      {kSmiliesTitle, QString(), QStringLiteral("listy/smiles.txt"), kSmiliesTitle},
      {QStringLiteral("ASP"), QStringLiteral("Active Serwer Page"), QStringLiteral("listy/Asp.txt"),
       QStringLiteral("ASP")},
      {QStringLiteral("Cold Fusion"), QString(), QStringLiteral("listy/Cf.txt"),
       QStringLiteral("Cold Fusion")},
      {QStringLiteral("Wczytaj z pliku..."), QString(), QString(), QString()},
  };
  return entries;
}

// Reads the file as text and splits it into lines. On a read failure it reports through `error`
// only when `error` is non-null, and `items` keeps its old content; on success, `items` is
// replaced as a whole.
bool load(const QString& path, QStringList* items, QString* error) {
  const textfile::ReadResult read = textfile::read(path);
  if (!read.ok) {
    if (error) *error = read.error;
    return false;
  }
  *items = textlines::split(read.text);
  return true;
}

// Keeps only the last path component, so "C:/x/abc.txt" gives "abc.txt".
QString titleForFile(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace quicklists
