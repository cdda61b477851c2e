// Fuzz target: decodeBlp must refuse any input with BlpFormatException and
// never crash, hang or read outside the given bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "infrastructure/game_asset/blp_decoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const zelk::BlpImage image = zelk::decodeBlp(std::span(data, size));
    if (image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4) __builtin_trap();
  } catch (const zelk::BlpFormatException&) {
  }
  return 0;
}
