#pragma once
// The tip of the day: eleven fixed texts and the memory file "dane/tips.kfn" (first line the
// position of the tip to show next, second line "t"). The file's presence turns the tip on.
#include <QString>
#include <QStringList>

namespace tips {

const QStringList& texts();

struct Start {
  int position = 0;
  bool ticked = false;
};

// Where a new tip window starts. With the file: its first line, ticked; a line that is not a
// number, or a position past the last tip, gives the first tip. Without it: `randomPosition`
// (0..9, never the last tip), unticked.
Start start(const QString& path, int randomPosition);
// A random start for a window opened while tips are off.
int randomPosition();

int next(int position);
int previous(int position);

// On closing: ticked writes the file anew with position + 1 and "t"; unticked deletes it.
// False with a message naming the file when that fails.
bool finish(const QString& path, int position, bool ticked, QString* error);

}  // namespace tips
