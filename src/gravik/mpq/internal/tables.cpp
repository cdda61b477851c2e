/*
 * Reads a whole table as raw bytes in one call, once its range is known to lie inside the source.
 * The bytes are returned as stored, so decrypting them is left to the caller.
 */
#include "gravik/mpq/internal/tables.hpp"

#include <string>

#include "gravik/mpq/exception.hpp"

namespace gravik {

std::vector<std::uint8_t> readMpqTable(MpqSource& file, std::int64_t position, std::uint64_t count,
                                       std::uint64_t entrySize, std::string_view label) {
  const std::uint64_t length = count * entrySize;  // count < 2^32, entrySize <= 16: no overflow
  // Position is compared first, so the subtraction in the test cannot wrap. In a file of 100
  // bytes, a table at 90 may be 10 bytes long but not 11.
  const std::uint64_t fileLength = file.length();
  // The bound is checked before anything is allocated from the stored count.
  if (position < 0 || static_cast<std::uint64_t>(position) > fileLength ||
      length > fileLength - static_cast<std::uint64_t>(position)) {
    throw MpqCorruptException(std::string(label) + "越界：偏移 " + std::to_string(position) + "，长度 " +
                              std::to_string(length) + "，文件长度 " + std::to_string(fileLength));
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
  const std::size_t got = file.readAt(static_cast<std::uint64_t>(position), bytes);
  // The length was fixed when the source was opened, so a file cut shorter since then passes the
  // bound and is caught here.
  if (got < bytes.size()) {
    throw MpqCorruptException(std::string(label) + "读取不完整：期望 " + std::to_string(length) + " 字节，实际 " +
                              std::to_string(got));
  }
  return bytes;
}

}  // namespace gravik
