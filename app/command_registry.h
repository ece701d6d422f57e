#pragma once
// The one table of commands by stable id. Each module declares its commands once as rows (id,
// default caption, hint, default shortcut, flags) and gives each a handler; every menu item,
// toolbar button and shortcut-group item is a placement of a command: its own QAction with the
// caption of its place (the default caption when it gives none), running the same handler.
// Enabling, disabling and check marks apply to all placements of a command at once.
//
// Shortcut groups: the fifteen group menus are made of slots (section, index) that each place
// one command. A slot keeps its shortcut here, not on a menu item, so the configuration loader
// and dialog read and write shortcuts through the registry; the key is carried by the slot's
// placement only (one action per key, so the key never becomes ambiguous).
#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;

class CommandRegistry : public QObject {
  Q_OBJECT
public:
  enum Flag {
    NoFlags = 0,
    NeedsDocument = 1,    // disabled while no document is open
    Checkable = 2,        // carries a check mark in every placement
    ChangesDocument = 4,  // changes the active document's text
  };

  // One row of a module's command table.
  struct Row {
    QString id;
    QString caption;     // default caption of a placement
    QString hint;        // default hint
    int flags = NoFlags;
    int shortcut = 0;    // default shortcut value, carried by the command's first group slot
  };

  enum class Status {
    Done,       // the handler ran
    Unknown,    // no command of that id is defined
    Disabled,   // defined, but disabled now (or needs a document while none is open)
  };

  explicit CommandRegistry(QObject* parent = nullptr);

  // A module's table. Defining a declared id takes its flags from the row.
  void declare(const QList<Row>& rows);
  const Row* row(const QString& id) const;

  void define(const QString& id, std::function<void()> handler);
  void define(const QString& id, std::function<void()> handler, int flags);
  bool isDefined(const QString& id) const;
  // Every defined id, sorted.
  QStringList ids() const;
  Status trigger(const QString& id);

  // A new placement with the caption and hint of its place; `place(id)` takes the row's. An id
  // that is not defined (yet) gives a disabled placement that comes alive when it is defined.
  QAction* place(const QString& id);
  QAction* place(const QString& id, const QString& caption, const QString& hint = QString(),
                 const QIcon& icon = QIcon());
  // As place(), but the placement stays hidden while its command is not defined (context
  // menus offer only what exists).
  QAction* placeWhenDefined(const QString& id, const QString& caption);
  QList<QAction*> placements(const QString& id) const;
  // Every id ever placed.
  QStringList placedIds() const;
  // Placed ids that no module defines: typing mistakes, or a module left out.
  QStringList undefinedPlacements() const;

  // Shortcut groups.
  QAction* placeInGroup(const QString& section, int index, const QString& id,
                        const QString& caption);
  // A numbered slot without a command (the experts' group ends with one).
  void addEmptyGroupSlot(const QString& section, int index);
  int groupSize(const QString& section) const;
  QString groupCommand(const QString& section, int index) const;
  QString groupCaption(const QString& section, int index) const;
  int shortcut(const QString& section, int index) const;
  void setShortcut(const QString& section, int index, int value);
  // The keys of every slot of a command.
  QList<int> shortcutsOf(const QString& id) const;

  // Who answers a key (a Qt key combination): the command of the group slot carrying it, or the
  // owner of a key claimed by an item outside the groups; "" when the key is free.
  QString commandForKey(int keyCombination) const;
  // A key carried by an item outside the groups (a plug-in's menu item), so that the editors
  // leave it to that item too. The groups' own keys are not claimed this way.
  void claimKey(int keyCombination, const QString& owner);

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
    QList<QAction*> hiddenWhileUndefined;
  };
  struct Slot {
    QString id;
    QString caption;
    int shortcut = 0;
    QAction* action = nullptr;
  };
  void refresh(const QString& id);
  Entry& entry(const QString& id);
  Slot* slot(const QString& section, int index);
  const Slot* slot(const QString& section, int index) const;

  QHash<QString, Entry> m_entries;
  QHash<QString, Row> m_rows;
  struct Group {
    QString section;  // in lower case
    QList<Slot> entries;
  };
  QList<Slot>& group(const QString& section);
  const QList<Slot>* findGroup(const QString& section) const;
  QList<Group> m_groups;  // in the order they were first placed
  QHash<int, QString> m_claimedKeys;  // key combination -> owner
  bool m_documentOpen = false;
};
