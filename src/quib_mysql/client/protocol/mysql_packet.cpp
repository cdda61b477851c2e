/*
 * Frames outgoing MySQL payloads and decodes the generic server responses. On the way out, a
 * payload that fits one frame gets its header written into the reserved first 4 bytes; a larger
 * one is copied into several frames. On the way in, the packet decoders expect a packet that still
 * carries its header, refuse one without a payload byte, and read from offset 4, where the first
 * byte tells the kind of response.
 */
#include "quib_mysql/client/protocol/mysql_packet.hpp"

namespace quib {
namespace MysqlPacket {

MysqlPacketHeader decodePacketHeader(ByteSpan packet) {
  ByteReader r(packet);
  std::uint32_t len = r.u24();
  return {len, r.u8()};
}

std::size_t getPacketLength(ByteSpan packet) { return decodePacketHeader(packet).payloadLength + 4; }

std::vector<std::uint8_t> encode(std::uint8_t sequenceId, ByteSpan payload) {
  std::vector<std::uint8_t> out;
  // One header per full chunk, one for the last or closing frame and one to spare, so the vector
  // does not reallocate while frames are appended.
  out.reserve(payload.size() + 4 * (payload.size() / kMaxFramePayload + 2));
  std::size_t pos = 0;
  std::uint8_t seq = sequenceId;
  auto header = [&](std::size_t len) {
    out.push_back(std::uint8_t(len));
    out.push_back(std::uint8_t(len >> 8));
    out.push_back(std::uint8_t(len >> 16));
    // The counter is one byte wide, so the id after 255 is 0.
    out.push_back(seq++);
  };
  while (pos < payload.size()) {
    std::size_t n = std::min<std::size_t>(kMaxFramePayload, payload.size() - pos);
    header(n);
    out.insert(out.end(), payload.begin() + pos, payload.begin() + pos + n);
    pos += n;
  }
  // A frame shorter than the maximum ends a packet. A payload of exactly 0xFFFFFF bytes would
  // otherwise leave the receiver waiting for more.
  if (payload.empty() || payload.size() % kMaxFramePayload == 0) header(0);
  return out;
}

std::uint8_t frameInPlace(std::vector<std::uint8_t>& buffer, std::uint8_t sequenceId) {
  // The buffer must already hold the 4 reserved bytes, or this subtraction wraps.
  std::size_t payload = buffer.size() - 4;
  if (payload < kMaxFramePayload) {
    buffer[0] = std::uint8_t(payload);
    buffer[1] = std::uint8_t(payload >> 8);
    buffer[2] = std::uint8_t(payload >> 16);
    buffer[3] = sequenceId;
    return sequenceId;
  }
  // encode writes its own headers, so the reserved bytes are left out of the payload.
  std::vector<std::uint8_t> framed = encode(sequenceId, ByteSpan(buffer).subspan(4));
  buffer.swap(framed);
  return lastFrameSequenceId(buffer);
}

// Hops from header to header by payload length without looking at the payloads; input shorter than
// one header gives 0.
std::uint8_t lastFrameSequenceId(ByteSpan framed) {
  std::size_t pos = 0;
  std::uint8_t last = 0;
  while (pos + 4 <= framed.size()) {
    MysqlPacketHeader h = decodePacketHeader(framed.subspan(pos));
    last = h.sequenceId;
    pos += std::size_t(h.payloadLength) + 4;
  }
  return last;
}

}  // namespace MysqlPacket

namespace MysqlPacketDecoder {

void checkMinLength(ByteSpan packet) {
  if (packet.size() <= 4) {
    throw MysqlProtocolException("Packet is too short to decode (" + std::to_string(packet.size()) + " bytes)");
  }
}

// The reassembled payload may exceed the header's 24-bit length field, so the
// payload's true length is what follows the header.
static std::size_t payloadLength(ByteSpan packet) { return packet.size() - 4; }

MysqlGenericPacketType detectPacketType(ByteSpan packet) {
  checkMinLength(packet);
  std::uint8_t type = packet[4];
  std::size_t len = payloadLength(packet);
  // The shortest full OK payload is 7 bytes: marker, two one-byte integers, status flags and
  // warnings.
  if (type == 0x00 && len > 6) return MysqlGenericPacketType::ok;
  // 0xFE also introduces an 8-byte length-encoded integer, which takes at least 9 bytes; the
  // length tells the two apart.
  if (type == 0xFE && len < 9) return MysqlGenericPacketType::eof;
  if (type == 0xFF) return MysqlGenericPacketType::error;
  return MysqlGenericPacketType::other;
}

MysqlOkPacket decodeOk(ByteSpan packet) {
  checkMinLength(packet);
  ByteReader r(packet, 4);
  MysqlOkPacket ok;
  ok.header = r.u8();
  ok.affectedRows = r.lenencInt();
  r.lenencInt();  // last insert id: checked, not kept
  if (r.remaining() >= 4) {
    r.u16();  // status flags
    ok.warnings = r.u16();
  }
  return ok;
}

MysqlErrorPacket decodeError(ByteSpan packet) {
  checkMinLength(packet);
  ByteReader r(packet, 4);
  r.u8();
  MysqlErrorPacket err;
  err.errorCode = r.u16();
  // The SQL state comes with its '#' marker; an error sent before the
  // handshake (too many connections) has neither.
  if (r.remaining() >= 6 && r.peek() == '#') r.skip(6);
  err.message = r.restString();
  return err;
}

MysqlEofPacket decodeEof(ByteSpan packet) {
  checkMinLength(packet);
  ByteReader r(packet, 4);
  // Steps over the marker and the two-byte warning count to reach the status flags.
  r.skip(3);
  return {r.u16()};
}

MysqlGenericPacket decodeGeneric(ByteSpan packet) {
  checkMinLength(packet);
  MysqlPacketHeader header = MysqlPacket::decodePacketHeader(packet);
  std::uint8_t type = packet[4];
  std::size_t len = payloadLength(packet);
  if (type == 0x00 && len >= 7) return {header, decodeOk(packet)};
  if (type == 0xFE && len < 9) return {header, decodeEof(packet)};
  if (type == 0xFF) return {header, decodeError(packet)};
  if (type == 0x01) {
    ByteReader r(packet, 5);
    return {header, MysqlExtraAuthDataPacket{r.restString()}};
  }
  throw MysqlProtocolException("Unsupported generic packet: " + bytesToList(packet));
}

}  // namespace MysqlPacketDecoder
}  // namespace quib
