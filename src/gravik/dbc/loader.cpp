#include "gravik/dbc/loader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "gravik/dbc/exception.hpp"

namespace gravik {
namespace {

// Where the bytes come from: a file, or memory.
class Source {
 public:
  virtual ~Source() = default;
  virtual std::int64_t length() const = 0;
  // Reads up to size bytes at offset; fewer only at the end.
  virtual std::size_t read(std::int64_t offset, std::uint8_t* into, std::size_t size) = 0;
};

class FileSource final : public Source {
 public:
  explicit FileSource(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) fail("cannot open DBC file");
    struct stat st {};
    if (::fstat(fd_, &st) != 0) fail("cannot stat DBC file");
    if (!S_ISREG(st.st_mode)) {
      ::close(fd_);
      throw std::filesystem::filesystem_error("not a regular file", path_,
                                              std::make_error_code(std::errc::invalid_argument));
    }
    length_ = st.st_size;
  }
  ~FileSource() override {
    if (fd_ >= 0) ::close(fd_);
  }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::int64_t length() const override { return length_; }
  std::size_t read(std::int64_t offset, std::uint8_t* into, std::size_t size) override {
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = ::pread(fd_, into + done, size - done, static_cast<off_t>(offset + done));
      if (n < 0) {
        if (errno == EINTR) continue;
        fail("cannot read DBC file");
      }
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    return done;
  }

 private:
  [[noreturn]] void fail(const char* what) {
    const int error = errno;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    throw std::filesystem::filesystem_error(what, path_, std::error_code(error, std::system_category()));
  }

  std::string path_;
  int fd_ = -1;
  std::int64_t length_ = 0;
};

class MemorySource final : public Source {
 public:
  explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::int64_t length() const override { return static_cast<std::int64_t>(bytes_.size()); }
  std::size_t read(std::int64_t offset, std::uint8_t* into, std::size_t size) override {
    if (offset >= length()) return 0;
    const std::size_t n = std::min(size, bytes_.size() - static_cast<std::size_t>(offset));
    if (n != 0) std::memcpy(into, bytes_.data() + offset, n);
    return n;
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

std::shared_ptr<const internal::LoadedDbc> load(std::string path, Source& source, FieldOffsets offsets) {
  std::uint8_t head[kDbcHeaderSize];
  const std::size_t headLength = source.read(0, head, sizeof head);
  const DbcHeader header = DbcHeader::fromBytes({head, headLength});

  const auto formatLength = static_cast<std::int64_t>(offsets.fieldCount());
  if (header.fieldCount != formatLength) {
    throw DbcFormatException("Field count mismatch: header=" + std::to_string(header.fieldCount) +
                             ", format=" + std::to_string(formatLength));
  }
  if (header.recordSize != offsets.recordSize()) {
    throw DbcFormatException("Record size mismatch: header=" + std::to_string(header.recordSize) +
                             ", format=" + std::to_string(offsets.recordSize()));
  }

  // The counts are at most 2^31 - 1 each, so this cannot overflow 64 bits; the
  // buffers below are sized only once the file is known to hold that much.
  const std::int64_t recordsSize = header.recordSize * header.recordCount;
  const std::int64_t dataSize = recordsSize + header.stringBlockSize;
  const std::int64_t available = std::max<std::int64_t>(0, source.length() - static_cast<std::int64_t>(kDbcHeaderSize));
  if (available < dataSize) {
    throw FileReadException("DBC file too short: " + std::to_string(available) + " data bytes (expected " +
                            std::to_string(dataSize) + ")");
  }

  internal::ByteBuffer records(static_cast<std::size_t>(recordsSize));
  internal::ByteBuffer block(static_cast<std::size_t>(header.stringBlockSize));
  std::size_t got = source.read(kDbcHeaderSize, records.data(), records.size());
  if (got == records.size()) got += source.read(kDbcHeaderSize + recordsSize, block.data(), block.size());
  if (static_cast<std::int64_t>(got) != dataSize) {
    throw FileReadException("Failed to read DBC data: " + std::to_string(got) + " bytes read (expected " +
                            std::to_string(dataSize) + ")");
  }
  return std::make_shared<const internal::LoadedDbc>(internal::LoadedDbc{
      std::move(path), header, std::move(records), std::move(offsets), StringBlockReader(std::move(block))});
}

}  // namespace

DbcLoader::DbcLoader(std::string path, const std::string& format) {
  FieldOffsets offsets(format);
  FileSource source(path);  // closed by its destructor on every way out
  data_ = load(std::move(path), source, std::move(offsets));
}

DbcLoader DbcLoader::fromBytes(std::string path, std::span<const std::uint8_t> file, const std::string& format) {
  FieldOffsets offsets(format);
  MemorySource source(file);
  return DbcLoader(load(std::move(path), source, std::move(offsets)));
}

DbcRecord DbcLoader::getRecord(std::int64_t index) const {
  if (index < 0 || index >= data_->header.recordCount) {
    throw RecordIndexOutOfRangeException(index, data_->header.recordCount);
  }
  return DbcRecord(data_, index);
}

std::string DbcLoader::toString() const {
  return "DbcLoader(" + data_->path + ", records: " + std::to_string(data_->header.recordCount) +
         ", fields: " + std::to_string(data_->header.fieldCount) + ")";
}

}  // namespace gravik
