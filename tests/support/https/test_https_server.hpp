// A small HTTPS (or plain HTTP) server on 127.0.0.1 for tests of network
// clients. Its certificate (test_server.pem, for localhost and 127.0.0.1) is
// issued by a test-only authority (test_ca.pem) that no system trusts, so a
// client trusts it only when given caCertificates(). It answers each path with
// a fixed response; a response can stop after some bytes until release(), and
// can leave out its length, ending the body by closing the connection. Runs on
// the thread that made it (the test's event loop). Test code only.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

namespace zelk::test {

class TestHttpsServer : public QObject {
  Q_OBJECT

 public:
  struct Response {
    int status = 200;
    QByteArray body;
    bool announceLength = true;
    // Bytes of the body sent before the response waits for release(); -1 sends everything.
    qint64 holdAfter = -1;
    // Sent as the Location header (a redirect).
    QByteArray location;
  };

  explicit TestHttpsServer(bool tls = true, QObject* parent = nullptr);
  ~TestHttpsServer() override;

  // https://127.0.0.1:<port><path> (http:// for a plain server).
  QUrl url(const QString& path) const;
  void setResponse(const QString& path, Response response);
  int requests(const QString& path) const { return requests_.value(path); }
  // True while a held response waits.
  bool holding() const { return !held_.isNull(); }
  void release();

  static QList<QSslCertificate> caCertificates();

 private:
  void serve(QTcpSocket* socket);
  void answer(QTcpSocket* socket, const QString& path);

  bool tls_;
  QTcpServer* server_;
  QHash<QString, Response> responses_;
  QHash<QString, int> requests_;
  QPointer<QTcpSocket> held_;
  QByteArray heldRest_;
};

}  // namespace zelk::test
