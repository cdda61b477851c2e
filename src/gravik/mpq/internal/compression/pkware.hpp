// PKWARE Data Compression Library "explode": the imploded flag's units and the
// 0x08 method of compressed units. Binary and ASCII literal modes, 1/2/4 KiB
// dictionaries. The code tables are derived at compile time from the format's
// code lengths, and decoding uses direct lookup tables of 8 and 13 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gravik {

class PkwareExplode {
 public:
  // At most expected bytes; fewer when the data end before the end marker.
  static std::vector<std::uint8_t> decompress(std::span<const std::uint8_t> data, std::size_t expected);
  static void decompressInto(std::span<const std::uint8_t> data, std::size_t expected, std::vector<std::uint8_t>& out);
};

}  // namespace gravik
