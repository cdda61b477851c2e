/*
 * Loads the encrypted hash table into memory and resolves a name to a block index by linear
 * probing. One hash of the name picks the start slot and two more identify the entry, since names
 * themselves are not stored. Lookups only read the entries.
 */
#include "gravik/mpq/internal/hash_table.hpp"

#include "gravik/mpq/internal/byte_reader.hpp"
#include "gravik/mpq/internal/crypto.hpp"
#include "gravik/mpq/internal/tables.hpp"

namespace gravik {

namespace {

struct StoredHashEntry {
  std::uint32_t hashA;
  std::uint32_t hashB;
  std::uint16_t locale;
  std::uint16_t platform;
  std::uint32_t blockIndex;
};
static_assert(sizeof(StoredHashEntry) == 16);

}  // namespace

MpqHashTable MpqHashTable::read(MpqSource& file, const MpqHeader& header) {
  std::vector<std::uint8_t> bytes = readMpqTable(file, header.archiveOffset + header.hashTableOffset,
                                                 header.hashTableSize, sizeof(StoredHashEntry), "哈希表");
  MpqCrypto::decryptBlock(bytes, MpqCrypto::hashTableKey);
  std::vector<MpqHashEntry> entries(header.hashTableSize);
  MpqByteReader reader(bytes);
  for (auto& entry : entries) {
    entry.hashA = reader.u32();
    entry.hashB = reader.u32();
    entry.locale = reader.u16();
    entry.platform = reader.u16();
    entry.blockIndex = reader.u32();
  }
  return MpqHashTable(std::move(entries));
}

// The neutral locale is the preferred one here: its entry wins, else the first match.
std::optional<std::uint32_t> MpqHashTable::lookup(std::string_view name) const { return lookup(name, 0); }

std::optional<std::uint32_t> MpqHashTable::lookup(std::string_view name, std::uint16_t preferredLocale) const {
  if (entries_.empty()) return std::nullopt;
  // Masking stands in for modulo because the size is a power of two: with 8 entries the mask is 7,
  // and slot 7 is followed by slot 0.
  const std::size_t mask = entries_.size() - 1;
  const std::size_t start = MpqCrypto::hashString(name, 0) & mask;
  const std::uint32_t a = MpqCrypto::hashString(name, 0x100);
  const std::uint32_t b = MpqCrypto::hashString(name, 0x200);
  std::optional<std::uint32_t> neutral;
  std::optional<std::uint32_t> first;
  std::size_t slot = start;
  do {
    const MpqHashEntry& entry = entries_[slot];
    // An empty slot ends the chain, while a deleted one is merely skipped; stopping there would
    // hide entries placed beyond it.
    if (entry.blockIndex == kMpqHashEmpty) break;
    if (entry.blockIndex != kMpqHashDeleted && entry.hashA == a && entry.hashB == b) {
      // Only the preferred locale can return early. Other matches are remembered until the chain
      // ends, because a better one may follow.
      if (entry.locale == preferredLocale) return entry.blockIndex;
      if (entry.locale == 0 && !neutral) neutral = entry.blockIndex;
      if (!first) first = entry.blockIndex;
    }
    slot = (slot + 1) & mask;
  } while (slot != start);
  return neutral ? neutral : first;
}

}  // namespace gravik
