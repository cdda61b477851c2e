#include "gravik/dbc/internal/string_block_reader.hpp"

#include <cstring>

#include "gravik/dbc/exception.hpp"

namespace gravik {

namespace internal {

std::size_t firstInvalidUtf8(const std::uint8_t* data, std::size_t size) {
  std::size_t i = 0;
  while (i < size) {
    // Runs of ASCII go eight bytes at a time.
    while (i + 8 <= size) {
      std::uint64_t word;
      std::memcpy(&word, data + i, 8);
      if (word & 0x8080808080808080ull) break;
      i += 8;
    }
    if (i >= size) break;
    const std::uint8_t c = data[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t length;
    std::uint32_t min;
    std::uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2, min = 0x80, cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3, min = 0x800, cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4, min = 0x10000, cp = c & 0x07;
    } else {
      return i;
    }
    if (size - i < length) return i;
    for (std::size_t k = 1; k < length; ++k) {
      const std::uint8_t cc = data[i + k];
      if ((cc & 0xC0) != 0x80) return i;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
    i += length;
  }
  return size;
}

}  // namespace internal

StringBlockReader::StringBlockReader(internal::ByteBuffer bytes)
    : bytes_(std::move(bytes)), starts_((bytes_.size() + 63) / 64 + 1, 0) {
  starts_[0] |= 1;  // offset 0: the empty string, or the block's first string
  const std::uint8_t* data = bytes_.data();
  const std::size_t size = bytes_.size();
  std::size_t i = 0;
  while (i < size) {
    if (data[i] == 0) {
      ++i;
      continue;
    }
    const void* nul = std::memchr(data + i, 0, size - i);
    const std::size_t j = nul ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - data) : size;
    const std::size_t bad = internal::firstInvalidUtf8(data + i, j - i);
    if (bad != j - i) throw Utf8DecodeException(static_cast<std::int64_t>(i + bad));
    starts_[i >> 6] |= std::uint64_t{1} << (i & 63);
    if (i != 0) ++count_;
    i = j;
  }
}

std::string_view StringBlockReader::lengthAt(std::size_t offset) const {
  const char* begin = reinterpret_cast<const char*>(bytes_.data()) + offset;
  const void* nul = std::memchr(begin, 0, bytes_.size() - offset);
  const std::size_t length =
      nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - begin) : bytes_.size() - offset;
  return {begin, length};
}

void StringBlockReader::throwOutOfRange(std::int64_t offset) const {
  throw StringOffsetOutOfRangeException(offset, static_cast<std::int64_t>(bytes_.size()));
}

std::string StringBlockReader::toString() const {
  return "StringBlock(size: " + std::to_string(bytes_.size()) + ", count: " + std::to_string(count_) + ")";
}

}  // namespace gravik
