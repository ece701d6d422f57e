/*
 * Builds the ScriptTree from the library folder and the index, reads descriptions and script text,
 * and inserts a script into the editor. LoadScriptTree fills the category list and the location
 * map in one pass. The keys it stores through scriptKey use captions read from the index, and
 * insertScript later looks them up with the same function. A caption changed in the index
 * therefore changes the lookup key only after the tree is rebuilt.
 */
#include "scripts/script_library.h"

#include <QDir>
#include <QFileInfo>

#include "app/editor_operations.h"
#include "common/ini_file.h"
#include "common/line_break_encoding.h"
#include "common/program_dir.h"
#include "common/text_file.h"
#include "common/text_lines.h"

namespace scriptlib {
QString libraryPath() { return programdir::file(kLibraryFolder); }
QString indexPath() { return programdir::file(kIndexFile); }
}  // namespace scriptlib

// A linear scan in insertion order, so when two keys differ only in case the pair added first
// wins. For example, pairs ("Narzędzia", "a") and ("narzędzia", "b") make value("NARZĘDZIA") give
// "a".
std::optional<QString> ScriptLocations::value(const QString& key) const {
  for (const auto& pair : m_pairs)
    if (pair.first.compare(key, Qt::CaseInsensitive) == 0) return pair.second;
  return std::nullopt;
}

// Nothing is escaped. Category "a_b" with script "c" and category "a" with script "b_c" both give
// "a_b_c", and value() then returns the pair added first.
QString scriptKey(const QString& categoryCaption, const QString& scriptCaption) {
  return categoryCaption + QLatin1Char('_') + scriptCaption;
}

namespace {

// Callers may pass the folder with or without a trailing slash, because every path below is built
// by plain concatenation onto it.
QString withSlash(const QString& folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// A Windows file system lists names in order; a Linux one in no order a person could follow.
// Listing by name without regard to case keeps the tree the same on every machine.
constexpr QDir::SortFlags kListing = QDir::Name | QDir::IgnoreCase;

}  // namespace

ScriptTree LoadScriptTree(const QString& folder, const IniFile& index,
                          const QStringList& expandedCaptions) {
  ScriptTree tree;
  const QString base = withSlash(folder);
  const QDir library(base);
  // withSlash turns an empty folder into "/", which exists, so the empty string is tested on its
  // own.
  if (folder.isEmpty() || !library.exists()) return tree;

  const QStringList folders = library.entryList(QDir::Dirs | QDir::NoDotAndDotDot, kListing);
  for (const QString& f : folders) {
    ScriptCategory category;
    category.folderName = f;
    category.caption = index.readString(scriptlib::kCategoriesSection, f, f);
    // Expansion is matched by caption rather than folder name, so a category whose caption changed
    // in the index since the last build comes back closed.
    category.expanded = expandedCaptions.contains(category.caption);
    tree.locations.add(category.caption, f);

    const QDir dir(base + f);
    for (const QString& n : dir.entryList(QDir::Files, kListing)) {
      const qsizetype dot = n.lastIndexOf(QLatin1Char('.'));
      // The extension is taken from the last dot: "a.b.JS" gives ".js". A name without a dot gives
      // an empty extension and is skipped.
      const QString x = dot < 0 ? QString() : n.mid(dot).toLower();
      if (x != QLatin1String(".js") && x != QLatin1String(".vbs")) continue;
      ScriptEntry script;
      script.fileName = n;
      // The SKRYPTY key uses the on-disk folder and file names, unlike the location key below,
      // which joins the two captions.
      script.caption = index.readString(scriptlib::kScriptsSection, f + QLatin1Char('_') + n, n);
      script.path = base + f + QLatin1Char('/') + n;
      script.icon = x == QLatin1String(".js") ? ScriptIcon::JavaScript : ScriptIcon::VBScript;
      tree.locations.add(scriptKey(category.caption, script.caption), script.path);
      category.scripts << script;
    }
    tree.categories << category;
  }
  return tree;
}

QString categoryDescription(const IniFile& index, const QString& categoryCaption) {
  return DecodeLineBreaks(index.readString(scriptlib::kDescriptionsSection, categoryCaption,
                                           scriptlib::kNoCategoryDescription));
}

QString scriptDescription(const IniFile& index, const QString& categoryCaption,
                          const QString& scriptCaption) {
  return DecodeLineBreaks(index.readString(scriptlib::kDescriptionsSection,
                                           scriptKey(categoryCaption, scriptCaption),
                                           scriptlib::kNoScriptDescription));
}

bool readScriptText(const QString& path, QString* text, QString* error) {
  const textfile::ReadResult read = textfile::read(path);
  if (!read.ok) {
    if (error) *error = read.error;
    return false;
  }
  const QStringList lines = textlines::split(read.text);
  *text = lines.isEmpty() ? textlines::kCrLf : textlines::joinCrLf(lines);
  return true;
}

bool insertScript(const ScriptLocations& locations, const QString& categoryCaption,
                  const QString& scriptCaption, EditorOperations& ops, QString* error) {
  const std::optional<QString> path = locations.value(scriptKey(categoryCaption, scriptCaption));
  // A key with no location reports success with no edit and no error, which a caller cannot tell
  // apart from an insertion.
  if (!path) return true;
  QString text;
  if (!readScriptText(*path, &text, error)) return false;
  // The file is read before any edit is made. The selection stays in front of the script text, so
  // the selected text is not lost.
  ops.setSelText(ops.selText() + text + textlines::kCrLf);
  return true;
}
