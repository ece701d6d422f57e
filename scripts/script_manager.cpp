/*
 * Carries out the scripts manager's changes on the library folder and the index, and keeps the
 * in-memory ScriptTree that the index-based methods read. Each change is checked by the
 * scriptmanager functions, then written to disk or to the index. Changes to files or captions end
 * with reload(), which rebuilds the tree and carries the open categories over by caption. After
 * such a call, indices and pointers taken from the old tree may no longer match. The
 * Prompter-based commands wrap the create and delete methods, show refusals and failures, and ask
 * again after a refusal.
 */
#include "scripts/script_manager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/cp1250.h"
#include "common/ini_file.h"
#include "common/line_break_encoding.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "common/text_lines.h"

namespace scriptmanager {

// Emptiness and the dot names are tested on the trimmed name, but separators, control characters
// and encodability on the whole name. Callers then use the trimmed form, so " a " becomes "a".
std::optional<QString> nameProblem(const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("Nazwa nie może być pusta!");
  bool control = false;
  // Everything below 0x20, including tab, CR and LF, counts as a control character, and so does
  // DEL (0x7F).
  for (const QChar ch : name) control = control || ch.unicode() < 0x20 || ch.unicode() == 0x7F;
  if (trimmed == QLatin1String(".") || trimmed == QLatin1String("..") || control ||
      name.contains(u'/') || name.contains(u'\\') || name.contains(u'=')) {
    return QStringLiteral(
        "Takiej nazwy nie może mieć plik ani katalog: nazwa nie może być \".\" ani \"..\" "
        "i nie może zawierać znaków /, \\, = ani znaków sterujących.");
  }
  // The encoding test comes last, so a name failing both the syntax test and this one gets the
  // syntax message.
  if (!cp1250::canEncode(name))
    return QStringLiteral("Nazwa zawiera znaki spoza strony kodowej Windows-1250.");
  return std::nullopt;
}

// Dots, "/" and "\" are allowed here because this file writes captions only into the index, never
// into file or folder names.
std::optional<QString> captionProblem(const QString& caption) {
  if (caption.trimmed().isEmpty()) return QStringLiteral("Nazwa nie może być pusta!");
  bool control = false;
  for (const QChar ch : caption) control = control || ch.unicode() < 0x20 || ch.unicode() == 0x7F;
  if (control || caption.contains(u'='))
    return QStringLiteral("Nazwa nie może zawierać znaku = ani znaków sterujących.");
  if (!cp1250::canEncode(caption))
    return QStringLiteral("Nazwa zawiera znaki spoza strony kodowej Windows-1250.");
  return std::nullopt;
}

// The length is measured on the encoded form. Each CR and LF becomes one character that is not
// whitespace, so trimming removes outer spaces but not outer line breaks.
std::optional<QString> descriptionProblem(const QString& description) {
  // The index keeps at most this much of a value; a longer text would come back cut.
  if (EncodeLineBreaks(description).trimmed().size() > IniFile::kMaxValueBytes)
    return QStringLiteral("Opis jest za długi: może mieć najwyżej %1 znaki.").arg(IniFile::kMaxValueBytes);
  return std::nullopt;
}

}  // namespace scriptmanager

using scriptmanager::nameProblem;

ScriptManager::ScriptManager(QString libraryFolder, IniFile& index)
    : m_folder(std::move(libraryFolder)), m_index(index) {
  // Every path below is m_folder + name, so the slash must be there before the first load.
  if (!m_folder.endsWith(QLatin1Char('/'))) m_folder += QLatin1Char('/');
  m_tree = LoadScriptTree(m_folder, m_index);
}

void ScriptManager::setExpanded(int category, bool expanded) {
  if (category >= 0 && category < m_tree.categories.size())
    m_tree.categories[category].expanded = expanded;
}

// Categories are reopened by caption. A category whose caption has just changed is therefore not
// found here, which is why renameCategory restores its state by index.
void ScriptManager::reload() {
  QStringList open;
  for (const ScriptCategory& c : m_tree.categories)
    if (c.expanded) open << c.caption;
  m_tree = LoadScriptTree(m_folder, m_index, open);
}

const ScriptCategory* ScriptManager::categoryAt(int category) const {
  if (category < 0 || category >= m_tree.categories.size()) return nullptr;
  return &m_tree.categories.at(category);
}

const ScriptEntry* ScriptManager::scriptAt(int category, int script) const {
  const ScriptCategory* c = categoryAt(category);
  if (!c || script < 0 || script >= c->scripts.size()) return nullptr;
  return &c->scripts.at(script);
}

bool ScriptManager::nameTaken(const QString& folder, const QString& name) const {
  // Names that differ only in letter case are one name to the index and to a Windows copy.
  const QDir dir(folder);
  // Hidden and system entries count too, so a new name cannot clash with a file that
  // LoadScriptTree does not list. A missing folder lists nothing, so every name is free in it.
  const QStringList names =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& n : names)
    if (n.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

ScriptManager::Result ScriptManager::indexFailure() const {
  return {Outcome::Failed, m_index.errorString()};
}

// Indices out of range give an empty view, and a negative script selects the category itself. The
// script file is read again on every call, so the code shown follows the disk.
ScriptManager::NodeView ScriptManager::view(int category, int script) const {
  NodeView v;
  const ScriptCategory* c = categoryAt(category);
  if (!c) return v;
  if (script < 0) {
    v.description = categoryDescription(m_index, c->caption);
    return v;
  }
  const ScriptEntry* s = scriptAt(category, script);
  if (!s) return v;
  v.description = scriptDescription(m_index, c->caption, s->caption);
  const textfile::ReadResult read = textfile::read(s->path);
  if (read.ok)
    v.code = read.text;
  else
    v.readError = read.error;
  return v;
}

ScriptManager::Result ScriptManager::createCategory(const QString& name) {
  if (const auto problem = nameProblem(name)) return {Outcome::Refused, *problem};
  const QString folderName = name.trimmed();
  // The test uses the trimmed name, so " Narzędzia " clashes with an existing "narzędzia".
  if (nameTaken(m_folder, folderName)) return {Outcome::Refused, scriptmanager::kNameTaken};
  if (!QDir().mkpath(m_folder + folderName)) {
    return {Outcome::Failed,
            QStringLiteral("Nie mogę utworzyć katalogu %1.")
                .arg(QDir::toNativeSeparators(m_folder + folderName))};
  }
  reload();
  return {Outcome::Done, {}};
}

ScriptManager::Result ScriptManager::createScript(int category, const QString& name,
                                                  ScriptIcon kind) {
  const ScriptCategory* c = categoryAt(category);
  // An invalid category gives Nothing, not Refused.
  if (!c) return {};
  if (const auto problem = nameProblem(name)) return {Outcome::Refused, *problem};
  // The extension follows kind: "Test" as VBScript becomes "Test.vbs". The taken test compares the
  // full file name, so "Test.js" and "Test.vbs" can exist side by side.
  const QString fileName =
      name.trimmed() +
      (kind == ScriptIcon::VBScript ? QStringLiteral(".vbs") : QStringLiteral(".js"));
  const QString folder = m_folder + c->folderName;
  if (nameTaken(folder, fileName)) return {Outcome::Refused, scriptmanager::kNameTaken};
  QString error;
  // An empty byte array gives a zero-length file, which readScriptText turns into one empty line.
  if (!textfile::writeBytes(folder + QLatin1Char('/') + fileName, QByteArray(), &error))
    return {Outcome::Failed, error};
  reload();
  return {Outcome::Done, {}};
}

ScriptManager::Result ScriptManager::renameCategory(int category, const QString& caption) {
  const ScriptCategory* c = categoryAt(category);
  if (!c) return {};
  const QString text = caption.trimmed();
  // The typed caption is trimmed before the comparison, so the same caption typed with outer
  // spaces gives Nothing.
  if (text == c->caption) return {};
  if (const auto problem = scriptmanager::captionProblem(text)) return {Outcome::Refused, *problem};
  if (!m_index.writeString(scriptlib::kCategoriesSection, c->folderName, text))
    return indexFailure();
  // The category stays open under its new caption.
  const bool open = c->expanded;
  reload();
  // The index still names the same category after reload(): categories are listed by folder name,
  // and the folder name did not change.
  setExpanded(category, open);
  return {Outcome::Done, {}};
}

ScriptManager::Result ScriptManager::renameScript(int category, int script,
                                                  const QString& caption) {
  const ScriptCategory* c = categoryAt(category);
  const ScriptEntry* s = scriptAt(category, script);
  // scriptAt fails whenever categoryAt fails, so c is valid once s is.
  if (!s) return {};
  const QString text = caption.trimmed();
  if (text == s->caption) return {};
  if (const auto problem = scriptmanager::captionProblem(text)) return {Outcome::Refused, *problem};
  // The key is folder name + "_" + file name, the same key LoadScriptTree reads from SKRYPTY.
  if (!m_index.writeString(scriptlib::kScriptsSection, c->folderName + QLatin1Char('_') + s->fileName,
                           text))
    return indexFailure();
  reload();
  return {Outcome::Done, {}};
}

ScriptManager::Result ScriptManager::deleteCategory(int category) {
  const ScriptCategory* c = categoryAt(category);
  if (!c) return {};
  // Refused while the tree lists scripts. rmdir below still fails if other files remain, and the
  // result is then Failed.
  if (!c->scripts.isEmpty()) return {Outcome::Refused, scriptmanager::kCategoryNotEmpty};
  // Only an empty folder goes: other files the user keeps there are never removed with it.
  const bool removed = QDir(m_folder).rmdir(c->folderName);
  // The tree is rebuilt even after a failure, so it matches whatever is on disk.
  reload();
  if (!removed) return {Outcome::Failed, scriptmanager::kCategoryDeleteFailed};
  return {Outcome::Done, {}};
}

ScriptManager::Result ScriptManager::deleteScript(int category, int script) {
  const ScriptEntry* s = scriptAt(category, script);
  if (!s) return {};
  const bool removed = QFile::remove(s->path);
  reload();
  if (!removed) return {Outcome::Failed, scriptmanager::kScriptDeleteFailed};
  return {Outcome::Done, {}};
}

ScriptManager::Result ScriptManager::saveScript(int category, int script, const QString& code,
                                                const QString& description) {
  // No reload follows: the code and the description change neither a caption nor a file name.
  const ScriptCategory* c = categoryAt(category);
  const ScriptEntry* s = scriptAt(category, script);
  if (!s) return {};
  // The description is checked before anything is written, so a refusal leaves both the file and
  // the index as they were. If the index write fails after the file write, the new code stays on
  // disk.
  if (const auto problem = scriptmanager::descriptionProblem(description))
    return {Outcome::Refused, *problem};
  QString error;
  if (!textfile::writeLines(s->path, textlines::split(code), &error))
    return {Outcome::Failed, error};
  if (!m_index.writeString(scriptlib::kDescriptionsSection, scriptKey(c->caption, s->caption),
                           EncodeLineBreaks(description)))
    return indexFailure();
  return {Outcome::Done, {}};
}

ScriptManager::Result ScriptManager::saveCategoryDescription(int category,
                                                             const QString& description) {
  const ScriptCategory* c = categoryAt(category);
  if (!c) return {};
  if (const auto problem = scriptmanager::descriptionProblem(description))
    return {Outcome::Refused, *problem};
  if (!m_index.writeString(scriptlib::kDescriptionsSection, c->caption,
                           EncodeLineBreaks(description)))
    return indexFailure();
  return {Outcome::Done, {}};
}

ScriptManager::Result ScriptManager::moveScript(int category, int script, int targetCategory) {
  const ScriptCategory* from = categoryAt(category);
  const ScriptEntry* s = scriptAt(category, script);
  const ScriptCategory* to = categoryAt(targetCategory);
  // from is valid whenever s is. Moving a script into its own category gives Nothing.
  if (!s || !to || targetCategory == category) return {};
  // Copies of the values: reload() replaces the tree the pointers look into.
  const ScriptEntry moved = *s;
  const QString fromFolder = from->folderName, fromCaption = from->caption;
  const QString toFolder = to->folderName, toCaption = to->caption;

  const QString targetPath = m_folder + toFolder + QLatin1Char('/') + moved.fileName;
  // Renaming over an existing file would replace it on this system; a script of the same name
  // in the target stays untouched and the move is refused.
  if (nameTaken(m_folder + toFolder, moved.fileName) || !QFile::rename(moved.path, targetPath))
    return {Outcome::Failed, scriptmanager::kMoveFailed};

  Result result{Outcome::Done, {}};
  // Only the result of endUpdate decides Failed. By then the file has already moved, so a Failed
  // result still leaves the script in the target folder.
  m_index.beginUpdate();
  // For example, moving "a.js" from folder "X" to "Y" moves the SKRYPTY key "X_a.js" to "Y_a.js",
  // keeping the caption.
  m_index.writeString(scriptlib::kScriptsSection, toFolder + QLatin1Char('_') + moved.fileName,
                      moved.caption);
  m_index.deleteKey(scriptlib::kScriptsSection, fromFolder + QLatin1Char('_') + moved.fileName);
  // The description is kept under the caption of the new category.
  const QString oldKey = scriptKey(fromCaption, moved.caption);
  const QString newKey = scriptKey(toCaption, moved.caption);
  const std::optional<QString> description =
      m_index.value(scriptlib::kDescriptionsSection, oldKey);
  // A description already stored under the new key is kept, and the old one is then left under its
  // old key.
  if (description && !m_index.value(scriptlib::kDescriptionsSection, newKey)) {
    m_index.writeString(scriptlib::kDescriptionsSection, newKey, *description);
    m_index.deleteKey(scriptlib::kDescriptionsSection, oldKey);
  }
  if (!m_index.endUpdate()) result = indexFailure();
  reload();
  return result;
}

// typed carries the last answer into the next prompt, so a refused name comes back for editing.
// Cancelling reloads the tree and returns Nothing.
ScriptManager::Result ScriptManager::askForName(
    Prompter& prompter, const QString& caption, const QString& prompt, QString typed,
    const std::function<Result(const QString&)>& create) {
  for (;;) {
    const std::optional<QString> answer = prompter.inputQuery(caption, prompt, typed);
    if (!answer) {
      reload();
      return {};
    }
    typed = *answer;
    const Result result = create(typed);
    // Only Refused loops. Done, Nothing and Failed all return, and Failed shows its message first.
    if (!result.ok())
      prompter.showTitledMessage(scriptmanager::kMessageTitle, result.message);
    if (result.outcome != Outcome::Refused) return result;
  }
}

ScriptManager::Result ScriptManager::newCategory(Prompter& prompter) {
  return askForName(prompter, scriptmanager::kNewCategoryCaption,
                    scriptmanager::kNewCategoryPrompt, scriptmanager::kNewCategoryDefault,
                    [this](const QString& name) { return createCategory(name); });
}

ScriptManager::Result ScriptManager::newScript(Prompter& prompter, int category, ScriptIcon kind) {
  // The category is checked first, so an invalid category never opens the prompt.
  if (!categoryAt(category)) return {};
  const QString typed = kind == ScriptIcon::VBScript ? scriptmanager::kNewVBScriptDefault
                                                     : scriptmanager::kNewJavaScriptDefault;
  return askForName(prompter, scriptmanager::kNewScriptCaption, scriptmanager::kNewScriptPrompt,
                    typed, [this, category, kind](const QString& name) {
                      return createScript(category, name, kind);
                    });
}

ScriptManager::Result ScriptManager::remove(Prompter& prompter, int category, int script) {
  Result result;
  // A category is deleted without a question, because deleteCategory refuses one that still lists
  // scripts. A script is deleted only after Yes.
  if (script < 0) {
    result = deleteCategory(category);
  } else {
    if (!scriptAt(category, script)) return {};
    // Any answer other than Yes reloads the tree and returns Nothing.
    if (prompter.askQuestion(scriptmanager::kMessageTitle, scriptmanager::kScriptDeleteQuestion) !=
        Prompter::Yes) {
      reload();
      return {};
    }
    result = deleteScript(category, script);
  }
  // Only Refused and Failed results carry a message, so Done and Nothing show nothing.
  if (!result.message.isEmpty())
    prompter.showTitledMessage(scriptmanager::kMessageTitle, result.message);
  return result;
}
