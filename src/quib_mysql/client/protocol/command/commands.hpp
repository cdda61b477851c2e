// Client commands (COM_QUERY, COM_QUIT, COM_STMT_PREPARE/EXECUTE/CLOSE) and the
// first response to a prepare. Encoders write the payload into a packet
// writer whose first 4 bytes are reserved for the frame header.
#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <string_view>
#include <vector>

#include "quib/value.hpp"
#include "quib_mysql/client/protocol/mysql_packet.hpp"

namespace quib {

namespace MysqlQueryCommand {
void encode(ByteWriter& w, std::string_view sql);
}
namespace MysqlQuitCommand {
void encode(ByteWriter& w);
}
namespace MysqlStatementPrepareCommand {
void encode(ByteWriter& w, std::string_view sql);
}
// A date-time parameter, written with the calendar fields it carries (no
// time-zone conversion); microsecond is the whole sub-second part.
struct MysqlDateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int microsecond = 0;
};

// A bound value of a prepared statement: the kinds of Value (same order),
// plus booleans and date-times, which the binary protocol sends as their
// own types.
using MysqlParameter = std::variant<std::monostate, std::int64_t, std::uint64_t, float, double, std::string, Bytes,
                                    bool, MysqlDateTime>;

namespace MysqlStatementExecuteCommand {
// Type byte of a bound value; a value it cannot send (a variant left
// without a value) fails with "Unsupported prepared-statement parameter type".
std::uint8_t parameterType(const Value& v);
std::uint8_t parameterTypeOf(const MysqlParameter& v);
// With boundTypes, the type bytes the server already holds for the statement
// (those of its last successful execution): when this execution's types are
// the same they are not sent again; otherwise they are sent and boundTypes
// becomes empty until the caller records the new ones (typesOf) on success.
void encode(ByteWriter& w, std::uint32_t statementId, const std::vector<Value>& values,
            std::vector<std::uint8_t>* boundTypes = nullptr);
void encodeParameters(ByteWriter& w, std::uint32_t statementId, std::span<const MysqlParameter> values,
                      std::vector<std::uint8_t>* boundTypes = nullptr);
// The type bytes of values, as encode sends them.
std::vector<std::uint8_t> typesOf(const std::vector<Value>& values);
std::vector<std::uint8_t> typesOf(std::span<const MysqlParameter> values);
}  // namespace MysqlStatementExecuteCommand
namespace MysqlStatementCloseCommand {
void encode(ByteWriter& w, std::uint32_t statementId);
}

struct MysqlStatementPrepareOkPacket {
  std::uint32_t statementId = 0;
  std::uint16_t numColumns = 0;
  std::uint16_t numParams = 0;
};

namespace MysqlPacketDecoder {
// Prepare-OK, or an ERR packet.
std::variant<MysqlStatementPrepareOkPacket, MysqlErrorPacket> decodeStatementPrepareResponse(ByteSpan packet);
}

}  // namespace quib
