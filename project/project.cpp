/*
 * Keeps the project list and the project operations that need no widgets. Each edit of Project's
 * list emits changed(), and text() and setText() turn the list into CR LF lines and back.
 * projectops builds the open and save dialog requests by filter position and picks which entries
 * to open. It also gathers entries into one folder: gatherOne() computes the target name, skips an
 * entry that already is the target, and otherwise has copyFile() stream it block by block through
 * a QSaveFile, checking the stop flag between blocks. gatherIntoFolder() stops at the first error;
 * gatherCommand() asks for the folder and runs the copies as a SiteJob.
 */
#include "project/project.h"
#include "common/file_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

#include "app/document_commands.h"
#include "app/workspace.h"
#include "common/cp1250.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "common/text_lines.h"
#include "project/code_page.h"
#include "project/file_errors.h"
#include "project/site_work.h"

// changed() is emitted for any list, even an unchanged one, so the list widget always refills.
void Project::setEntries(const QStringList& entries) {
  m_entries = entries;
  emit changed();
}

void Project::append(const QString& path) {
  m_entries.append(path);
  emit changed();
}

void Project::removeAt(int row) {
  // A row outside the list, -1 included, changes nothing and emits nothing.
  if (row < 0 || row >= m_entries.size()) return;
  m_entries.removeAt(row);
  emit changed();
}

// No separator follows the last entry: {"a", "b"} gives "a\r\nb".
QString Project::text() const { return m_entries.join(textlines::kCrLf); }

void Project::setText(const QString& text) { setEntries(textlines::split(text)); }

namespace projectops {
namespace {

// Filter positions in the shared open dialog's list.
enum { AllFiles = 0, Html = 1, Pictures = 2, Sounds = 4, Projects = 5 };
// The save dialog's list has its own order, so its project filter position is separate from the
// open positions.
enum { SaveProjects = 4 };

FileDialogRequest openRequest(int filter) {
  FileDialogRequest request;
  request.title = QStringLiteral("Otwórz plik");
  request.filters = DocumentCommands::openFilters();
  request.filterIndex = filter;
  return request;
}

// Compares the files themselves, not the spellings of their paths. Any error, such as a target
// that does not exist yet, counts as "not the same", so the copy goes ahead.
bool sameFile(const QString& a, const QString& b) {
  std::error_code ec;
  const bool same = std::filesystem::equivalent(QFile::encodeName(a).toStdString(),
                                                QFile::encodeName(b).toStdString(), ec);
  return !ec && same;
}

// 4 << 20 = 4 194 304 bytes, the largest block read at once.
constexpr qint64 kBlock = 4 << 20;

// One byte-exact copy, written whole or not at all; dropped whole when `stop` turns true.
QString copyFile(const QString& from, const QString& to, const std::atomic<bool>* stop,
                 bool* stopped) {
  const QString notFile = projectfiles::notRegularFileReason(from);
  if (!notFile.isEmpty()) return fileerror::cannotRead(from, notFile);
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    return fileerror::cannotRead(from, projectfiles::reasonFor(source.error(), source.errorString()));
  if (QFileInfo(to).isDir())
    return fileerror::cannotWrite(to, QStringLiteral("to jest folder, nie plik"));
  // Checked before QSaveFile opens, because only a brand-new target is given the source's
  // permissions below.
  const bool existed = QFileInfo::exists(to);
  QSaveFile target(to);
  if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return fileerror::cannotWrite(to, projectfiles::reasonFor(target.error(), target.errorString()));
  // A new copy gets the source's permissions, as a copy made by hand would.
  if (!existed) target.setPermissions(source.permissions());
  // The buffer is never larger than the file. A 10-byte file gets a 10-byte block and a 100 MiB
  // file a 4 MiB one. An empty file gets 1 byte, so the first read returns 0 and an empty copy is
  // committed.
  QByteArray block(int(qMin<qint64>(kBlock, qMax<qint64>(source.size(), 1))), Qt::Uninitialized);
  for (;;) {
    // Checked before every read. On a stop the temporary file is discarded and "" is returned, so
    // callers tell a stop from a success only by *stopped.
    if (stop && stop->load()) {
      target.cancelWriting();
      if (stopped) *stopped = true;
      return QString();
    }
    // -1 is a read error and 0 the end of the file.
    const qint64 n = source.read(block.data(), block.size());
    if (n < 0) {
      target.cancelWriting();
      return fileerror::cannotRead(from, projectfiles::reasonFor(source.error(), source.errorString()));
    }
    if (n == 0) break;
    // A short write counts as a failure. The reason is taken before cancelWriting(), so the
    // message describes the write that failed.
    if (target.write(block.constData(), n) != n) {
      const QString reason = projectfiles::reasonFor(target.error(), target.errorString());
      target.cancelWriting();
      return fileerror::cannotWrite(to, reason);
    }
  }
  // Only a successful commit puts the file under its final name; until then an existing file of
  // that name is untouched.
  if (!target.flush() || !target.commit())
    return fileerror::cannotWrite(to, projectfiles::reasonFor(target.error(), target.errorString()));
  return QString();
}

}  // namespace

// AnyFile, and any value not listed, preselects "all files".
FileDialogRequest addDialog(AddKind kind) {
  switch (kind) {
    case AddKind::Page: return openRequest(Html);
    case AddKind::Picture: return openRequest(Pictures);
    case AddKind::Sound: return openRequest(Sounds);
    case AddKind::AnyFile: break;
  }
  return openRequest(AllFiles);
}

FileDialogRequest openProjectDialog() { return openRequest(Projects); }

FileDialogRequest saveProjectDialog() {
  FileDialogRequest request;
  request.title = QStringLiteral("Zapisz plik");
  request.filters = DocumentCommands::saveFilters();
  request.filterIndex = SaveProjects;
  request.defaultSuffix = projectfile::kDefaultSuffix;
  return request;
}

std::optional<QString> addableDocumentPath(const QString& documentPath) {
  // A document never saved or no document at all gives nothing to append.
  if (documentPath.isEmpty() || documentPath == Workspace::kNewDocument) return std::nullopt;
  return documentPath;
}

std::optional<QString> entryToOpen(const QStringList& entries, int selectedRow) {
  if (selectedRow < 0 || selectedRow >= entries.size()) return std::nullopt;
  return entries.at(selectedRow);
}

QStringList pagesToOpen(const QStringList& entries) {
  QStringList pages;
  for (const QString& entry : entries)
    if (codepage::isPageEntry(entry)) pages << entry;
  return pages;
}

QString gatherOne(const QString& entry, const QString& folder, const std::atomic<bool>* stop,
                  bool* stopped) {
  // The target is the entry's file name inside the folder: entry "/a/b/x.htm" and folder "/out"
  // give "/out/x.htm".
  const QString target = QDir(folder).filePath(QFileInfo(entry).fileName());
  // An entry that already lies in the folder is the target itself: nothing to copy.
  if (sameFile(entry, target)) return QString();
  return copyFile(entry, target, stop, stopped);
}

GatherResult gatherIntoFolder(const QStringList& entries, const QString& folder) {
  GatherResult result;
  for (const QString& entry : entries) {
    const QString error = gatherOne(entry, folder);
    if (!error.isEmpty()) {
      result.ok = false;
      result.error = error;
      return result;
    }
    // Entries already in place count as handled too.
    ++result.copied;
  }
  return result;
}

bool gatherCommand(const QStringList& entries, Prompter& prompter, const QString& startFolder) {
  const QString folder = prompter.existingDirectory(kChooseFolderTitle, startFolder);
  // A cancelled dialog (empty folder) or an empty project still ends with the "done" message and
  // counts as success.
  if (folder.isEmpty() || entries.isEmpty()) {
    prompter.showMessage(kGatherDone);
    return true;
  }
  // The copies run as phases of a SiteJob with its own end; the command succeeds only when the job
  // ends as Done.
  sitework::SiteJob job(sitework::kTitleGather, sitework::gatherPhases(entries, folder), prompter,
                        sitework::gatherEnd(prompter));
  return job.runNow() == sitework::Outcome::Done;
}

}  // namespace projectops
