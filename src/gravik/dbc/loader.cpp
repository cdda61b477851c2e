#include "gravik/dbc/loader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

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

// The string fields of a record as runs of adjacent fields: a run's offsets
// are checked four at a time, and most of them are 0 ("").
struct StringRun {
  std::size_t at;     // byte offset of the run's first field
  std::size_t count;  // fields in the run
};

std::vector<StringRun> stringFieldRuns(const FieldOffsets& offsets) {
  std::vector<StringRun> runs;
  for (std::size_t i = 0; i < offsets.fieldCount(); ++i) {
    if (offsets.type(i) != FieldType::string) continue;
    const auto at = static_cast<std::size_t>(offsets.data()[i]);
    if (!runs.empty() && runs.back().at + 4 * runs.back().count == at) {
      ++runs.back().count;
    } else {
      runs.push_back({at, 1});
    }
  }
  return runs;
}

// Bit k set where the k-th of the four 4-byte offsets at p is not 0.
inline unsigned nonZeroOffsets4(const std::uint8_t* p) {
#if defined(__SSE2__)
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return ~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, _mm_setzero_si128())))) & 0xFu;
#else
  unsigned bits = 0;
  for (unsigned k = 0; k < 4; ++k) bits |= unsigned(internal::loadLittleEndian<std::uint32_t>(p + 4 * k) != 0) << k;
  return bits;
#endif
}

// Every string field of records [0, count) at bytes must name the start of a
// string: checked once here, so the column views read strings without checks.
// The first bad offset in record and field order raises the exception.
void validateStringOffsets(const std::uint8_t* bytes, std::size_t count, std::size_t recordSize,
                           const std::vector<StringRun>& runs, const StringBlockReader& strings) {
  if (!strings.isStart(0)) {
    // An empty block: not even offset 0 names a string.
    if (count > 0 && !runs.empty()) strings.read(internal::loadLittleEndian<std::uint32_t>(bytes + runs[0].at));
    return;
  }
  // Most offsets are 0 (""): only the others are looked up, found four
  // fields at a time.
  auto check = [&](const std::uint8_t* p) {
    const auto offset = internal::loadLittleEndian<std::uint32_t>(p);
    if (!strings.isStart(offset)) strings.read(offset);
  };
  for (std::size_t r = 0; r < count; ++r) {
    const std::uint8_t* record = bytes + r * recordSize;
    for (const StringRun& run : runs) {
      const std::uint8_t* p = record + run.at;
      std::size_t k = 0;
      for (; k + 4 <= run.count; k += 4, p += 16) {
        for (unsigned set = nonZeroOffsets4(p); set != 0; set &= set - 1) check(p + 4 * std::countr_zero(set));
      }
      for (; k < run.count; ++k, p += 4) {
        if (internal::loadLittleEndian<std::uint32_t>(p) != 0) check(p);
      }
    }
  }
}

// Records are read this many bytes at a time and their string offsets checked
// while the bytes are still in cache, instead of in a second pass over memory.
constexpr std::size_t kReadChunk = std::size_t{256} << 10;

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

  auto readFailed = [&](std::size_t got) {
    return FileReadException("Failed to read DBC data: " + std::to_string(got) + " bytes read (expected " +
                             std::to_string(dataSize) + ")");
  };
  // The string block first: the record chunks are checked against it as they arrive.
  internal::ByteBuffer block(static_cast<std::size_t>(header.stringBlockSize));
  std::size_t blockGot = source.read(kDbcHeaderSize + recordsSize, block.data(), block.size());
  if (blockGot != block.size()) throw readFailed(blockGot);
  StringBlockReader strings(std::move(block));

  const auto recordSize = static_cast<std::size_t>(header.recordSize);
  const auto count = static_cast<std::size_t>(header.recordCount);
  const std::vector<StringRun> runs = stringFieldRuns(offsets);
  internal::ByteBuffer records(static_cast<std::size_t>(recordsSize));
  const std::size_t perChunk = recordSize == 0 ? count : std::max<std::size_t>(1, kReadChunk / recordSize);
  std::size_t got = 0;
  for (std::size_t first = 0; first < count; first += perChunk) {
    const std::size_t n = std::min(perChunk, count - first);
    const std::size_t at = first * recordSize;
    const std::size_t bytes = n * recordSize;
    const std::size_t read = source.read(static_cast<std::int64_t>(kDbcHeaderSize + at), records.data() + at, bytes);
    got += read;
    if (read != bytes) throw readFailed(got);
    if (!runs.empty()) validateStringOffsets(records.data() + at, n, recordSize, runs, strings);
  }
  return std::make_shared<const internal::LoadedDbc>(internal::LoadedDbc{
      std::move(path), header, std::move(records), std::move(offsets), std::move(strings)});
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

const std::uint8_t* DbcLoader::columnStart(std::int64_t field, std::size_t width) const {
  const auto offset = static_cast<std::size_t>(data_->offsets[field]);  // checks the index
  const auto recordSize = static_cast<std::size_t>(data_->header.recordSize);
  if (offset + width > recordSize) {
    throw std::out_of_range("column of " + std::to_string(width) + "-byte values at field " + std::to_string(field) +
                            " runs past the end of a " + std::to_string(recordSize) + "-byte record");
  }
  // A file without records has no record bytes: nothing may be offset from them.
  if (data_->recordBytes.empty()) return data_->recordBytes.data();
  return data_->recordBytes.data() + offset;
}

DbcStringColumn DbcLoader::stringColumn(std::int64_t field) const {
  const std::uint8_t* first = columnStart(field, 4);
  if (data_->offsets.type(static_cast<std::size_t>(field)) != FieldType::string) {
    throw std::invalid_argument("field " + std::to_string(field) + " is not a string field");
  }
  return DbcStringColumn(first, static_cast<std::size_t>(data_->header.recordSize),
                         static_cast<std::size_t>(data_->header.recordCount), data_->strings);
}

DbcRecord DbcLoader::getRecord(std::int64_t index) const {
  if (index < 0 || index >= data_->header.recordCount) {
    throw RecordIndexOutOfRangeException(index, data_->header.recordCount);
  }
  return DbcRecord(data_, index);
}

void DbcLoader::releaseBuffers() { internal::releaseCachedBuffers(); }

std::string DbcLoader::toString() const {
  return "DbcLoader(" + data_->path + ", records: " + std::to_string(data_->header.recordCount) +
         ", fields: " + std::to_string(data_->header.fieldCount) + ")";
}

}  // namespace gravik
