/*
 * Answers HTTP requests with canned responses over TLS or plain TCP, all driven by signals on the
 * owning thread's event loop. Each accepted socket gathers bytes until the request head is
 * complete, then its path selects the stored response. A held response keeps its socket and unsent
 * bytes in shared members until release() finishes it. Responses should be set before the client
 * asks, since the lookup happens on arrival.
 */
#include "support/https/test_https_server.hpp"

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>

#include <stdexcept>

#ifndef ZELK_TEST_HTTPS_DIR
#error "ZELK_TEST_HTTPS_DIR names tests/support/https"
#endif

namespace zelk::test {

namespace {

QByteArray readPem(const char* name) {
  QFile file(QStringLiteral(ZELK_TEST_HTTPS_DIR "/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(std::string("cannot read ") + name);
  return file.readAll();
}

QByteArray reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
  }
}

}  // namespace

TestHttpsServer::TestHttpsServer(bool tls, QObject* parent) : QObject(parent), tls_(tls) {
  if (tls_) {
    auto* server = new QSslServer(this);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(readPem("test_server.pem"), QSsl::Pem));
    config.setPrivateKey(QSslKey(readPem("test_server_key.pem"), QSsl::Ec, QSsl::Pem));
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(config);
    server_ = server;
  } else {
    server_ = new QTcpServer(this);
  }
  // For TLS this signal comes once the handshake is done and the socket is queued; newConnection
  // could fire while the queue is still empty.
  connect(server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
    while (server_->hasPendingConnections()) serve(server_->nextPendingConnection());
  });
  // Port 0 lets the system pick a free port, which url() reads back.
  if (!server_->listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("test server cannot listen");
}

TestHttpsServer::~TestHttpsServer() = default;

QUrl TestHttpsServer::url(const QString& path) const {
  return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                  .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
                  .arg(server_->serverPort())
                  .arg(path));
}

void TestHttpsServer::setResponse(const QString& path, Response response) { responses_[path] = std::move(response); }

QList<QSslCertificate> TestHttpsServer::caCertificates() {
  return QSslCertificate::fromData(readPem("test_ca.pem"), QSsl::Pem);
}

void TestHttpsServer::serve(QTcpSocket* socket) {
  socket->setParent(this);
  auto buffer = std::make_shared<QByteArray>();
  connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
    // One answer per connection: once the head is complete, later bytes are ignored.
    if (buffer->contains("\r\n\r\n")) return;
    buffer->append(socket->readAll());
    const qsizetype end = buffer->indexOf("\r\n\r\n");
    // A head may arrive in pieces, so the buffer outlives each call.
    if (end < 0) return;
    // "GET /a?x=1 HTTP/1.1" gives the path "/a?x=1": a query is part of the key.
    const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
    answer(socket, path);
  });
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void TestHttpsServer::answer(QTcpSocket* socket, const QString& path) {
  ++requests_[path];
  const Response response = responses_.value(path, Response{404, "not found", true, -1, {}});
  QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " " + reason(response.status) + "\r\n";
  if (response.announceLength) head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
  if (!response.location.isEmpty()) head += "Location: " + response.location + "\r\n";
  head += "Connection: close\r\n\r\n";
  // With a 10-byte body and holdAfter 4, the head announces 10, 4 bytes go out and 6 wait. 0 sends
  // the head alone; 10 or more holds nothing.
  if (response.holdAfter >= 0 && response.holdAfter < response.body.size()) {
    socket->write(head + response.body.left(response.holdAfter));
    held_ = socket;
    heldRest_ = response.body.mid(response.holdAfter);
    return;
  }
  socket->write(head + response.body);
  // Closes only after pending bytes are written, which also marks the body's end when no length
  // was announced.
  socket->disconnectFromHost();
}

void TestHttpsServer::release() {
  // Also null when the client left and its socket was deleted.
  if (!held_) return;
  held_->write(heldRest_);
  held_->disconnectFromHost();
  held_ = nullptr;
  heldRest_.clear();
}

}  // namespace zelk::test
