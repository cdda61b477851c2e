// Multi-method units of compressed MPQ files: a mask byte, then data that went
// through each method of the mask. Decoding applies them in the fixed order of
// the method list. Every failure is an MpqCompressionException.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gravik {

class MpqCompressor {
 public:
  // unit begins with the mask byte; expected is the unit's unpacked size.
  static std::vector<std::uint8_t> decompress(std::span<const std::uint8_t> unit, std::size_t expected);
  // The same into out, whose capacity is reused (its old content is dropped).
  static void decompressInto(std::span<const std::uint8_t> unit, std::size_t expected, std::vector<std::uint8_t>& out);

  static std::vector<std::uint8_t> zlib(std::span<const std::uint8_t> data, std::size_t expected);
  static void zlibInto(std::span<const std::uint8_t> data, std::size_t expected, std::vector<std::uint8_t>& out);
};

}  // namespace gravik
