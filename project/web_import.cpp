#include "project/web_import.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "common/program_dir.h"

namespace {
constexpr int kMaxRedirects = 10;
}

WebDownloader::WebDownloader(QObject* parent) : QObject(parent) {
  m_deadline.setSingleShot(true);
  connect(&m_deadline, &QTimer::timeout, this, [this] {
    if (!m_reply) return;
    m_timedOut = true;
    m_reply->abort();
  });
}

WebDownloader::~WebDownloader() {
  if (m_reply) {
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
  }
  if (m_file) m_file->cancelWriting();
}

QString WebDownloader::defaultTarget() { return programdir::path() + QStringLiteral("tmp/fromnet.htm"); }

QUrl WebDownloader::parseAddress(const QString& address) {
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
    return QUrl();
  return url;
}

void WebDownloader::start(const QString& address, const QString& targetFile) {
  cancel();
  m_received = 0;
  m_tooLarge = m_writeFailed = m_timedOut = false;
  m_target = targetFile;
  const QUrl url = parseAddress(address);
  if (url.isEmpty()) {
    failLater();
    return;
  }
  // The "tmp" folder is made when it is missing.
  QDir().mkpath(QFileInfo(targetFile).absolutePath());
  m_file = std::make_unique<QSaveFile>(targetFile);
  if (!m_file->open(QIODevice::WriteOnly)) {
    m_file.reset();
    failLater();
    return;
  }
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  request.setTransferTimeout(m_timeoutMs);
  m_reply = m_network.get(request);
  connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_sizeLimit) {
      m_tooLarge = true;
      m_reply->abort();
    }
  });
  connect(m_reply, &QNetworkReply::readyRead, this, &WebDownloader::onReadyRead);
  connect(m_reply, &QNetworkReply::finished, this, &WebDownloader::onFinished);
  m_deadline.start(m_totalTimeMs);
}

void WebDownloader::cancel() {
  if (!m_reply) return;
  QNetworkReply* reply = m_reply;
  m_reply = nullptr;
  m_deadline.stop();
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
  finish(Cancelled);
}

void WebDownloader::onReadyRead() {
  if (!m_reply || m_tooLarge || m_writeFailed) return;
  const QByteArray data = m_reply->readAll();
  m_received += data.size();
  if (m_received > m_sizeLimit) {
    m_tooLarge = true;
    m_reply->abort();
    return;
  }
  if (m_file->write(data) != data.size()) {
    m_writeFailed = true;
    m_reply->abort();
  }
}

void WebDownloader::onFinished() {
  if (!m_reply) return;
  if (m_reply->error() == QNetworkReply::NoError) onReadyRead();
  m_deadline.stop();
  const bool ok = m_reply->error() == QNetworkReply::NoError && !m_tooLarge && !m_writeFailed &&
                  !m_timedOut;
  m_reply->deleteLater();
  m_reply = nullptr;
  finish(ok && m_file->commit() ? Succeeded : Failed);
}

void WebDownloader::finish(Outcome outcome) {
  if (m_file && outcome != Succeeded) m_file->cancelWriting();
  m_file.reset();
  emit finished(outcome, outcome == Succeeded ? m_target : QString(),
                outcome == Failed ? kFailure : QString());
}

void WebDownloader::failLater() {
  QTimer::singleShot(0, this, [this] { finish(Failed); });
}
