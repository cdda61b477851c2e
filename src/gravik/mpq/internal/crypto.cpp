/*
 * Decrypts MPQ data in place with a keystream from two running seeds, and has the compiler check
 * the table keys derived in the header.
 */
#include "gravik/mpq/internal/crypto.hpp"

#include "gravik/mpq/internal/byte_reader.hpp"

namespace gravik {

static_assert(MpqCrypto::hashTableKey == 0xC3AF3770u);
static_assert(MpqCrypto::blockTableKey == 0xEC83B3A3u);

void MpqCrypto::decryptBlock(std::span<std::uint8_t> bytes, std::uint32_t key) {
  std::uint32_t seed1 = key;
  std::uint32_t seed2 = 0xEEEEEEEE;
  std::uint8_t* p = bytes.data();
  const std::size_t words = bytes.size() / 4;
  for (std::size_t i = 0; i < words; ++i, p += 4) {
    seed2 += stormBuffer[0x400 + (seed1 & 0xFF)];
    const std::uint32_t plain = loadLe32(p) ^ (seed1 + seed2);
    storeLe32(p, plain);
    seed1 = ((~seed1 << 21) + 0x11111111) | (seed1 >> 11);
    // The decrypted word feeds seed2, so words must be processed in order from the block's start.
    seed2 = plain + seed2 + (seed2 << 5) + 3;
  }
}

}  // namespace gravik
