#include "quib_mysql/client/protocol/auth/handshake_packets.hpp"

#include "quib_mysql/client/protocol/auth/auth_crypto.hpp"

namespace quib {

MysqlInitialHandshakePacket MysqlInitialHandshakePacket::decode(ByteSpan packet) {
  MysqlPacketDecoder::checkMinLength(packet);
  ByteReader r(packet, 4);
  MysqlInitialHandshakePacket g;
  r.u8();          // protocol version
  r.nulBytes();    // server version
  g.connectionId = r.u32();
  ByteSpan part1 = r.bytes(8);
  g.authPluginDataPart1.assign(part1.begin(), part1.end());
  r.u8();  // filler
  std::uint32_t low = r.u16();
  g.characterSet = r.u8();
  r.u16();  // status flags
  std::uint32_t high = r.u16();
  g.capabilityFlags = low | (high << 16);
  std::uint8_t authDataLength = r.u8();
  if (!(g.capabilityFlags & capability::kPluginAuth)) authDataLength = 0;
  r.skip(6);
  std::uint32_t extended = r.u32();
  if (!(g.capabilityFlags & capability::kClientMysql)) g.extendedCapabilities = extended;
  if (g.capabilityFlags & capability::kSecureConnection) {
    std::size_t n = std::max<int>(13, int(authDataLength) - 8);
    ByteSpan part2 = r.bytes(n);
    g.authPluginDataPart2 = std::vector<std::uint8_t>(part2.begin(), part2.end());
  }
  if (g.capabilityFlags & capability::kPluginAuth) g.authPluginName = r.nulString();
  return g;
}

std::vector<std::uint8_t> buildAuthNonce(ByteSpan part1, const std::optional<std::vector<std::uint8_t>>& part2) {
  std::vector<std::uint8_t> nonce(part1.begin(), part1.end());
  if (part2) nonce.insert(nonce.end(), part2->begin(), part2->begin() + std::min<std::size_t>(12, part2->size()));
  return nonce;
}

std::uint32_t requestedExtendedCapabilities(const MysqlInitialHandshakePacket& greeting) {
  return greeting.extendedCapabilities & capability::kMariadbCacheMetadata;
}

MysqlSslRequestPacket MysqlSslRequestPacket::createDefault(const MysqlInitialHandshakePacket& greeting) {
  MysqlSslRequestPacket p;
  p.capabilityFlags = capability::kClientFlagsSecure & greeting.capabilityFlags;
  p.characterSet = greeting.characterSet;
  p.extendedCapabilities = requestedExtendedCapabilities(greeting);
  return p;
}

// 23 reserved bytes; a MariaDB server reads the last 4 as extended
// capabilities (the client never sets kClientMysql).
static void writeReserved(ByteWriter& w, std::uint32_t extendedCapabilities) {
  w.zeros(19);
  w.u32(extendedCapabilities);
}

void MysqlSslRequestPacket::encode(ByteWriter& w) const {
  w.u32(capabilityFlags);
  w.u32(maxPacketSize);
  w.u8(characterSet);
  writeReserved(w, extendedCapabilities);
}

static MysqlHandshakeResponse41Packet baseResponse(const MysqlInitialHandshakePacket& greeting, bool secure,
                                                   std::string username) {
  MysqlHandshakeResponse41Packet p;
  p.capabilityFlags = (secure ? capability::kClientFlagsSecure : capability::kClientFlags) & greeting.capabilityFlags;
  p.characterSet = greeting.characterSet;
  p.username = std::move(username);
  p.extendedCapabilities = requestedExtendedCapabilities(greeting);
  return p;
}

MysqlHandshakeResponse41Packet MysqlHandshakeResponse41Packet::createWithNativePassword(
    const MysqlInitialHandshakePacket& greeting, std::string_view password, bool secure, std::string username) {
  MysqlHandshakeResponse41Packet p = baseResponse(greeting, secure, std::move(username));
  p.authResponse = auth::nativePasswordScramble(password, buildAuthNonce(greeting.authPluginDataPart1, greeting.authPluginDataPart2));
  p.authPluginName = "mysql_native_password";
  return p;
}

MysqlHandshakeResponse41Packet MysqlHandshakeResponse41Packet::createWithCachingSha2Password(
    const MysqlInitialHandshakePacket& greeting, std::string_view password, bool secure, std::string username) {
  MysqlHandshakeResponse41Packet p = baseResponse(greeting, secure, std::move(username));
  p.authResponse = auth::cachingSha2Scramble(password, buildAuthNonce(greeting.authPluginDataPart1, greeting.authPluginDataPart2));
  p.authPluginName = "caching_sha2_password";
  return p;
}

MysqlHandshakeResponse41Packet MysqlHandshakeResponse41Packet::createWithAnswer(
    const MysqlInitialHandshakePacket& greeting, std::string plugin, std::vector<std::uint8_t> answer, bool secure,
    std::string username) {
  MysqlHandshakeResponse41Packet p = baseResponse(greeting, secure, std::move(username));
  p.authResponse = std::move(answer);
  p.authPluginName = std::move(plugin);
  return p;
}

void MysqlHandshakeResponse41Packet::encode(ByteWriter& w) const {
  std::uint32_t flags = capabilityFlags;
  if (!database) flags &= ~capability::kConnectWithDb;
  w.u32(flags);
  w.u32(maxPacketSize);
  w.u8(characterSet);
  writeReserved(w, extendedCapabilities);
  w.nulText(username);
  if (flags & capability::kSecureConnection) w.lenencBytes(authResponse);
  if (database && (flags & capability::kConnectWithDb)) w.nulText(*database);
  if (flags & capability::kPluginAuth) w.nulText(authPluginName);
}

MysqlAuthSwitchRequestPacket MysqlAuthSwitchRequestPacket::decode(ByteSpan packet) {
  MysqlPacketDecoder::checkMinLength(packet);
  ByteReader r(packet, 5);
  MysqlAuthSwitchRequestPacket p;
  p.pluginName = r.nulString();
  ByteSpan data = r.rest();
  p.pluginData.assign(data.begin(), data.end());
  return p;
}

namespace MysqlAuthSwitchResponsePacket {
std::vector<std::uint8_t> createWithNativePassword(ByteSpan nonce, std::string_view password) {
  return auth::nativePasswordScramble(password, nonce);
}
std::vector<std::uint8_t> createWithCachingSha2Password(ByteSpan nonce, std::string_view password) {
  return auth::cachingSha2Scramble(password, nonce);
}
}  // namespace MysqlAuthSwitchResponsePacket

}  // namespace quib
