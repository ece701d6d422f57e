/*
 * Downloads one http or https address into a QSaveFile and reads the character set of the
 * downloaded page. start() resets every flag, checks the address, opens the save file and sends a
 * GET whose reply signals check the declared length, record redirect targets and stream the data
 * to the file. When the reply ends, onFinished turns the flags and the network error into a
 * Reason, and finish() either keeps or drops the file and emits finished(). A single-shot timer
 * limits the time for the whole download, and cancel() detaches the reply before aborting it, so
 * only finish(Cancelled) is reported. The webimport functions pick a Charset from the
 * Content-Type, a byte-order mark or META elements, decode the bytes, and report the code page a
 * server names.
 */
#include "project/web_import.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <QRegularExpression>
#include <optional>

#include "common/cp1250.h"
#include "common/program_dir.h"

namespace {
// Passed to setMaximumRedirectsAllowed; going past it ends the reply with TooManyRedirectsError,
// which onFinished reports as RedirectLoop.
constexpr int kMaxRedirects = 10;
}

// The deadline aborts the reply, which then finishes with OperationCanceledError; m_timedOut makes
// onFinished report TimedOut. With no reply running, a late timeout does nothing.
WebDownloader::WebDownloader(QObject* parent) : QObject(parent) {
  m_deadline.setSingleShot(true);
  connect(&m_deadline, &QTimer::timeout, this, [this] {
    if (!m_reply) return;
    m_timedOut = true;
    m_reply->abort();
  });
}

// Disconnecting first stops abort() from reaching onFinished on an object being destroyed, so no
// finished() is sent. cancelWriting drops the partial temporary copy.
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
  // A name cut short after its first part ("http://www.", the field's starting text) is no
  // server's name.
  const QString host = url.host();
  if (host.endsWith(u'.') && host.count(u'.') == 1) return QUrl();
  return url;
}

// cancel() emits finished(Cancelled) when a download was running, so one start can produce two
// signals.
void WebDownloader::start(const QString& address, const QString& targetFile) {
  cancel();
  m_received = 0;
  m_tooLarge = m_writeFailed = m_timedOut = m_redirectLoop = false;
  m_visited.clear();
  m_reason = Reason::None;
  m_contentType.clear();
  m_serverStatus.clear();
  m_target = targetFile;
  const QUrl url = parseAddress(address);
  if (url.isEmpty()) {
    m_reason = Reason::BadAddress;
    failLater();
    return;
  }
  m_host = url.host();
  m_address = url.toDisplayString();
  // The "tmp" folder is made when it is missing.
  QDir().mkpath(QFileInfo(targetFile).absolutePath());
  // QSaveFile writes to a temporary file and replaces the target only on commit(), which is why a
  // failed download leaves the previous copy.
  m_file = std::make_unique<QSaveFile>(targetFile);
  if (!m_file->open(QIODevice::WriteOnly)) {
    m_file.reset();
    m_reason = Reason::CannotWrite;
    failLater();
    return;
  }
  QNetworkRequest request(url);
  // Redirects are followed except from https to http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  // This limit resets with each bit of progress; m_deadline, started below, limits the total time.
  request.setTransferTimeout(m_timeoutMs);
  m_reply = m_network.get(request);
  // A declared Content-Length over the limit aborts before any body is read. Answers without a
  // length are limited by the byte count in onReadyRead.
  connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
    m_contentType = m_reply->rawHeader("Content-Type");
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_sizeLimit) {
      m_tooLarge = true;
      m_reply->abort();
    }
  });
  // An address that leads back to one already visited would go round until the redirect
  // limit; it is given up at the first repeat.
  m_visited = {url.adjusted(QUrl::RemoveFragment)};
  // Targets are resolved against the reply's current address and stripped of fragments, so "a#x"
  // and "a#y" count as the same page.
  connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl& next) {
    const QUrl target = m_reply->url().resolved(next).adjusted(QUrl::RemoveFragment);
    if (m_visited.contains(target)) {
      m_redirectLoop = true;
      m_reply->abort();
      return;
    }
    m_visited << target;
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

// Once a flag has caused an abort, later data is ignored. The chunk that takes the total past the
// limit is never written.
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

// When there is no error, data that arrived with the finish is read before the outcome is judged.
// The order of the checks matters: every abort started here ends in OperationCanceledError, so the
// flags are tested first, and a cancellation with no flag set falls to TimedOut.
void WebDownloader::onFinished() {
  if (!m_reply) return;
  if (m_reply->error() == QNetworkReply::NoError) onReadyRead();
  m_deadline.stop();
  const QNetworkReply::NetworkError error = m_reply->error();
  const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (m_redirectLoop || error == QNetworkReply::TooManyRedirectsError)
    m_reason = Reason::RedirectLoop;
  else if (m_tooLarge) m_reason = Reason::TooLarge;
  else if (m_writeFailed) m_reason = Reason::CannotWrite;
  else if (m_timedOut || error == QNetworkReply::OperationCanceledError ||
           error == QNetworkReply::TimeoutError)
    m_reason = Reason::TimedOut;
  else if (status >= 400) {
    // For example "404 Not Found", from the status code and the server's reason phrase.
    m_reason = Reason::ServerError;
    m_serverStatus =
        QStringLiteral("%1 %2").arg(status).arg(QString::fromLatin1(
            m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray()));
  } else if (error != QNetworkReply::NoError)
    m_reason = Reason::NoConnection;
  // m_reply is cleared before finish(), so isRunning() is false when finished() is emitted.
  m_reply->deleteLater();
  m_reply = nullptr;
  // Only a download with no failure is committed; a failed commit turns it into CannotWrite.
  if (m_reason == Reason::None && !m_file->commit()) m_reason = Reason::CannotWrite;
  finish(m_reason == Reason::None ? Succeeded : Failed);
}

QString WebDownloader::detail() const {
  switch (m_reason) {
    case Reason::None:
      return QString();
    case Reason::BadAddress:
      return QStringLiteral(
          "Adres musi zaczynać się od http:// lub https:// i zawierać nazwę serwera.");
    case Reason::CannotWrite:
      return QStringLiteral("Nie mogę zapisać pliku %1.").arg(QDir::toNativeSeparators(m_target));
    case Reason::TooLarge:
      // At 1 MiB and above the limit is shown in whole MB by a shift of 20: the default 64 << 20
      // reads "64 MB", and 1.5 MiB reads "1 MB".
      return m_sizeLimit >= (1 << 20)
                 ? QStringLiteral("Strona jest większa niż %1 MB.").arg(m_sizeLimit >> 20)
                 : QStringLiteral("Strona jest większa niż %1 bajtów.").arg(m_sizeLimit);
    case Reason::TimedOut:
      return QStringLiteral("Serwer %1 nie odpowiada.").arg(m_host);
    case Reason::ServerError:
      return QStringLiteral("Serwer %1 odpowiedział: %2.").arg(m_host, m_serverStatus.trimmed());
    case Reason::RedirectLoop:
      return QStringLiteral("Adres %1 przekierowuje w pętli: serwer odsyła dalej, zamiast "
                            "wysłać stronę.")
          .arg(m_address);
    case Reason::NoConnection:
      return QStringLiteral("Nie mogę połączyć się z serwerem %1.").arg(m_host);
  }
  return QString();
}

// Discarding the uncommitted copy keeps the previous target file. Resetting closes the file, so
// every outcome leaves no file open.
void WebDownloader::finish(Outcome outcome) {
  if (m_file && outcome != Succeeded) m_file->cancelWriting();
  m_file.reset();
  emit finished(outcome, outcome == Succeeded ? m_target : QString(),
                outcome == Failed ? kFailure : QString());
}

// Sent through a zero-time timer tied to this object, so finished() follows the return of start(),
// and a downloader deleted before then emits nothing.
void WebDownloader::failLater() {
  QTimer::singleShot(0, this, [this] { finish(Failed); });
}

namespace webimport {

namespace {

Charset charsetOf(codepages::CodePage page) {
  switch (page) {
    case codepages::CodePage::Utf8: return Charset::Utf8;
    case codepages::CodePage::Iso8859_2: return Charset::Iso88592;
    case codepages::CodePage::Windows1250: break;
  }
  return Charset::Windows1250;
}

// Takes off one quote at each end: "\"utf-8\"" becomes utf-8 before the lookup.
std::optional<codepages::CodePage> codePageNamed(QByteArray name) {
  name = name.trimmed();
  if (name.startsWith('"') || name.startsWith('\'')) name = name.mid(1);
  if (name.endsWith('"') || name.endsWith('\'')) name.chop(1);
  return codepages::fromLabel(name);
}

std::optional<Charset> charsetNamed(const QByteArray& name) {
  const std::optional<codepages::CodePage> page = codePageNamed(name);
  return page ? std::optional<Charset>(charsetOf(*page)) : std::nullopt;
}

// The label after "charset=" in a header or a META element, as written.
std::optional<QByteArray> charsetLabelIn(const QByteArray& text) {
  // The label may be quoted and uses letters, digits and _ : . -. For `text/html;
  // charset="ISO-8859-2"` it captures ISO-8859-2. Latin-1 gives every byte a character, so any
  // bytes can be matched.
  static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_:.-]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = charset.match(QString::fromLatin1(text));
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toLatin1();
}

std::optional<Charset> charsetIn(const QByteArray& text) {
  const std::optional<QByteArray> label = charsetLabelIn(text);
  return label ? charsetNamed(*label) : std::nullopt;
}

}  // namespace

// A header charset counts only when it is recognised; otherwise the byte-order mark and META
// elements are tried next. Within the first 4096 bytes the first META with a recognised charset
// wins; a META element cut off at that limit has no '>' and does not match.
Charset declaredCharset(const QByteArray& contentType, const QByteArray& page) {
  if (const auto named = charsetIn(contentType)) return *named;
  if (page.startsWith("\xEF\xBB\xBF")) return Charset::Utf8;
  // Only inside META elements: a charset mentioned in the text of the page does not count.
  static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*>"),
                                       QRegularExpression::CaseInsensitiveOption);
  const QString head = QString::fromLatin1(page.left(4096));
  for (auto it = meta.globalMatch(head); it.hasNext();)
    if (const auto named = charsetIn(it.next().captured(0).toLatin1())) return *named;
  return Charset::Windows1250;
}

QString decodePage(const QByteArray& page, Charset charset) {
  switch (charset) {
    case Charset::Utf8: {
      const bool bom = page.startsWith("\xEF\xBB\xBF");
      // The byte-order mark is dropped so it does not appear at the start of the text.
      return QString::fromUtf8(bom ? page.mid(3) : page);
    }
    case Charset::Iso88592:
      return iso88592Page().decode(page);
    case Charset::Windows1250:
      break;
  }
  return cp1250::decode(page);
}

// Only the header is read here, never META. A name other than UTF-8 is returned as given (nothing
// when unrecognised); UTF-8 is returned only when the bytes after an optional byte-order mark
// check as valid UTF-8.
std::optional<codepages::CodePage> servedCodePage(const QByteArray& contentType,
                                                  const QByteArray& page) {
  const std::optional<QByteArray> label = charsetLabelIn(contentType);
  if (!label) return std::nullopt;
  const std::optional<codepages::CodePage> named = codePageNamed(*label);
  if (named != codepages::CodePage::Utf8) return named;
  codepages::Utf8Check check;
  check.feed(page.startsWith(codepages::kUtf8Bom) ? QByteArrayView(page).sliced(3) : QByteArrayView(page));
  check.finish();
  return check.valid() ? named : std::nullopt;
}

}  // namespace webimport
