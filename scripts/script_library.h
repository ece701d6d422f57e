#pragma once
// The script library: the folder "Skrypty/" of the program folder, one subfolder per category
// holding ".js" and ".vbs" files, and the index "skrypty.ini" beside it with the captions and
// descriptions. The tree is built as a value; the side tab and the scripts manager show it.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class EditorOperations;
class IniFile;

namespace scriptlib {

// Relative to the program folder.
inline const QString kLibraryFolder = QStringLiteral("Skrypty");
inline const QString kIndexFile = QStringLiteral("skrypty.ini");

inline const QString kCategoriesSection = QStringLiteral("KATEGORIE");
inline const QString kScriptsSection = QStringLiteral("SKRYPTY");
inline const QString kDescriptionsSection = QStringLiteral("OPISY");

inline const QString kNoCategoryDescription = QStringLiteral("Brak opisu kategorii...");
inline const QString kNoScriptDescription = QStringLiteral("Brak opisu skryptu...");

// The library folder and the index of the program folder, found without regard to case.
QString libraryPath();
QString indexPath();

}  // namespace scriptlib

// Icons of the tree's image list.
enum class ScriptIcon { Category = 0, JavaScript = 1, VBScript = 2 };

struct ScriptEntry {
  QString caption;   // from "SKRYPTY", default the file name
  QString fileName;  // with its extension, as on disk
  QString path;      // library folder + folder name + "/" + file name
  ScriptIcon icon = ScriptIcon::JavaScript;
  bool operator==(const ScriptEntry&) const = default;
};

struct ScriptCategory {
  QString caption;     // from "KATEGORIE", default the folder name
  QString folderName;  // as on disk
  bool expanded = false;
  QList<ScriptEntry> scripts;
  bool operator==(const ScriptCategory&) const = default;
};

// The location map: text pairs, one per node of the tree. A category's key is its caption and
// its value the folder name; a script's key is category caption + "_" + script caption and its
// value the full path. A lookup takes the first pair whose key matches without regard to case.
class ScriptLocations {
public:
  void clear() { m_pairs.clear(); }
  void add(const QString& key, const QString& value) { m_pairs.append({key, value}); }
  std::optional<QString> value(const QString& key) const;
  const QList<QPair<QString, QString>>& pairs() const { return m_pairs; }

private:
  QList<QPair<QString, QString>> m_pairs;
};

struct ScriptTree {
  QList<ScriptCategory> categories;
  ScriptLocations locations;
};

// category caption + "_" + script caption: the key of a script in the location map and in
// "OPISY".
QString scriptKey(const QString& categoryCaption, const QString& scriptCaption);

// Builds the tree of `folder` with the captions of `index`. Categories are the subfolders,
// scripts the files whose extension in lower case is ".js" or ".vbs"; both listed by name
// without regard to case. Categories whose caption is in `expandedCaptions` come back
// expanded (the view passes the captions it had open when the tree is rebuilt in place).
// A missing folder gives an empty tree, a missing index the default captions.
ScriptTree LoadScriptTree(const QString& folder, const IniFile& index,
                          const QStringList& expandedCaptions = {});

// Descriptions from "OPISY", with their defaults. Stored descriptions keep line breaks
// encoded as in every one-line INI value (CR as 0xFE, LF as 0xFF); they come back decoded.
QString categoryDescription(const IniFile& index, const QString& categoryCaption);
QString scriptDescription(const IniFile& index, const QString& categoryCaption,
                          const QString& scriptCaption);

// The text a script inserts: every line of its file followed by CR LF; a file without lines
// gives one empty line. False with the system's message about the file when it cannot be read.
bool readScriptText(const QString& path, QString* text, QString* error);

// Double click on a script node: looks the path up in the location map by
// categoryCaption + "_" + scriptCaption and replaces the selection of `ops` with the selected
// text, the script text and CR LF (one undoable edit). Nothing happens for a key without a
// location. False with the message, and the document unchanged, when the file cannot be read.
bool insertScript(const ScriptLocations& locations, const QString& categoryCaption,
                  const QString& scriptCaption, EditorOperations& ops, QString* error);
