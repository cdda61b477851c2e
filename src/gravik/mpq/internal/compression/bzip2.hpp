// A decoder of the bzip2 stream format (the 0x10 method of compressed units).
// Block checksums are verified; the stream checksum is not compared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gravik {

class BZip2 {
 public:
  // expected = 0 sets no limit on the output.
  static std::vector<std::uint8_t> decompress(std::span<const std::uint8_t> stream, std::size_t expected);
  static void decompressInto(std::span<const std::uint8_t> stream, std::size_t expected, std::vector<std::uint8_t>& out);
};

}  // namespace gravik
