// What every decoder of a stored unit has in common: input bytes, the expected
// unpacked size, and an output vector that is refilled (capacity reused).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gravik {

using MpqDecodeFn = void (*)(std::span<const std::uint8_t> in, std::size_t expected, std::vector<std::uint8_t>& out);

// Output is sized from the expected size only as far as the input can possibly
// deliver (maxRatio bytes per input byte): a forged size alone allocates nothing big.
inline std::size_t mpqPlausibleOutput(std::size_t expected, std::size_t inputSize, std::size_t maxRatio,
                                      std::size_t slack) {
  const std::size_t cap = inputSize > (SIZE_MAX - slack) / maxRatio ? SIZE_MAX : inputSize * maxRatio + slack;
  return std::min(expected, cap);
}

}  // namespace gravik
