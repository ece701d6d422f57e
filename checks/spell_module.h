#pragma once
// "Sprawdzaj pisownię" in "&Narzędzia": wrong words of the shown page underlined, with
// suggestions, "Dodaj do słownika" and "Ignoruj" in the editor's context menu.
//
// The speller never stands in a key's way: a change or a scroll only notes what to check and
// starts a timer; the check then reads the lines on screen and a margin (a changed line alone
// after typing inside it), in slices of a few milliseconds, and keeps each word's answer, so
// a page of any size costs the same. The dictionary is read on a thread of its own the first
// time it is needed, not at start-up.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <memory>

#include "app/command_registry.h"
#include "checks/page_spelling.h"

class QAction;
class QMenu;
class QsciScintilla;
class Services;

namespace spelling {

class SpellModule : public QObject {
  Q_OBJECT
public:
  static constexpr int kIndicator = 20;  // the editor indicator of wrong words
  static const QString kCommand;         // "spell.check"

  // `dictionaryFolders` where the dictionaries are looked for.
  SpellModule(Services& services, QStringList dictionaryFolders, QObject* parent = nullptr);
  ~SpellModule() override;

  static QList<CommandRegistry::Row> commandRows();

  bool isOn() const { return m_on; }
  // Follows the command's check mark; on at once checks what is shown.
  void setOn(bool on);
  // Runs the check that waits for a pause in typing now (benchmarks measure it alone).
  void checkNow();
  // Nothing to check and no dictionary being read (tests wait for this).
  bool isIdle() const;
  // The editor's underlined words as (byte offset, byte length).
  static QList<QPair<long, long>> markedRanges(QsciScintilla* editor);

  void addToDictionary(const QString& word);
  void ignore(const QString& word);

  // Wiring, by installSpellModule().
  // Follows an editor's changes, scrolling and context menu.
  void attach(QsciScintilla* editor);
  // Check the lines on screen (and the margin) of the active editor soon.
  void scheduleShown(int delayMs = 0);
  // The suggestions and the two commands for the underlined word the menu was opened on.
  void fillContextMenu(QMenu* menu);
  // The switch written to the configuration (and a word when there is no Polish dictionary).
  void saveSwitch(bool on);

signals:
  // A check pass finished or a dictionary was read.
  void progressed();

private:
  void noteChange(QsciScintilla* editor, int position, int type, const char* text, int length);
  void runJob();
  // The dictionary for the active page, or null while it is being read (or missing).
  Speller* spellerFor(QsciScintilla* editor);
  // Checks [fromLine, toLine] until the time runs out; returns the first line not checked.
  long checkLines(QsciScintilla* editor, Speller& speller, long fromLine, long toLine,
                  qint64 deadlineMs);
  // Checks the bytes [from, to) (a line piece or whole lines).
  void checkSpan(QsciScintilla* editor, Speller& speller, long from, long to);
  void recheckAll();
  void clearMarks(QsciScintilla* editor);
  void removeMenuItems();
  bool eventFilter(QObject* watched, QEvent* event) override;

  Services& m_services;
  Dictionaries m_dictionaries;
  QStringList m_folders;
  bool m_on = false;
  bool m_warnedMissing = false;
  QSet<QString> m_ignored;
  QSet<QString> m_loading;  // dictionaries being read
  QTimer m_timer;
  QPointer<QsciScintilla> m_jobEditor;
  bool m_shownDirty = false;
  long m_dirtyFrom = -1, m_dirtyTo = -1;  // changed lines not checked yet
  long m_resumeLine = -1, m_resumeTo = -1;  // a check cut short by its time
  QPointer<QsciScintilla> m_menuEditor;
  long m_menuPosition = -1;
  QList<QAction*> m_menuItems;
  std::shared_ptr<bool> m_alive;
};

// `dictionaryFolders`: where dictionaries are looked for (the system's folders by default).
SpellModule* installSpellModule(Services& services,
                                const QStringList& dictionaryFolders = spelling::dictionaryFolders());

}  // namespace spelling
