#pragma once
// "Otwórz z sieci...": downloads an http or https address into "tmp/fromnet.htm" of the program
// folder, following redirects, within a size limit, a time without progress and a time for
// the whole download; never blocks (the outcome arrives as a signal) and can be cancelled. Every failure (a malformed address,
// no connection, a server error, too large an answer, a server that stops answering, a file
// that cannot be written) is the one message kFailure. The file is replaced only by a complete
// download; a failed one leaves the previous copy.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>

#include "common/code_pages.h"


class WebDownloader : public QObject {
  Q_OBJECT
public:
  enum Outcome { Succeeded, Failed, Cancelled };
  // Why the last download failed; detail() says it in words for the dialog.
  enum class Reason { None, BadAddress, CannotWrite, TooLarge, TimedOut, ServerError, NoConnection };

  static inline const QString kFailure = QStringLiteral("Błąd podczas ściągania pliku");
  static inline const QString kDialogCaption = QStringLiteral("Import z sieci");
  static inline const QString kPrompt =
      QStringLiteral("Podaj adres pliku:\r\n[UWAGA: musi zawierać fragment http:// ]");
  static inline const QString kInitialAddress = QStringLiteral("http://www.");
  static constexpr qint64 kDefaultSizeLimit = 64ll << 20;
  static constexpr int kDefaultTimeoutMs = 30000;
  static constexpr int kDefaultTotalTimeMs = 300000;

  explicit WebDownloader(QObject* parent = nullptr);
  ~WebDownloader() override;

  // "tmp/fromnet.htm" of the program folder.
  static QString defaultTarget();
  // The address as typed, when it is one this downloader takes (http or https with a host,
  // not one cut short like "http://www.").
  static QUrl parseAddress(const QString& address);

  void setSizeLimit(qint64 bytes) { m_sizeLimit = bytes; }
  // The longest time without any progress before the download is given up.
  void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
  // The longest time for the whole download, so a server that sends a trickle ends too.
  void setTotalTime(int milliseconds) { m_totalTimeMs = milliseconds; }

  // Starts a download; its outcome comes with finished(), always later, never from inside
  // start(). A download already running is cancelled first.
  void start(const QString& address, const QString& targetFile = defaultTarget());
  // Stops a running download at once: finished(Cancelled) comes from inside cancel(), and the
  // previous copy of the file stays.
  void cancel();
  bool isRunning() const { return m_reply != nullptr; }

  // After a failure: its reason and a Polish sentence about it (empty otherwise).
  Reason reason() const { return m_reason; }
  QString detail() const;
  // The Content-Type the server gave for the page (after redirects), as sent.
  QByteArray contentType() const { return m_contentType; }

signals:
  // `path` is the written file on success; `message` is kFailure on failure, empty otherwise.
  void finished(WebDownloader::Outcome outcome, const QString& path, const QString& message);

private:
  void onReadyRead();
  void onFinished();
  void finish(Outcome outcome);
  void failLater();

  QNetworkAccessManager m_network;
  QPointer<QNetworkReply> m_reply;
  std::unique_ptr<QSaveFile> m_file;
  QString m_target;
  qint64 m_sizeLimit = kDefaultSizeLimit;
  int m_timeoutMs = kDefaultTimeoutMs;
  int m_totalTimeMs = kDefaultTotalTimeMs;
  QTimer m_deadline;
  qint64 m_received = 0;
  bool m_tooLarge = false;
  bool m_writeFailed = false;
  bool m_timedOut = false;
  Reason m_reason = Reason::None;
  QString m_host;
  QString m_serverStatus;
  QByteArray m_contentType;
};

namespace webimport {

// The character sets a downloaded page is read in.
enum class Charset { Windows1250, Iso88592, Utf8 };

// The page's declared character set: the charset of the Content-Type header, else a byte-order
// mark, else a META charset or META http-equiv in the page's first 4 KB; Windows-1250 when
// nothing is declared or the name is none of the three (the program's own code page).
Charset declaredCharset(const QByteArray& contentType, const QByteArray& page);
// The page's text in that character set.
QString decodePage(const QByteArray& page, Charset charset);
// The code page a server's Content-Type names, when the page's bytes can be read in it.
std::optional<codepages::CodePage> servedCodePage(const QByteArray& contentType,
                                                  const QByteArray& page);

}  // namespace webimport
