// Builds MPQ archives with StormLib, an independent implementation, so the
// reader is checked against archives nobody here wrote.
#pragma once

#include <StormLib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.hpp"

namespace gravik::test {

struct StormFile {
  std::string name;
  std::vector<std::uint8_t> data;
  DWORD flags = MPQ_FILE_COMPRESS;
  DWORD compression = MPQ_COMPRESSION_ZLIB;
  LCID locale = 0;
};

// A fresh directory under the system temp dir, removed at the end.
class TempDir {
 public:
  std::filesystem::path file(const std::string& name) const { return dir_.path() / name; }

 private:
  zelk::test::TempDir dir_{"gravik-mpq"};
};

struct StormArchiveOptions {
  DWORD createFlags = MPQ_CREATE_LISTFILE | MPQ_CREATE_ARCHIVE_V1;
  DWORD maxFileCount = 64;
  DWORD sectorSize = 0;  // 0 = StormLib's default (4096)
};

// Writes the archive and returns false (with a gtest failure) when StormLib refuses.
void writeStormArchive(const std::filesystem::path& path, const std::vector<StormFile>& files,
                       const StormArchiveOptions& options = {});

// Reads a file with StormLib's SFileReadFile.
std::vector<std::uint8_t> stormRead(const std::filesystem::path& archive, const std::string& name, LCID locale = 0);

// Deterministic test data: random bytes (incompressible) or text-like bytes.
std::vector<std::uint8_t> randomBytes(std::size_t size, std::uint32_t seed);
std::vector<std::uint8_t> textBytes(std::size_t size, std::uint32_t seed);

std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path);
void writeWholeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace gravik::test
