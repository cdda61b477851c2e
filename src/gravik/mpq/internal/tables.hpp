// Shared reading of the encrypted hash and block tables: bound check against the
// file length first (in 64 bits), then one read, then decryption.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "gravik/mpq/internal/source.hpp"

namespace gravik {

// Reads count entries of entrySize bytes at position; label names the table in
// the messages ("哈希表", "块表", "hi-block 表").
std::vector<std::uint8_t> readMpqTable(MpqSource& file, std::int64_t position, std::uint64_t count,
                                       std::uint64_t entrySize, std::string_view label);

}  // namespace gravik
