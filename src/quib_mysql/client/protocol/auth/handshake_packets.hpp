// Packets of the connection phase: the server's greeting and auth-switch
// request, and the client's SSL request, 4.1 handshake response, auth-switch
// response and extra-auth-data response.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quib_mysql/client/protocol/mysql_packet.hpp"

namespace quib {

namespace capability {
inline constexpr std::uint32_t kFoundRows = 0x00000002;
inline constexpr std::uint32_t kConnectWithDb = 0x00000008;
// Never part of the default flags: asked for only by connections that stream
// LOAD DATA LOCAL rows themselves.
inline constexpr std::uint32_t kLocalFiles = 0x00000080;
inline constexpr std::uint32_t kProtocol41 = 0x00000200;
inline constexpr std::uint32_t kSsl = 0x00000800;
inline constexpr std::uint32_t kSecureConnection = 0x00008000;
inline constexpr std::uint32_t kPluginAuth = 0x00080000;
inline constexpr std::uint32_t kPluginAuthLenencClientData = 0x00200000;
inline constexpr std::uint32_t kClientFlags = 0x0028820A;
inline constexpr std::uint32_t kClientFlagsSecure = 0x00288A0A;
// Set by MySQL servers (and older MariaDB ones); when clear, the server is a
// MariaDB that sends extended capabilities in the greeting's reserved bytes.
inline constexpr std::uint32_t kClientMysql = 0x00000001;
// Extended (MariaDB) capability: result sets of prepared statements skip the
// column definitions the client already holds.
inline constexpr std::uint32_t kMariadbCacheMetadata = 0x00000010;
}  // namespace capability

inline constexpr std::uint32_t kMaxClientPacketSize = 0x03200000;

struct MysqlInitialHandshakePacket {
  // The server's id of the session (its thread id).
  std::uint32_t connectionId = 0;
  std::vector<std::uint8_t> authPluginDataPart1;
  std::uint32_t capabilityFlags = 0;
  std::uint8_t characterSet = 0;
  std::optional<std::vector<std::uint8_t>> authPluginDataPart2;
  std::optional<std::string> authPluginName;
  // MariaDB's extended capabilities; 0 from a MySQL server.
  std::uint32_t extendedCapabilities = 0;

  static MysqlInitialHandshakePacket decode(ByteSpan packet);
};

struct MysqlSslRequestPacket {
  std::uint32_t capabilityFlags = 0;
  std::uint32_t maxPacketSize = kMaxClientPacketSize;
  std::uint8_t characterSet = 0;
  std::uint32_t extendedCapabilities = 0;

  static MysqlSslRequestPacket createDefault(const MysqlInitialHandshakePacket& greeting);
  void encode(ByteWriter& w) const;
};

struct MysqlHandshakeResponse41Packet {
  std::uint32_t capabilityFlags = 0;
  std::uint32_t maxPacketSize = kMaxClientPacketSize;
  std::uint8_t characterSet = 0;
  std::vector<std::uint8_t> authResponse;
  std::string authPluginName;
  std::string username;
  std::optional<std::string> database;
  std::uint32_t extendedCapabilities = 0;

  static MysqlHandshakeResponse41Packet createWithNativePassword(const MysqlInitialHandshakePacket& greeting,
                                                                 std::string_view password, bool secure,
                                                                 std::string username);
  static MysqlHandshakeResponse41Packet createWithCachingSha2Password(const MysqlInitialHandshakePacket& greeting,
                                                                      std::string_view password, bool secure,
                                                                      std::string username);
  // A method whose first answer depends on more than the greeting (sha256_password's).
  static MysqlHandshakeResponse41Packet createWithAnswer(const MysqlInitialHandshakePacket& greeting,
                                                         std::string plugin, std::vector<std::uint8_t> answer,
                                                         bool secure, std::string username);
  void encode(ByteWriter& w) const;
};

struct MysqlAuthSwitchRequestPacket {
  std::string pluginName;
  std::vector<std::uint8_t> pluginData;

  static MysqlAuthSwitchRequestPacket decode(ByteSpan packet);
};

namespace MysqlAuthSwitchResponsePacket {
std::vector<std::uint8_t> createWithNativePassword(ByteSpan nonce, std::string_view password);
std::vector<std::uint8_t> createWithCachingSha2Password(ByteSpan nonce, std::string_view password);
}  // namespace MysqlAuthSwitchResponsePacket

// The extended capabilities the client asks for: metadata caching when the
// server offers it.
std::uint32_t requestedExtendedCapabilities(const MysqlInitialHandshakePacket& greeting);

// Greeting part 1 followed by the first 12 bytes of part 2.
std::vector<std::uint8_t> buildAuthNonce(ByteSpan part1, const std::optional<std::vector<std::uint8_t>>& part2);

}  // namespace quib
