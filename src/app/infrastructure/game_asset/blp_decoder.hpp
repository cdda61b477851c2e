// Decodes the first mip level of a BLP2 image (the client's icon format) into
// tightly packed 8-bit RGBA pixels. Pure and Qt-free: it reads only from the
// given bytes, checks every header field against them before it allocates or
// reads, and refuses malformed input with BlpFormatException. Safe to call from
// any thread.
#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <vector>

namespace zelk {

class BlpFormatException : public std::exception {
 public:
  explicit BlpFormatException(std::string message);

  const std::string& message() const noexcept { return message_; }
  // "BlpFormatException: " followed by the message.
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string message_;
  std::string text_;
};

struct BlpImage {
  int width = 0;
  int height = 0;
  // width x height x 4 bytes, rows top to bottom, each pixel R, G, B, A.
  std::vector<std::uint8_t> rgba;
};

// Largest accepted width or height; bounds one decode to 64 MiB of pixels.
inline constexpr std::uint32_t kBlpMaxDimension = 4096;

BlpImage decodeBlp(std::span<const std::uint8_t> bytes);

}  // namespace zelk
