/*
 * Unpacks a zip package into a staging directory in two passes. The first goes through all entries
 * and refuses the archive on a bad name, type or declared size before anything is written; the
 * second creates directories and files while counting the bytes really produced. The overload
 * taking a path only opens the file and hands its descriptor to the other one. Files written
 * before a failure in the second pass stay in the staging directory. resolveUpdatePayloadRoot then
 * finds where the payload starts in the unpacked tree.
 */
#include "infrastructure/update/update_zip_extractor.hpp"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

[[noreturn]] void fail(const std::string& message) { throw UpdateException(UpdateErrorKind::fileSystem, message); }

// Discarding closes the archive without trying to write anything back.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
// Ignores the result of zip_fclose, so it serves the error paths; writeEntry closes the entry
// itself on success.
struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// The entry's path below the staging directory, or none when it is absolute,
// holds a parent-directory step or a drive letter.
std::optional<fs::path> safeRelativePath(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return std::nullopt;
  // Refuses any name whose second character is a colon, so "a:b" is refused too.
  if (name.size() >= 2 && name[1] == ':') return std::nullopt;
  if (name.find('\0') != std::string::npos) return std::nullopt;
  fs::path out;
  std::size_t start = 0;
  // Both slashes separate parts, and empty or "." parts are dropped: "app\./lib//x.so" becomes
  // app/lib/x.so. The <= lets a name ending in a slash finish with one empty part.
  while (start <= name.size()) {
    const std::size_t end = name.find_first_of("/\\", start);
    const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") out /= fs::u8path(part);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // A name such as "./" leaves nothing and would stand for the staging directory itself.
  if (out.empty()) return std::nullopt;
  return out;
}

// The unix file mode the entry carries, when it carries one.
std::optional<zip_uint32_t> unixMode(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return std::nullopt;
  if (system != ZIP_OPSYS_UNIX) return std::nullopt;
  // The mode sits in the upper 16 bits: 0x81ED0000 gives 0x81ED, octal 100755, a regular file.
  // Zero is reported as no mode, since the caller would otherwise take it for a special file.
  const zip_uint32_t mode = attributes >> 16;
  return mode == 0 ? std::nullopt : std::optional<zip_uint32_t>(mode);
}

// Copies one entry in pieces of kChunkBytes. totalWritten belongs to the caller and runs on across
// entries, so the total limit covers the whole archive.
void writeEntry(zip_t* archive, zip_uint64_t index, const std::string& name, const fs::path& target,
                zip_uint64_t declaredSize, std::int64_t& totalWritten, const UpdateExtractLimits& limits) {
  std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
  if (!entry) fail("Update extract failed: cannot open entry " + name + ": " + zip_strerror(archive));
  // A repeated name replaces the earlier file, yet both copies count towards totalWritten.
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out) fail("Update extract failed: cannot write " + target.string());
  std::vector<char> buffer(kChunkBytes);
  zip_uint64_t entryWritten = 0;
  while (true) {
    const zip_int64_t n = zip_fread(entry.get(), buffer.data(), buffer.size());
    if (n < 0) fail("Update extract failed: cannot read entry " + name + ": " + zip_file_strerror(entry.get()));
    if (n == 0) break;
    entryWritten += static_cast<zip_uint64_t>(n);
    totalWritten += n;
    // Both limits are tested before the piece is written, so bytes beyond them never reach the
    // disk.
    if (entryWritten > declaredSize) fail("Update zip entry is larger than it declares: " + name);
    if (totalWritten > limits.maxTotalBytes) {
      fail("Update zip is too large: more than " + std::to_string(limits.maxTotalBytes) + " bytes");
    }
    out.write(buffer.data(), static_cast<std::streamsize>(n));
    if (!out) fail("Update extract failed: cannot write " + target.string());
  }
  // Closed by hand because buffered data may fail only on this last flush, and the destructor
  // would hide that.
  out.close();
  if (!out) fail("Update extract failed: cannot write " + target.string());
  // release() hands over the pointer so that EntryCloser does not close the entry a second time.
  if (const int closed = zip_fclose(entry.release()); closed != 0) {
    fail("Update extract failed: entry " + name + " is damaged: " + zip_error_strerror(zip_get_error(archive)));
  }
}

}  // namespace

void extractUpdateZip(const QString& zipPath, const QString& stagingDir, const UpdateExtractLimits& limits) {
  const QByteArray path = zipPath.toLocal8Bit();
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail("Update extract failed: cannot read " + zipPath.toStdString() + ": " + std::strerror(errno));
  // fail() and the libraries leave by exception, so the descriptor is closed on both ways out.
  try {
    extractUpdateZip(fd, stagingDir, limits);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
}

void extractUpdateZip(int packageFd, const QString& stagingDir, const UpdateExtractLimits& limits) {
  zip_error_t error;
  zip_error_init(&error);
  // The archive reads the file piece by piece through its own descriptor of it.
  const int own = ::fcntl(packageFd, F_DUPFD_CLOEXEC, 0);
  std::FILE* file = own >= 0 ? ::fdopen(own, "rb") : nullptr;
  if (!file) {
    if (own >= 0) ::close(own);
    zip_error_fini(&error);
    fail(std::string("Update extract failed: cannot read the package: ") + std::strerror(errno));
  }
  // Start 0 and length -1 cover the whole file. From here the source owns the FILE and closes it;
  // only if creation fails must it be closed here. The duplicated descriptor shares its file
  // offset with packageFd, so reading moves the caller's position too.
  zip_source_t* source = zip_source_filep_create(file, 0, -1, &error);
  if (!source) std::fclose(file);
  std::unique_ptr<zip_t, ArchiveCloser> archive(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
  if (!archive) {
    // The archive takes over the source only when opening succeeds.
    if (source) zip_source_free(source);
    const std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    fail("Update extract failed: " + text);
  }
  zip_error_fini(&error);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count > limits.maxEntries) fail("Update zip contains too many entries: " + std::to_string(count));

  struct Entry {
    std::string name;
    fs::path path;
    zip_uint64_t size = 0;
    bool directory = false;
    std::optional<zip_uint32_t> mode;
  };
  std::vector<Entry> entries;
  std::uint64_t declaredTotal = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE)) {
      fail("Update extract failed: unreadable entry " + std::to_string(i));
    }
    Entry entry;
    entry.name = stat.name;
    entry.size = stat.size;
    entry.mode = unixMode(archive.get(), index);
    const auto path = safeRelativePath(entry.name);
    // Links, devices and other special files are refused, as is a mode holding permission bits
    // without a file type.
    const bool special = entry.mode && !S_ISREG(*entry.mode) && !S_ISDIR(*entry.mode);
    if (!path || special) fail("Update zip entry refused: " + entry.name);
    entry.path = *path;
    entry.directory = entry.name.back() == '/' || entry.name.back() == '\\' || (entry.mode && S_ISDIR(*entry.mode));
    // Directories are only created, never read, so data in one would be dropped silently.
    if (entry.directory && entry.size != 0) fail("Update zip entry refused: " + entry.name);
    declaredTotal += entry.size;
    if (declaredTotal > static_cast<std::uint64_t>(limits.maxTotalBytes)) {
      std::uint64_t sum = 0;
      for (zip_int64_t j = 0; j < count; ++j) {
        zip_stat_t s;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(j), 0, &s) == 0) sum += s.size;
      }
      fail("Update zip is too large: " + std::to_string(sum) + " bytes");
    }
    entries.push_back(std::move(entry));
  }

  const fs::path root = fs::path(stagingDir.toStdString());
  std::int64_t totalWritten = 0;
  try {
    for (zip_int64_t i = 0; i < count; ++i) {
      // The first pass stored one Entry per index in order, so the same number addresses both the
      // vector and the archive.
      const Entry& entry = entries[static_cast<std::size_t>(i)];
      const fs::path target = root / entry.path;
      if (entry.directory) {
        fs::create_directories(target);
        continue;
      }
      // An archive may list a file without listing its directories.
      fs::create_directories(target.parent_path());
      writeEntry(archive.get(), static_cast<zip_uint64_t>(i), entry.name, target, entry.size, totalWritten, limits);
      // Only the execute bits are used, and one is enough: 0744 & 0111 is 0100, so owner, group
      // and others all gain execute. The remaining mode bits are not applied.
      if (entry.mode && (*entry.mode & 0111) != 0) {
        fs::permissions(target, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add);
      }
    }
  } catch (const fs::filesystem_error& error) {
    fail(std::string("Update extract failed: ") + error.what());
  }
}

// Steps into a lone top directory: holding just "app-1.2", the result is that directory; with a
// "README" beside it, stagingDir itself. An empty directory also gives stagingDir. Errors while
// listing surface as fs::filesystem_error.
QString resolveUpdatePayloadRoot(const QString& stagingDir) {
  const fs::path root(stagingDir.toStdString());
  int files = 0;
  int directories = 0;
  fs::path single;
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    // Links are not followed, so a link to a directory counts as a file.
    const fs::file_status status = entry.symlink_status();
    if (fs::is_directory(status)) {
      ++directories;
      single = entry.path();
    } else {
      ++files;
    }
  }
  if (files == 0 && directories == 1) return QString::fromStdString(single.string());
  return stagingDir;
}

}  // namespace zelk
