#pragma once
// The work of the scripts manager "Zarządca skryptów" on the library folder and its index:
// new categories and scripts, renaming, deleting, moving a script to another category, saving
// code and descriptions. Every change goes to disk at once and the tree is rebuilt after it,
// keeping the expanded categories open. Nodes are named by their indices in tree().
#include <QString>
#include <functional>
#include <optional>

#include "scripts/script_library.h"

class IniFile;
class Prompter;

namespace scriptmanager {

// Title of the manager's message boxes.
inline const QString kMessageTitle = QStringLiteral("Vorna 2.1");
inline const QString kNameTaken = QStringLiteral("Nazwa już zarezerwowana - podaj inną!");
inline const QString kCategoryNotEmpty = QStringLiteral("Można usuwać tylko pustą kategorię!");
inline const QString kCategoryDeleteFailed =
    QStringLiteral("Nie udało się usunąć katalogu kategorii!");
inline const QString kScriptDeleteQuestion = QStringLiteral(
    "Usuwając skrypt usuwasz plik dyskowy, w którym jest on zapisany!\n\nCzy chcesz kontynuować?");
inline const QString kScriptDeleteFailed = QStringLiteral("Nie udało się usunąć skryptu!");
inline const QString kMoveFailed = QStringLiteral("Nie udało się przesunąć skryptu!");

inline const QString kNewCategoryCaption = QStringLiteral("Nowa kategoria");
inline const QString kNewCategoryPrompt = QStringLiteral("Podaj nazwę nowej kategorii");
inline const QString kNewCategoryDefault = QStringLiteral("Nowa kategoria");
inline const QString kNewScriptCaption = QStringLiteral("Nowy skrypt");
inline const QString kNewScriptPrompt = QStringLiteral("Podaj nazwę nowego skryptu (bez rozszerzenia)");
inline const QString kNewJavaScriptDefault = QStringLiteral("Nowy Skrypt Java");
inline const QString kNewVBScriptDefault = QStringLiteral("Nowy Skrypt VB");

// Why a name cannot become a folder or file name of the library (a Polish message), or nullopt
// when it can: an empty name, "." and "..", "/", "\", control characters, "=" (the names are
// keys of the index) and characters the index file's code page cannot hold are refused.
std::optional<QString> nameProblem(const QString& name);
// The same for a caption typed in the tree: not empty, no control characters, no "=".
std::optional<QString> captionProblem(const QString& caption);
// A description longer than the index can keep in one value.
std::optional<QString> descriptionProblem(const QString& description);

}  // namespace scriptmanager

class ScriptManager {
public:
  enum class Outcome {
    Done,       // the library changed
    Nothing,    // nothing to do (cancelled, unchanged, same category)
    Refused,    // the message says why; nothing changed
    Failed,     // a disk or index operation failed; the message says which
  };
  struct Result {
    Outcome outcome = Outcome::Nothing;
    QString message;  // for Refused and Failed
    bool ok() const { return outcome == Outcome::Done || outcome == Outcome::Nothing; }
  };
  // What the boxes show for a selected node.
  struct NodeView {
    QString description;
    QString code;       // scripts only
    QString readError;  // the message when the script file could not be read
  };

  // `libraryFolder` is the folder "Skrypty" (created when a category is added to a missing
  // one); `index` is "skrypty.ini". The tree is loaded at once, nothing expanded.
  ScriptManager(QString libraryFolder, IniFile& index);

  const ScriptTree& tree() const { return m_tree; }
  const QString& libraryFolder() const { return m_folder; }
  void setExpanded(int category, bool expanded);
  // Rebuilds the tree from disk, keeping open the categories that were open.
  void reload();

  NodeView view(int category, int script = -1) const;

  Result createCategory(const QString& name);
  Result createScript(int category, const QString& name, ScriptIcon kind);
  Result renameCategory(int category, const QString& caption);
  Result renameScript(int category, int script, const QString& caption);
  // Only a category without scripts; its folder must be empty to go.
  Result deleteCategory(int category);
  Result deleteScript(int category, int script);
  // Writes the code (lines ended by CR LF) and the description of a script; a description
  // too long for the index refuses the whole save, so that nothing comes back cut.
  Result saveScript(int category, int script, const QString& code, const QString& description);
  Result saveCategoryDescription(int category, const QString& description);
  // Moves the script file into the target category's folder under the same file name; the
  // script keeps its caption and its description. A file of that name already in the target
  // is never overwritten.
  Result moveScript(int category, int script, int targetCategory);

  // The context-menu commands, asking through the prompter. Refusals and failures are shown
  // as messages; a taken or refused name is asked again with the typed text.
  Result newCategory(Prompter& prompter);
  Result newScript(Prompter& prompter, int category, ScriptIcon kind);
  // Deletes a category, or a script after asking.
  Result remove(Prompter& prompter, int category, int script = -1);

private:
  const ScriptCategory* categoryAt(int category) const;
  const ScriptEntry* scriptAt(int category, int script) const;
  bool nameTaken(const QString& folder, const QString& name) const;
  Result indexFailure() const;
  // Asks for a name until `create` takes it or the user cancels; a refusal is shown and the
  // typed text offered again, a failure is shown and ends the asking.
  Result askForName(Prompter& prompter, const QString& caption, const QString& prompt,
                    QString typed, const std::function<Result(const QString&)>& create);

  QString m_folder;
  IniFile& m_index;
  ScriptTree m_tree;
};
