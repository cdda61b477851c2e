// Arbitrary bytes through explode and through the multi-method unit decoder
// (the first input byte picks the expected size).
#include <cstddef>
#include <cstdint>
#include <span>

#include "gravik/mpq/exception.hpp"
#include "gravik/mpq/internal/compression/compressor.hpp"
#include "gravik/mpq/internal/compression/pkware.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t expected = std::size_t{data[0]} * 64 + 1;
  const std::span<const std::uint8_t> input(data + 1, size - 1);
  try {
    gravik::PkwareExplode::decompress(input, expected);
  } catch (const gravik::MpqCompressionException&) {
  }
  try {
    gravik::MpqCompressor::decompress(input, expected);
  } catch (const gravik::MpqCompressionException&) {
  }
  return 0;
}
