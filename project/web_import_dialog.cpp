/*
 * Builds a modal dialog with an address field, a status line and two buttons, and drives its own
 * WebDownloader from them. take() locks the field and the take button and starts the download. The
 * downloader's finished signal comes back through onFinished, which unlocks them and then either
 * accepts the dialog with the file and content type, or reports the failure and stays open.
 * reject() cancels the downloader before it closes.
 */
#include "project/web_import_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/prompter.h"

WebImportDialog::WebImportDialog(Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter) {
  setObjectName(QStringLiteral("TForm16h"));
  setWindowTitle(WebDownloader::kDialogCaption);
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  QString prompt = WebDownloader::kPrompt;
  // Turns CR LF pairs of the prompt into single newlines, so each line break reaches the label as
  // one.
  prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  auto* label = new QLabel(prompt, this);
  layout->addWidget(label);
  m_address = new QLineEdit(WebDownloader::kInitialAddress, this);
  m_address->setObjectName(QStringLiteral("Edit1"));
  m_address->setMinimumWidth(420);
  label->setBuddy(m_address);
  layout->addWidget(m_address);
  m_status = new QLabel(this);
  m_status->setObjectName(QStringLiteral("stan"));
  m_status->setWordWrap(true);
  // Room for two lines of the reason, so the dialog keeps its size when one appears.
  m_status->setMinimumHeight(2 * m_status->fontMetrics().lineSpacing() + 4);
  m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(m_status);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  m_take = new QPushButton(QStringLiteral("&Bierz"), this);
  // Enter in the address field presses this button.
  m_take->setDefault(true);
  m_cancel = new QPushButton(QStringLiteral("&Anuluj"), this);
  buttons->addWidget(m_take);
  buttons->addWidget(m_cancel);
  layout->addLayout(buttons);

  connect(m_take, &QPushButton::clicked, this, &WebImportDialog::take);
  connect(m_cancel, &QPushButton::clicked, this, &WebImportDialog::reject);
  // The downloader's third argument is dropped; only the outcome and the path reach onFinished.
  connect(&m_downloader, &WebDownloader::finished, this,
          [this](WebDownloader::Outcome outcome, const QString& path, const QString&) {
            onFinished(outcome, path);
          });
  // All of the initial address is selected, so typing replaces it.
  m_address->selectAll();
  m_address->setFocus();
}

QString WebImportDialog::statusText() const { return m_status->text(); }

void WebImportDialog::take() {
  // take() is public, so it can be called while a download runs even with the button disabled; a
  // second start is refused.
  if (m_downloader.isRunning()) return;
  setBusy(true);
  m_status->setText(QStringLiteral("Pobieram plik..."));
  m_downloader.start(m_address->text());
}

void WebImportDialog::reject() {
  m_downloader.cancel();
  QDialog::reject();
}

void WebImportDialog::setBusy(bool busy) {
  m_take->setEnabled(!busy);
  m_address->setReadOnly(busy);
}

void WebImportDialog::onFinished(WebDownloader::Outcome outcome, const QString& path) {
  // Unlocked before any branch, so after a failure the address can be edited and taken again.
  setBusy(false);
  switch (outcome) {
    case WebDownloader::Succeeded:
      m_status->clear();
      m_file = path;
      m_contentType = m_downloader.contentType();
      accept();
      return;
    case WebDownloader::Failed:
      m_status->setText(m_downloader.detail());
      m_prompter.showMessage(WebDownloader::kFailure);
      m_address->setFocus();
      return;
    case WebDownloader::Cancelled:
      m_status->clear();
      return;
  }
}
