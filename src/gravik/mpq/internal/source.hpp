// Random-access, read-only bytes of one archive: a file (POSIX pread, so reads
// don't share a file position) or a buffer in memory (tests, fuzzing).
// A source is used by one thread at a time. Errors of the file layer are
// std::system_error and reach the caller unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace gravik {

class MpqSource {
 public:
  virtual ~MpqSource() = default;
  // Length in bytes, fixed when the source was opened.
  virtual std::uint64_t length() const = 0;
  // Reads up to dst.size() bytes at position; fewer only at the end of the data.
  virtual std::size_t readAt(std::uint64_t position, std::span<std::uint8_t> dst) = 0;
  virtual void close() = 0;
};

class MpqFileSource final : public MpqSource {
 public:
  // Throws std::system_error when the file can't be opened for reading.
  explicit MpqFileSource(const std::filesystem::path& path);
  ~MpqFileSource() override;
  MpqFileSource(const MpqFileSource&) = delete;
  MpqFileSource& operator=(const MpqFileSource&) = delete;

  std::uint64_t length() const override { return length_; }
  std::size_t readAt(std::uint64_t position, std::span<std::uint8_t> dst) override;
  void close() override;

 private:
  int fd_ = -1;
  std::uint64_t length_ = 0;
};

class MpqMemorySource final : public MpqSource {
 public:
  explicit MpqMemorySource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::uint64_t length() const override { return bytes_.size(); }
  std::size_t readAt(std::uint64_t position, std::span<std::uint8_t> dst) override;
  void close() override { bytes_.clear(); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace gravik
