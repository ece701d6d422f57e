#pragma once
// Find, replace and replace-all of the two search dialogs over the active document, with the
// shared search state. Searches always go forwards from the dialog's position and never wrap
// around; they read the editor's bytes in place, so a search on a 50 MB page copies nothing.
#include <QString>

#include "app/search_state.h"

class EditorOperations;
class Prompter;

class FindReplace {
public:
  static const QString kNotFound;      // "Nie ma!"
  static const QString kReplaceDone;   // "Skończyłem zamianę."

  FindReplace(SearchState& state, Prompter& prompter);
  SearchState& state() const { return m_state; }

  // Find-next of the find dialog: selects the match and returns true, or shows "Nie ma!".
  bool findNext(EditorOperations& ops, const QString& text, bool matchCase);
  // Find-next of the replace dialog: the same with the replace position.
  bool findNextForReplace(EditorOperations& ops, const QString& text, bool matchCase);
  // Replaces the selection, whatever it is, by the replacement (inserts it at the caret when
  // nothing is selected).
  void replace(EditorOperations& ops, const QString& replacement);
  // Replaces every match from where the find dialog would continue, each replacement one undo
  // step, then shows "Skończyłem zamianę.". Returns the number of replacements.
  int replaceAll(EditorOperations& ops, const QString& text, const QString& replacement,
                 bool matchCase);
  // Closing the find dialog sends its next search back to the start.
  void findDialogClosed() { m_state.findPosition = 1; }

  // The first match of `text` at or after `from` within the editor text, as a position from 1;
  // 0 when there is none. The final line break of the text takes no part.
  static int search(const EditorOperations& ops, const QString& text, int from, bool matchCase);

private:
  bool findFrom(EditorOperations& ops, const QString& text, bool matchCase, int& position);

  SearchState& m_state;
  Prompter& m_prompter;
};
