// One field of every record of a loaded file, for callers that want whole
// columns or read many records field by field. The loader checked the record
// block and every string offset when it opened the file, so element reads do
// no checks. A view is valid while its loader (or a record of it) is alive.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "gravik/dbc/internal/byte_reader.hpp"
#include "gravik/dbc/internal/string_block_reader.hpp"

namespace gravik {

// T is the value read at the field's offset, little-endian: std::uint8_t,
// std::int8_t, std::int16_t, std::int32_t, std::uint32_t, std::int64_t or float.
template <class T>
class DbcColumn {
 public:
  DbcColumn(const std::uint8_t* first, std::size_t stride, std::size_t size)
      : first_(first), stride_(stride), size_(size) {}

  std::size_t size() const { return size_; }
  T operator[](std::size_t record) const { return internal::loadLittleEndian<T>(first_ + record * stride_); }

  // Copies every value into out, which holds size() values.
  void copyTo(T* out) const {
    const std::uint8_t* p = first_;
    for (std::size_t r = 0; r < size_; ++r, p += stride_) out[r] = internal::loadLittleEndian<T>(p);
  }

 private:
  const std::uint8_t* first_;
  std::size_t stride_;
  std::size_t size_;
};

// The strings of a string field; each view lives as long as the loader.
class DbcStringColumn {
 public:
  DbcStringColumn(const std::uint8_t* first, std::size_t stride, std::size_t size, const StringBlockReader& strings)
      : first_(first),
        stride_(stride),
        size_(size),
        block_(reinterpret_cast<const char*>(strings.bytes().data())),
        blockSize_(strings.bytes().size()),
        zero_(blockSize_ == 0 ? std::string_view() : std::string_view(block_, lengthAt(block_, blockSize_))) {}

  std::size_t size() const { return size_; }
  std::string_view operator[](std::size_t record) const {
    return at(internal::loadLittleEndian<std::uint32_t>(first_ + record * stride_));
  }
  // The string at an offset the loader checked (any string field's value).
  // Most fields hold offset 0; any other checked offset starts a non-empty
  // string, so neither needs a look at the block first.
  std::string_view at(std::uint32_t offset) const {
    if (offset == 0) return zero_;
    const char* s = block_ + offset;
    return {s, lengthAt(s, blockSize_ - offset)};
  }

 private:
  const std::uint8_t* first_;
  std::size_t stride_;
  std::size_t size_;
  // Up to the NUL or the block's end (its last string may lack the NUL).
  // Inline, a word at a time: the strings are short and many.
  static std::size_t lengthAt(const char* s, std::size_t left) {
    std::size_t n = 0;
    for (; n + 8 <= left; n += 8) {
      std::uint64_t word;
      std::memcpy(&word, s + n, 8);
      const std::uint64_t zero = (word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull;
      if (zero) {
        if constexpr (std::endian::native == std::endian::little) return n + (std::countr_zero(zero) >> 3);
        break;
      }
    }
    while (n < left && s[n] != 0) ++n;
    return n;
  }

  const char* block_;
  std::size_t blockSize_;
  std::string_view zero_;  // the string at offset 0: "" unless the block lacks its leading NUL
};

}  // namespace gravik
