/*
 * Stores a shortcut group as integer keys "0", "1", ... in the group's section. Reading asks for
 * exactly count keys, with 0 as the default. Writing batches every key into one save between
 * beginUpdate and endUpdate.
 */
#include "config/shortcut_file.h"

#include "common/ini_file.h"

namespace shortcutfile {

QList<int> readGroup(const QString& path, const QString& section, int count) {
  const IniFile ini(path);
  QList<int> values;
  for (int i = 0; i < count; ++i) values << ini.readInteger(section, QString::number(i), 0);
  return values;
}

bool writeGroup(const QString& path, const QString& section, const QList<int>& values,
                QString* error) {
  IniFile ini(path);
  ini.beginUpdate();
  // Keys at or beyond values.size() are left as they were.
  for (int i = 0; i < values.size(); ++i) ini.writeInteger(section, QString::number(i), values[i]);
  if (ini.endUpdate()) return true;
  if (error) *error = ini.errorString();
  return false;
}

}  // namespace shortcutfile
