// Read-only access to one MPQ archive (format versions 1 and 2): the names its
// "(listfile)" declares, presence tests and file contents by archive path.
//
// Synchronous and blocking; an archive is used by one thread at a time. It owns
// its file handle; close() (or destruction) releases it. Every failure of the
// format is an MpqException; using a closed archive throws MpqStateError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gravik/mpq/exception.hpp"
#include "gravik/mpq/internal/block_table.hpp"
#include "gravik/mpq/internal/hash_table.hpp"
#include "gravik/mpq/internal/header.hpp"
#include "gravik/mpq/internal/source.hpp"

namespace gravik {

// A programming error rather than a format failure: not an MpqException.
class MpqStateError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class MpqArchive {
 public:
  // Opens the file and reads its header, hash table and block table.
  static MpqArchive open(const std::filesystem::path& path);
  // The same over bytes held elsewhere (tests, fuzzing); path only names it.
  static MpqArchive open(std::unique_ptr<MpqSource> source, std::string path);

  MpqArchive(MpqArchive&&) noexcept = default;
  MpqArchive& operator=(MpqArchive&&) noexcept = default;
  ~MpqArchive();

  // Names from "(listfile)" that resolve to existing files, in listed order;
  // built anew at every call.
  std::vector<std::string> files();
  // The name resolves to a block with the exists flag. Names match regardless of
  // ASCII case and with "/" and "\" alike; the neutral locale is preferred.
  bool contains(std::string_view name);
  // The file's bytes.
  std::vector<std::uint8_t> extract(std::string_view name);

  // The stored size of the file's bytes, without reading them (so a caller with
  // a size cap can refuse before extracting). Fails as extract does.
  std::uint32_t fileSize(std::string_view name);

  // The same, preferring entries of the given locale (then neutral, then any).
  bool contains(std::string_view name, std::uint16_t locale);
  std::vector<std::uint8_t> extract(std::string_view name, std::uint16_t locale);

  // Idempotent.
  void close();
  bool isClosed() const { return closed_; }

  const std::string& path() const { return path_; }
  const MpqHeader& header() const { return header_; }
  const MpqHashTable& hashTable() const { return hashTable_; }
  const MpqBlockTable& blockTable() const { return blockTable_; }

  std::string toString() const;

 private:
  MpqArchive(std::unique_ptr<MpqSource> source, std::string path, MpqHeader header, MpqHashTable hashTable,
             MpqBlockTable blockTable);

  void ensureOpen() const;
  bool present(std::optional<std::uint32_t> blockIndex) const;
  const MpqBlockEntry& existingBlock(std::optional<std::uint32_t> blockIndex, std::string_view name) const;
  std::vector<std::uint8_t> extractBlock(std::optional<std::uint32_t> blockIndex, std::string_view name);

  std::unique_ptr<MpqSource> file_;
  std::string path_;
  MpqHeader header_;
  MpqHashTable hashTable_;
  MpqBlockTable blockTable_;
  bool closed_ = false;
};

}  // namespace gravik
