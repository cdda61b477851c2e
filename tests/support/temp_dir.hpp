// Temporary directories and whole-file reads and writes for tests. No Qt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zelk::test {

// A fresh directory under the system temp dir, removed with its content at
// the end. The tag only makes a leftover recognisable.
class TempDir {
 public:
  explicit TempDir(const std::string& tag = "tmp");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes the bytes as the whole file, creating missing parent directories.
void writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes);
// An empty file.
void touch(const std::filesystem::path& p);
// The whole file; empty when it cannot be read.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& p);

}  // namespace zelk::test
