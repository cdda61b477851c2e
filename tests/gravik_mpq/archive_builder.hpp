// Hand-made archive images for the cases no real writer produces: each file's
// stored bytes are given as they should lie in the archive.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "gravik/mpq/internal/crypto.hpp"

namespace gravik::test {

// Encrypts in place, one 32-bit word at a time. Each word depends on those before it, so a table
// must be passed whole and in one call. One to three bytes left over at the end stay as they are.
inline void encryptWords(std::vector<std::uint8_t>& bytes, std::uint32_t key) {
  std::uint32_t seed1 = key;
  std::uint32_t seed2 = 0xEEEEEEEE;
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    seed2 += MpqCrypto::stormBuffer[0x400 + (seed1 & 0xFF)];
    std::uint32_t plain;
    // memcpy reads the word without asking for alignment or breaking the aliasing rules.
    std::memcpy(&plain, bytes.data() + i, 4);
    const std::uint32_t cipher = plain ^ (seed1 + seed2);
    std::memcpy(bytes.data() + i, &cipher, 4);
    seed1 = ((~seed1 << 21) + 0x11111111) | (seed1 >> 11);
    // The plain word is fed in, not the cipher word, because a decryptor has just recovered the
    // plain word and can keep its seed in step.
    seed2 = plain + seed2 + (seed2 << 5) + 3;
  }
}

// Lowest byte first whatever the host: 0x12345678 becomes 78 56 34 12.
inline void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void putU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Nothing here is derived or checked: fileSize and flags go into the block table as given, even if
// they disagree with the stored bytes. With inHashTable false the data and block entry are still
// written, but no slot leads to them.
struct BuiltFile {
  std::string name;
  std::vector<std::uint8_t> stored;
  std::uint32_t fileSize = 0;
  std::uint32_t flags = 0x80000000;
  std::uint16_t locale = 0;
  bool inHashTable = true;
  std::uint32_t hashBlockIndex = 0xFFFFFFFF;  // the slot's block index; default: this file's
};

class ArchiveBuilder {
 public:
  // Must be a power of two, since slots are picked by masking with hashSize - 1. It must also
  // leave a free slot for each name, or the probe loop in build would not end.
  std::uint32_t hashSize = 16;
  std::uint16_t sectorShift = 3;
  std::uint16_t versionWord = 0;
  std::vector<BuiltFile> files;
  // Slots to fill before the names' own (to build probe chains).
  std::vector<std::pair<std::uint32_t, std::uint32_t>> forcedSlots;  // slot, blockIndex

  std::vector<std::uint8_t> build() const {
    // Version word 1 lengthens the header by the twelve zero bytes appended further down, hence 44
    // instead of 32.
    const std::size_t headerSize = versionWord == 1 ? 44 : 32;
    std::vector<std::uint8_t> data;
    std::vector<std::uint32_t> offsets;
    std::uint32_t at = static_cast<std::uint32_t>(headerSize);
    for (const auto& file : files) {
      offsets.push_back(at);
      data.insert(data.end(), file.stored.begin(), file.stored.end());
      at += static_cast<std::uint32_t>(file.stored.size());
    }
    const std::uint32_t hashPos = at;
    // A slot is four words, or 16 bytes. With the default 16 slots and one file of 10 stored
    // bytes, the data starts at 32, the hash table at 42 and the block table at 298.
    const std::uint32_t blockPos = hashPos + hashSize * 16;

    // All ones in a slot's fourth word marks it as free, which is what the probe below tests.
    std::vector<std::uint32_t> slots(hashSize * 4, 0xFFFFFFFF);
    // These go in before the names, so a name whose home slot is taken moves on to the next free
    // one, wrapping at the end of the table.
    for (const auto& [slot, block] : forcedSlots) {
      slots[slot * 4 + 0] = 0x12345678;
      slots[slot * 4 + 1] = 0x9ABCDEF0;
      slots[slot * 4 + 2] = 0;
      slots[slot * 4 + 3] = block;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (!files[i].inHashTable) continue;
      std::uint32_t slot = MpqCrypto::hashString(files[i].name, 0) & (hashSize - 1);
      while (slots[slot * 4 + 3] != 0xFFFFFFFF) slot = (slot + 1) & (hashSize - 1);
      slots[slot * 4 + 0] = MpqCrypto::hashString(files[i].name, 0x100);
      slots[slot * 4 + 1] = MpqCrypto::hashString(files[i].name, 0x200);
      slots[slot * 4 + 2] = files[i].locale;
      // An explicit index may point at another file's block or past the table, while 0xFFFFFFFF
      // stands for the file's own position.
      slots[slot * 4 + 3] = files[i].hashBlockIndex != 0xFFFFFFFF ? files[i].hashBlockIndex : static_cast<std::uint32_t>(i);
    }
    std::vector<std::uint8_t> hash;
    for (std::uint32_t v : slots) putU32(hash, v);
    // Encryption comes after the slots are laid out as bytes, and each table has its own key.
    encryptWords(hash, MpqCrypto::hashTableKey);
    std::vector<std::uint8_t> block;
    for (std::size_t i = 0; i < files.size(); ++i) {
      putU32(block, offsets[i]);
      putU32(block, static_cast<std::uint32_t>(files[i].stored.size()));
      putU32(block, files[i].fileSize);
      putU32(block, files[i].flags);
    }
    encryptWords(block, MpqCrypto::blockTableKey);

    std::vector<std::uint8_t> out;
    putU32(out, 0x1A51504D);
    putU32(out, static_cast<std::uint32_t>(headerSize));
    putU32(out, 0);
    putU16(out, versionWord);
    putU16(out, sectorShift);
    putU32(out, hashPos);
    putU32(out, blockPos);
    putU32(out, hashSize);
    putU32(out, static_cast<std::uint32_t>(files.size()));
    if (versionWord == 1) {
      for (int i = 0; i < 12; ++i) out.push_back(0);
    }
    // This order has to match the positions computed at the top: data, hash table, block table.
    out.insert(out.end(), data.begin(), data.end());
    out.insert(out.end(), hash.begin(), hash.end());
    out.insert(out.end(), block.begin(), block.end());
    return out;
  }
};

// A sector offset table followed by the sectors.
inline std::vector<std::uint8_t> withOffsetTable(const std::vector<std::uint32_t>& offsets,
                                                 const std::vector<std::uint8_t>& sectors) {
  // The offsets are copied unchecked, so the caller counts them from the start of the table. One
  // 10-byte sector takes the two entries 8 and 18.
  std::vector<std::uint8_t> out;
  for (std::uint32_t v : offsets) putU32(out, v);
  out.insert(out.end(), sectors.begin(), sectors.end());
  return out;
}

}  // namespace gravik::test
