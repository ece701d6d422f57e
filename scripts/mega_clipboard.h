#pragma once
// The mega-clipboard "Vivezevorek": ten numbered text slots kept in memory only, independent
// of the system clipboard, and the mode that decides what choosing a slot from the slot menu
// does.
#include <QString>
#include <QStringList>

class EditorOperations;

class MegaClipboard {
public:
  enum Mode {
    Insert = 0,          // the selection of the document followed by the slot
    Copy = 1,            // the slot becomes the document's selected text
    InsertIntoScript = 2,// the slot replaces the script editor's selection
    CopyFromScript = 3,  // the slot becomes the script editor's selected text
  };
  static constexpr int kSlotCount = 10;

  QString slot(int k) const;
  void setSlot(int k, const QString& text);
  // All ten, in order; setAllSlots fills from the front and empties the rest.
  QStringList allSlots() const;
  void setAllSlots(const QStringList& texts);

  Mode mode() const { return m_mode; }
  void setMode(Mode mode) { m_mode = mode; }

  // The slot menu caption: "k:" + the text when shorter than 11 characters, otherwise "k:" +
  // its first 9 characters + "...".
  static QString caption(int k, const QString& text);
  QString caption(int k) const { return caption(k, slot(k)); }

  // Choosing slot k in the current mode, on the editor the mode is about (the active document
  // for modes 0 and 1, the script editor for 2 and 3).
  void choose(int k, EditorOperations& ops);

private:
  QString m_slots[kSlotCount];
  Mode m_mode = Insert;
};
