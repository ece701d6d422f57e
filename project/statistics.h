#pragma once
// The lines of the "Statystyki" tab: the active document, all open documents and the project.
// Sizes are bytes; transfer times whole seconds at four fixed modem speeds.
//
// The project's list needs the size of every entry's file: ProjectStatistics is a pure
// accumulator (add entries with what is known of their files, read the lines) and
// scanProjectStatistics looks the files up, in chunks, with a cancel flag, so a project of
// many thousand entries can be counted off the window's thread.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

#include "common/code_pages.h"

class EditorOperations;

namespace statistics {

// "Modemem 14.4: 3s" ... for a size.
QStringList transferTimeLines(qint64 size);

struct DocumentSize {
  qint64 size = 0;   // text with every line ended by CR LF
  qint64 lines = 0;
};
// The size and lines of an editor text as the editor returns it (every line ended by CR LF).
DocumentSize measureText(const QString& text);
// The same read from the editor without copying its text (a 50 MB page costs nothing more).
DocumentSize measureEditor(const EditorOperations& editor);
// The size in bytes as the document is saved in its format.
DocumentSize measureEditor(const EditorOperations& editor, const codepages::TextFormat& format);

QStringList activeDocumentLines(const DocumentSize& document);
QStringList openDocumentsLines(const QList<DocumentSize>& documents);

enum class EntryKind { Picture, Sound, Page, Other };
// By the extension of the file name (from its last dot), in lower case.
EntryKind classify(const QString& entry);

class ProjectStatistics {
public:
  // An entry whose file does not exist counts only in "Liczba plików: ".
  void addEntry(const QString& entry, std::optional<qint64> sizeIfExists);
  QStringList lines() const;

  qint64 totalSize() const { return m_size; }
  int files() const { return m_files; }

private:
  qint64 m_size = 0;
  int m_files = 0, m_pictures = 0, m_sounds = 0, m_pages = 0;
};

// What is known of one entry's file: its size when it is an existing plain file; nothing when
// it is missing (or a folder, pipe or device); an error when it exists but cannot be read.
struct EntryFile {
  std::optional<qint64> size;
  QString error;
};
EntryFile lookUpEntry(const QString& entry);

struct ProjectScan {
  enum Status { Done, Failed, Cancelled };
  Status status = Done;
  QStringList lines;   // when Done
  QString error;       // when Failed: the reason, Polish
};
// Looks up every entry and gives the project list's lines. Checks `cancel` between entries;
// `done`, when given, counts the entries looked up.
ProjectScan scanProjectStatistics(const QStringList& entries,
                                  const std::atomic<bool>* cancel = nullptr,
                                  std::atomic<int>* done = nullptr);

// The project list's lines computed on a thread of its own: finished() arrives on the thread
// that owns the job (the window's) when the scan is done. cancel() or deleting the job stops the
// scan between two entries and finished() is not sent.
class ProjectStatisticsJob : public QObject {
  Q_OBJECT
public:
  explicit ProjectStatisticsJob(QStringList entries, QObject* parent = nullptr);
  ~ProjectStatisticsJob() override;
  void start();
  void cancel() { m_cancel.store(true); }
  // The entries looked up so far, of total().
  int done() const { return m_done.load(); }
  int total() const { return int(m_entries.size()); }

signals:
  void finished(const statistics::ProjectScan& scan);

private:
  QStringList m_entries;
  std::atomic<bool> m_cancel{false};
  std::atomic<int> m_done{0};
  class QThread* m_thread = nullptr;
};

}  // namespace statistics
