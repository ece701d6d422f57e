/*
 * Builds the menu once, with ten slot actions that each hold their index; openAt stores the mode
 * in the shared clipboard before showing, and a click asks the target for an editor and lets the
 * clipboard act on it.
 */
#include "scripts/mega_slot_menu.h"

#include <QAction>
#include <QCursor>

#include "app/editor_operations.h"

MegaSlotMenu::MegaSlotMenu(MegaClipboard& clipboard, Target target, QWidget* parent)
    : QMenu(parent), m_slots(clipboard), m_target(std::move(target)) {
  setObjectName(QStringLiteral("Megapopup1"));
  addSeparator();
  QAction* title = addAction(QStringLiteral("Vivezevorek"));
  title->setEnabled(false);
  addSeparator();
  for (int k = 0; k < MegaClipboard::kSlotCount; ++k) {
    // Captions start as just "k:"; refreshCaptions fills in the slot texts each time the menu is
    // about to show.
    QAction* a = addAction(MegaClipboard::caption(k, QString()));
    a->setObjectName(QStringLiteral("mega%1").arg(k));
    connect(a, &QAction::triggered, this, [this, k] { chooseSlot(k); });
  }
  addSeparator();
  connect(this, &QMenu::aboutToShow, this, &MegaSlotMenu::refreshCaptions);
}

QAction* MegaSlotMenu::slotAction(int k) const {
  return findChild<QAction*>(QStringLiteral("mega%1").arg(k));
}

void MegaSlotMenu::refreshCaptions() {
  for (int k = 0; k < MegaClipboard::kSlotCount; ++k)
    if (QAction* a = slotAction(k)) a->setText(m_slots.caption(k));
}

void MegaSlotMenu::openAt(MegaClipboard::Mode mode) {
  m_slots.setMode(mode);
  popup(QCursor::pos());
}

void MegaSlotMenu::chooseSlot(int k) {
  // The target is called at click time; an empty target or a null editor makes the click do
  // nothing.
  QsciScintilla* editor = m_target ? m_target() : nullptr;
  if (!editor) return;
  EditorOperations ops(editor);
  m_slots.choose(k, ops);
}
