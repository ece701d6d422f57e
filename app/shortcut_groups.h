#pragma once
// The fifteen shortcut groups. Each is a menu of the main window whose first and last items are
// separators, with the group's commands numbered from 0 in between; "dane/skróty.ini" holds one
// section per group and the key i holds the shortcut value of command i.
#include <QList>
#include <QString>
#include <QStringList>

struct ShortcutGroupItem {
  QString caption;    // as it stands in the menu
  QString commandId;  // the registry id it runs; empty for the trailing empty item of "Eksperci"
};

struct ShortcutGroup {
  QString section;     // section of "dane/skróty.ini"
  QString menuCaption; // the menu's own caption
  QString parentMenu;  // "&Skróty" or "&HTML"
  QList<ShortcutGroupItem> items;
  // Items from this index on were added to the group after its key file was laid down: a file
  // without a key for one of them leaves it its built-in key. -1: none.
  int addedFrom = -1;
};

// In the order the loader reads them.
const QList<ShortcutGroup>& shortcutGroups();
const ShortcutGroup* findShortcutGroup(const QString& section);

// Shortcut values: low byte the virtual-key code, +0x2000 Shift, +0x4000 Ctrl, +0x8000 Alt.
int shortcutValueFromKeySequence(int qtKeyCombination);
int keyCombinationFromShortcutValue(int value);   // 0 when none
QString shortcutValueToText(int value);           // "Ctrl+Shift+C"; "" for 0
int shortcutValueFromText(const QString& text);   // 0 for "" or text it cannot read
