// A scripted MySQL server for protocol tests: listens on 127.0.0.1 (or another
// address of this machine, to play a server elsewhere), accepts one connection and runs a script that reads and writes raw packets (and
// may switch to TLS), so each step of the exchange can be checked or broken.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

typedef struct ssl_st SSL;

namespace quib::test {

using Bytes8 = std::vector<std::uint8_t>;

struct FakePacket {
  std::uint8_t sequenceId = 0;
  Bytes8 payload;
};

class FakeMysqlPeer {
 public:
  explicit FakeMysqlPeer(int fd) : fd_(fd) {}
  ~FakeMysqlPeer();

  void sendPacket(std::uint8_t sequenceId, const Bytes8& payload);
  void sendRaw(const Bytes8& bytes);
  // Throws when nothing arrives within 10 s or the client closes. Once the
  // session statement is expected, it is answered first (it comes in the
  // write of the client's first command, which is returned).
  FakePacket readPacket();
  // The client's next packet is its session statement, unless it is COM_QUIT.
  // answer replaces the OK it gets.
  void expectSessionStatement(std::optional<Bytes8> answer = std::nullopt) {
    sessionStatementDue_ = true;
    sessionAnswer_ = std::move(answer);
  }
  // The session statement as it arrived; empty before.
  const std::string& sessionSql() const { return sessionSql_; }
  // True when the client closes the connection (within 10 s) without
  // sending anything more; what it sent instead is kept for the message.
  bool waitForClose();
  const Bytes8& arrivedBeforeClose() const { return arrivedBeforeClose_; }
  void startTls();
  // False when the client gave up on the TLS handshake (it refused the certificate).
  bool tryStartTls();
  void close();

 private:
  std::size_t readSome(std::uint8_t* dst, std::size_t n);
  void readExact(std::uint8_t* dst, std::size_t n);
  FakePacket readFrame();

  int fd_;
  SSL* ssl_ = nullptr;
  Bytes8 arrivedBeforeClose_;
  bool sessionStatementDue_ = false;
  std::optional<Bytes8> sessionAnswer_;
  std::string sessionSql_;
};

class FakeMysqlServer {
 public:
  using Script = std::function<void(FakeMysqlPeer&)>;
  explicit FakeMysqlServer(Script script, const std::string& listenAddress = "127.0.0.1");
  ~FakeMysqlServer();

  int port() const { return port_; }
  // Waits for the script; returns its failure text, empty when it passed.
  std::string finish();

 private:
  int listenFd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::string failure_;
  bool joined_ = false;
};

// Greeting payload (protocol 10) with the given plugin and 20-byte nonce;
// extended holds MariaDB's extended capabilities (read by clients only when
// CLIENT_MYSQL is clear, as in serverCapabilities()).
Bytes8 greetingPayload(const std::string& plugin, const Bytes8& nonce, std::uint32_t capabilities,
                       std::uint32_t extended = 0);
// Capabilities of a modern server, with or without CLIENT_SSL.
std::uint32_t serverCapabilities(bool ssl);
Bytes8 okPayload(std::uint64_t affectedRows = 0);
Bytes8 errPayload(int code, const std::string& message);
Bytes8 eofPayload(std::uint16_t status = 0);
Bytes8 columnDefinitionPayload(const std::string& name, std::uint8_t type, std::uint16_t charset = 33,
                               std::uint16_t flags = 0);
Bytes8 textRowPayload(const std::vector<std::string>& values);
Bytes8 testNonce();
Bytes8 bytesOf(const std::string& s);
// Whether needle occurs anywhere in haystack.
bool containsBytes(const Bytes8& haystack, const Bytes8& needle);

// An IPv4 address of an interface of this machine that is up and not loopback,
// to reach a local listener as if it were elsewhere; none on a machine without one.
std::optional<std::string> nonLoopbackAddress();

// The client's session statement, which comes ahead of its first command, is
// answered with OK as the script reads that command.
void expectSessionStatement(FakeMysqlPeer& peer);
// Greets, accepts any native-password response and expects the session statement.
void acceptNativeLogin(FakeMysqlPeer& peer);

}  // namespace quib::test
