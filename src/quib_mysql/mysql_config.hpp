// Connection settings of a MysqlDriver, filled by the connection page and
// the DBC import.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace quib {

struct MysqlConfig {
  std::string host;
  int port = 3306;
  std::string username;
  std::string password;
  std::string database;
  bool secure = false;
  // With TLS: the CA file (PEM) that signed the server's certificate, trusted
  // instead of the system's store (MySQL's generated one is ca.pem in its data
  // directory); empty uses the system's store.
  std::string sslCa;
  // With TLS: the certificate must name the host as well; off, any
  // certificate of the trusted CA passes.
  bool sslVerifyIdentity = true;
  // caching_sha2_password without TLS may ask a server that is not on this
  // machine for its RSA key only when the caller allows it explicitly; a
  // loopback peer is always asked.
  bool allowPublicKeyRetrieval = false;
  // The pool keeps at most 10 connections whatever this says.
  int maxConnections = 10;
  // Opening a connection: its TCP connect, and then its login, each within this.
  std::chrono::milliseconds connectTimeout{10000};
  // Each statement's limit, the wait for its connection included (so also how
  // long a caller waits for a free pooled connection); callers running long
  // DDL (migrations, DBC import) give a longer one.
  std::chrono::milliseconds commandTimeout{10000};
  // Largest packet accepted from the server (the server's own limit); a
  // larger one fails its command and closes the connection.
  std::size_t maxPacketSize = std::size_t(1) << 30;
  // Lets LOAD DATA LOCAL INFILE run (see MysqlCommandExecutor::executeLocalInfile);
  // off, the server refuses such statements.
  bool allowLocalInfile = false;
  // The session's sql_mode, set on every pooled connection as it opens
  // (uppercase mode names and commas only); empty keeps the server's.
  std::string sqlMode;
  // Above zero: how long a statement of a pooled connection waits for a
  // table's lock (the session's lock_wait_timeout) before the server gives up;
  // for callers with a long commandTimeout whose waits must stay short.
  std::chrono::seconds lockWaitTimeout{0};
};

}  // namespace quib
