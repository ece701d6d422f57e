#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/program_dir.h"
#include "project/web_import.h"
#include "tests/project/test_files.h"

namespace {

const QByteArray kPage = "<HTML>\r\n<BODY>Strona \xB9\r\n</BODY></HTML>\r\n";

// A small HTTP server on the loopback address, answering by path.
class LocalServer : public QObject {
public:
  LocalServer() {
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        m_sockets << socket;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
      }
    });
    m_server.listen(QHostAddress::LocalHost);
  }
  QString url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
  }

private:
  void answer(QTcpSocket* socket) {
    m_requests[socket] += socket->readAll();
    const QByteArray request = m_requests[socket];
    if (!request.contains("\r\n\r\n")) return;
    m_requests[socket].clear();   // a kept-alive connection brings the next request
    const QByteArray path = request.split(' ').value(1);
    if (path == "/strona") {
      reply(socket, "200 OK", kPage);
    } else if (path == "/przekierowanie") {
      socket->write("HTTP/1.1 302 Found\r\nLocation: /strona\r\nContent-Length: 0\r\n\r\n");
    } else if (path == "/duza") {
      socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\nConnection: close\r\n\r\n");
      socket->write(QByteArray(4000, 'x'));
    } else if (path == "/strumien") {
      socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
      socket->write(QByteArray(5000, 'x'));
      socket->disconnectFromHost();
    } else if (path == "/kropla") {
      // A byte now and then: never silent long enough for the time without progress.
      socket->write("HTTP/1.1 200 OK\r\nContent-Length: 500\r\nConnection: close\r\n\r\n");
      auto* timer = new QTimer(socket);
      connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
      timer->start(50);
    } else if (path == "/cisza") {
      // never answers
    } else {
      reply(socket, "404 Not Found", "brak");
    }
  }
  static void reply(QTcpSocket* socket, const QByteArray& status, const QByteArray& body) {
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
  }

  QTcpServer m_server;
  QList<QTcpSocket*> m_sockets;
  QHash<QTcpSocket*, QByteArray> m_requests;
};

class WebImport : public ::testing::Test {
protected:
  WebImport() : spy(&downloader, &WebDownloader::finished) {
    programdir::setPath(dir.path());
    downloader.setSizeLimit(1000);
    downloader.setTimeout(1500);
  }
  // Waits for the outcome; a generous bound, never a fixed sleep.
  QList<QVariant> outcome() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return spy.count() > 0; }, 60000));
    return spy.isEmpty() ? QList<QVariant>() : spy.takeFirst();
  }
  static WebDownloader::Outcome status(const QList<QVariant>& o) {
    return o.isEmpty() ? WebDownloader::Cancelled : o[0].value<WebDownloader::Outcome>();
  }
  QString target() const { return dir.path() + "/tmp/fromnet.htm"; }

  QTemporaryDir dir;
  LocalServer server;
  WebDownloader downloader;
  QSignalSpy spy;
};

TEST_F(WebImport, APageArrivesByteForByteInTheProgramsTmpFolder) {
  EXPECT_EQ(WebDownloader::defaultTarget(), target());
  downloader.start(server.url("/strona"));
  EXPECT_TRUE(downloader.isRunning());
  EXPECT_TRUE(spy.isEmpty());   // never from inside start()
  const QList<QVariant> o = outcome();
  ASSERT_EQ(status(o), WebDownloader::Succeeded);
  EXPECT_EQ(o[1].toString(), target());
  EXPECT_EQ(readFile(target()), kPage);
}

TEST_F(WebImport, RedirectsAreFollowed) {
  downloader.start(server.url("/przekierowanie"));
  ASSERT_EQ(status(outcome()), WebDownloader::Succeeded);
  EXPECT_EQ(readFile(target()), kPage);
}

TEST_F(WebImport, FailuresGiveTheOneMessageAndKeepThePreviousCopy) {
  writeFile(target(), "poprzednia");
  const char* paths[] = {"/duza", "/strumien", "/cisza", "/brak"};
  for (const char* path : paths) {
    downloader.start(server.url(path));
    const QList<QVariant> o = outcome();
    EXPECT_EQ(status(o), WebDownloader::Failed) << path;
    EXPECT_EQ(o.value(2).toString(), u8("Błąd podczas ściągania pliku")) << path;
    EXPECT_EQ(readFile(target()), "poprzednia") << path;
  }
}

TEST_F(WebImport, ATrickleEndsAtTheTotalTime) {
  downloader.setTimeout(60000);
  downloader.setTotalTime(1000);
  downloader.start(server.url("/kropla"));
  const QList<QVariant> o = outcome();
  EXPECT_EQ(status(o), WebDownloader::Failed);
  EXPECT_EQ(o.value(2).toString(), u8("Błąd podczas ściągania pliku"));
  EXPECT_FALSE(QFileInfo::exists(target()));
}

TEST_F(WebImport, AddressesThatAreNoWebAddressesFail) {
  const char* addresses[] = {"http://www.", "ftp://127.0.0.1/a", "file:///etc/passwd", "",
                             "www.example.org", "http://"};
  for (const char* address : addresses) {
    downloader.start(address);
    const QList<QVariant> o = outcome();
    EXPECT_EQ(status(o), WebDownloader::Failed) << address;
    EXPECT_EQ(o.value(2).toString(), u8("Błąd podczas ściągania pliku")) << address;
  }
  EXPECT_FALSE(QFileInfo::exists(target()));
}

TEST_F(WebImport, ACancelledDownloadKeepsThePreviousCopy) {
  writeFile(target(), "poprzednia");
  downloader.setTimeout(60000);
  downloader.start(server.url("/cisza"));
  downloader.cancel();
  ASSERT_EQ(status(outcome()), WebDownloader::Cancelled);
  EXPECT_FALSE(downloader.isRunning());
  EXPECT_EQ(readFile(target()), "poprzednia");
  // A new download cancels the running one first.
  downloader.start(server.url("/cisza"));
  downloader.start(server.url("/strona"));
  ASSERT_EQ(status(outcome()), WebDownloader::Cancelled);
  ASSERT_EQ(status(outcome()), WebDownloader::Succeeded);
  EXPECT_EQ(readFile(target()), kPage);
}

}  // namespace
