#pragma once
// The tag dictionary of "dane/": the tag list (tagi.dat), each tag's attributes (T.par) and
// description (T.ops), each attribute's values (A.val). Files are found without regard to
// letter case, so "img" in tagi.dat meets IMG.par. A missing file is never an error; a file
// that exists but cannot be read is, and leaves the list it was to replace as it was.
#include <QString>
#include <QStringList>

namespace tagdict {

// The tags used when "dane/tagi.dat" does not exist, sorted: the elements the shipped
// dictionary describes.
const QStringList& builtInTags();

// Relative paths below the program folder; empty when the name cannot be part of a file name
// (an empty name, or one holding a path separator or another character file names exclude),
// so that "/B" never reaches B.par.
QString tagListFile();
// The tags current HTML dropped, one a line; without it the built-in list of obsolete ones.
QString obsoleteListFile();
QString attributeFile(const QString& tag);
QString descriptionFile(const QString& tag);
QString valueFile(const QString& attribute);
bool fileExists(const QString& relative);

struct ListFile {
  enum Status { Loaded, Missing, Unreadable };
  Status status = Missing;
  QStringList lines;
  QString error;  // Polish, naming the file, when Unreadable
};
ListFile readListFile(const QString& relative);

// Alphabetical without regard to letter case; equal names keep their order, duplicates stay.
void sortTags(QStringList& tags);
// Index of the first entry equal to `name` without regard to letter case; -1 when none.
int indexOfTag(const QStringList& tags, const QString& name);

}  // namespace tagdict

// The loaded dictionary of the main window: `obiekty`, `props`, `values` and the quick-help
// text `speedhelp`. Each load returns false with a message when its file could not be read.
class TagDictionary {
public:
  static const QString kInitialHelp;
  // The line the quick help adds under the description of an obsolete tag.
  static const QString kObsoleteNote;

  TagDictionary();

  // Also loads the list of obsolete tags beside it.
  bool loadTagList(QString* error = nullptr);
  // The attributes of a tag replace `props`; no file empties it.
  bool loadAttributes(const QString& tag, QString* error = nullptr);
  // The description of a tag replaces the quick-help lines; no file leaves them as they were.
  // An obsolete tag's description ends with kObsoleteNote.
  bool loadDescription(const QString& tag, QString* error = nullptr);
  // The values of an attribute replace `values`; no file empties it.
  bool loadValues(const QString& attribute, QString* error = nullptr);

  // The tag's upper-case form looked up in `obiekty` without regard to case; -1 when none.
  int indexOfTag(const QString& name) const;
  bool isObsolete(const QString& tag) const;
  bool hasAttributeFile(const QString& tag) const;

  const QStringList& tags() const { return m_tags; }
  const QStringList& attributes() const { return m_attributes; }
  const QStringList& values() const { return m_values; }
  const QStringList& description() const { return m_description; }

private:
  QStringList m_tags;
  QStringList m_attributes;
  QStringList m_values;
  QStringList m_description;
  QStringList m_obsolete;
};
