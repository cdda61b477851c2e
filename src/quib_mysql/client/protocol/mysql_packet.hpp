// Packet framing and the three generic responses (OK, ERR, EOF). Packet
// bytes as handed up by the transport still start with their 4-byte header
// (length = min(payload, 0xFFFFFF), sequence id of the first frame); every
// decoder reads the payload from offset 4.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "quib_mysql/client/protocol/byte_codec.hpp"

namespace quib {

inline constexpr std::uint32_t kMaxFramePayload = 0xFFFFFF;
inline constexpr std::uint16_t kServerMoreResultsExist = 0x0008;

struct MysqlPacketHeader {
  std::uint32_t payloadLength;
  std::uint8_t sequenceId;
};

struct MysqlOkPacket {
  std::uint8_t header = 0;
  std::uint64_t affectedRows = 0;
  std::uint16_t warnings = 0;
};

struct MysqlErrorPacket {
  int errorCode = 0;
  std::string message;
};

struct MysqlEofPacket {
  std::uint16_t statusFlags = 0;
};

// 0x01 during authentication: caching_sha2_password's status byte or key text.
struct MysqlExtraAuthDataPacket {
  std::string data;
};

enum class MysqlGenericPacketType { ok, error, eof, other };

struct MysqlGenericPacket {
  MysqlPacketHeader header;
  std::variant<MysqlOkPacket, MysqlErrorPacket, MysqlEofPacket, MysqlExtraAuthDataPacket> payload;
};

namespace MysqlPacket {
MysqlPacketHeader decodePacketHeader(ByteSpan packet);
// Payload length of the first frame plus 4.
std::size_t getPacketLength(ByteSpan packet);
// Frames a payload: chunks of at most 0xFFFFFF bytes with consecutive sequence
// ids, and a closing empty frame when the length is a multiple of 0xFFFFFF
// (an empty payload is one empty frame).
std::vector<std::uint8_t> encode(std::uint8_t sequenceId, ByteSpan payload);
// Frames in place a writer whose first 4 bytes were reserved for the header;
// returns the sequence id of the last frame.
std::uint8_t frameInPlace(std::vector<std::uint8_t>& buffer, std::uint8_t sequenceId);
// The sequence id of the last frame of encoded bytes.
std::uint8_t lastFrameSequenceId(ByteSpan framed);
}  // namespace MysqlPacket

// A writer with room for the header, for frameInPlace.
inline ByteWriter packetWriter(std::size_t reserve = 128) {
  ByteWriter w(reserve + 4);
  w.zeros(4);
  return w;
}

namespace MysqlPacketDecoder {
void checkMinLength(ByteSpan packet);
MysqlGenericPacketType detectPacketType(ByteSpan packet);
MysqlGenericPacket decodeGeneric(ByteSpan packet);
MysqlOkPacket decodeOk(ByteSpan packet);
MysqlErrorPacket decodeError(ByteSpan packet);
MysqlEofPacket decodeEof(ByteSpan packet);
inline ByteSpan payloadOf(ByteSpan packet) { return packet.subspan(4); }
}  // namespace MysqlPacketDecoder

}  // namespace quib
