#include "app/command_registry.h"

#include <QAction>

CommandRegistry::CommandRegistry(QObject* parent) : QObject(parent) {}

CommandRegistry::Entry& CommandRegistry::entry(const QString& id) { return m_entries[id]; }

void CommandRegistry::define(const QString& id, std::function<void()> handler, int flags) {
  Entry& e = entry(id);
  e.handler = std::move(handler);
  e.flags = flags;
  e.defined = true;
  refresh(id);
}

bool CommandRegistry::isDefined(const QString& id) const {
  const auto it = m_entries.constFind(id);
  return it != m_entries.constEnd() && it->defined;
}

void CommandRegistry::trigger(const QString& id) {
  const auto it = m_entries.constFind(id);
  if (it == m_entries.constEnd() || !it->defined || !isEnabled(id)) return;
  // Copy: the handler may redefine commands or rebuild menus while it runs.
  const std::function<void()> handler = it->handler;
  if (handler) handler();
}

QAction* CommandRegistry::place(const QString& id, const QString& caption, const QString& hint,
                                const QIcon& icon) {
  auto* action = new QAction(icon, caption, this);
  action->setObjectName(id);
  if (!hint.isEmpty()) {
    action->setToolTip(hint);
    action->setStatusTip(hint);
  }
  connect(action, &QAction::triggered, this, [this, id] {
    Entry& e = entry(id);
    if (e.flags & Checkable) {
      // The handler decides the new state; keep every placement on the registry's state.
      for (QAction* a : e.actions) a->setChecked(e.checked);
    }
    trigger(id);
  });
  connect(action, &QObject::destroyed, this, [this, id, action] {
    auto it = m_entries.find(id);
    if (it != m_entries.end()) it->actions.removeAll(action);
  });
  entry(id).actions << action;
  refresh(id);
  return action;
}

QList<QAction*> CommandRegistry::placements(const QString& id) const {
  const auto it = m_entries.constFind(id);
  return it == m_entries.constEnd() ? QList<QAction*>() : it->actions;
}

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

bool CommandRegistry::isEnabled(const QString& id) const {
  const auto it = m_entries.constFind(id);
  if (it == m_entries.constEnd() || !it->defined || !it->enabled) return false;
  return !(it->flags & NeedsDocument) || m_documentOpen;
}

void CommandRegistry::setDocumentOpen(bool open) {
  if (m_documentOpen == open) return;
  m_documentOpen = open;
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
    if (it->flags & NeedsDocument) refresh(it.key());
}

void CommandRegistry::refresh(const QString& id) {
  Entry& e = entry(id);
  const bool enabled = isEnabled(id);
  for (QAction* a : e.actions) {
    a->setEnabled(enabled);
    a->setCheckable(e.flags & Checkable);
    if (e.flags & Checkable) a->setChecked(e.checked);
  }
}
