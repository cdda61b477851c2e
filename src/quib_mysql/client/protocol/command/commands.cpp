#include "quib_mysql/client/protocol/command/commands.hpp"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace quib {

void MysqlQueryCommand::encode(ByteWriter& w, std::string_view sql) {
  w.u8(0x03);
  w.text(sql);
}

void MysqlQuitCommand::encode(ByteWriter& w) { w.u8(0x01); }

void MysqlStatementPrepareCommand::encode(ByteWriter& w, std::string_view sql) {
  w.u8(0x16);
  w.text(sql);
}

std::uint8_t MysqlStatementExecuteCommand::parameterType(const Value& v) {
  switch (v.index()) {
    case 0:
      return 6;  // NULL
    case 1:
      return 8;  // LONGLONG
    case 2:
      return 246;  // NEWDECIMAL: unsigned values are sent as decimal text (no unsigned flag)
    case 3:
      return 4;  // FLOAT: single precision as stored
    case 4:
      return 5;  // DOUBLE
    case 5:
      return 253;  // VAR_STRING
    default:
      return 252;  // BLOB
  }
}

void MysqlStatementExecuteCommand::encode(ByteWriter& w, std::uint32_t statementId, const std::vector<Value>& values) {
  w.u8(0x17);
  w.u32(statementId);
  w.u8(0x00);  // no cursor
  w.u32(1);    // iteration count
  if (values.empty()) return;
  std::size_t bitmapAt = w.size();
  w.zeros((values.size() + 7) / 8);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (isNull(values[i])) w.buffer()[bitmapAt + i / 8] |= std::uint8_t(1u << (i % 8));
  }
  w.u8(0x01);  // new parameters bound
  for (const Value& v : values) {
    w.u8(parameterType(v));
    w.u8(0x00);
  }
  for (const Value& v : values) {
    std::visit(
        [&](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, std::int64_t>) {
            w.u64(static_cast<std::uint64_t>(x));
          } else if constexpr (std::is_same_v<T, std::uint64_t>) {
            w.lenencText(std::to_string(x));
          } else if constexpr (std::is_same_v<T, float>) {
            std::uint32_t bits;
            std::memcpy(&bits, &x, 4);
            w.u32(bits);
          } else if constexpr (std::is_same_v<T, double>) {
            std::uint64_t bits;
            std::memcpy(&bits, &x, 8);
            w.u64(bits);
          } else if constexpr (std::is_same_v<T, std::string>) {
            w.lenencText(x);
          } else if constexpr (std::is_same_v<T, Bytes>) {
            w.lenencBytes(x);
          }
        },
        v);
  }
}

void MysqlStatementCloseCommand::encode(ByteWriter& w, std::uint32_t statementId) {
  w.u8(0x19);
  w.u32(statementId);
}

namespace MysqlPacketDecoder {
std::variant<MysqlStatementPrepareOkPacket, MysqlErrorPacket> decodeStatementPrepareResponse(ByteSpan packet) {
  checkMinLength(packet);
  std::uint8_t type = packet[4];
  if (type == 0xFF) return decodeError(packet);
  if (type != 0x00) {
    MysqlPacketHeader h = MysqlPacket::decodePacketHeader(packet);
    throw MysqlProtocolException("Unexpected header type while decoding COM_STMT_PREPARE response: length " +
                                 std::to_string(h.payloadLength) + ", sequence " + std::to_string(h.sequenceId));
  }
  ByteReader r(packet, 4);
  r.need(12);
  r.u8();
  MysqlStatementPrepareOkPacket ok;
  ok.statementId = r.u32();
  ok.numColumns = r.u16();
  ok.numParams = r.u16();
  return ok;
}
}  // namespace MysqlPacketDecoder

}  // namespace quib
