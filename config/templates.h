#pragma once
// Text templates of "dane/szablony.ini": section "HEAD" key "count", then one section
// "SZABLON<n>" per template with "name", "value" (the text with its line breaks encoded) and
// "shortcut". The templates in use live in the store of app/text_templates.h.
#include <QList>
#include <QString>

#include "app/text_templates.h"

namespace templates {

inline constexpr int kMaxEntries = 1000;
// The templates; a file that cannot be read or a count beyond kMaxEntries gives none, with a
// Polish message naming the file in *problem (empty otherwise).
QList<TemplateEntry> read(const QString& path, QString* problem = nullptr);
// Writes "count" and every template's keys into the existing file, in one save: sections of
// templates beyond the new count stay in the file and are ignored on reading. When the file
// cannot be written it stays as it was and the message names it.
bool write(const QString& path, const QList<TemplateEntry>& entries, QString* error);

}  // namespace templates
