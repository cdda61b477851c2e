// The string block of a loaded file. The block is validated as UTF-8 once, at
// construction, and the start of every run of non-NUL bytes is marked, so a
// lookup is a bit test and a scan to the run's NUL. Immutable afterwards.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gravik/dbc/internal/byte_buffer.hpp"

namespace gravik {

class StringBlockReader {
 public:
  explicit StringBlockReader(internal::ByteBuffer bytes);
  explicit StringBlockReader(std::span<const std::uint8_t> bytes)
      : StringBlockReader(internal::ByteBuffer(bytes.begin(), bytes.end())) {}

  // The string that starts at offset; StringOffsetOutOfRangeException when the
  // offset is negative, not below the block size or not the start of a string.
  // The view lives as long as this reader.
  std::string_view read(std::int64_t offset) const {
    if (offset < 0 || offset >= static_cast<std::int64_t>(bytes_.size()) || !isEntry(offset)) throwOutOfRange(offset);
    if (bytes_[static_cast<std::size_t>(offset)] == 0) return {};  // most fields hold ""
    return lengthAt(static_cast<std::size_t>(offset));
  }

  // Whether offset is an index entry (the start of a string).
  bool isStart(std::uint64_t offset) const {
    return offset < bytes_.size() && isEntry(static_cast<std::int64_t>(offset));
  }

  std::size_t count() const { return count_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  // "StringBlock(size: <n>, count: <n>)".
  std::string toString() const;

 private:
  bool isEntry(std::int64_t offset) const {
    const auto o = static_cast<std::uint64_t>(offset);
    return (starts_[o >> 6] >> (o & 63)) & 1u;
  }
  std::string_view lengthAt(std::size_t offset) const;
  [[noreturn]] void throwOutOfRange(std::int64_t offset) const;

  internal::ByteBuffer bytes_;
  std::vector<std::uint64_t> starts_;  // one bit per byte: a string starts here
  std::size_t count_ = 1;              // the empty string at 0
};

namespace internal {
// Index of the first byte where [data, data + size) stops being strict UTF-8,
// or size when all of it is valid.
std::size_t firstInvalidUtf8(const std::uint8_t* data, std::size_t size);
}  // namespace internal

}  // namespace gravik
