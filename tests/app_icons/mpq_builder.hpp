// Writes MPQ archives with StormLib (an independent implementation) for the
// extraction tests and the benchmark: files stored, or compressed with zlib or
// bzip2, and the "(listfile)" StormLib writes of the names as added (case,
// separators and folders exactly as the test spells them).
#pragma once

#include <StormLib.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelk::test {

enum class MpqPacking { zlib, bzip2, stored };

struct MpqEntry {
  std::string name;
  std::vector<std::uint8_t> bytes;
  MpqPacking packing = MpqPacking::zlib;
};

inline void addMpqFile(HANDLE mpq, const std::string& name, const std::vector<std::uint8_t>& bytes, MpqPacking packing) {
  const DWORD flags = packing == MpqPacking::stored ? 0 : MPQ_FILE_COMPRESS;
  const DWORD compression = packing == MpqPacking::bzip2 ? MPQ_COMPRESSION_BZIP2 : MPQ_COMPRESSION_ZLIB;
  HANDLE file = nullptr;
  if (!SFileCreateFile(mpq, name.c_str(), 0, DWORD(bytes.size()), 0, flags | MPQ_FILE_REPLACEEXISTING, &file)) {
    throw std::runtime_error("SFileCreateFile failed for " + name + ": " + std::to_string(GetLastError()));
  }
  if (!bytes.empty() && !SFileWriteFile(file, bytes.data(), DWORD(bytes.size()), compression)) {
    throw std::runtime_error("SFileWriteFile failed for " + name + ": " + std::to_string(GetLastError()));
  }
  if (!SFileFinishFile(file)) throw std::runtime_error("SFileFinishFile failed for " + name);
}

// An archive holding `entries` and their listfile.
inline void writeMpq(const std::filesystem::path& path, const std::vector<MpqEntry>& entries) {
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::remove(path);
  HANDLE mpq = nullptr;
  const DWORD createFlags = MPQ_CREATE_ARCHIVE_V1 | MPQ_CREATE_LISTFILE;
  const DWORD maxFiles = DWORD(std::max<std::size_t>(16, entries.size() * 2 + 4));
  if (!SFileCreateArchive(path.c_str(), createFlags, maxFiles, &mpq)) {
    throw std::runtime_error("SFileCreateArchive failed for " + path.string() + ": " + std::to_string(GetLastError()));
  }
  for (const MpqEntry& e : entries) addMpqFile(mpq, e.name, e.bytes, e.packing);
  if (!SFileCloseArchive(mpq)) throw std::runtime_error("SFileCloseArchive failed for " + path.string());
}

}  // namespace zelk::test
