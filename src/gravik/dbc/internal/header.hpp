// The 20-byte WDBC header: signature and four signed 32-bit counts.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace gravik {

inline constexpr std::uint32_t kDbcSignature = 0x43424457;  // "WDBC"
inline constexpr std::size_t kDbcHeaderSize = 20;

struct DbcHeader {
  std::int64_t recordCount = 0;
  std::int64_t fieldCount = 0;
  std::int64_t recordSize = 0;
  std::int64_t stringBlockSize = 0;

  // Checks length, signature, then field count, record count, record size and
  // string block size, in that order.
  static DbcHeader fromBytes(std::span<const std::uint8_t> bytes);
  std::array<std::uint8_t, kDbcHeaderSize> toBytes() const;

  bool operator==(const DbcHeader&) const = default;
  std::size_t hashCode() const;
  // "DbcHeader(records: <n>, fields: <n>, recordSize: <n>)".
  std::string toString() const;
};

}  // namespace gravik
