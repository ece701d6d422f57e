/*
 * Ten slots in a fixed array; out-of-range indexes read as empty and are ignored on write.
 */
#include "scripts/mega_clipboard.h"

#include "app/editor_operations.h"

QString MegaClipboard::slot(int k) const {
  return k >= 0 && k < kSlotCount ? m_slots[k] : QString();
}

void MegaClipboard::setSlot(int k, const QString& text) {
  if (k >= 0 && k < kSlotCount) m_slots[k] = text;
}

QStringList MegaClipboard::allSlots() const {
  QStringList all;
  for (const QString& s : m_slots) all << s;
  return all;
}

void MegaClipboard::setAllSlots(const QStringList& texts) {
  // Texts beyond the tenth are ignored, and slots without one are emptied.
  for (int k = 0; k < kSlotCount; ++k) m_slots[k] = k < texts.size() ? texts[k] : QString();
}

QString MegaClipboard::caption(int k, const QString& text) {
  const QString head = QString::number(k) + QLatin1Char(':');
  // A text of 10 characters shows whole, as "3:abcdefghij"; one of 11 shows as "3:abcdefghi...".
  return text.size() < 11 ? head + text : head + text.left(9) + QStringLiteral("...");
}

void MegaClipboard::choose(int k, EditorOperations& ops) {
  if (k < 0 || k >= kSlotCount) return;
  switch (m_mode) {
    // Insert keeps the selection and appends the slot; InsertIntoScript replaces the selection
    // with it.
    case Insert: ops.setSelText(ops.selText() + m_slots[k]); break;
    case Copy:
    case CopyFromScript: m_slots[k] = ops.selText(); break;
    case InsertIntoScript: ops.setSelText(m_slots[k]); break;
  }
}
