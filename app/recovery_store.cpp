/*
 * RecoveryStore makes one folder per run, named after the process id and the time in milliseconds,
 * with a lock file beside it. The folder holds one "<id>.txt" per document and a JSON index of id,
 * path, caption and ISO time. write() and remove() do nothing until open() has succeeded, and
 * close() deletes the folder and frees the lock. LeftRecovery takes every folder whose lock it can
 * get, reads its index and texts, and holds the locks until discard() deletes the folders or
 * keep() or its destructor releases them.
 */
#include "app/recovery_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <algorithm>

#include "common/text_file.h"

namespace {

const QString kIndex = QStringLiteral("index.json");
// The path and caption of a document that has no file (the workspace's name for it).
const QString kNeverSaved = QStringLiteral("nowy dokument");

QString lockPathOf(const QString& folder) { return folder + QStringLiteral(".lock"); }

// A lock whose age never makes it stale: only a dead owner does.
std::unique_ptr<QLockFile> tryLock(const QString& path) {
  auto lock = std::make_unique<QLockFile>(path);
  // A stale time of 0 turns off staleness by age; tryLock(0) returns at once instead of waiting.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

}  // namespace

RecoveryStore::RecoveryStore(QString root) : m_root(std::move(root)) {}

RecoveryStore::~RecoveryStore() = default;

bool RecoveryStore::open(QString* error) {
  if (isOpen()) return true;
  if (!QDir().mkpath(m_root)) {
    if (error) *error = QStringLiteral("Nie mogę utworzyć katalogu %1.").arg(m_root);
    return false;
  }
  const QString name = QStringLiteral("%1-%2")
                           .arg(QCoreApplication::applicationPid())
                           .arg(QDateTime::currentMSecsSinceEpoch());
  const QString folder = QDir(m_root).filePath(name);
  // The lock is taken before the folder exists, so another copy scanning the root never finds this
  // folder without a lock.
  m_lock = tryLock(lockPathOf(folder));
  if (!m_lock || !QDir().mkpath(folder)) {
    if (error) *error = QStringLiteral("Nie mogę utworzyć katalogu %1.").arg(folder);
    // The lock is dropped and m_session stays empty, so isOpen() is false and the next write tries
    // again under a new name.
    m_lock.reset();
    return false;
  }
  m_session = folder;
  return true;
}

QString RecoveryStore::textFile(int id) const {
  return QDir(m_session).filePath(QStringLiteral("%1.txt").arg(id));
}

bool RecoveryStore::write(int id, const QByteArray& text, const QList<RecoveryEntry>& entries,
                          QString* error) {
  if (!isOpen()) return false;
  // The text is written before the index. A crash between the two leaves a text that the index
  // does not name, which LeftRecovery offers as a never-saved document.
  return textfile::writeBytes(textFile(id), text, error) && writeIndex(entries, error);
}

bool RecoveryStore::remove(int id, const QList<RecoveryEntry>& entries, QString* error) {
  if (!isOpen()) return false;
  // The index first: a crash in between leaves a text no index names, never the reverse.
  if (!writeIndex(entries, error)) return false;
  QFile::remove(textFile(id));
  return true;
}

void RecoveryStore::close() {
  if (!isOpen()) return;
  // The folder is removed while the lock is still held, so no other copy can take a half-deleted
  // folder.
  QDir(m_session).removeRecursively();
  m_lock.reset();  // unlocking removes the lock file
  m_session.clear();
}

bool RecoveryStore::writeIndex(const QList<RecoveryEntry>& entries, QString* error) {
  return textfile::writeBytes(QDir(m_session).filePath(kIndex), indexBytes(entries), error);
}

QByteArray RecoveryStore::indexBytes(const QList<RecoveryEntry>& entries) {
  QJsonArray list;
  for (const RecoveryEntry& e : entries) {
    list.append(QJsonObject{{QStringLiteral("id"), e.id},
                            {QStringLiteral("path"), e.path},
                            {QStringLiteral("caption"), e.caption},
                            {QStringLiteral("written"), e.written.toString(Qt::ISODate)}});
  }
  return QJsonDocument(list).toJson();
}

QList<RecoveryEntry> RecoveryStore::parseIndex(const QByteArray& bytes) {
  QList<RecoveryEntry> entries;
  const QJsonDocument doc = QJsonDocument::fromJson(bytes);
  for (const QJsonValue& value : doc.array()) {
    const QJsonObject o = value.toObject();
    // Entries without a numeric id are skipped; bytes that do not parse as a JSON array give an
    // empty list.
    if (!o.value(QStringLiteral("id")).isDouble()) continue;
    RecoveryEntry e;
    e.id = o.value(QStringLiteral("id")).toInt();
    e.path = o.value(QStringLiteral("path")).toString();
    e.caption = o.value(QStringLiteral("caption")).toString();
    // A time that does not parse gives an invalid QDateTime.
    e.written = QDateTime::fromString(o.value(QStringLiteral("written")).toString(), Qt::ISODate);
    entries << e;
  }
  return entries;
}

// ---------------------------------------------------------------------------------------------

LeftRecovery::LeftRecovery(QString root) : m_root(std::move(root)) {}

LeftRecovery::~LeftRecovery() { keep(); }

QList<RecoveredDocument> LeftRecovery::take() {
  QList<RecoveredDocument> found;
  const QDir root(m_root);
  for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QString folder = root.filePath(name);
    std::unique_ptr<QLockFile> lock = tryLock(lockPathOf(folder));
    if (!lock) continue;  // a running copy's own folder
    const QDir dir(folder);
    // An index that cannot be read or parsed names nothing, so all of that folder's texts come
    // through the second loop.
    const textfile::BytesResult index = textfile::readBytes(dir.filePath(kIndex));
    QStringList named;
    for (const RecoveryEntry& e : RecoveryStore::parseIndex(index.bytes)) {
      const QString name = QStringLiteral("%1.txt").arg(e.id);
      const textfile::BytesResult text = textfile::readBytes(dir.filePath(name));
      // A named text that cannot be read is skipped; its name is not recorded as named.
      if (!text.ok) continue;
      found << RecoveredDocument{e.path, e.caption, e.written, text.bytes};
      named << name;
    }
    // A crash between writing a text and the index leaves a text the index does not name yet:
    // it is offered as a never-saved document rather than lost.
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.txt")}, QDir::Files)) {
      if (named.contains(info.fileName())) continue;
      const textfile::BytesResult text = textfile::readBytes(info.filePath());
      if (text.ok) {
        found << RecoveredDocument{kNeverSaved, kNeverSaved, info.lastModified(), text.bytes};
      }
    }
    // The folder is held even when it yielded nothing, so discard() also removes folders that had
    // nothing unsaved.
    m_held.push_back({folder, std::move(lock)});
  }
  // Oldest first; the stable sort keeps documents with equal times in folder-name order.
  std::stable_sort(found.begin(), found.end(),
                   [](const RecoveredDocument& a, const RecoveredDocument& b) {
                     return a.written < b.written;
                   });
  return found;
}

void LeftRecovery::discard() {
  for (Held& held : m_held) {
    // Each folder is removed before its lock is released, for the same reason as in close().
    QDir(held.folder).removeRecursively();
    held.lock.reset();
  }
  m_held.clear();
}

void LeftRecovery::keep() { m_held.clear(); }
