#pragma once
// The local HTTP server of the web import tests: a page, a redirect, redirects in a loop and
// without end, a too-large answer, an
// answer without a length, a trickle, a server that never answers, a missing page, and pages a
// test adds with their Content-Type.
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <utility>

inline const QByteArray kPage = "<HTML>\r\n<BODY>Strona \xB9\r\n</BODY></HTML>\r\n";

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
  // A further page with its Content-Type.
  void addPage(const QByteArray& path, const QByteArray& contentType, const QByteArray& body) {
    m_pages.insert(path, {contentType, body});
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
    if (m_pages.contains(path)) {
      const auto& [type, body] = m_pages.value(path);
      socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
      socket->disconnectFromHost();
    } else if (path == "/strona") {
      reply(socket, "200 OK", kPage);
    } else if (path == "/przekierowanie") {
      socket->write("HTTP/1.1 302 Found\r\nLocation: /strona\r\nContent-Length: 0\r\n\r\n");
    } else if (path == "/petla" || path == "/petla2") {
      // Two addresses that send to each other.
      socket->write("HTTP/1.1 302 Found\r\nLocation: " +
                    QByteArray(path == "/petla" ? "/petla2" : "/petla") +
                    "\r\nContent-Length: 0\r\n\r\n");
    } else if (path.startsWith("/dalej")) {
      // Always one further: /dalej, /dalej/, /dalej//, ... never twice the same address.
      socket->write("HTTP/1.1 302 Found\r\nLocation: " + path + "/\r\nContent-Length: 0\r\n\r\n");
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
  QHash<QByteArray, std::pair<QByteArray, QByteArray>> m_pages;
};

