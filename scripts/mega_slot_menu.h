#pragma once
// The slot menu of the mega-clipboard, `Megapopup1`: a title item "Vivezevorek" between two
// separators, the ten slot items "mega0" ... "mega9" whose captions are recomputed at every
// opening, and a closing separator. Choosing a slot runs MegaClipboard::choose in the mode the
// menu was opened with, on the editor `target` names at that moment.
#include <QMenu>
#include <functional>

#include "scripts/mega_clipboard.h"

class QsciScintilla;

class MegaSlotMenu : public QMenu {
  Q_OBJECT
public:
  using Target = std::function<QsciScintilla*()>;
  MegaSlotMenu(MegaClipboard& clipboard, Target target, QWidget* parent = nullptr);

  MegaClipboard& clipboard() const { return m_slots; }
  // Sets the mode and shows the menu at the mouse pointer.
  void openAt(MegaClipboard::Mode mode);
  // What a click on slot item k does.
  void chooseSlot(int k);
  QAction* slotAction(int k) const;

private:
  void refreshCaptions();

  MegaClipboard& m_slots;
  Target m_target;
};
