#pragma once
// The recovery files of unsaved documents: one folder per running copy of the program below
// "odzysk" of the program folder, holding the text of each unsaved document and an index of
// them (original path or "nowy dokument", tab caption, time of writing).
//
// A running copy holds a lock beside its folder. A folder whose lock nobody holds was left by a
// copy that ended without cleaning up (a crash, a kill, a power cut): its documents can be
// recovered. Taking such a folder takes its lock, so two copies never offer the same files.
//
// Every write goes through the checked writer (a temporary file, synced, then renamed), so a
// crash during a write leaves the previous recovery file whole.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

class QLockFile;

struct RecoveredDocument {
  QString path;        // the original path, or "nowy dokument"
  QString caption;     // the tab caption
  QDateTime written;   // when the text was written
  QByteArray text;     // UTF-8, exactly as the editor held it
};

struct RecoveryEntry {
  int id = 0;          // which document of the session
  QString path;
  QString caption;
  QDateTime written;
};

class RecoveryStore {
public:
  // `root` is the "odzysk" folder; nothing is created until open().
  explicit RecoveryStore(QString root);
  ~RecoveryStore();

  // Makes this copy's folder and takes its lock; false with a message when that fails.
  bool open(QString* error = nullptr);
  bool isOpen() const { return !m_session.isEmpty(); }
  QString sessionFolder() const { return m_session; }

  // Writes one document's text, then the index of all `entries` (the documents that have a
  // text now). False with a message when a write fails; the previous files stay whole.
  bool write(int id, const QByteArray& text, const QList<RecoveryEntry>& entries,
             QString* error = nullptr);
  // Drops one document's text and rewrites the index.
  bool remove(int id, const QList<RecoveryEntry>& entries, QString* error = nullptr);
  // A clean end: the folder and its lock go.
  void close();

  // The index text for a list of entries (JSON), and back; a damaged index gives nothing.
  static QByteArray indexBytes(const QList<RecoveryEntry>& entries);
  static QList<RecoveryEntry> parseIndex(const QByteArray& bytes);

private:
  QString textFile(int id) const;
  bool writeIndex(const QList<RecoveryEntry>& entries, QString* error);

  QString m_root;
  QString m_session;
  std::unique_ptr<QLockFile> m_lock;
};

// The folders left by copies that ended without cleaning up, taken one at a time.
class LeftRecovery {
public:
  explicit LeftRecovery(QString root);
  ~LeftRecovery();  // releases what is still held, keeping the files

  // Takes every left folder whose lock can be had; their documents, oldest first.
  QList<RecoveredDocument> take();
  // The documents were opened or the user threw them away: the folders go.
  void discard();
  // Keep the files for a later start.
  void keep();

private:
  QString m_root;
  struct Held {
    QString folder;
    std::unique_ptr<QLockFile> lock;
  };
  std::vector<Held> m_held;
};
