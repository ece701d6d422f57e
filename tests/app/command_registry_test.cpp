// The command registry on its own: rows, trigger statuses, placements that wait for their
// command, and the shortcut slots of the groups.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "app/command_layout.h"
#include "app/command_registry.h"

namespace {

// The row passed to declare() gives every placement its text and status tip. Its NeedsDocument
// flag keeps the command disabled until setDocumentOpen(true), even though define() has already
// given it a callback.
TEST(CommandRegistry, RowsGiveCaptionHintAndFlags) {
  CommandRegistry c;
  c.declare({{"a.one", "Jeden", "Pierwszy", CommandRegistry::NeedsDocument}});
  int runs = 0;
  c.define("a.one", [&] { ++runs; });
  // place() returns an action that follows the registry, so its enabled state changes whenever the
  // registry's does.
  QAction* placed = c.place("a.one");
  EXPECT_EQ(placed->text(), "Jeden");
  EXPECT_EQ(placed->statusTip(), "Pierwszy");
  // The row's flag holds: no document, no run.
  EXPECT_FALSE(placed->isEnabled());
  EXPECT_EQ(c.trigger("a.one"), CommandRegistry::Status::Disabled);
  c.setDocumentOpen(true);
  EXPECT_TRUE(placed->isEnabled());
  EXPECT_EQ(c.trigger("a.one"), CommandRegistry::Status::Done);
  // Triggering the placed action runs the same callback as trigger(), so runs counts two: one from
  // the registry call and one from the action.
  placed->trigger();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(c.trigger("a.two"), CommandRegistry::Status::Unknown);
  // setEnabled(false) disables the command even while a document is open, so trigger() reports
  // Disabled again.
  c.setEnabled("a.one", false);
  EXPECT_EQ(c.trigger("a.one"), CommandRegistry::Status::Disabled);
  EXPECT_EQ(c.ids(), QStringList({"a.one"}));
}

// Before the command exists, place() gives a disabled action and placeWhenDefined() gives a hidden
// one. define() enables or shows both and removes the id from undefinedPlacements().
TEST(CommandRegistry, PlacementsWaitForTheirCommand) {
  CommandRegistry c;
  QAction* early = c.place("b.later", "Potem");
  QAction* hidden = c.placeWhenDefined("b.later", "Potem");
  EXPECT_FALSE(early->isEnabled());
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_EQ(c.undefinedPlacements(), QStringList({"b.later"}));
  c.define("b.later", [] {});
  EXPECT_TRUE(early->isEnabled());
  EXPECT_TRUE(hidden->isVisible());
  EXPECT_TRUE(c.undefinedPlacements().isEmpty());
  // After the action is deleted, placements() lists only the hidden action that is still alive.
  delete early;
  EXPECT_EQ(c.placements("b.later"), QList<QAction*>({hidden}));
}

TEST(CommandRegistry, CheckMarksFollowTheRegistryInEveryPlacement) {
  CommandRegistry c;
  // The callback flips the registry's own check state, so triggering either action moves the mark
  // in both placements.
  c.define("c.flag", [&c] { c.setChecked("c.flag", !c.isChecked("c.flag")); },
           CommandRegistry::Checkable);
  QAction* first = c.place("c.flag", "A");
  QAction* second = c.place("c.flag", "B");
  first->trigger();
  EXPECT_TRUE(first->isChecked());
  EXPECT_TRUE(second->isChecked());
  second->trigger();
  EXPECT_FALSE(first->isChecked());
}

TEST(CommandRegistry, GroupSlotsKeepTheirKeys) {
  CommandRegistry c;
  // Group slots are addressed by name and index and may be filled out of order. Here slots 0, 2
  // and 1 are filled, giving a group size of 3.
  QAction* slot0 = c.placeInGroup("Edycja", 0, "d.copy", "Kopiuj");
  c.addEmptyGroupSlot("Edycja", 2);
  QAction* slot1 = c.placeInGroup("Edycja", 1, "d.paste", "Wklej");
  QAction* other = c.placeInGroup("Tekst", 0, "d.copy", "Kopiuj tu");
  EXPECT_EQ(c.groupSize("edycja"), 3);  // sections match without regard to case
  EXPECT_EQ(c.groupCommand("Edycja", 1), "d.paste");
  EXPECT_EQ(c.groupCaption("Tekst", 0), "Kopiuj tu");
  // An empty slot holds no command and reads as an empty QString.
  EXPECT_EQ(c.groupCommand("Edycja", 2), QString());

  // A default key declared after the menus were built goes to the command's first slot only.
  c.declare({{"d.copy", "Kopiuj", {}, 0, 24643}});
  EXPECT_EQ(c.shortcut("Edycja", 0), 24643);
  EXPECT_EQ(slot0->shortcut().toString(QKeySequence::PortableText), "Ctrl+Shift+C");
  EXPECT_TRUE(other->shortcut().isEmpty());

  // shortcutsOf() gathers the keys of every slot that holds d.copy. Here that is the Edycja slot's
  // declared key followed by the Tekst slot's key.
  c.setShortcut("Tekst", 0, 16416);
  EXPECT_EQ(c.shortcutsOf("d.copy"), QList<int>({24643, 16416}));
  c.setShortcut("Edycja", 1, 0x14000 + 'V');  // bits beyond 16 name no other key
  // Worked number: 0x14000 + 'V' loses its 0x10000 bit and is stored as 0x4000 + 'V', which the
  // action shows as Ctrl+V.
  EXPECT_EQ(c.shortcut("Edycja", 1), 0x4000 + 'V');
  EXPECT_EQ(slot1->shortcut().toString(QKeySequence::PortableText), "Ctrl+V");
  c.setShortcut("Edycja", 1, 0x4000 + 0xFF);  // no such key: no shortcut
  // A key code that names no key is stored as 0 and clears the action's shortcut, so the earlier
  // Ctrl+V does not remain.
  EXPECT_EQ(c.shortcut("Edycja", 1), 0);
  EXPECT_TRUE(slot1->shortcut().isEmpty());
  c.setShortcut("Edycja", 2, 24643);  // the empty slot takes nothing
  EXPECT_EQ(c.shortcut("Edycja", 2), 0);
  // An unknown group reads as 0 rather than failing.
  EXPECT_EQ(c.shortcut("Brak", 0), 0);
}

// fillMenu() turns a separator item into a menu separator and gathers rows sharing the fourth
// field "Pod" into one submenu titled by it. Under Undefined::Hidden, a row whose command is not
// defined is still placed, but hidden.
TEST(CommandLayout, MenusFromTablesWithSubmenusAndSeparators) {
  CommandRegistry c;
  c.define("e.a", [] {});
  c.define("e.b", [] {});
  QMenu menu;
  const QList<LayoutItem> table = {{"e.a", "&A"}, commandlayout::separator(),
                                   {"e.b", "B1", {}, "Pod"}, {"e.c", "C", {}, "Pod"}};
  commandlayout::fillMenu(c, &menu, table, commandlayout::Undefined::Hidden);
  ASSERT_EQ(menu.actions().size(), 3);
  EXPECT_EQ(menu.actions()[0]->text(), "&A");
  EXPECT_TRUE(menu.actions()[1]->isSeparator());
  QMenu* sub = menu.actions()[2]->menu();
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->title(), "Pod");
  ASSERT_EQ(sub->actions().size(), 2);
  EXPECT_TRUE(sub->actions()[0]->isVisible());
  EXPECT_FALSE(sub->actions()[1]->isVisible());  // e.c is not defined
  // ids() returns the table's command ids in order, skipping the separator and including the
  // undefined e.c.
  EXPECT_EQ(commandlayout::ids(table), QStringList({"e.a", "e.b", "e.c"}));
}

}  // namespace
