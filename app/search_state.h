#pragma once
// What the two search dialogs share: the most recent searched text and where each dialog's
// next search begins (positions of the editor text, from 1).
#include <QString>

struct SearchState {
  QString lastText;
  int findPosition = 1;
  int replacePosition = 1;
};
