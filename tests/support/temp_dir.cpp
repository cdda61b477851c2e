/*
 * Creates and removes uniquely named test directories, and reads and writes whole files as raw
 * bytes.
 */
#include "support/temp_dir.hpp"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>

namespace zelk::test {

TempDir::TempDir(const std::string& tag) {
  // Shared by all instances, so two directories with one tag differ: process 812 gets
  // zelk-tmp-812-0, then zelk-tmp-812-1.
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("zelk-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // A crashed run with the same pid may have left it behind.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports failure without throwing, since an exception leaving a
  // destructor would end the process.
  std::filesystem::remove_all(path_, ec);
}

void writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  // A bare file name has no parent to create.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void touch(const std::filesystem::path& p) { writeBytes(p, {}); }

std::vector<std::uint8_t> readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace zelk::test
