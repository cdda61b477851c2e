// The sparse zero-run scheme: a big-endian size, then control bytes that copy
// literal runs or insert runs of zero bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gravik {

class Sparse {
 public:
  static std::vector<std::uint8_t> decompress(std::span<const std::uint8_t> data, std::size_t expected);
  static void decompressInto(std::span<const std::uint8_t> data, std::size_t expected, std::vector<std::uint8_t>& out);
};

}  // namespace gravik
