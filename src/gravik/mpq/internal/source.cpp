/*
 * Serves positioned reads of one archive from a POSIX descriptor or from a byte vector. The file
 * source opens and measures the file once, in its constructor; each later read names its own
 * position, so no seek state passes between calls. Both kinds report a short count at the end of
 * the data and leave it to the caller to refuse it.
 */
#include "gravik/mpq/internal/source.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace gravik {

MpqFileSource::MpqFileSource(const std::filesystem::path& path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) throw std::system_error(errno, std::generic_category(), path.string());
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    // close may overwrite errno, so the fstat error is saved first. A constructor that throws runs
    // no destructor, so the descriptor has to be closed here.
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    throw std::system_error(error, std::generic_category(), path.string());
  }
  // Opening a directory with O_RDONLY succeeds, so it is refused here instead of at the first
  // read.
  if (S_ISDIR(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw std::system_error(EISDIR, std::generic_category(), path.string());
  }
  length_ = static_cast<std::uint64_t>(st.st_size);
}

MpqFileSource::~MpqFileSource() { close(); }

void MpqFileSource::close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

std::size_t MpqFileSource::readAt(std::uint64_t position, std::span<std::uint8_t> dst) {
  if (fd_ < 0) throw std::system_error(EBADF, std::generic_category(), "MPQ source closed");
  std::size_t done = 0;
  // pread may deliver less than was asked; the loop goes on from the bytes already read until dst
  // is full or the data ends.
  while (done < dst.size()) {
    const ssize_t got = ::pread(fd_, dst.data() + done, dst.size() - done, static_cast<off_t>(position + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "pread");
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

std::size_t MpqMemorySource::readAt(std::uint64_t position, std::span<std::uint8_t> dst) {
  // This test comes first so that the subtraction below cannot wrap. With 10 bytes held, a read of
  // 8 at position 6 delivers 4.
  if (position >= bytes_.size()) return 0;
  const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(dst.size(), bytes_.size() - position));
  if (count == 0) return 0;
  std::memcpy(dst.data(), bytes_.data() + position, count);
  return count;
}

}  // namespace gravik
