/*
 * Reads and writes the template file through IniFile. Reading fills one entry from each numbered
 * section and decodes its line breaks. Writing stores the count and every entry inside one update,
 * so the file is saved once.
 */
#include "config/templates.h"

#include "common/ini_file.h"
#include "common/line_break_encoding.h"

namespace templates {
namespace {
const QString kHead = QStringLiteral("HEAD");
QString sectionName(int n) { return QStringLiteral("SZABLON%1").arg(n); }
}  // namespace

QList<TemplateEntry> read(const QString& path, QString* problem) {
  const IniFile ini(path);
  QList<TemplateEntry> out;
  if (problem) *problem = ini.errorString();
  // Sections 1 to count are read in order. A missing shortcut key reads as 0.
  const int count = ini.readCount(kHead, QStringLiteral("count"), kMaxEntries, problem);
  for (int n = 1; n <= count; ++n) {
    const QString s = sectionName(n);
    TemplateEntry e;
    e.name = ini.readString(s, QStringLiteral("name"));
    e.text = DecodeLineBreaks(ini.readString(s, QStringLiteral("value")));
    e.shortcut = ini.readInteger(s, QStringLiteral("shortcut"), 0);
    out << e;
  }
  return out;
}

bool write(const QString& path, const QList<TemplateEntry>& entries, QString* error) {
  IniFile ini(path);
  // One save for all the keys: a failure leaves the file as it was, never half-written.
  ini.beginUpdate();
  bool ok = ini.writeInteger(kHead, QStringLiteral("count"), int(entries.size()));
  // The loop stops at the first failed write. Entry n-1 goes to section n, so the first template
  // lands in SZABLON1.
  for (int n = 1; ok && n <= entries.size(); ++n) {
    const TemplateEntry& e = entries[n - 1];
    const QString s = sectionName(n);
    ok = ini.writeString(s, QStringLiteral("name"), e.name) &&
         ini.writeString(s, QStringLiteral("value"), EncodeLineBreaks(e.text)) &&
         ini.writeInteger(s, QStringLiteral("shortcut"), e.shortcut);
  }
  // endUpdate is the left operand, so it runs and closes the update even after a failed write. The
  // result is false if either the writes or the save failed.
  ok = ini.endUpdate() && ok;
  if (!ok && error) *error = ini.errorString();
  return ok;
}

}  // namespace templates
