#include "quib_mysql/client/protocol/command/commands.hpp"

#include <charconv>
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

namespace {

[[noreturn]] void unsupportedParameter(const char* typeName) {
  throw MysqlClientException(std::string("Unsupported prepared-statement parameter type: ") + typeName);
}

template <typename T>
constexpr std::uint8_t typeOf() {
  if constexpr (std::is_same_v<T, std::monostate>) {
    return 6;  // NULL
  } else if constexpr (std::is_same_v<T, bool>) {
    return 1;  // TINY
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return 8;  // LONGLONG
  } else if constexpr (std::is_same_v<T, std::uint64_t>) {
    return 246;  // NEWDECIMAL: unsigned values are sent as decimal text (no unsigned flag)
  } else if constexpr (std::is_same_v<T, float>) {
    return 4;  // FLOAT: single precision as stored
  } else if constexpr (std::is_same_v<T, double>) {
    return 5;  // DOUBLE
  } else if constexpr (std::is_same_v<T, std::string>) {
    return 253;  // VAR_STRING
  } else if constexpr (std::is_same_v<T, Bytes>) {
    return 252;  // BLOB
  } else if constexpr (std::is_same_v<T, MysqlDateTime>) {
    return 12;  // DATETIME
  } else {
    static_assert(sizeof(T) == 0, "no parameter type for this kind");
  }
}

template <typename V>
std::uint8_t typeOfValue(const V& v) {
  if (v.valueless_by_exception()) unsupportedParameter("valueless variant");
  return std::visit([](const auto& x) { return typeOf<std::decay_t<decltype(x)>>(); }, v);
}

void writeDateTime(ByteWriter& w, const MysqlDateTime& t) {
  auto within = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  if (!within(t.year, 0, 9999) || !within(t.month, 0, 12) || !within(t.day, 0, 31) || !within(t.hour, 0, 23) ||
      !within(t.minute, 0, 59) || !within(t.second, 0, 59) || !within(t.microsecond, 0, 999999)) {
    throw MysqlClientException("Date-time parameter out of range");
  }
  w.u8(t.microsecond ? 11 : 7);
  w.u16(std::uint16_t(t.year));
  w.u8(std::uint8_t(t.month));
  w.u8(std::uint8_t(t.day));
  w.u8(std::uint8_t(t.hour));
  w.u8(std::uint8_t(t.minute));
  w.u8(std::uint8_t(t.second));
  if (t.microsecond) w.u32(std::uint32_t(t.microsecond));
}

template <typename V>
bool typesAre(std::span<const V> values, const std::vector<std::uint8_t>& types) {
  if (types.size() != values.size()) return false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (typeOfValue(values[i]) != types[i]) return false;
  }
  return true;
}

template <typename V>
std::vector<std::uint8_t> typesOfValues(std::span<const V> values) {
  std::vector<std::uint8_t> types;
  types.reserve(values.size());
  for (const V& v : values) types.push_back(typeOfValue(v));
  return types;
}

template <typename V>
void encodeExecute(ByteWriter& w, std::uint32_t statementId, std::span<const V> values,
                   std::vector<std::uint8_t>* boundTypes) {
  w.u8(0x17);
  w.u32(statementId);
  w.u8(0x00);  // no cursor
  w.u32(1);    // iteration count
  if (values.empty()) return;
  std::size_t bitmapAt = w.size();
  w.zeros((values.size() + 7) / 8);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (std::holds_alternative<std::monostate>(values[i])) w.buffer()[bitmapAt + i / 8] |= std::uint8_t(1u << (i % 8));
  }
  if (boundTypes && typesAre(values, *boundTypes)) {
    w.u8(0x00);  // the server keeps the types of the last execution
  } else {
    // Until this execution succeeds the server may hold either set.
    if (boundTypes) boundTypes->clear();
    w.u8(0x01);  // new parameters bound
    for (const V& v : values) {
      w.u8(typeOfValue(v));
      w.u8(0x00);
    }
  }
  for (const V& v : values) {
    std::visit(
        [&](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, bool>) {
            w.u8(x ? 1 : 0);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            w.u64(static_cast<std::uint64_t>(x));
          } else if constexpr (std::is_same_v<T, std::uint64_t>) {
            char digits[24];
            auto end = std::to_chars(digits, digits + sizeof digits, x).ptr;
            w.lenencText(std::string_view(digits, std::size_t(end - digits)));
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
          } else if constexpr (std::is_same_v<T, MysqlDateTime>) {
            writeDateTime(w, x);
          }
        },
        v);
  }
}

}  // namespace

std::uint8_t MysqlStatementExecuteCommand::parameterType(const Value& v) { return typeOfValue(v); }
std::uint8_t MysqlStatementExecuteCommand::parameterTypeOf(const MysqlParameter& v) { return typeOfValue(v); }

void MysqlStatementExecuteCommand::encode(ByteWriter& w, std::uint32_t statementId, const std::vector<Value>& values,
                                          std::vector<std::uint8_t>* boundTypes) {
  encodeExecute<Value>(w, statementId, values, boundTypes);
}

void MysqlStatementExecuteCommand::encodeParameters(ByteWriter& w, std::uint32_t statementId,
                                                    std::span<const MysqlParameter> values,
                                                    std::vector<std::uint8_t>* boundTypes) {
  encodeExecute<MysqlParameter>(w, statementId, values, boundTypes);
}

std::vector<std::uint8_t> MysqlStatementExecuteCommand::typesOf(const std::vector<Value>& values) {
  return typesOfValues<Value>(values);
}

std::vector<std::uint8_t> MysqlStatementExecuteCommand::typesOf(std::span<const MysqlParameter> values) {
  return typesOfValues<MysqlParameter>(values);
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
