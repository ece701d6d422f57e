/*
 * Maps tag and attribute names to line files under "dane/" and loads those files into
 * TagDictionary. Every read goes through readListFile, which reports Loaded, Missing or
 * Unreadable. loadInto then applies each list's rule: a missing file either empties the list or
 * keeps its lines. An unreadable file leaves the target untouched and passes its error on. Names
 * that cannot be file names map to an empty path, which reads as Missing.
 */
#include "tags/tag_dictionary.h"

#include <QFileInfo>
#include <algorithm>

#include "app/html_elements.h"
#include "common/program_dir.h"
#include "common/text_file.h"
#include "common/text_lines.h"

namespace tagdict {
namespace {

// Characters a file name of the dictionary may not hold: path separators and what the
// dictionary's original file systems excluded.
bool canBeFileName(const QString& name) {
  // "." and ".." would name folders rather than files.
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (const QChar c : name) {
    // Control characters below 32 are refused as well.
    if (c.unicode() < 32) return false;
    if (QStringView(u"\\/:*?\"<>|").contains(c)) return false;
  }
  return true;
}

QString daneFile(const QString& name, const QString& extension) {
  // The empty path makes fileExists() false and readListFile() report Missing.
  return canBeFileName(name) ? QStringLiteral("dane/") + name + extension : QString();
}

}  // namespace

const QStringList& builtInTags() { return htmlelements::all(); }

QString tagListFile() { return QStringLiteral("dane/tagi.dat"); }
QString obsoleteListFile() { return QStringLiteral("dane/przestarzale.dat"); }
QString attributeFile(const QString& tag) { return daneFile(tag, QStringLiteral(".par")); }
QString descriptionFile(const QString& tag) { return daneFile(tag, QStringLiteral(".ops")); }
QString valueFile(const QString& attribute) { return daneFile(attribute, QStringLiteral(".val")); }

bool fileExists(const QString& relative) {
  // isFile() keeps a folder with the right name from counting as the file.
  return !relative.isEmpty() && QFileInfo(programdir::file(relative)).isFile();
}

ListFile readListFile(const QString& relative) {
  ListFile result;
  if (relative.isEmpty()) return result;
  const QString path = programdir::file(relative);
  const QFileInfo info(path);
  // A path that does not exist keeps the default status Missing, with no lines and no error.
  if (!info.exists()) return result;
  const textfile::ReadResult read = textfile::read(path);
  if (!read.ok) {
    result.status = ListFile::Unreadable;
    result.error = read.error;
    return result;
  }
  result.status = ListFile::Loaded;
  result.lines = textlines::split(read.text);
  return result;
}

void sortTags(QStringList& tags) {
  // stable_sort keeps names that differ only in letter case in their original order.
  std::stable_sort(tags.begin(), tags.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
}

int indexOfTag(const QStringList& tags, const QString& name) {
  for (int i = 0; i < tags.size(); ++i) {
    // The scan is linear and returns the first match.
    if (tags.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

}  // namespace tagdict

const QString TagDictionary::kInitialHelp =
    QStringLiteral("Tutaj wyświetlana będzie pomoc do edytowanego znacznika.");

const QString TagDictionary::kObsoleteNote = QStringLiteral(
    "Znacznik przestarzały: nie należy do obecnego HTML (HTML5), przeglądarki mogą go pominąć.");

namespace {

QStringList builtInObsoleteTags() {
  QStringList tags;
  for (const QString& tag : htmlelements::all())
    if (htmlelements::isObsolete(tag)) tags.append(tag);
  return tags;
}

}  // namespace

// Before any load, the dictionary holds the built-in tags, the initial help line and the built-in
// obsolete tags.
TagDictionary::TagDictionary()
    : m_tags(tagdict::builtInTags()),
      m_description{kInitialHelp},
      m_obsolete(builtInObsoleteTags()) {}

namespace {

// Replaces `target` by the file's lines; `ifMissing` says what a missing file does.
enum class WhenMissing { Empty, Keep };

bool loadInto(QStringList& target, const QString& relative, WhenMissing ifMissing,
              QString* error) {
  tagdict::ListFile file = tagdict::readListFile(relative);
  switch (file.status) {
    case tagdict::ListFile::Loaded:
      target = std::move(file.lines);
      return true;
    case tagdict::ListFile::Missing:
      // Keep leaves the previous lines, so a missing description keeps the earlier quick help.
      if (ifMissing == WhenMissing::Empty) target.clear();
      return true;
    case tagdict::ListFile::Unreadable:
      if (error) *error = file.error;
      return false;
  }
  return true;
}

}  // namespace

bool TagDictionary::loadTagList(QString* error) {
  // Working on copies means a failure on either file leaves both m_tags and m_obsolete unchanged;
  // they are replaced only after both reads succeed.
  QStringList tags = m_tags;
  if (!loadInto(tags, tagdict::tagListFile(), WhenMissing::Keep, error)) return false;
  // The obsolete list starts again from the built-ins, so a missing file restores them instead of
  // keeping a list read earlier.
  QStringList obsolete = builtInObsoleteTags();
  if (!loadInto(obsolete, tagdict::obsoleteListFile(), WhenMissing::Keep, error)) return false;
  // Only the tags are sorted; the obsolete list keeps its file order because it is only searched.
  tagdict::sortTags(tags);
  m_tags = std::move(tags);
  m_obsolete = std::move(obsolete);
  return true;
}

bool TagDictionary::loadAttributes(const QString& tag, QString* error) {
  return loadInto(m_attributes, tagdict::attributeFile(tag), WhenMissing::Empty, error);
}

bool TagDictionary::loadDescription(const QString& tag, QString* error) {
  const QString relative = tagdict::descriptionFile(tag);
  // Only a description read now gets the note: a kept one is another tag's.
  const bool exists = tagdict::fileExists(relative);
  if (!loadInto(m_description, relative, WhenMissing::Keep, error)) return false;
  // The note goes after the description's last line.
  if (exists && isObsolete(tag)) m_description.append(kObsoleteNote);
  return true;
}

bool TagDictionary::isObsolete(const QString& tag) const {
  return tagdict::indexOfTag(m_obsolete, tag) >= 0;
}

bool TagDictionary::loadValues(const QString& attribute, QString* error) {
  return loadInto(m_values, tagdict::valueFile(attribute), WhenMissing::Empty, error);
}

int TagDictionary::indexOfTag(const QString& name) const {
  return tagdict::indexOfTag(m_tags, name.toUpper());
}

bool TagDictionary::hasAttributeFile(const QString& tag) const {
  return tagdict::fileExists(tagdict::attributeFile(tag));
}
