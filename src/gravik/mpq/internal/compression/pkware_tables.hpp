// Code tables of the implode format. The format gives, per symbol, a code length;
// the codes are the bit-complemented canonical codes of those lengths, sent least
// significant bit first. Everything here is computed at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace gravik::pkware {

// Code lengths written as runs of {count, length}.
struct Run {
  std::uint8_t count;
  std::uint8_t length;
};

template <std::size_t N, std::size_t R>
constexpr std::array<std::uint8_t, N> expandRuns(const std::array<Run, R>& runs) {
  std::array<std::uint8_t, N> lengths{};
  std::size_t at = 0;
  for (const Run& run : runs) {
    for (std::uint8_t k = 0; k < run.count; ++k) lengths[at++] = run.length;
  }
  return lengths;
}

// The stream's bit patterns (LSB first) of the codes of the given lengths.
template <std::size_t N>
constexpr std::array<std::uint16_t, N> streamCodes(const std::array<std::uint8_t, N>& lengths) {
  std::array<std::uint16_t, N> codes{};
  std::uint32_t next = 0;
  for (std::uint8_t length = 1; length <= 16; ++length) {
    for (std::size_t s = 0; s < N; ++s) {
      if (lengths[s] != length) continue;
      const std::uint32_t inverted = ~next & ((1u << length) - 1);
      std::uint32_t reversed = 0;
      for (std::uint8_t b = 0; b < length; ++b) reversed |= ((inverted >> b) & 1u) << (length - 1 - b);
      codes[s] = static_cast<std::uint16_t>(reversed);
      ++next;
    }
    next <<= 1;
  }
  return codes;
}

// Direct lookup of `size` entries: symbol s sits at code(s) and at every index
// that adds 2^length(s); a later symbol wins a shared index.
template <std::size_t Size, std::size_t N>
constexpr std::array<std::uint8_t, Size> decodeTable(const std::array<std::uint16_t, N>& codes,
                                                     const std::array<std::uint8_t, N>& lengths) {
  std::array<std::uint8_t, Size> table{};
  for (std::size_t s = 0; s < N; ++s) {
    for (std::size_t i = codes[s]; i < Size; i += std::size_t{1} << lengths[s]) table[i] = static_cast<std::uint8_t>(s);
  }
  return table;
}

// Length codes: index i encodes repetition lengths 2 + lenBase[i] + extra bits.
inline constexpr std::array<std::uint8_t, 16> lenBits{3, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7};
inline constexpr std::array<std::uint8_t, 16> exLenBits{0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr std::array<std::uint16_t, 16> lenBase{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 14, 22, 38, 70, 134, 262};
inline constexpr std::array<std::uint16_t, 16> lenCode = streamCodes(lenBits);

// Distance codes: the high bits of a distance.
inline constexpr std::array<std::uint8_t, 64> distBits =
    expandRuns<64>(std::array<Run, 6>{{{1, 2}, {2, 4}, {4, 5}, {15, 6}, {26, 7}, {16, 8}}});
inline constexpr std::array<std::uint16_t, 64> distCode = streamCodes(distBits);

// ASCII-mode literal codes of the 256 byte values.
inline constexpr std::array<std::uint8_t, 256> chBitsAsc = expandRuns<256>(std::array<Run, 98>{{
    {1, 11}, {8, 12}, {1, 8}, {1, 7}, {2, 12}, {1, 7}, {12, 12}, {1, 13}, {5, 12}, {1, 4}, {1, 10}, {1, 8},
    {1, 12}, {1, 10}, {1, 12}, {1, 10}, {1, 8}, {2, 7}, {1, 8}, {1, 9}, {1, 7}, {1, 6}, {1, 7}, {1, 8},
    {1, 7}, {1, 6}, {4, 7}, {1, 8}, {2, 7}, {2, 8}, {1, 12}, {1, 11}, {1, 7}, {1, 9}, {1, 11}, {1, 12},
    {1, 6}, {1, 7}, {2, 6}, {1, 5}, {1, 7}, {2, 8}, {1, 6}, {1, 11}, {1, 9}, {1, 6}, {1, 7}, {2, 6},
    {1, 7}, {1, 11}, {3, 6}, {1, 7}, {1, 9}, {1, 8}, {2, 9}, {1, 11}, {1, 8}, {1, 11}, {1, 9}, {1, 12},
    {1, 8}, {1, 12}, {1, 5}, {3, 6}, {1, 5}, {3, 6}, {1, 5}, {1, 11}, {1, 7}, {1, 5}, {1, 6}, {2, 5},
    {1, 6}, {1, 10}, {4, 5}, {1, 8}, {1, 7}, {2, 8}, {1, 10}, {2, 11}, {3, 12}, {16, 13}, {16, 13}, {16, 13},
    {16, 12}, {16, 12}, {16, 12}, {1, 13}, {1, 12}, {3, 13}, {1, 12}, {3, 13}, {1, 12}, {4, 13}, {1, 12}, {3, 13},
    {3, 12}, {11, 13},
}});
inline constexpr std::array<std::uint16_t, 256> chCodeAsc = streamCodes(chBitsAsc);

inline constexpr std::array<std::uint8_t, 256> lengthCodes = decodeTable<256>(lenCode, lenBits);
inline constexpr std::array<std::uint8_t, 256> distanceCodes = decodeTable<256>(distCode, distBits);
inline constexpr std::array<std::uint8_t, 8192> asciiSymbols = decodeTable<8192>(chCodeAsc, chBitsAsc);

}  // namespace gravik::pkware
