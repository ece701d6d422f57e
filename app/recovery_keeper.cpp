/*
 * Tracks each editor in a hash keyed by its control, marks it changed on every modification
 * report, and starts one single-shot timer. When the timer fires, writeChanged copies each changed
 * text and queues it on a one-thread pool, together with a snapshot of the index entries; only
 * that pool uses the RecoveryStore. When the workspace reports that an editor matches its file, or
 * an editor is destroyed, its stored text is dropped through a queued removal, so writes and
 * removals reach the store in the order they were made. The last failure travels back from the
 * pool's thread in a string guarded by a mutex.
 */
#include "app/recovery_keeper.h"

#include <Qsci/qsciscintilla.h>

#include <QMutex>

#include "app/editor_operations.h"
#include "app/services.h"
#include "app/workspace.h"
#include "common/program_dir.h"
#include "common/prompter.h"

namespace {

// Guards the text of the last failure, which the writing thread sets.
QMutex errorMutex;

// The control's text as UTF-8: one copy of its buffer.
QByteArray textOf(QsciScintilla* editor) {
  // The length and the pointer are read one after the other with no change in between, so both
  // describe the same buffer; the QByteArray constructor copies those bytes.
  const long size = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  const auto* data = reinterpret_cast<const char*>(
      editor->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  return QByteArray(data, size);
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(Workspace& workspace, const QString& root, QObject* parent)
    : QObject(parent),
      m_workspace(workspace),
      m_root(root),
      m_store(std::make_shared<RecoveryStore>(root)),
      m_lastError(std::make_shared<QString>()) {
  // With a single thread the queued tasks run one at a time in the order queued, so the store
  // needs no lock of its own and a removal never overtakes the write it undoes.
  m_pool.setMaxThreadCount(1);
  // The timer is started by the first change after a write and is not restarted by later ones, so
  // a text is written at most one interval after its first unsaved change.
  m_timer.setSingleShot(true);
  connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeChanged);
  // Editors that exist before the keeper are tracked here; editorCreated brings in the later ones.
  for (int i = 0; i < workspace.count(); ++i) track(workspace.editor(i));
  connect(&workspace, &Workspace::editorCreated, this, &RecoveryKeeper::track);
  connect(&workspace, &Workspace::matchesFile, this,
          [this](int index) { matchesFile(m_workspace.editor(index)); });
}

RecoveryKeeper::~RecoveryKeeper() {
  // Waiting first means no queued task can touch the store after close() has removed the folder.
  m_pool.waitForDone();
  m_store->close();
}

void RecoveryKeeper::setIntervalSeconds(int seconds) {
  // Negative values clamp to 0: setIntervalSeconds(-5) switches recovery off.
  m_intervalSeconds = qMax(0, seconds);
  if (m_intervalSeconds == 0) {
    m_timer.stop();
    // Every stored text is removed, but the changed marks stay, so documents changed since the
    // last write are written once recovery is switched on again.
    for (auto it = m_documents.begin(); it != m_documents.end(); ++it) {
      if (it->stored) queueRemove(it->id);
      it->stored = false;
    }
    return;
  }
  m_timer.setInterval(m_intervalSeconds * 1000);
  for (const Document& d : std::as_const(m_documents))
    if (d.changed && !m_timer.isActive()) m_timer.start();
}

void RecoveryKeeper::track(QsciScintilla* editor) {
  if (!editor || m_documents.contains(editor)) return;
  // Ids come from a counter that only grows, so a new document never reuses the text file name of
  // a removed one.
  m_documents.insert(editor, Document{m_nextId++, false, false});
  // The documents report only the changes about to be made (insertions and deletions), which
  // is all this needs: one lookup per change.
  connect(editor, &QsciScintillaBase::SCN_MODIFIED, this, [this, editor] { changed(editor); });
  // Work that silences the reports while it runs (a replace-all) says once at its end that the
  // text changed.
  connect(editor, &QsciScintilla::textChanged, this, [this, editor] { changed(editor); });
  connect(editor, &QObject::destroyed, this, [this, editor] { forget(editor); });
}

void RecoveryKeeper::changed(QsciScintilla* editor) {
  const auto it = m_documents.find(editor);
  if (it == m_documents.end()) return;
  it->changed = true;
  if (m_intervalSeconds > 0 && !m_timer.isActive()) m_timer.start(m_intervalSeconds * 1000);
}

void RecoveryKeeper::matchesFile(QsciScintilla* editor) {
  const auto it = m_documents.find(editor);
  if (it == m_documents.end()) return;
  it->changed = false;
  if (it->stored) queueRemove(it->id);
  it->stored = false;
}

void RecoveryKeeper::forget(QsciScintilla* editor) {
  const auto it = m_documents.find(editor);
  if (it == m_documents.end()) return;
  // The document is copied before erase() because the iterator is invalid afterwards.
  const Document document = *it;
  m_documents.erase(it);
  if (document.stored) queueRemove(document.id);
}

void RecoveryKeeper::writeChanged() {
  // offerLeftDocuments calls this directly, so the switched-off case is checked here as well as in
  // the timer path.
  if (m_intervalSeconds == 0) return;
  for (auto it = m_documents.begin(); it != m_documents.end(); ++it) {
    if (!it->changed) continue;
    QsciScintilla* editor = it.key();
    const int index = m_workspace.indexOfEditor(editor);
    // An editor the workspace does not list is skipped and keeps its changed mark.
    if (index < 0) continue;
    const QString path = m_workspace.path(index);
    // The entry goes in before queueWrite so that the index snapshot taken there names this
    // document; its time is the moment its text is copied.
    m_entries.insert(it->id, RecoveryEntry{it->id, path, Workspace::captionForPath(path),
                                           QDateTime::currentDateTime()});
    it->changed = false;
    it->stored = true;
    queueWrite(it->id, textOf(editor));
  }
}

QList<RecoveryEntry> RecoveryKeeper::storedEntries() const {
  // QHash order is arbitrary; sorting by id gives the index a fixed order.
  QList<RecoveryEntry> entries = m_entries.values();
  std::sort(entries.begin(), entries.end(),
            [](const RecoveryEntry& a, const RecoveryEntry& b) { return a.id < b.id; });
  return entries;
}

void RecoveryKeeper::queueWrite(int id, QByteArray text) {
  // The task holds copies of the shared pointers, which keeps the store and the error string alive
  // while it runs. The entries are snapshotted on the window's thread, so the pool never reads
  // m_entries. open() creates the session folder on the first write.
  m_pool.start([store = m_store, error = m_lastError, id, text = std::move(text),
                entries = storedEntries()] {
    QString problem;
    const bool ok = store->open(&problem) && store->write(id, text, entries, &problem);
    // Each write sets the error, so a success clears an earlier failure.
    QMutexLocker lock(&errorMutex);
    *error = ok ? QString() : problem;
  });
}

void RecoveryKeeper::queueRemove(int id) {
  m_entries.remove(id);
  m_pool.start([store = m_store, id, entries = storedEntries()] {
    // Before a store has been opened there is no folder, so there is nothing to remove.
    if (store->isOpen()) store->remove(id, entries);
  });
}

void RecoveryKeeper::waitForWrites() { m_pool.waitForDone(); }

QString RecoveryKeeper::sessionFolder() const {
  // Set once by the writing thread before any write; read after waitForWrites().
  return m_store->sessionFolder();
}

QString RecoveryKeeper::lastError() const {
  QMutexLocker lock(&errorMutex);
  return *m_lastError;
}

QString RecoveryKeeper::questionText(const QList<RecoveredDocument>& documents) {
  QString text = QStringLiteral(
      "Odzyskać niezapisane dokumenty?\n\n"
      "Program nie został poprawnie zamknięty. Zachowały się te niezapisane dokumenty:\n");
  for (const RecoveredDocument& d : documents) {
    text += QStringLiteral("\n%1 (%2, zapisany %3)")
                .arg(d.caption, d.path, d.written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
  }
  text += QStringLiteral(
      "\n\n„Tak” otwiera je jako zmienione dokumenty, „Usuń” je usuwa, "
      "„Nie” zostawia je na później.");
  return text;
}

void RecoveryKeeper::offerLeftDocuments(Prompter& prompter) {
  LeftRecovery left(m_root);
  const QList<RecoveredDocument> documents = left.take();
  if (documents.isEmpty()) {
    left.discard();  // folders of copies that ended with nothing unsaved
    return;
  }
  const int answer = prompter.askChoice(
      QStringLiteral("Odzyskiwanie dokumentów"), questionText(documents),
      {QStringLiteral("&Tak"), QStringLiteral("&Usuń"), QStringLiteral("&Nie")});
  // The answer is matched to the buttons counted from 1: 2 is „Usuń”, 1 is „Tak”. Any other answer
  // leaves `left` to release the folders in its destructor, keeping their files.
  if (answer == 2) {
    left.discard();
    return;
  }
  if (answer != 1) return;  // kept for a later start
  for (const RecoveredDocument& d : documents) {
    const int index = m_workspace.newDocumentTab(d.path);
    m_workspace.operations(index).setTextUtf8(d.text);
    // Saved again in the code page and line ends of its file.
    if (d.path != Workspace::kNewDocument) m_workspace.takeFormatOfFile(index, d.path);
    // Put in without change reports, it is still a changed document.
    changed(m_workspace.editor(index));
  }
  // The recovered texts are this copy's own before the old folders go.
  writeChanged();
  // Waiting makes lastError() cover these writes: the old folders are deleted only when the
  // recovered texts reached this copy's folder, and are otherwise kept for a later start.
  waitForWrites();
  if (lastError().isEmpty()) left.discard();
}

RecoveryKeeper* installRecovery(Services& services) {
  // The keeper is a child of `services`, which also owns the startup step whose lambda captures
  // both of them.
  auto* keeper = new RecoveryKeeper(services.workspace(),
                                    programdir::file(QStringLiteral("odzysk")), &services);
  services.provide<RecoveryKeeper>(keeper);
  services.setStartupStep(StartupStep::Recovery,
                          [&services, keeper] { keeper->offerLeftDocuments(services.prompter()); });
  return keeper;
}
