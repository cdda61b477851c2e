// The block table: where each file's data lie, their sizes and flags.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gravik/mpq/internal/header.hpp"

namespace gravik {

// Block flags the reader acts on; all other bits are ignored.
namespace MpqBlockFlag {
inline constexpr std::uint32_t exists = 0x80000000;
inline constexpr std::uint32_t sectorCrc = 0x04000000;
inline constexpr std::uint32_t deleteMarker = 0x02000000;
inline constexpr std::uint32_t singleUnit = 0x01000000;
inline constexpr std::uint32_t patchFile = 0x00100000;
inline constexpr std::uint32_t keyAdjusted = 0x00020000;
inline constexpr std::uint32_t encrypted = 0x00010000;
inline constexpr std::uint32_t compressionMask = 0x0000FF00;
inline constexpr std::uint32_t compressed = 0x00000200;
inline constexpr std::uint32_t imploded = 0x00000100;
}  // namespace MpqBlockFlag

struct MpqBlockEntry {
  std::uint64_t offset = 0;  // relative to archiveOffset; bits 32-47 from the hi-block table
  std::uint32_t compressedSize = 0;
  std::uint32_t fileSize = 0;
  std::uint32_t flags = 0;

  bool has(std::uint32_t flag) const { return (flags & flag) != 0; }
  std::string toString() const;
};

class MpqBlockTable {
 public:
  MpqBlockTable() = default;
  explicit MpqBlockTable(std::vector<MpqBlockEntry> entries) : entries_(std::move(entries)) {}

  static MpqBlockTable read(MpqSource& file, const MpqHeader& header);

  // Throws MpqCorruptException for an index outside the table.
  const MpqBlockEntry& operator[](std::uint32_t index) const;
  std::size_t size() const { return entries_.size(); }
  const std::vector<MpqBlockEntry>& entries() const { return entries_; }

 private:
  static std::optional<std::vector<std::uint16_t>> readHiBlockTable(MpqSource& file, const MpqHeader& header);

  std::vector<MpqBlockEntry> entries_;
};

}  // namespace gravik
