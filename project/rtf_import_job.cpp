#include "project/rtf_import_job.h"

#include <QDir>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <limits>

RtfImportJob::RtfImportJob(QString path, QWidget* window, QObject* parent)
    : QObject(parent), m_path(std::move(path)) {
  if (!window) return;
  m_dialog = new QProgressDialog(window);
  m_dialog->setWindowTitle(QStringLiteral("Importuj RTF"));
  m_dialog->setLabelText(
      QStringLiteral("Importuję plik %1…").arg(QDir::toNativeSeparators(m_path)));
  m_dialog->setCancelButtonText(QStringLiteral("Anuluj"));
  m_dialog->setRange(0, 0);  // no measure of the work: a moving bar
  m_dialog->setWindowModality(Qt::WindowModal);
  m_dialog->setAutoClose(false);
  m_dialog->setAutoReset(false);
  // The dialog shows only when asked to below; its own timer would show it on the first value.
  m_dialog->setMinimumDuration(std::numeric_limits<int>::max());
  m_dialog->reset();
  connect(m_dialog, &QProgressDialog::canceled, this, &RtfImportJob::cancel);
}

RtfImportJob::~RtfImportJob() {
  if (m_dialog) delete m_dialog;
  if (!m_thread) return;
  m_cancelled.store(true);
  m_thread->wait();
  delete m_thread;
}

void RtfImportJob::start() {
  if (m_thread) return;
  m_thread = QThread::create([this] {
    rtf::Import import = rtf::importFile(m_path);
    // Queued to this object: a job deleted meanwhile takes the pending call with it.
    QMetaObject::invokeMethod(
        this, [this, import = std::move(import)] { deliver(import); }, Qt::QueuedConnection);
  });
  m_thread->start();
  if (m_dialog)
    QTimer::singleShot(kDialogDelayMs, m_dialog, [dialog = m_dialog] { dialog->show(); });
}

void RtfImportJob::cancel() {
  if (m_cancelled.exchange(true)) return;
  if (m_dialog) m_dialog->hide();
  // The thread cannot be stopped halfway; the job goes once it is done.
  if (m_thread && m_thread->isFinished()) deleteLater();
  else if (m_thread) connect(m_thread, &QThread::finished, this, &QObject::deleteLater);
  else deleteLater();
}

void RtfImportJob::deliver(const rtf::Import& import) {
  m_thread->wait();
  if (m_dialog) m_dialog->hide();
  if (!m_cancelled.exchange(true)) emit finished(import);
  deleteLater();
}
