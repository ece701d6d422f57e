#pragma once
// Keeps the text of every document with unsaved changes in a recovery file, so that a crash or
// a power cut loses at most the last interval's typing, and offers what a crashed copy left at
// the next start.
//  - A change starts the interval's timer (one per program, not per key); when it fires, each
//    changed document's text is copied (one copy of the control's buffer) and written on a
//    thread of its own, never on the window's.
//  - A save or a load makes a document match its file: its recovery file goes. Closing a
//    document removes it as well (the user saved it or chose not to), and a clean end removes
//    this copy's folder.
//  - An interval of 0 switches recovery off.
#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <memory>

#include "app/recovery_store.h"

class Prompter;
class QsciScintilla;
class Workspace;

class RecoveryKeeper : public QObject {
  Q_OBJECT
public:
  static constexpr int kDefaultIntervalSeconds = 30;

  // `root` is the "odzysk" folder.
  RecoveryKeeper(Workspace& workspace, const QString& root, QObject* parent = nullptr);
  ~RecoveryKeeper() override;  // a clean end: waits for the writes, removes this copy's folder

  void setIntervalSeconds(int seconds);
  int intervalSeconds() const { return m_intervalSeconds; }

  // Writes every changed document now (what the timer does).
  void writeChanged();
  // Waits until the queued writes are done (tests; the end of the program).
  void waitForWrites();
  // This copy's folder; empty until the first write.
  QString sessionFolder() const;
  // The last write that failed, as a Polish message; empty when all went well.
  QString lastError() const;

  // Asks whether to recover the documents that copies which ended without cleaning up left,
  // and opens them as changed documents ("&Tak"), keeps them for later ("&Nie", also Esc) or
  // deletes them ("&Usuń"). Nothing is asked when there are none.
  void offerLeftDocuments(Prompter& prompter);

  static QString questionText(const QList<RecoveredDocument>& documents);

private:
  struct Document {
    int id = 0;
    bool changed = false;
    bool stored = false;
  };
  void track(QsciScintilla* editor);
  void changed(QsciScintilla* editor);
  void matchesFile(QsciScintilla* editor);
  void forget(QsciScintilla* editor);
  QList<RecoveryEntry> storedEntries() const;
  void queueWrite(int id, QByteArray text);
  void queueRemove(int id);

  Workspace& m_workspace;
  QString m_root;
  int m_intervalSeconds = kDefaultIntervalSeconds;
  QTimer m_timer;
  QHash<QsciScintilla*, Document> m_documents;
  QHash<int, RecoveryEntry> m_entries;  // what the index names, by id
  int m_nextId = 1;
  // The store is used only by the pool's one thread (and after it has finished).
  std::shared_ptr<RecoveryStore> m_store;
  std::shared_ptr<QString> m_lastError;
  QThreadPool m_pool;
};

class Services;

// Keeps recovery files of the window's documents (folder "odzysk" of the program folder) and
// offers a crashed copy's documents at the start-up step Recovery.
RecoveryKeeper* installRecovery(Services& services);
