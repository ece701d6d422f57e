#pragma once
// "Importuj RTF" off the window's thread: the file is read and converted on a thread of its
// own, so the window keeps painting and serving other requests (a file handed over by another
// copy of the program, automation calls) while a large file converts. A progress dialog with
// "Anuluj" comes up when the work takes longer than a moment.
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <atomic>

#include "project/rtf_import.h"

class QThread;
class QWidget;

class RtfImportJob : public QObject {
  Q_OBJECT
public:
  // The dialog goes over `window` (none without a window). The job deletes itself once it has
  // delivered its result or was cancelled; deleting it earlier waits for the thread.
  RtfImportJob(QString path, QWidget* window, QObject* parent);
  ~RtfImportJob() override;
  void start();
  // Drops the result: finished() is not sent. The conversion on the thread runs to its end.
  void cancel();
  QProgressDialog* progressDialog() const { return m_dialog; }

  // How long the work may take before the progress dialog shows.
  static constexpr int kDialogDelayMs = 300;

signals:
  // On the thread that owns the job, with the outcome of rtf::importFile.
  void finished(const rtf::Import& import);

private:
  void deliver(const rtf::Import& import);

  QString m_path;
  QPointer<QProgressDialog> m_dialog;
  QThread* m_thread = nullptr;
  std::atomic<bool> m_cancelled{false};
};
