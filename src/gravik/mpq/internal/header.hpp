// The archive header: found on a 512-byte boundary or through one user data
// block; format versions 1 and 2. Every position below is relative to archiveOffset.
#pragma once

#include <cstdint>
#include <string>

#include "gravik/mpq/internal/source.hpp"

namespace gravik {

inline constexpr std::uint32_t kMpqArchiveSignature = 0x1A51504D;   // "MPQ\x1A"
inline constexpr std::uint32_t kMpqUserDataSignature = 0x1B51504D;  // "MPQ\x1B"

struct MpqHeader {
  std::int64_t archiveOffset = 0;
  int formatVersion = 1;
  int sectorSizeShift = 0;
  std::int64_t hashTableOffset = 0;
  std::int64_t blockTableOffset = 0;
  std::uint32_t hashTableSize = 0;
  std::uint32_t blockTableSize = 0;
  std::int64_t hiBlockTableOffset = 0;  // 0 = none

  // 512 << shift, in 64 bits: shift 23 gives 4 GiB.
  std::uint64_t sectorSize() const { return std::uint64_t{512} << sectorSizeShift; }

  static MpqHeader locate(MpqSource& file);
  static MpqHeader parse(MpqSource& file, std::uint64_t position, std::uint64_t fileLength);

  std::string toString() const;
};

}  // namespace gravik
