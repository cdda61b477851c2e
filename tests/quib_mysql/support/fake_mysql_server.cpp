/*
 * Plays the server side of the MySQL protocol for one client connection, following a script on a
 * background thread. The constructor listens and starts the thread, which accepts, wraps the
 * socket in a peer and runs the script; an exception's text is kept and handed out by finish()
 * after the join. Peer traffic goes through readSome and sendRaw, which choose TLS or plain by
 * ssl_, so startTls switches what follows. The payload builders return bodies alone, and
 * sendPacket puts the header in front.
 */
#include "support/fake_mysql_server.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "support/test_certificates.hpp"

namespace quib::test {
namespace {

void waitReadable(int fd, SSL* ssl) {
  // Bytes OpenSSL has already decrypted no longer show on the socket, so poll could wait the full
  // 10 s with data at hand.
  if (ssl && SSL_pending(ssl) > 0) return;
  pollfd p{fd, POLLIN, 0};
  int r = ::poll(&p, 1, 10000);
  if (r <= 0) throw std::runtime_error("fake server: nothing arrived within 10 s");
}

}  // namespace

FakeMysqlPeer::~FakeMysqlPeer() { close(); }

// Can be called again: both handles are reset, so the destructor does nothing after a script's own
// close(). SSL_free does not close the descriptor, because SSL_set_fd leaves it with the caller.
void FakeMysqlPeer::close() {
  if (ssl_) {
    SSL_free(ssl_);
    ssl_ = nullptr;
  }
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

void FakeMysqlPeer::sendRaw(const Bytes8& bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // A write may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
    // closed client into an error instead of a SIGPIPE that would end the test process.
    int n = ssl_ ? SSL_write(ssl_, bytes.data() + pos, static_cast<int>(bytes.size() - pos))
                 : static_cast<int>(::send(fd_, bytes.data() + pos, bytes.size() - pos, MSG_NOSIGNAL));
    if (n <= 0) throw std::runtime_error("fake server: write failed");
    pos += static_cast<std::size_t>(n);
  }
}

// The header is the length in three bytes, low byte first, then the sequence id: 300 bytes give 2C
// 01 00. Payloads are not split, so they must stay below 16777215 bytes.
void FakeMysqlPeer::sendPacket(std::uint8_t sequenceId, const Bytes8& payload) {
  Bytes8 frame = {std::uint8_t(payload.size()), std::uint8_t(payload.size() >> 8), std::uint8_t(payload.size() >> 16),
                  sequenceId};
  frame.insert(frame.end(), payload.begin(), payload.end());
  sendRaw(frame);
}

// Returns 0 when the client closed or the read failed, and throws only when the wait runs out.
std::size_t FakeMysqlPeer::readSome(std::uint8_t* dst, std::size_t n) {
  for (;;) {
    waitReadable(fd_, ssl_);
    if (ssl_) {
      int r = SSL_read(ssl_, dst, static_cast<int>(n));
      if (r > 0) return static_cast<std::size_t>(r);
      int err = SSL_get_error(ssl_, r);
      // TLS can consume input without yielding application data, so wait for more.
      if (err == SSL_ERROR_WANT_READ) continue;
      return 0;
    }
    ssize_t r = ::recv(fd_, dst, n, 0);
    if (r >= 0) return static_cast<std::size_t>(r);
    if (errno != EINTR) return 0;
  }
}

void FakeMysqlPeer::readExact(std::uint8_t* dst, std::size_t n) {
  std::size_t got = 0;
  while (got < n) {
    std::size_t r = readSome(dst + got, n - got);
    if (r == 0) throw std::runtime_error("fake server: client closed the connection");
    got += r;
  }
}

FakePacket FakeMysqlPeer::readPacket() {
  if (!sessionStatementDue_) return readFrame();
  // Cleared before reading, so the statement is expected once and later calls return plain frames.
  sessionStatementDue_ = false;
  FakePacket set = readFrame();
  // A client that closes without running a command sends COM_QUIT here; the script gets it
  // unanswered.
  const bool quit = set.payload.size() == 1 && set.payload[0] == 0x01;
  if (quit) return set;
  // A command restarts the sequence at 0, and 0x03 is COM_QUERY, with the SQL text after it.
  if (set.sequenceId != 0 || set.payload.empty() || set.payload[0] != 0x03) {
    throw std::runtime_error("fake server: expected the session statement");
  }
  std::string sql(set.payload.begin() + 1, set.payload.end());
  if (sql.rfind("SET NAMES utf8mb4", 0) != 0) {
    throw std::runtime_error("fake server: unexpected first statement " + sql);
  }
  sessionSql_ = sql;
  // Answers sequence 0 with 1, then reads on for the command the script asked for.
  sendPacket(1, sessionAnswer_ ? *sessionAnswer_ : okPayload());
  return readFrame();
}

FakePacket FakeMysqlPeer::readFrame() {
  std::uint8_t h[4];
  // Reads the header and then exactly the body, never beyond. Whatever follows, such as a TLS
  // hello after the client's request for TLS, stays in the socket for SSL_accept.
  readExact(h, 4);
  FakePacket p;
  std::size_t len = h[0] | (h[1] << 8) | (h[2] << 16);
  p.sequenceId = h[3];
  p.payload.resize(len);
  if (len) readExact(p.payload.data(), len);
  return p;
}

// A timeout also gives false, but leaves arrivedBeforeClose_ empty. Of unexpected data, at most
// the first 256 bytes are kept.
bool FakeMysqlPeer::waitForClose() {
  std::uint8_t buf[256];
  try {
    std::size_t n = readSome(buf, sizeof buf);
    if (n == 0) return true;
    arrivedBeforeClose_.assign(buf, buf + n);
    return false;
  } catch (const std::exception&) {
    return false;
  }
}

void FakeMysqlPeer::startTls() {
  const TestKeyPair& keys = testKeyPair();
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  BIO* cb = BIO_new_mem_buf(keys.certificatePem.data(), static_cast<int>(keys.certificatePem.size()));
  X509* cert = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
  BIO_free(cb);
  BIO* kb = BIO_new_mem_buf(keys.privateKeyPem.data(), static_cast<int>(keys.privateKeyPem.size()));
  EVP_PKEY* pkey = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
  BIO_free(kb);
  // The context takes its own references to certificate and key, and ssl_ later takes one to the
  // context, so the local ones can be freed at once.
  SSL_CTX_use_certificate(ctx, cert);
  SSL_CTX_use_PrivateKey(ctx, pkey);
  X509_free(cert);
  EVP_PKEY_free(pkey);
  ssl_ = SSL_new(ctx);
  SSL_CTX_free(ctx);
  SSL_set_fd(ssl_, fd_);
  if (SSL_accept(ssl_) != 1) throw std::runtime_error("fake server: TLS accept failed");
}

bool FakeMysqlPeer::tryStartTls() {
  try {
    startTls();
    return true;
  } catch (const std::runtime_error&) {
    // The error queue belongs to the thread, and leftovers could mislead a later SSL_get_error.
    // With ssl_ reset, the peer goes back to plain traffic.
    ERR_clear_error();
    SSL_free(ssl_);
    ssl_ = nullptr;
    return false;
  }
}

FakeMysqlServer::FakeMysqlServer(Script script, const std::string& listenAddress) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  if (::inet_pton(AF_INET, listenAddress.c_str(), &addr.sin_addr) != 1) {
    throw std::runtime_error("fake server: not an IPv4 address: " + listenAddress);
  }
  // Port 0 lets the kernel pick a free port, which getsockname reads back below.
  addr.sin_port = 0;
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 4) != 0) {
    throw std::runtime_error("fake server: cannot listen");
  }
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  // Started last: the socket already listens and port_ is set, so a client may connect as soon as
  // the constructor returns and waits in the backlog until accept.
  thread_ = std::thread([this, script = std::move(script)] {
    try {
      pollfd p{listenFd_, POLLIN, 0};
      // Without this limit finish() would hang in join when no client ever connects.
      if (::poll(&p, 1, 10000) <= 0) throw std::runtime_error("fake server: no client within 10 s");
      int fd = ::accept(listenFd_, nullptr, nullptr);
      int one = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      // Its destructor closes the connection when the script returns or throws.
      FakeMysqlPeer peer(fd);
      script(peer);
    } catch (const std::exception& e) {
      failure_ = e.what();
    }
  });
}

FakeMysqlServer::~FakeMysqlServer() {
  // Joins first, as the thread uses listenFd_ and destroying a joinable std::thread ends the
  // process.
  finish();
  ::close(listenFd_);
}

// Reads failure_ only after the join, so it needs no lock; joined_ allows repeated calls.
std::string FakeMysqlServer::finish() {
  if (!joined_) {
    thread_.join();
    joined_ = true;
  }
  return failure_;
}

std::uint32_t serverCapabilities(bool ssl) {
  // Protocol 4.1, secure connection, plugin auth, lenenc client data, connect
  // with db, found rows, transactions, multi results, deprecate EOF off.
  std::uint32_t caps = 0x00000002 | 0x00000008 | 0x00000200 | 0x00002000 | 0x00008000 | 0x00080000 | 0x00200000 |
                       0x00020000 | 0x00010000;
  if (ssl) caps |= 0x00000800;
  return caps;
}

Bytes8 greetingPayload(const std::string& plugin, const Bytes8& nonce, std::uint32_t capabilities,
                       std::uint32_t extended) {
  Bytes8 p = {10};
  for (char c : std::string("8.0.36-fake")) p.push_back(std::uint8_t(c));
  p.push_back(0);
  p.insert(p.end(), {7, 0, 0, 0});  // connection id
  // The nonce is split 8 and 12, so it must hold at least 8 bytes, and 20 to match the length of
  // 21 announced below.
  p.insert(p.end(), nonce.begin(), nonce.begin() + 8);
  p.push_back(0);
  // The low half of the capabilities goes here and the high half after charset and status:
  // serverCapabilities(false) is sent as 0A A2, then 2B 00.
  p.push_back(std::uint8_t(capabilities));
  p.push_back(std::uint8_t(capabilities >> 8));
  p.push_back(255);  // utf8mb4_0900_ai_ci
  p.insert(p.end(), {2, 0});
  p.push_back(std::uint8_t(capabilities >> 16));
  p.push_back(std::uint8_t(capabilities >> 24));
  p.push_back(21);
  p.insert(p.end(), 6, 0);
  for (int i = 0; i < 4; ++i) p.push_back(std::uint8_t(extended >> (8 * i)));
  p.insert(p.end(), nonce.begin() + 8, nonce.end());
  p.push_back(0);  // part 2 is 13 bytes: 12 of nonce and a NUL
  for (char c : plugin) p.push_back(std::uint8_t(c));
  p.push_back(0);
  return p;
}

// The row count is written as one byte, which the protocol reads as a plain number only up to 250.
Bytes8 okPayload(std::uint64_t affectedRows) {
  return {0x00, std::uint8_t(affectedRows), 0x00, 0x02, 0x00, 0x00, 0x00};
}

// The code goes low byte first: 1045 is sent as 15 04. The SQL state is HY000 for every code.
Bytes8 errPayload(int code, const std::string& message) {
  Bytes8 p = {0xFF, std::uint8_t(code), std::uint8_t(code >> 8), '#', 'H', 'Y', '0', '0', '0'};
  p.insert(p.end(), message.begin(), message.end());
  return p;
}

Bytes8 eofPayload(std::uint16_t status) { return {0xFE, 0, 0, std::uint8_t(status), std::uint8_t(status >> 8)}; }

Bytes8 columnDefinitionPayload(const std::string& name, std::uint8_t type, std::uint16_t charset, std::uint16_t flags) {
  Bytes8 p;
  // One length byte suffices for strings up to 250 bytes; larger values have another meaning in
  // this encoding.
  auto lenenc = [&](const std::string& s) {
    p.push_back(std::uint8_t(s.size()));
    p.insert(p.end(), s.begin(), s.end());
  };
  lenenc("def");
  lenenc("db");
  lenenc("t");
  lenenc("t");
  lenenc(name);
  lenenc(name);
  // Length of the fixed part that follows: charset 2, column length 4, type 1, flags 2, decimals 1
  // and filler 2 make 12.
  p.push_back(0x0C);
  p.push_back(std::uint8_t(charset));
  p.push_back(std::uint8_t(charset >> 8));
  p.insert(p.end(), {11, 0, 0, 0});
  p.push_back(type);
  p.push_back(std::uint8_t(flags));
  p.push_back(std::uint8_t(flags >> 8));
  p.insert(p.end(), {0, 0, 0});
  return p;
}

// An empty string is sent as length 0, which is a value and not NULL; this builder cannot express
// NULL.
Bytes8 textRowPayload(const std::vector<std::string>& values) {
  Bytes8 p;
  for (const auto& v : values) {
    p.push_back(std::uint8_t(v.size()));
    p.insert(p.end(), v.begin(), v.end());
  }
  return p;
}

// Runs from 0x21 in steps of 3 to 0x5A: the same in each run, and without a zero byte that could
// end it early.
Bytes8 testNonce() {
  Bytes8 n;
  for (int i = 0; i < 20; ++i) n.push_back(std::uint8_t(0x21 + i * 3));
  return n;
}

Bytes8 bytesOf(const std::string& s) { return Bytes8(s.begin(), s.end()); }

bool containsBytes(const Bytes8& haystack, const Bytes8& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

std::optional<std::string> nonLoopbackAddress() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return std::nullopt;
  std::optional<std::string> found;
  for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
    if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
    char text[INET_ADDRSTRLEN];
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
    // Skips 127.x.x.x even on an interface that is not flagged as loopback.
    if ((ntohl(v4->sin_addr.s_addr) >> 24) == 127) continue;
    if (::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text)) found = text;
  }
  ::freeifaddrs(list);
  return found;
}

void expectSessionStatement(FakeMysqlPeer& peer) { peer.expectSessionStatement(); }

void acceptNativeLogin(FakeMysqlPeer& peer) {
  peer.sendPacket(0, greetingPayload("mysql_native_password", testNonce(), serverCapabilities(false)));
  // Takes the login response, sequence 1, without checking it. The session statement must be
  // expected only afterwards, or readPacket would take this response for it and throw.
  peer.readPacket();
  peer.sendPacket(2, okPayload());
  expectSessionStatement(peer);
}

}  // namespace quib::test
