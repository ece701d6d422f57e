#pragma once
// "Import z sieci" (TForm16h): the address field and "&Bierz" / "&Anuluj" over a
// WebDownloader. "&Bierz" downloads in the background while the dialog stays responsive; a
// failure shows the one failure message, says why under the field and keeps the dialog open
// for a corrected address; success closes the dialog (accepted) with the file and the
// Content-Type to open. "&Anuluj" (or Escape) stops a running download and closes.
#include <QDialog>

#include "project/web_import.h"

class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;

class WebImportDialog : public QDialog {
  Q_OBJECT
public:
  WebImportDialog(Prompter& prompter, QWidget* parent = nullptr);

  QLineEdit* addressField() const { return m_address; }
  QPushButton* takeButton() const { return m_take; }
  QPushButton* cancelButton() const { return m_cancel; }
  // The line under the field: progress, or why the last download failed.
  QString statusText() const;
  WebDownloader& downloader() { return m_downloader; }
  // After acceptance: the downloaded file and what the server said of its type.
  QString downloadedFile() const { return m_file; }
  QByteArray contentType() const { return m_contentType; }

  void take();
  void reject() override;

private:
  void onFinished(WebDownloader::Outcome outcome, const QString& path);
  void setBusy(bool busy);

  Prompter& m_prompter;
  WebDownloader m_downloader;
  QLineEdit* m_address;
  QLabel* m_status;
  QPushButton* m_take;
  QPushButton* m_cancel;
  QString m_file;
  QByteArray m_contentType;
};
