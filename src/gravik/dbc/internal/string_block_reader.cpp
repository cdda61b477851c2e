#include "gravik/dbc/internal/string_block_reader.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gravik/dbc/exception.hpp"

namespace gravik {

namespace internal {

std::size_t firstInvalidUtf8(const std::uint8_t* data, std::size_t size) {
  std::size_t i = 0;
  while (i < size) {
    // Runs of ASCII go sixteen bytes at a time, the rest of a run eight.
#if defined(__SSE2__)
    while (i + 16 <= size) {
      const auto high = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i))));
      if (high != 0) {
        i += static_cast<std::size_t>(std::countr_zero(high));
        break;
      }
      i += 16;
    }
#endif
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

namespace {

// Bit k set where p[k] is not NUL, for the n <= 64 bytes at p.
std::uint64_t nonZeroBits(const std::uint8_t* p, std::size_t n) {
#if defined(__SSE2__)
  if (n == 64) {
    const __m128i zero = _mm_setzero_si128();
    std::uint64_t zeros = 0;
    for (int k = 0; k < 4; ++k) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
      zeros |= std::uint64_t(static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)))) << (16 * k);
    }
    return ~zeros;
  }
#endif
  std::uint64_t bits = 0;
  for (std::size_t k = 0; k < n; ++k) bits |= std::uint64_t(p[k] != 0) << k;
  return bits;
}

}  // namespace

StringBlockReader::StringBlockReader(internal::ByteBuffer bytes)
    : bytes_(std::move(bytes)), starts_((bytes_.size() + 63) / 64 + 1, 0) {
  const std::uint8_t* data = bytes_.data();
  const std::size_t size = bytes_.size();
  // A NUL is plain ASCII and never part of a longer sequence, so one check of
  // the whole block finds the same first bad byte as checking each string.
  const std::size_t bad = internal::firstInvalidUtf8(data, size);
  if (bad != size) throw Utf8DecodeException(static_cast<std::int64_t>(bad));
  // A string starts at every non-NUL byte at 0 or after a NUL: 64 bytes at a time.
  std::uint64_t carry = 0;  // whether the byte before this word is not NUL
  for (std::size_t word = 0; word * 64 < size; ++word) {
    const std::uint64_t nonZero = nonZeroBits(data + word * 64, std::min<std::size_t>(64, size - word * 64));
    const std::uint64_t starts = nonZero & ~((nonZero << 1) | carry);
    starts_[word] = starts;
    count_ += static_cast<std::size_t>(std::popcount(starts));
    carry = nonZero >> 63;
  }
  if (starts_[0] & 1) --count_;  // a string at 0 is the one already counted
  starts_[0] |= 1;               // offset 0: the empty string, or the block's first string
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
