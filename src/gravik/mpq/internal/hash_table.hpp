// The hash table: name -> block index, read whole at opening.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "gravik/mpq/internal/header.hpp"

namespace gravik {

inline constexpr std::uint32_t kMpqHashEmpty = 0xFFFFFFFF;
inline constexpr std::uint32_t kMpqHashDeleted = 0xFFFFFFFE;

struct MpqHashEntry {
  std::uint32_t hashA = 0;
  std::uint32_t hashB = 0;
  std::uint16_t locale = 0;  // 0 = neutral
  std::uint16_t platform = 0;
  std::uint32_t blockIndex = kMpqHashEmpty;
};

class MpqHashTable {
 public:
  MpqHashTable() = default;
  explicit MpqHashTable(std::vector<MpqHashEntry> entries) : entries_(std::move(entries)) {}

  static MpqHashTable read(MpqSource& file, const MpqHeader& header);

  // The neutral-locale entry wherever it sits in the probe chain, else the first match.
  std::optional<std::uint32_t> lookup(std::string_view name) const;
  // Prefers the given locale, then the neutral one, then the first match.
  std::optional<std::uint32_t> lookup(std::string_view name, std::uint16_t preferredLocale) const;

  const std::vector<MpqHashEntry>& entries() const { return entries_; }

 private:
  std::vector<MpqHashEntry> entries_;  // size is a power of two (checked by the header)
};

}  // namespace gravik
