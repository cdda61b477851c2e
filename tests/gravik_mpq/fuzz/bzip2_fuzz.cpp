// Arbitrary bytes as a bzip2 stream, with and without an output limit.
#include <cstddef>
#include <cstdint>
#include <span>

#include "gravik/mpq/exception.hpp"
#include "gravik/mpq/internal/compression/bzip2.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  for (const std::size_t expected : {std::size_t{0}, std::size_t{4096}}) {
    try {
      gravik::BZip2::decompress(input, expected);
    } catch (const gravik::MpqCompressionException&) {
    }
  }
  return 0;
}
