#pragma once
// The mega-clipboard and the quick lists in the main window: the slot menu `Megapopup1`, its
// commands "mega.copy" and "mega.paste" with their "&Edycja" items, and the side tab "Listy".
// The script editor and the automation object reach the slots through ScriptsModule::of().
#include <QObject>

#include "scripts/mega_clipboard.h"

class MainWindow;
class QMenu;
class QsciScintilla;
class QuickListPanel;

void installScriptsModule(MainWindow& window);

class ScriptsModule : public QObject {
  Q_OBJECT
public:
  explicit ScriptsModule(MainWindow& window);
  static ScriptsModule* of(const MainWindow& window);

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

  MainWindow& m_window;
  MegaClipboard m_mega;
  QMenu* m_megaMenu = nullptr;
  QsciScintilla* m_scriptEditor = nullptr;
  QuickListPanel* m_lists = nullptr;
};
