/*
 * Builds the text lines of the statistics tab: the size and line count of editor documents, totals
 * over the open documents, and a project's counts of files, pictures, sounds and pages, each list
 * ending with transfer times at four modem speeds. Editor sizes come from the editor's length and
 * line count rather than a copy of its text. Project counts come from scanProjectStatistics, which
 * passes each entry through lookUpEntry into a ProjectStatistics. ProjectStatisticsJob runs that
 * scan on a thread of its own, shares an atomic progress counter and cancel flag with it, and
 * hands the result back through a queued call to the job's own thread.
 */
#include "project/statistics.h"
#include "common/file_error.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

#include <Qsci/qsciscintilla.h>

#include "app/editor_operations.h"
#include "project/file_errors.h"

namespace statistics {
namespace {

struct Speed {
  const char16_t* label;
  qint64 bytesPerSecond;
};
// Each time is the size divided by the speed, truncated to whole seconds: 10000 bytes at 3600
// gives 2s, and anything under 1800 bytes shows 0s everywhere.
constexpr Speed kSpeeds[] = {{u"Modemem 14.4: ", 1800},
                             {u"Modemem 28.8: ", 3600},
                             {u"Modemem 33.6: ", 4200},
                             {u"Modemem 56.6: ", 7075}};

QString number(qint64 n) { return QString::number(n); }

QString sizeLine(qint64 size) {
  return QStringLiteral("Wielkość: ") + number(size) + QStringLiteral(" bajtów");
}

}  // namespace

QStringList transferTimeLines(qint64 size) {
  QStringList lines;
  for (const Speed& s : kSpeeds)
    lines << QString::fromUtf16(s.label) + number(size / s.bytesPerSecond) + QLatin1Char('s');
  return lines;
}

DocumentSize measureText(const QString& text) {
  return DocumentSize{text.size(), text.count(QLatin1Char('\n'))};
}

// The editor's line count includes the empty line after a final break, so that line is taken off.
// Example: "ab\r\n" has length 4 and 2 lines, giving size 4 and 1 line; "ab" has length 2 and 1
// line, giving size 4 (the CR LF text() adds) and 1 line.
DocumentSize measureEditor(const EditorOperations& editor) {
  const int length = editor.length();
  if (length == 0) return DocumentSize{};
  const QChar last = editor.charAt(length);
  // text() ends a last line that has no break of its own with CR LF.
  const bool endsWithBreak = last == u'\n' || last == u'\r';
  const qint64 lines = editor.editor()->lines();
  return DocumentSize{length + (endsWithBreak ? 0 : 2), endsWithBreak ? lines - 1 : lines};
}

// One unit is taken off per break when the format's line end is not CR LF, so the buffer's breaks
// are counted as two units each. Example, UTF-8 with LF and no BOM: "ą\r\nb" is 5 bytes with 2
// lines and 1 break, giving size 5 - 1 = 4 and 2 lines.
DocumentSize measureEditor(const EditorOperations& editor, const codepages::TextFormat& format) {
  const bool singleByte = format.codePage != codepages::CodePage::Utf8;
  if (singleByte && format.lineEnd == codepages::LineEnd::CrLf) return measureEditor(editor);
  // Written as the text stands, no line end added: the editor's units (a byte per character of
  // a single-byte page, UTF-8 bytes otherwise), one less per line break that is not CR LF.
  const qint64 units =
      singleByte ? editor.length()
                 : qint64(editor.editor()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  const qint64 breaks = editor.editor()->lines() - 1;
  const bool crLf = format.lineEnd == codepages::LineEnd::CrLf;
  // A byte-order mark counts only for UTF-8; a single-byte page never gets one.
  const qint64 bom = format.bom && !singleByte ? codepages::kUtf8Bom.size() : 0;
  // An empty buffer reads no character and gives 0 lines.
  const QChar last = units > 0 ? editor.charAt(editor.length()) : QChar();
  const bool endsWithBreak = last == u'\n' || last == u'\r';
  const qint64 lines = units == 0 ? 0 : endsWithBreak ? breaks : breaks + 1;
  return DocumentSize{units - (crLf ? 0 : breaks) + bom, lines};
}

QStringList activeDocumentLines(const DocumentSize& document) {
  QStringList lines;
  lines << sizeLine(document.size) << QStringLiteral("Ilość linii: ") + number(document.lines)
        << QStringLiteral("Czasy wysyłania:");
  return lines + transferTimeLines(document.size);
}

// An empty list gives zeros throughout, so every transfer time reads 0s.
QStringList openDocumentsLines(const QList<DocumentSize>& documents) {
  qint64 size = 0, largest = 0, lineCount = 0;
  for (const DocumentSize& d : documents) {
    size += d.size;
    largest = qMax(largest, d.size);
    lineCount += d.lines;
  }
  QStringList lines;
  lines << QStringLiteral("Liczba dokumentów: ") + number(documents.size()) << sizeLine(size)
        << QStringLiteral("Największy dokument: ") + number(largest)
        << QStringLiteral("Ilość linii: ") + number(lineCount) << QStringLiteral("Czasy wysyłania:");
  return lines + transferTimeLines(size);
}

// Only the file-name part is examined, so dots in folder names are ignored. "img/Logo.JPG" gives
// ".jpg", a Picture; "a.tar.gz" gives ".gz", Other; a name without a dot is Other.
EntryKind classify(const QString& entry) {
  const QString name = QFileInfo(entry).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return EntryKind::Other;
  const QString ext = name.mid(dot).toLower();
  if (ext == u".gif" || ext == u".jpg" || ext == u".bmp" || ext == u".png") return EntryKind::Picture;
  if (ext == u".mp3" || ext == u".mid" || ext == u".wav") return EntryKind::Sound;
  if (ext == u".htm" || ext == u".html" || ext == u".shtml") return EntryKind::Page;
  return EntryKind::Other;
}

// The file count grows for every entry, found or not. Size and kind count only for an existing
// file, so an existing zero-byte page still counts as a page.
void ProjectStatistics::addEntry(const QString& entry, std::optional<qint64> sizeIfExists) {
  ++m_files;
  if (!sizeIfExists) return;
  m_size += *sizeIfExists;
  switch (classify(entry)) {
    case EntryKind::Picture: ++m_pictures; break;
    case EntryKind::Sound: ++m_sounds; break;
    case EntryKind::Page: ++m_pages; break;
    case EntryKind::Other: break;
  }
}

QStringList ProjectStatistics::lines() const {
  QStringList lines;
  lines << sizeLine(m_size) << QStringLiteral("Liczba plików: ") + number(m_files)
        << QStringLiteral("Liczba obrazków: ") + number(m_pictures)
        << QStringLiteral("Liczba dźwięków: ") + number(m_sounds)
        << QStringLiteral("Liczba stron: ") + number(m_pages) << QStringLiteral("Czasy wysyłania:");
  return lines + transferTimeLines(m_size);
}

// An empty entry, a failed stat or anything other than a regular file all return with neither size
// nor error, which the scan counts as missing. Only a regular file that access() reports
// unreadable gives an error.
EntryFile lookUpEntry(const QString& entry) {
  EntryFile result;
  if (entry.isEmpty()) return result;
  const QByteArray name = QFile::encodeName(entry);
  struct stat st;
  // One status call per entry; only plain files count as existing.
  if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return result;
  if (::access(name.constData(), R_OK) != 0) {
    result.error = fileerror::cannotRead(entry, QStringLiteral("brak uprawnień"));
    return result;
  }
  result.size = qint64(st.st_size);
  return result;
}

// Before each entry, `done` holds the number already looked up, and then cancel is checked, so a
// cancelled scan never looks up another file. The first unreadable file ends the scan as Failed
// with no lines.
ProjectScan scanProjectStatistics(const QStringList& entries, const std::atomic<bool>* cancel,
                                  std::atomic<int>* done) {
  ProjectScan scan;
  ProjectStatistics counter;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const QString& entry = entries[i];
    if (done) done->store(int(i), std::memory_order_relaxed);
    if (cancel && cancel->load(std::memory_order_relaxed)) {
      scan.status = ProjectScan::Cancelled;
      return scan;
    }
    const EntryFile file = lookUpEntry(entry);
    if (!file.error.isEmpty()) {
      scan.status = ProjectScan::Failed;
      scan.error = file.error;
      return scan;
    }
    counter.addEntry(entry, file.size);
  }
  if (done) done->store(int(entries.size()), std::memory_order_relaxed);
  scan.lines = counter.lines();
  return scan;
}

ProjectStatisticsJob::ProjectStatisticsJob(QStringList entries, QObject* parent)
    : QObject(parent), m_entries(std::move(entries)) {}

// Cancelling and then waiting means the thread, which reads this object's members, has finished
// before they are destroyed.
ProjectStatisticsJob::~ProjectStatisticsJob() {
  if (!m_thread) return;
  m_cancel.store(true);
  m_thread->wait();
  delete m_thread;
}

// A second start() is ignored, so one job scans only once.
void ProjectStatisticsJob::start() {
  if (m_thread) return;
  m_thread = QThread::create([this] {
    ProjectScan scan = scanProjectStatistics(m_entries, &m_cancel, &m_done);
    if (scan.status == ProjectScan::Cancelled) return;
    // Queued to this object: a job deleted meanwhile takes the pending call with it.
    QMetaObject::invokeMethod(
        this, [this, scan = std::move(scan)] {
          // cancel() may come after the scan ended but before this queued call runs on the owner
          // thread; checking the flag again keeps finished() unsent in that case.
          if (!m_cancel.load()) emit finished(scan);
        },
        Qt::QueuedConnection);
  });
  m_thread->start();
}

}  // namespace statistics
