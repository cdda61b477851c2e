// The connection phase of one connection: reads the greeting, upgrades to
// TLS when asked, sends the 4.1 handshake response and answers the server's
// authentication requests (mysql_native_password, caching_sha2_password with
// its fast and full rounds, sha256_password, and the auth-method switch) until
// OK or ERR.
// Used only by its connection, one packet at a time.
//
// The password itself leaves only over TLS whose certificate passed; without
// TLS it goes encrypted with the server's RSA key, which is fetched only from
// a loopback peer or when the caller allows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quib_mysql/client/transport/mysql_packet_transport.hpp"

namespace quib {

class MysqlHandshakeRunner {
 public:
  MysqlHandshakeRunner(MysqlPacketTransport& transport, std::string username, std::string password,
                       MysqlTlsOptions tls, std::optional<std::string> database, bool secure,
                       bool allowPublicKeyRetrieval, bool allowLocalInfile = false)
      : transport_(transport),
        username_(std::move(username)),
        password_(std::move(password)),
        tls_(std::move(tls)),
        database_(std::move(database)),
        secure_(secure),
        allowPublicKeyRetrieval_(allowPublicKeyRetrieval),
        allowLocalInfile_(allowLocalInfile) {}

  void processInitialHandshake(ByteSpan packet, Deadline deadline, const MysqlTimeout& timeoutMessage);
  // True when the server's OK ends the authentication.
  bool processAuthenticationResponse(ByteSpan packet, Deadline deadline, const MysqlTimeout& timeoutMessage);

  std::uint32_t serverCapabilities() const { return serverCapabilities_; }
  // The server's id of this session, from its greeting.
  std::uint32_t connectionId() const { return connectionId_; }
  const std::string& authPluginName() const { return authPluginName_; }
  int authSwitchCount() const { return authSwitches_; }
  // caching_sha2_password's full round or sha256_password asked the server
  // for its RSA key.
  bool fetchedPublicKey() const { return fetchedPublicKey_; }
  // Both sides agreed on MariaDB's metadata caching.
  bool cachesMetadata() const { return cachesMetadata_; }

 private:
  void send(const std::vector<std::uint8_t>& payload, std::uint8_t sequenceId);
  void sendExtraAuthData(const std::vector<std::uint8_t>& data, std::uint8_t sequenceId, bool appendNullTerminator);
  void sendEncryptedPassword(const std::string& keyText, std::uint8_t sequenceId);
  bool mayFetchPublicKey() const;
  [[noreturn]] void refuseKeyRetrieval() const;
  // Over TLS the password itself; without, a request for the server's key.
  std::vector<std::uint8_t> sha256FirstAnswer();
  std::vector<std::uint8_t> scramble(const std::string& plugin, ByteSpan nonce) const;

  MysqlPacketTransport& transport_;
  std::string username_;
  std::string password_;
  MysqlTlsOptions tls_;
  std::optional<std::string> database_;
  bool secure_;
  bool allowPublicKeyRetrieval_;
  bool allowLocalInfile_;
  std::uint32_t serverCapabilities_ = 0;
  std::uint32_t connectionId_ = 0;
  std::string authPluginName_;
  std::vector<std::uint8_t> nonce_;
  bool awaitingPublicKey_ = false;
  bool fetchedPublicKey_ = false;
  int authSwitches_ = 0;
  bool cachesMetadata_ = false;
  Deadline deadline_{};
  MysqlTimeout timeoutMessage_;
};

}  // namespace quib
