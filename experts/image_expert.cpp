/*
 * Builds the IMG element text from ImageSettings and keeps the gallery's files in one folder:
 * "_img.lst" for the category names and one ".kat" file of picture entries per category. File
 * names are looked up case-insensitively through programdir::findCaseInsensitive, and lines are
 * read and written through the textfile helpers. Folder creation and file deletion call POSIX
 * mkdir and unlink, and their errno is turned into the message through fileerror::reason.
 */
#include "experts/image_expert.h"

#include <sys/stat.h>
#include <cerrno>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/file_error.h"
#include "common/program_dir.h"
#include "common/text_file.h"

namespace {

// A number inside quotes, after one blank: BORDER=" 2".
QString quotedNumber(const QString& name, int value) {
  // quotedNumber("BORDER", 2) gives ` BORDER=" 2" `, with a blank before the name, after the
  // opening quote and after the closing quote.
  return QLatin1Char(' ') + name + QStringLiteral("=\" ") + QString::number(value) +
         QStringLiteral("\" ");
}

}  // namespace

// Attributes are appended in a fixed order, and the script and style text go in raw. With address
// "a.gif", alt "x" and border 2 ticked, the result is `<IMG SRC="a.gif" alt="x"  BORDER=" 2" >`:
// two blanks before BORDER and one before '>'.
QString buildImage(const ImageSettings& s) {
  QString attributes;
  if (s.altOn) attributes += QStringLiteral("alt=\"") + s.alt + QStringLiteral("\" ");
  if (s.alignOn) attributes += QStringLiteral(" align=\" ") + s.align + QStringLiteral("\" ");
  if (s.borderOn) attributes += quotedNumber(QStringLiteral("BORDER"), s.border);
  if (s.widthOn) attributes += quotedNumber(QStringLiteral("WIDTH"), s.width);
  if (s.heightOn) attributes += quotedNumber(QStringLiteral("HEIGHT"), s.height);
  if (s.scriptOn) attributes += s.script;
  if (s.styleOn) attributes += s.style;
  return QStringLiteral("<IMG SRC=\"") + s.address + QStringLiteral("\" ") + attributes +
         QLatin1Char('>');
}

ImageGallery::ImageGallery(QString folder) : m_folder(std::move(folder)) {
  // Ensures the trailing '/' that folder() promises.
  if (!m_folder.endsWith(QLatin1Char('/'))) m_folder += QLatin1Char('/');
}

bool ImageGallery::ensureFolder(bool* created, QString* error) const {
  if (created) *created = false;
  // An existing folder leaves created false. EEXIST from mkdir counts as success and sets created
  // to true as well; 0777 is still reduced by the process umask.
  if (QFileInfo(m_folder).isDir()) return true;
  const QByteArray path = QFile::encodeName(m_folder);
  if (::mkdir(path.constData(), 0777) != 0 && errno != EEXIST) {
    if (error) *error = fileerror::cannotCreateFolder(m_folder, fileerror::reason(errno));
    return false;
  }
  if (created) *created = true;
  return true;
}

QStringList ImageGallery::categories() const {
  // A missing list file gives an empty list instead of an error.
  const QString list = programdir::findCaseInsensitive(m_folder, QStringLiteral("_img.lst"));
  if (!QFileInfo::exists(list)) return {};
  return textfile::readLines(list);
}

bool ImageGallery::saveCategories(const QStringList& names, QString* error) const {
  const QString list = programdir::findCaseInsensitive(m_folder, QStringLiteral("_img.lst"));
  return textfile::writeLines(list, names, error);
}

// Empty names pass this check; only the separators and "." and ".." are refused.
bool ImageGallery::isUsableName(const QString& category) {
  return !category.contains(QLatin1Char('/')) && !category.contains(QLatin1Char('\\')) &&
         category != QStringLiteral(".") && category != QStringLiteral("..");
}

QString ImageGallery::categoryFile(const QString& category) const {
  return programdir::findCaseInsensitive(m_folder, category + QStringLiteral(".kat"));
}

// Returns nullopt in three cases: an unusable name, no such file, or a failed read. An existing
// empty file gives an empty list, not nullopt.
std::optional<QStringList> ImageGallery::pictures(const QString& category) const {
  if (!isUsableName(category)) return std::nullopt;
  const QString file = categoryFile(category);
  if (!QFileInfo(file).isFile()) return std::nullopt;
  bool ok = false;
  QStringList lines = textfile::readLines(file, &ok);
  if (!ok) return std::nullopt;
  return lines;
}

namespace {

QString unusableName(const QString& category) {
  return QStringLiteral("Nazwa kategorii „%1” nie może zawierać znaków / ani \\.").arg(category);
}

}  // namespace

bool ImageGallery::savePictures(const QString& category, const QStringList& pictures,
                                QString* error) const {
  if (!isUsableName(category)) {
    if (error) *error = unusableName(category);
    return false;
  }
  // The file is replaced by exactly these lines.
  return textfile::writeLines(categoryFile(category), pictures, error);
}

bool ImageGallery::createCategory(const QString& category, QString* error) const {
  // Writing an empty list creates the file, or empties it if it already exists.
  return savePictures(category, {}, error);
}

bool ImageGallery::removeCategory(const QString& category, QString* error) const {
  if (!isUsableName(category)) {
    if (error) *error = unusableName(category);
    return false;
  }
  const QString file = categoryFile(category);
  // A file that is already gone counts as removed, both before unlink and when unlink fails with
  // ENOENT.
  if (!QFileInfo::exists(file)) return true;
  if (::unlink(QFile::encodeName(file).constData()) == 0 || errno == ENOENT) return true;
  if (error) *error = fileerror::cannotDelete(file, fileerror::reason(errno));
  return false;
}

QString ImageGallery::picturePath(const QString& entry) {
  // Empty and absolute entries come back unchanged; e.g. a relative "galerie/x.gif" becomes
  // programdir::file("galerie/x.gif").
  if (entry.isEmpty() || QDir::isAbsolutePath(entry)) return entry;
  return programdir::file(entry);
}
