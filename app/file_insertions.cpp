/*
 * Builds the HTML text the file browser puts into a document for a chosen file: an image or sound
 * tag after the selected text, a link around it, or the file's lines between two comments.
 */
#include "app/file_insertions.h"

#include "common/text_lines.h"

namespace fileinsert {

QString image(const QString& selection, const QString& path) {
  return selection + QStringLiteral("<IMG src=\"") + path + QStringLiteral("\" border=0>");
}

QString link(const QString& selection, const QString& path) {
  // The selection becomes the link text, so an empty selection gives a link with no visible text.
  return QStringLiteral("<A href=\"") + path + QStringLiteral("\">") + selection +
         QStringLiteral("</A>");
}

QString sound(const QString& selection, const QString& path) {
  return selection + QStringLiteral("<EMBED src=\"") + path + QStringLiteral("\">");
}

QStringList contents(const QString& selection, const QString& name, const QString& path,
                     const QStringList& lines) {
  // The three parts stay separate strings; the opening comment names the entry while the closing
  // one carries the full path.
  return {selection + QStringLiteral("<!-- Zawartość pliku: ") + name + QStringLiteral(" -->") +
              textlines::kCrLf,
          textlines::joinCrLf(lines),
          QStringLiteral("<!-- Koniec zawartości pliku: ") + path + QStringLiteral(" -->") +
              textlines::kCrLf};
}

}  // namespace fileinsert
