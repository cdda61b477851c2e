// Column type codes of the protocol and how a value of each converts: the
// kind a text-protocol value becomes (best match) and how the binary protocol
// encodes it. Declared once; the decoders read this table.
#pragma once

#include <cstdint>
#include <string>

namespace quib {

inline constexpr std::uint16_t kBinaryCharset = 63;
inline constexpr std::uint16_t kUnsignedFlag = 0x0020;

// Best match of a text value: the kind the text converts to.
enum class MysqlBestMatch : std::uint8_t { text, integer, floating, doubleFloat, bytes };
// Binary encoding of a value.
enum class MysqlBinaryKind : std::uint8_t {
  none,       // not decodable
  int8, int16, int32, int64, float32, float64,
  decimalText,  // length-encoded text
  rawBytes,     // length-encoded bytes
  string,       // bytes with charset 63, else text
  date, dateTime, time
};

// X(code, name, best match, binary kind)
#define QUIB_MYSQL_COLUMN_TYPES(X)                 \
  X(0, DECIMAL, text, decimalText)                 \
  X(1, TINY, integer, int8)                        \
  X(2, SHORT, integer, int16)                      \
  X(3, LONG, integer, int32)                       \
  X(4, FLOAT, floating, float32)                   \
  X(5, DOUBLE, doubleFloat, float64)               \
  X(6, NULL_TYPE, text, none)                      \
  X(7, TIMESTAMP, text, dateTime)                  \
  X(8, LONGLONG, integer, int64)                   \
  X(9, INT24, integer, int32)                      \
  X(10, DATE, text, date)                          \
  X(11, TIME, text, time)                          \
  X(12, DATETIME, text, dateTime)                  \
  X(13, YEAR, integer, int16)                      \
  X(14, NEWDATE, text, date)                       \
  X(15, VARCHAR, text, string)                     \
  X(16, BIT, bytes, rawBytes)                      \
  X(17, TIMESTAMP2, text, dateTime)                \
  X(18, DATETIME2, text, dateTime)                 \
  X(19, TIME2, text, time)                         \
  X(245, JSON, text, decimalText)                  \
  X(246, NEWDECIMAL, text, decimalText)            \
  X(247, ENUM, text, string)                       \
  X(248, SET, text, string)                        \
  X(249, TINY_BLOB, bytes, string)                 \
  X(250, MEDIUM_BLOB, bytes, string)               \
  X(251, LONG_BLOB, bytes, string)                 \
  X(252, BLOB, bytes, string)                      \
  X(253, VAR_STRING, text, string)                 \
  X(254, STRING, text, string)                     \
  X(255, GEOMETRY, bytes, rawBytes)

struct MysqlColumnType {
  enum Code : std::uint8_t {
#define QUIB_X(code, name, best, binary) name = code,
    QUIB_MYSQL_COLUMN_TYPES(QUIB_X)
#undef QUIB_X
  };

  static MysqlColumnType create(int code) { return MysqlColumnType{code}; }

  int code = 0;

  // TINYINT(1) stays an integer: a stored 2 or -1 must read back as such.
  MysqlBestMatch getBestMatchKind(std::uint32_t /*columnLength*/) const { return bestMatch(code); }
  MysqlBinaryKind binaryKind() const { return binaryKindOf(code); }
  std::string name() const;

  static MysqlBestMatch bestMatch(int code);
  static MysqlBinaryKind binaryKindOf(int code);
};

}  // namespace quib
