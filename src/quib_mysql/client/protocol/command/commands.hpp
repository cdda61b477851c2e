// Client commands (COM_QUERY, COM_QUIT, COM_STMT_PREPARE/EXECUTE/CLOSE) and the
// first response to a prepare. Encoders write the payload into a packet
// writer whose first 4 bytes are reserved for the frame header.
#pragma once

#include <cstdint>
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
namespace MysqlStatementExecuteCommand {
// Type byte of a bound value.
std::uint8_t parameterType(const Value& v);
void encode(ByteWriter& w, std::uint32_t statementId, const std::vector<Value>& values);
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
