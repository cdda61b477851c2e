// The MPQ hash and cipher. The crypt table and both table keys are built at
// compile time, so nothing is initialised at run time and threads share them freely.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace gravik {

namespace mpq_detail {

using CryptTable = std::array<std::uint32_t, 1280>;

constexpr CryptTable buildStormBuffer() {
  CryptTable table{};
  std::uint32_t seed = 0x00100001;
  for (std::uint32_t i = 0; i < 256; ++i) {
    for (std::uint32_t j = 0; j < 5; ++j) {
      seed = (seed * 125 + 3) % 0x2AAAAB;
      const std::uint32_t high = seed & 0xFFFF;
      seed = (seed * 125 + 3) % 0x2AAAAB;
      const std::uint32_t low = seed & 0xFFFF;
      table[i + 256 * j] = high << 16 | low;
    }
  }
  return table;
}

inline constexpr CryptTable kStormBuffer = buildStormBuffer();

constexpr std::uint32_t hashString(std::string_view name, std::uint32_t hashType) {
  std::uint32_t seed1 = 0x7FED7FED;
  std::uint32_t seed2 = 0xEEEEEEEE;
  for (const char c : name) {
    std::uint32_t b = static_cast<std::uint8_t>(c);
    if (b == 0x2F) {
      b = 0x5C;
    } else if (b >= 0x61 && b <= 0x7A) {
      b -= 0x20;
    }
    seed1 = kStormBuffer[(hashType + b) % kStormBuffer.size()] ^ (seed1 + seed2);
    seed2 = b + seed1 + seed2 + (seed2 << 5) + 3;
  }
  return seed1;
}

}  // namespace mpq_detail

class MpqCrypto {
 public:
  // Five blocks of 256, indexed by hash type plus byte value.
  static constexpr const mpq_detail::CryptTable& stormBuffer = mpq_detail::kStormBuffer;

  // hashType is 0 (table slot), 0x100 (hash A), 0x200 (hash B) or 0x300 (file key).
  // ASCII letters match in any case and "/" equals "\".
  static constexpr std::uint32_t hashString(std::string_view name, std::uint32_t hashType) {
    return mpq_detail::hashString(name, hashType);
  }

  static constexpr std::uint32_t hashTableKey = mpq_detail::hashString("(hash table)", 0x300);
  static constexpr std::uint32_t blockTableKey = mpq_detail::hashString("(block table)", 0x300);

  // Decrypts whole little-endian words in place; 0 to 3 trailing bytes stay as they are.
  static void decryptBlock(std::span<std::uint8_t> bytes, std::uint32_t key);

  // The part after the last "\" or "/".
  static constexpr std::string_view plainName(std::string_view name) {
    const auto cut = name.find_last_of("\\/");
    return cut == std::string_view::npos ? name : name.substr(cut + 1);
  }

  // Only the low 32 bits of the offset take part in the key adjustment.
  static constexpr std::uint32_t fileKey(std::string_view name, std::uint64_t offset, std::uint32_t fileSize,
                                         bool keyAdjusted) {
    const std::uint32_t key = hashString(plainName(name), 0x300);
    if (!keyAdjusted) return key;
    return (key + static_cast<std::uint32_t>(offset)) ^ fileSize;
  }
};

}  // namespace gravik
