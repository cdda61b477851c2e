// Decoders of a result set: column count, column definitions, text rows and
// binary rows. Rows are decoded straight into their typed values (one pass,
// no intermediate text for numbers): integers as int64_t (uint64_t for an
// unsigned BIGINT), FLOAT as float, DOUBLE as double, binary columns as bytes,
// everything else as UTF-8 text (dates, times and DECIMAL included; a
// malformed part of a stored text as U+FFFD).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "quib/value.hpp"
#include "quib_mysql/client/protocol/column_type.hpp"
#include "quib_mysql/client/protocol/mysql_packet.hpp"

namespace quib {

enum class MysqlTextDecode : std::uint8_t { text, bytes, integer, floating, doubleFloat };

struct MysqlColumnDefinition {
  std::string name;
  std::uint16_t characterSet = 0;
  std::uint32_t columnLength = 0;
  MysqlColumnType type;
  std::uint16_t flags = 0;
  // Derived once when decoded, so each value needs no table look-up.
  MysqlTextDecode textDecode = MysqlTextDecode::text;
  MysqlBinaryKind binaryKind = MysqlBinaryKind::none;

  bool isUnsigned() const { return flags & kUnsignedFlag; }
  bool isBinaryCharset() const { return characterSet == kBinaryCharset; }
  // Recomputes the derived fields from type, character set and flags.
  void derive();
};

using MysqlColumns = std::shared_ptr<const std::vector<MysqlColumnDefinition>>;

struct MysqlColumnCount {
  std::uint64_t count = 0;
  // False only where the server may skip definitions it sent before
  // (MariaDB's metadata caching): the last ones received still hold.
  bool metadataFollows = true;
};

// An OK packet, an ERR packet or the number of columns that follow.
using MysqlColumnCountResult = std::variant<MysqlOkPacket, MysqlErrorPacket, MysqlColumnCount>;

namespace MysqlPacketDecoder {
// With metadataFlag the count is followed by the metadata-follows byte.
MysqlColumnCountResult decodeColumnCount(ByteSpan packet, bool metadataFlag = false);
MysqlColumnDefinition decodeColumnDefinition(ByteSpan packet);
// Appends one value per column to out.
void decodeTextRow(ByteSpan packet, const std::vector<MysqlColumnDefinition>& columns, std::vector<Value>& out);
void decodeBinaryRow(ByteSpan packet, const std::vector<MysqlColumnDefinition>& columns, std::vector<Value>& out);
}  // namespace MysqlPacketDecoder

// One binary value at offset of row; returns the bytes consumed.
std::size_t decodeBinaryColumnValue(int typeCode, ByteSpan row, std::size_t offset, std::uint16_t characterSet,
                                    bool isUnsigned, Value& out);
// A text-protocol value of column converted to its typed form.
Value convertTextValue(ByteSpan text, const MysqlColumnDefinition& column);

}  // namespace quib
