// Reads one file's bytes: single unit or sectors, decrypting and unpacking each
// unit on its own. Stateless; all reads go through the archive's source.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gravik/mpq/internal/block_table.hpp"
#include "gravik/mpq/internal/header.hpp"
#include "gravik/mpq/internal/source.hpp"

namespace gravik {

class MpqSectorReader {
 public:
  static std::vector<std::uint8_t> read(MpqSource& file, const MpqHeader& header, const MpqBlockEntry& block,
                                        std::string_view name);

  // Reads length bytes at position, refusing a short read with the label in
  // the message. Never allocates more than the file can deliver.
  static std::vector<std::uint8_t> readAt(MpqSource& file, std::uint64_t position, std::uint64_t length,
                                          std::string_view label);

  // Unpacks one stored unit into out (capacity reused).
  static void decompress(std::span<const std::uint8_t> bytes, std::size_t expected, const MpqBlockEntry& block,
                         std::vector<std::uint8_t>& out);

 private:
  static std::vector<std::uint8_t> readSingleUnit(MpqSource& file, const MpqBlockEntry& block, std::uint64_t position,
                                                  std::uint32_t key);
  static std::vector<std::uint8_t> readSectors(MpqSource& file, const MpqHeader& header, const MpqBlockEntry& block,
                                               std::uint64_t position, std::uint32_t key);
  // sectorCount + 1 entries (the checksum entry is dropped); empty when the
  // file has no offset table.
  static std::vector<std::uint32_t> sectorOffsets(MpqSource& file, const MpqBlockEntry& block, std::uint64_t position,
                                                  std::uint32_t key, std::uint64_t sectorCount,
                                                  std::uint64_t sectorSize);
};

}  // namespace gravik
