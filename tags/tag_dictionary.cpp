#include "tags/tag_dictionary.h"

#include <QFileInfo>
#include <algorithm>

#include "common/program_dir.h"
#include "common/text_file.h"
#include "common/text_lines.h"

namespace tagdict {
namespace {

// Characters a file name of the dictionary may not hold: path separators and what the
// dictionary's original file systems excluded.
bool canBeFileName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (const QChar c : name) {
    if (c.unicode() < 32) return false;
    if (QStringView(u"\\/:*?\"<>|").contains(c)) return false;
  }
  return true;
}

QString daneFile(const QString& name, const QString& extension) {
  return canBeFileName(name) ? QStringLiteral("dane/") + name + extension : QString();
}

}  // namespace

const QStringList& builtInTags() {
  static const QStringList tags = {
      "A", "ABBR", "ADDRESS", "APPLET", "AREA", "B", "BASE", "BASEFONT", "BDO", "BGSOUND", "BIG",
      "BLOCKQUOTE", "BODY", "BR", "BUTTON", "CAPTION", "CENTER", "CITE", "CODE", "COL",
      "COLGROUP", "DD", "DEL", "DFN", "DIR", "DIV", "DL", "DT", "EM", "EMBED", "FIELDSET",
      "FONT", "FORM", "FRAME", "FRAMESET", "H1", "H2", "H3", "H4", "H5", "H6", "HEAD", "HR",
      "HTML", "I", "IFRAME", "IMG", "INPUT", "INS", "ISINDEX", "KBD", "LABEL", "LEGEND", "LI",
      "LINK", "MAP", "MARQUEE", "MENU", "META", "NOFRAMES", "NOSCRIPT", "OBJECT", "OL",
      "OPTGROUP", "OPTION", "P", "PARAM", "PRE", "Q", "S", "SAMP", "SCRIPT", "SELECT", "SMALL",
      "SPAN", "STRIKE", "STRONG", "STYLE", "SUB", "SUP", "TABLE", "TBODY", "TD", "TEXTAREA",
      "TFOOT", "TH", "THEAD", "TITLE", "TR", "TT", "U", "UL", "VAR"};
  return tags;
}

QString tagListFile() { return QStringLiteral("dane/tagi.dat"); }
QString attributeFile(const QString& tag) { return daneFile(tag, QStringLiteral(".par")); }
QString descriptionFile(const QString& tag) { return daneFile(tag, QStringLiteral(".ops")); }
QString valueFile(const QString& attribute) { return daneFile(attribute, QStringLiteral(".val")); }

bool fileExists(const QString& relative) {
  return !relative.isEmpty() && QFileInfo(programdir::file(relative)).isFile();
}

ListFile readListFile(const QString& relative) {
  ListFile result;
  if (relative.isEmpty()) return result;
  const QString path = programdir::file(relative);
  const QFileInfo info(path);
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
  std::stable_sort(tags.begin(), tags.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
}

int indexOfTag(const QStringList& tags, const QString& name) {
  for (int i = 0; i < tags.size(); ++i) {
    if (tags.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

}  // namespace tagdict

const QString TagDictionary::kInitialHelp =
    QStringLiteral("Tutaj wyświetlana będzie pomoc do edytowanego znacznika.");

TagDictionary::TagDictionary()
    : m_tags(tagdict::builtInTags()), m_description{kInitialHelp} {}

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
  QStringList tags = m_tags;
  if (!loadInto(tags, tagdict::tagListFile(), WhenMissing::Keep, error)) return false;
  tagdict::sortTags(tags);
  m_tags = std::move(tags);
  return true;
}

bool TagDictionary::loadAttributes(const QString& tag, QString* error) {
  return loadInto(m_attributes, tagdict::attributeFile(tag), WhenMissing::Empty, error);
}

bool TagDictionary::loadDescription(const QString& tag, QString* error) {
  return loadInto(m_description, tagdict::descriptionFile(tag), WhenMissing::Keep, error);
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
