#pragma once
// The mega-clipboard and the quick lists in the main window: the slot menu `Megapopup1`, its
// commands "mega.copy" and "mega.paste" with their "&Edycja" items, and the side tab "Listy".
// The module publishes itself, the slots (MegaClipboard) and the quick lists (QuickListPanel)
// in Services; the script editor and the automation object find them there.
#include <QObject>

#include "scripts/mega_clipboard.h"

class Services;
class QMenu;
class QsciScintilla;
class QuickListPanel;

void installScriptsModule(Services& services);

class ScriptsModule : public QObject {
  Q_OBJECT
public:
  explicit ScriptsModule(Services& services);

  // `megaSlots`: the ten slots and the menu mode.
  MegaClipboard& megaSlots() { return m_mega; }
  // `Megapopup1`; its captions are recomputed at every opening.
  QMenu* megaMenu() const { return m_megaMenu; }
  // Opens the slot menu at the pointer. Modes 0 and 1 act on the active document; modes 2
  // and 3 on `scriptEditor`, which the script editor passes.
  void openMegaMenu(MegaClipboard::Mode mode, QsciScintilla* scriptEditor = nullptr);
  // Runs what choosing slot k does now (as a click on its item).
  void chooseSlot(int k);

  QuickListPanel* quickLists() const { return m_lists; }

private:
  void buildMegaMenu();
  void refreshCaptions();

  Services& m_services;
  MegaClipboard m_mega;
  QMenu* m_megaMenu = nullptr;
  QsciScintilla* m_scriptEditor = nullptr;
  QuickListPanel* m_lists = nullptr;
};
