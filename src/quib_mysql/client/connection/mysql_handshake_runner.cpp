#include "quib_mysql/client/connection/mysql_handshake_runner.hpp"

#include "quib_mysql/client/login_refused_exception.hpp"
#include "quib_mysql/client/protocol/auth/auth_crypto.hpp"
#include "quib_mysql/client/protocol/auth/handshake_packets.hpp"
#include "quib_mysql/client/tls_unavailable_exception.hpp"

namespace quib {
namespace {
constexpr const char* kNative = "mysql_native_password";
constexpr const char* kCachingSha2 = "caching_sha2_password";

constexpr const char* kSha256 = "sha256_password";

[[noreturn]] void refusePlugin(const std::string& plugin, bool accountMayNotExist) {
  throw MysqlLoginRefusedException(MysqlLoginRefusedException::Reason::authPluginUnsupported,
                                   "Unsupported auth plugin: " + plugin, plugin, accountMayNotExist);
}

// Whether a switch to a method this client does not speak may be the server's
// answer to a user it does not have. MySQL lets such a user go on under a
// stand-in account whose method it draws from its own built-in ones, all of
// which this client speaks; MariaDB's stand-in takes the method of one of its
// real accounts, any method at all.
bool mayBeStandIn(std::uint32_t serverCapabilities) { return !(serverCapabilities & capability::kClientMysql); }
}  // namespace

void MysqlHandshakeRunner::send(const std::vector<std::uint8_t>& payload, std::uint8_t sequenceId) {
  ByteWriter w = packetWriter(payload.size());
  w.bytes(payload);
  transport_.sendPacket(w.buffer(), sequenceId, false, deadline_, timeoutMessage_);
  transport_.expectIncomingSequence(sequenceId + 1);
}

std::vector<std::uint8_t> MysqlHandshakeRunner::scramble(const std::string& plugin, ByteSpan nonce) const {
  // An account without a password expects an empty response; a scramble of
  // the empty text would be refused.
  if (password_.empty()) return {};
  if (plugin == kNative) return auth::nativePasswordScramble(password_, nonce);
  return auth::cachingSha2Scramble(password_, nonce);
}

void MysqlHandshakeRunner::processInitialHandshake(ByteSpan packet, Deadline deadline,
                                                   const MysqlTimeout& timeoutMessage) {
  deadline_ = deadline;
  timeoutMessage_ = timeoutMessage;
  if (MysqlPacketDecoder::detectPacketType(packet) == MysqlGenericPacketType::error) {
    MysqlErrorPacket err = MysqlPacketDecoder::decodeError(packet);
    throw MysqlServerException(err.errorCode, err.message);
  }
  MysqlInitialHandshakePacket greeting = MysqlInitialHandshakePacket::decode(packet);
  serverCapabilities_ = greeting.capabilityFlags;
  connectionId_ = greeting.connectionId;
  cachesMetadata_ = requestedExtendedCapabilities(greeting) & capability::kMariadbCacheMetadata;
  nonce_ = buildAuthNonce(greeting.authPluginDataPart1, greeting.authPluginDataPart2);
  const std::uint32_t localFiles = allowLocalInfile_ ? serverCapabilities_ & capability::kLocalFiles : 0;
  if (secure_ && !(serverCapabilities_ & capability::kSsl)) {
    throw MysqlTlsUnavailableException();
  }
  if (secure_) {
    ByteWriter w = packetWriter(32);
    MysqlSslRequestPacket request = MysqlSslRequestPacket::createDefault(greeting);
    // The server keeps the SSL request's flags: they must agree with the
    // response, which names no database when there is none.
    if (!database_) request.capabilityFlags &= ~capability::kConnectWithDb;
    request.capabilityFlags |= localFiles;
    request.encode(w);
    transport_.sendPacket(w.buffer(), 1, false, deadline_, timeoutMessage_);
    transport_.upgradeToTls(tls_, deadline_, timeoutMessage_);
  }
  authPluginName_ = greeting.authPluginName.value_or("null");
  // The server's default method says nothing of the account's: where
  // sha256_password could not go on here, caching_sha2_password's scramble
  // (which gives nothing away) lets the server switch to the account's own.
  if (authPluginName_ == kSha256 && !secure_ && !mayFetchPublicKey()) authPluginName_ = kCachingSha2;
  MysqlHandshakeResponse41Packet response;
  if (authPluginName_ == kNative) {
    response = MysqlHandshakeResponse41Packet::createWithNativePassword(greeting, password_, secure_, username_);
  } else if (authPluginName_ == kCachingSha2) {
    response = MysqlHandshakeResponse41Packet::createWithCachingSha2Password(greeting, password_, secure_, username_);
  } else if (authPluginName_ == kSha256) {
    response = MysqlHandshakeResponse41Packet::createWithAnswer(greeting, kSha256, sha256FirstAnswer(), secure_, username_);
  } else {
    throw MysqlLoginRefusedException(MysqlLoginRefusedException::Reason::serverMethodUnsupported,
                                     "Unsupported auth plugin: " + authPluginName_, authPluginName_);
  }
  if (password_.empty()) response.authResponse.clear();
  response.database = database_;
  response.capabilityFlags |= localFiles;
  std::uint8_t seq = secure_ ? 2 : 1;
  ByteWriter w = packetWriter(128);
  response.encode(w);
  transport_.sendPacket(w.buffer(), seq, false, deadline_, timeoutMessage_);
  transport_.expectIncomingSequence(seq + 1);
}

void MysqlHandshakeRunner::sendExtraAuthData(const std::vector<std::uint8_t>& data, std::uint8_t sequenceId,
                                             bool appendNullTerminator) {
  std::vector<std::uint8_t> payload = data;
  if (appendNullTerminator) payload.push_back(0);
  send(payload, sequenceId);
}

void MysqlHandshakeRunner::sendEncryptedPassword(const std::string& keyText, std::uint8_t sequenceId) {
  if (nonce_.empty()) throw MysqlClientException("Missing " + authPluginName_ + " authentication nonce");
  sendExtraAuthData(auth::buildEncryptedPassword(password_, nonce_, keyText), sequenceId, false);
}

bool MysqlHandshakeRunner::mayFetchPublicKey() const {
  // On loopback no one sits between the two ends to swap the key.
  return allowPublicKeyRetrieval_ || transport_.loopbackPeer();
}

void MysqlHandshakeRunner::refuseKeyRetrieval() const {
  throw MysqlLoginRefusedException(
      MysqlLoginRefusedException::Reason::keyRetrievalNotAllowed,
      authPluginName_ + " without TLS requires a pinned serverPublicKey or allowPublicKeyRetrieval: true",
      authPluginName_);
}

std::vector<std::uint8_t> MysqlHandshakeRunner::sha256FirstAnswer() {
  // An account without a password expects an empty answer.
  if (password_.empty()) return {};
  // Over TLS whose certificate passed: the peer is the server.
  if (secure_) {
    std::vector<std::uint8_t> clear(password_.begin(), password_.end());
    clear.push_back(0);
    return clear;
  }
  if (!mayFetchPublicKey()) refuseKeyRetrieval();
  awaitingPublicKey_ = true;
  fetchedPublicKey_ = true;
  return auth::buildSha256PublicKeyRequest();
}

bool MysqlHandshakeRunner::processAuthenticationResponse(ByteSpan packet, Deadline deadline,
                                                         const MysqlTimeout& timeoutMessage) {
  deadline_ = deadline;
  timeoutMessage_ = timeoutMessage;
  MysqlPacketDecoder::checkMinLength(packet);
  std::uint8_t seq = MysqlPacket::decodePacketHeader(packet).sequenceId;
  if (packet[4] == 0xFE) {
    MysqlAuthSwitchRequestPacket sw = MysqlAuthSwitchRequestPacket::decode(packet);
    ++authSwitches_;
    authPluginName_ = sw.pluginName;
    nonce_.assign(sw.pluginData.begin(), sw.pluginData.begin() + std::min<std::size_t>(20, sw.pluginData.size()));
    awaitingPublicKey_ = false;
    if (authPluginName_ == kSha256) {
      send(sha256FirstAnswer(), std::uint8_t(seq + 1));
      return false;
    }
    // Anything else (mysql_clear_password among them) never gets an answer:
    // no other method this client speaks sends the password as it is.
    if (authPluginName_ != kNative && authPluginName_ != kCachingSha2) {
      refusePlugin(authPluginName_, mayBeStandIn(serverCapabilities_));
    }
    send(scramble(authPluginName_, nonce_), std::uint8_t(seq + 1));
    return false;
  }
  MysqlGenericPacket generic = MysqlPacketDecoder::decodeGeneric(packet);
  if (std::holds_alternative<MysqlOkPacket>(generic.payload)) return true;
  if (auto* err = std::get_if<MysqlErrorPacket>(&generic.payload)) {
    throw MysqlServerException(err->errorCode, err->message);
  }
  auto* extra = std::get_if<MysqlExtraAuthDataPacket>(&generic.payload);
  if (!extra) throw MysqlClientException("Unsupported extra auth data: " + bytesToList(packet));
  // sha256_password's only extra data is the key it was asked for.
  if (authPluginName_ != kCachingSha2 && !(authPluginName_ == kSha256 && awaitingPublicKey_)) {
    throw MysqlClientException("Unexpected extra auth data for plugin " + authPluginName_);
  }
  const std::string& data = extra->data;
  if (awaitingPublicKey_) {
    if (data.find("BEGIN") == std::string::npos || data.find("PUBLIC KEY") == std::string::npos) {
      throw MysqlClientException("Expected an RSA public key from the MySQL server");
    }
    awaitingPublicKey_ = false;
    sendEncryptedPassword(data, std::uint8_t(seq + 1));
    return false;
  }
  int status = data.empty() ? -1 : static_cast<unsigned char>(data[0]);
  if (status == 3) return false;  // fast authentication succeeded; OK follows
  if (status == 4) {
    if (secure_) {
      // Over TLS whose certificate passed: the peer is the server.
      sendExtraAuthData(std::vector<std::uint8_t>(password_.begin(), password_.end()), std::uint8_t(seq + 1), true);
    } else if (mayFetchPublicKey()) {
      awaitingPublicKey_ = true;
      fetchedPublicKey_ = true;
      sendExtraAuthData(auth::buildCachingSha2PublicKeyRequest(), std::uint8_t(seq + 1), false);
    } else {
      refuseKeyRetrieval();
    }
    return false;
  }
  throw MysqlClientException("Unsupported extra auth data: " + bytesToList(packet));
}

}  // namespace quib
