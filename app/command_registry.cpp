/*
 * Keeps a handler, flags, enabled and checked state and the placed QActions for each command id,
 * and pushes that state to every placement through refresh whenever it changes. Declared rows give
 * default captions, hints, flags and keys; define attaches the handler. Shortcut groups are
 * ordered slots per section, each naming a command and a stored shortcut value, and a row's
 * default key goes to the command's first slot when it has no key yet, whichever comes first, the
 * slot or the row. Keys claimed by an owner answer commandForKey when no slot has them.
 */
#include "app/command_registry.h"

#include <QAction>
#include <QKeySequence>
#include <algorithm>

#include "app/shortcut_groups.h"

namespace {
// A value that gives no key combination yields an empty sequence, which clears an action's
// shortcut.
QKeySequence sequenceFor(int value) {
  const int combination = keyCombinationFromShortcutValue(value);
  return combination ? QKeySequence(combination) : QKeySequence();
}
}  // namespace

CommandRegistry::CommandRegistry(QObject* parent) : QObject(parent) {}

// operator[] inserts a default Entry for an unknown id, so placing or setting state before define
// works; such entries stay undefined.
CommandRegistry::Entry& CommandRegistry::entry(const QString& id) { return m_entries[id]; }

// A redeclared id replaces its row. The key is given only when the row has one and no slot of the
// command holds a key; with no slot yet, placeInGroup gives it later.
void CommandRegistry::declare(const QList<Row>& rows) {
  for (const Row& r : rows) {
    m_rows.insert(r.id, r);
    if (!r.shortcut || !shortcutsOf(r.id).isEmpty()) continue;
    // Group menus built before the module declared its table: the key goes to the first slot.
    const auto firstSlot = [this, &r]() -> std::pair<QString, int> {
      for (const Group& g : m_groups)
        for (int i = 0; i < g.entries.size(); ++i)
          if (g.entries[i].id == r.id) return {g.section, i};
      return {QString(), -1};
    };
    if (const auto [section, index] = firstSlot(); index >= 0) setShortcut(section, index, r.shortcut);
  }
}

const CommandRegistry::Row* CommandRegistry::row(const QString& id) const {
  const auto it = m_rows.constFind(id);
  return it == m_rows.constEnd() ? nullptr : &*it;
}

// An undeclared id gets no flags.
void CommandRegistry::define(const QString& id, std::function<void()> handler) {
  const Row* r = row(id);
  define(id, std::move(handler), r ? r->flags : NoFlags);
}

void CommandRegistry::define(const QString& id, std::function<void()> handler, int flags) {
  Entry& e = entry(id);
  e.handler = std::move(handler);
  e.flags = flags;
  e.defined = true;
  // refresh carries the new enabled and checkable state to placements made before define.
  refresh(id);
}

bool CommandRegistry::isDefined(const QString& id) const {
  const auto it = m_entries.constFind(id);
  return it != m_entries.constEnd() && it->defined;
}

// Only defined ids, sorted; ids placed but never defined are in undefinedPlacements.
QStringList CommandRegistry::ids() const {
  QStringList out;
  for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it)
    if (it->defined) out << it.key();
  out.sort();
  return out;
}

// Unknown covers ids never seen and entries created by placing or state calls before define.
CommandRegistry::Status CommandRegistry::trigger(const QString& id) {
  const auto it = m_entries.constFind(id);
  if (it == m_entries.constEnd() || !it->defined) return Status::Unknown;
  if (!isEnabled(id)) return Status::Disabled;
  // Copy: the handler may redefine commands or rebuild menus while it runs.
  const std::function<void()> handler = it->handler;
  if (handler) handler();
  return Status::Done;
}

// An undeclared id gets an empty caption and no hint.
QAction* CommandRegistry::place(const QString& id) {
  const Row* r = row(id);
  return r ? place(id, r->caption, r->hint) : place(id, QString());
}

QAction* CommandRegistry::place(const QString& id, const QString& caption, const QString& hint,
                                const QIcon& icon) {
  auto* action = new QAction(icon, caption, this);
  action->setObjectName(id);
  if (!hint.isEmpty()) {
    action->setToolTip(hint);
    action->setStatusTip(hint);
  }
  // Qt has already toggled the clicked checkable action; putting every placement back on the
  // registry's state means the check mark changes only if the handler calls setChecked.
  connect(action, &QAction::triggered, this, [this, id] {
    Entry& e = entry(id);
    if (e.flags & Checkable) {
      // The handler decides the new state; keep every placement on the registry's state.
      for (QAction* a : e.actions) a->setChecked(e.checked);
    }
    trigger(id);
  });
  // A deleted action is dropped from both lists, so refresh never touches it.
  connect(action, &QObject::destroyed, this, [this, id, action] {
    auto it = m_entries.find(id);
    if (it == m_entries.end()) return;
    it->actions.removeAll(action);
    it->hiddenWhileUndefined.removeAll(action);
  });
  entry(id).actions << action;
  refresh(id);
  return action;
}

QAction* CommandRegistry::placeWhenDefined(const QString& id, const QString& caption) {
  QAction* action = place(id, caption);
  // Refreshed again after joining the hidden list, so it is hidden at once while the command is
  // undefined.
  entry(id).hiddenWhileUndefined << action;
  refresh(id);
  return action;
}

QList<QAction*> CommandRegistry::placements(const QString& id) const {
  const auto it = m_entries.constFind(id);
  return it == m_entries.constEnd() ? QList<QAction*>() : it->actions;
}

// Ids with an action or a named group slot, each once and sorted.
QStringList CommandRegistry::placedIds() const {
  QStringList out;
  for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it)
    if (!it->actions.isEmpty()) out << it.key();
  for (const Group& g : m_groups)
    for (const Slot& s : g.entries)
      if (!s.id.isEmpty() && !out.contains(s.id)) out << s.id;
  out.sort();
  return out;
}

QStringList CommandRegistry::undefinedPlacements() const {
  QStringList out;
  for (const QString& id : placedIds())
    if (!isDefined(id)) out << id;
  return out;
}

// ---------------------------------------------------------------------------------------------
// Shortcut groups

QList<CommandRegistry::Slot>& CommandRegistry::group(const QString& section) {
  // Sections are matched by their lowercase form, and an unknown section is appended empty.
  const QString key = section.toLower();
  for (Group& g : m_groups)
    if (g.section == key) return g.entries;
  m_groups.append({key, {}});
  return m_groups.last().entries;
}

const QList<CommandRegistry::Slot>* CommandRegistry::findGroup(const QString& section) const {
  const QString key = section.toLower();
  for (const Group& g : m_groups)
    if (g.section == key) return &g.entries;
  return nullptr;
}

// The const lookup runs first so a bad section is not created by a mere lookup; group then gives
// the writable slot.
CommandRegistry::Slot* CommandRegistry::slot(const QString& section, int index) {
  const QList<Slot>* found = findGroup(section);
  if (!found || index < 0 || index >= found->size()) return nullptr;
  return &group(section)[index];
}

const CommandRegistry::Slot* CommandRegistry::slot(const QString& section, int index) const {
  const QList<Slot>* found = findGroup(section);
  if (!found || index < 0 || index >= found->size()) return nullptr;
  return &found->at(index);
}

// The group grows with empty slots up to index, so slots can be filled in any order. Example:
// index 3 in an empty section makes four slots, three of them empty.
QAction* CommandRegistry::placeInGroup(const QString& section, int index, const QString& id,
                                       const QString& caption) {
  QList<Slot>& entries = group(section);
  while (entries.size() <= index) entries.append(Slot());
  Slot& s = entries[index];
  s.id = id;
  s.caption = caption;
  s.action = place(id, caption);
  // The row's default key goes to the command's first slot.
  if (const Row* r = row(id); r && r->shortcut && shortcutsOf(id).isEmpty())
    s.shortcut = r->shortcut;
  // The slot's stored value, new or left from before, sets the action's key; 0 gives none.
  s.action->setShortcut(sequenceFor(s.shortcut));
  return s.action;
}

void CommandRegistry::addEmptyGroupSlot(const QString& section, int index) {
  QList<Slot>& entries = group(section);
  while (entries.size() <= index) entries.append(Slot());
}

int CommandRegistry::groupSize(const QString& section) const {
  const QList<Slot>* found = findGroup(section);
  return found ? int(found->size()) : 0;
}

QString CommandRegistry::groupCommand(const QString& section, int index) const {
  const Slot* s = slot(section, index);
  return s ? s->id : QString();
}

QString CommandRegistry::groupCaption(const QString& section, int index) const {
  const Slot* s = slot(section, index);
  return s ? s->caption : QString();
}

int CommandRegistry::shortcut(const QString& section, int index) const {
  const Slot* s = slot(section, index);
  return s ? s->shortcut : 0;
}

void CommandRegistry::setShortcut(const QString& section, int index, int value) {
  Slot* s = slot(section, index);
  if (!s || s->id.isEmpty()) return;
  // Kept as the key it gives: a value naming no key is no shortcut.
  const int combination = keyCombinationFromShortcutValue(value);
  // Going through the key combination and back stores the value in the form
  // shortcutValueFromKeySequence gives.
  s->shortcut = combination ? shortcutValueFromKeySequence(combination) : 0;
  if (s->action) s->action->setShortcut(sequenceFor(s->shortcut));
}

QList<int> CommandRegistry::shortcutsOf(const QString& id) const {
  QList<int> out;
  for (const Group& g : m_groups)
    for (const Slot& s : g.entries)
      if (s.id == id && s.shortcut) out << s.shortcut;
  return out;
}

// Group slots win over claimed keys; a combination that gives no shortcut value goes straight to
// the claims, and an unclaimed key gives an empty id.
QString CommandRegistry::commandForKey(int keyCombination) const {
  const int value = shortcutValueFromKeySequence(keyCombination);
  if (value != 0)
    for (const Group& g : m_groups)
      for (const Slot& s : g.entries)
        if (s.shortcut == value && !s.id.isEmpty()) return s.id;
  return m_claimedKeys.value(keyCombination);
}

// A later claim of the same key replaces the earlier owner.
void CommandRegistry::claimKey(int keyCombination, const QString& owner) {
  m_claimedKeys.insert(keyCombination, owner);
}

// ---------------------------------------------------------------------------------------------
// State

void CommandRegistry::setChecked(const QString& id, bool checked) {
  entry(id).checked = checked;
  refresh(id);
}

bool CommandRegistry::isChecked(const QString& id) const {
  const auto it = m_entries.constFind(id);
  return it != m_entries.constEnd() && it->checked;
}

void CommandRegistry::setEnabled(const QString& id, bool enabled) {
  entry(id).enabled = enabled;
  refresh(id);
}

// Enabled needs a defined entry with its enabled flag set and, for NeedsDocument commands, an open
// document.
bool CommandRegistry::isEnabled(const QString& id) const {
  const auto it = m_entries.constFind(id);
  if (it == m_entries.constEnd() || !it->defined || !it->enabled) return false;
  return !(it->flags & NeedsDocument) || m_documentOpen;
}

// Only NeedsDocument commands change when a document opens or closes, so only those are refreshed.
void CommandRegistry::setDocumentOpen(bool open) {
  if (m_documentOpen == open) return;
  m_documentOpen = open;
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
    if (it->flags & NeedsDocument) refresh(it.key());
}

// Called after each change of an entry; Checkable is reapplied every time because define can
// change the flags after placement, and placeWhenDefined actions show only while the command is
// defined.
void CommandRegistry::refresh(const QString& id) {
  Entry& e = entry(id);
  const bool enabled = isEnabled(id);
  for (QAction* a : e.actions) {
    a->setEnabled(enabled);
    a->setCheckable(e.flags & Checkable);
    if (e.flags & Checkable) a->setChecked(e.checked);
  }
  for (QAction* a : e.hiddenWhileUndefined) a->setVisible(e.defined);
}
