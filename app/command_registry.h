#pragma once
// One table of commands by stable id. A command is defined once with its handler and flags;
// every menu item, toolbar button and shortcut-group item is a placement: its own QAction with
// its own caption and hint, running the same handler. Enabling, disabling and check marks
// apply to all placements of a command at once.
#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAction;

class CommandRegistry : public QObject {
  Q_OBJECT
public:
  enum Flag {
    NoFlags = 0,
    NeedsDocument = 1,   // disabled while no document is open
    Checkable = 2,       // carries a check mark in every placement
  };

  explicit CommandRegistry(QObject* parent = nullptr);

  void define(const QString& id, std::function<void()> handler, int flags = NoFlags);
  bool isDefined(const QString& id) const;
  // Runs the handler (nothing when undefined or disabled).
  void trigger(const QString& id);

  // A new placement. A command that is not defined yet gives a disabled placement that comes
  // alive when the command is defined later.
  QAction* place(const QString& id, const QString& caption, const QString& hint = QString(),
                 const QIcon& icon = QIcon());
  QList<QAction*> placements(const QString& id) const;

  void setChecked(const QString& id, bool checked);
  bool isChecked(const QString& id) const;
  void setEnabled(const QString& id, bool enabled);
  bool isEnabled(const QString& id) const;
  // Enables or disables every NeedsDocument command.
  void setDocumentOpen(bool open);

private:
  struct Entry {
    std::function<void()> handler;
    int flags = NoFlags;
    bool defined = false;
    bool enabled = true;
    bool checked = false;
    QList<QAction*> actions;
  };
  void refresh(const QString& id);
  Entry& entry(const QString& id);

  QHash<QString, Entry> m_entries;
  bool m_documentOpen = false;
};
