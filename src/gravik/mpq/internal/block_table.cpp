/*
 * Turns the stored block table into entries with 64-bit offsets. The raw table is read and
 * decrypted, the optional table of high offset words is loaded, and both are merged entry by
 * entry. Later access by index is bounds-checked.
 */
#include "gravik/mpq/internal/block_table.hpp"

#include <cstdio>

#include "gravik/mpq/exception.hpp"
#include "gravik/mpq/internal/byte_reader.hpp"
#include "gravik/mpq/internal/crypto.hpp"
#include "gravik/mpq/internal/tables.hpp"

namespace gravik {

namespace {

// Gives the size of one stored record; the fields themselves are read one by one in this order.
struct StoredBlockEntry {
  std::uint32_t offset;
  std::uint32_t compressedSize;
  std::uint32_t fileSize;
  std::uint32_t flags;
};
static_assert(sizeof(StoredBlockEntry) == 16);

}  // namespace

std::string MpqBlockEntry::toString() const {
  char flagText[16];
  // A 32-bit value needs at most eight hex digits and a terminator, which fits the buffer.
  std::snprintf(flagText, sizeof flagText, "%x", flags);
  return "MpqBlockEntry(offset: " + std::to_string(offset) + ", " + std::to_string(compressedSize) + "→" +
         std::to_string(fileSize) + ", flags: 0x" + flagText + ")";
}

MpqBlockTable MpqBlockTable::read(MpqSource& file, const MpqHeader& header) {
  std::vector<std::uint8_t> bytes = readMpqTable(file, header.archiveOffset + header.blockTableOffset,
                                                 header.blockTableSize, sizeof(StoredBlockEntry), "块表");
  // Must come before parsing, as the reader below works on these same bytes.
  MpqCrypto::decryptBlock(bytes, MpqCrypto::blockTableKey);
  const auto hi = readHiBlockTable(file, header);
  std::vector<MpqBlockEntry> entries(header.blockTableSize);
  MpqByteReader reader(bytes);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    MpqBlockEntry& entry = entries[i];
    entry.offset = reader.u32();
    entry.compressedSize = reader.u32();
    entry.fileSize = reader.u32();
    entry.flags = reader.u32();
    // The high word supplies bits 32 to 47: low 0x200 with high 1 gives 0x100000200. Both tables
    // have blockTableSize entries, so i is valid in each.
    if (hi) entry.offset |= static_cast<std::uint64_t>((*hi)[i]) << 32;
  }
  return MpqBlockTable(std::move(entries));
}

// Unlike the main table, these words are parsed as read, with no decryption step.
std::optional<std::vector<std::uint16_t>> MpqBlockTable::readHiBlockTable(MpqSource& file, const MpqHeader& header) {
  // Zero means there is no such table, and offsets then stay within 32 bits.
  if (header.hiBlockTableOffset == 0) return std::nullopt;
  // A signed sum that can't overflow: the archive offset is a file position and
  // the stored value is clamped to the file's range by the bound check.
  const std::int64_t position =
      header.hiBlockTableOffset > 0 && header.archiveOffset > INT64_MAX - header.hiBlockTableOffset
          ? INT64_MAX
          : header.archiveOffset + header.hiBlockTableOffset;
  const std::vector<std::uint8_t> bytes =
      readMpqTable(file, position, header.blockTableSize, sizeof(std::uint16_t), "hi-block 表");
  std::vector<std::uint16_t> hi(header.blockTableSize);
  MpqByteReader reader(bytes);
  for (auto& word : hi) word = reader.u16();
  return hi;
}

// Indexes come from the hash table, which is archive data, so one out of range is reported as
// corruption.
const MpqBlockEntry& MpqBlockTable::operator[](std::uint32_t index) const {
  if (index >= entries_.size()) {
    throw MpqCorruptException("块表索引 " + std::to_string(index) + " 越界（共 " + std::to_string(entries_.size()) +
                              " 条）");
  }
  return entries_[index];
}

}  // namespace gravik
