/*
 * Opens an archive by reading its header and both tables into memory, then answers requests by
 * name. A name goes through the hash table to a block index, and from there to a block entry; only
 * extraction goes on to read file data from the source. Name-based calls check first that the
 * archive is still open.
 */
#include "gravik/mpq/archive.hpp"

#include <stdexcept>
#include <system_error>

#include "gravik/mpq/internal/listfile.hpp"
#include "gravik/mpq/internal/sector_reader.hpp"

namespace gravik {

namespace {

// Changes only A to Z, independent of the C locale, so bytes of multi-byte names pass unchanged.
std::string asciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool isInternalName(std::string_view name) {
  const std::string lower = asciiLower(name);
  return lower == "(listfile)" || lower == "(attributes)" || lower == "(signature)";
}

}  // namespace

MpqArchive::MpqArchive(std::unique_ptr<MpqSource> source, std::string path, MpqHeader header, MpqHashTable hashTable,
                       MpqBlockTable blockTable)
    : file_(std::move(source)),
      path_(std::move(path)),
      header_(header),
      hashTable_(std::move(hashTable)),
      blockTable_(std::move(blockTable)) {}

// A moved-from archive has no source, hence the test.
MpqArchive::~MpqArchive() {
  if (file_) file_->close();
}

MpqArchive MpqArchive::open(const std::filesystem::path& path) {
  const std::string text = path.string();
  std::error_code error;
  // The error_code overload does not throw; a failed query gives false and is reported as a
  // missing archive.
  if (!std::filesystem::exists(path, error)) throw MpqOpenException("归档不存在: " + text);
  std::unique_ptr<MpqSource> source;
  try {
    source = std::make_unique<MpqFileSource>(path);
  } catch (const std::system_error& e) {
    // Translated so that callers meet a failed open as an MpqException.
    throw MpqOpenException("打开归档失败: " + text + " (" + e.code().message() + ")");
  }
  return open(std::move(source), text);
}

MpqArchive MpqArchive::open(std::unique_ptr<MpqSource> source, std::string path) {
  if (!source) throw std::invalid_argument("MpqArchive::open: no source");
  // On any failure the source is released on the way out.
  MpqHeader header = MpqHeader::locate(*source);
  // Both tables are located through the header, so it comes first; the source is moved into the
  // archive only after the last read.
  MpqHashTable hashTable = MpqHashTable::read(*source, header);
  MpqBlockTable blockTable = MpqBlockTable::read(*source, header);
  return MpqArchive(std::move(source), std::move(path), header, std::move(hashTable), std::move(blockTable));
}

void MpqArchive::ensureOpen() const {
  // Moving leaves closed_ false in the old object, so the null source is what reveals a moved-from
  // archive.
  if (closed_ || !file_) throw MpqStateError("归档已关闭: " + path_);
}

// No index gives false, but an index beyond the block table throws MpqCorruptException from
// operator[].
bool MpqArchive::present(std::optional<std::uint32_t> blockIndex) const {
  return blockIndex && blockTable_[*blockIndex].has(MpqBlockFlag::exists);
}

std::vector<std::string> MpqArchive::files() {
  ensureOpen();
  // Without a list file the result is empty, even if the archive holds other files.
  if (!contains("(listfile)")) return {};
  const std::vector<std::string> listed = MpqListFile::parse(extract("(listfile)"));
  std::vector<std::string> names;
  names.reserve(listed.size());
  for (const std::string& name : listed) {
    if (isInternalName(name)) continue;
    // Listed names can be stale, so each is looked up again; a name listed twice is returned
    // twice.
    if (present(hashTable_.lookup(name))) names.push_back(name);
  }
  return names;
}

bool MpqArchive::contains(std::string_view name) {
  ensureOpen();
  return present(hashTable_.lookup(name));
}

bool MpqArchive::contains(std::string_view name, std::uint16_t locale) {
  ensureOpen();
  return present(hashTable_.lookup(name, locale));
}

std::vector<std::uint8_t> MpqArchive::extract(std::string_view name) {
  ensureOpen();
  return extractBlock(hashTable_.lookup(name), name);
}

std::vector<std::uint8_t> MpqArchive::extract(std::string_view name, std::uint16_t locale) {
  ensureOpen();
  return extractBlock(hashTable_.lookup(name, locale), name);
}

// Tells an absent name from a deleted file by message. The reference points into blockTable_ and
// lives no longer than the archive.
const MpqBlockEntry& MpqArchive::existingBlock(std::optional<std::uint32_t> blockIndex, std::string_view name) const {
  if (!blockIndex) throw MpqFileNotFoundException("文件不存在: " + std::string(name));
  const MpqBlockEntry& block = blockTable_[*blockIndex];
  if (!block.has(MpqBlockFlag::exists)) throw MpqFileNotFoundException("文件已被删除: " + std::string(name));
  return block;
}

std::vector<std::uint8_t> MpqArchive::extractBlock(std::optional<std::uint32_t> blockIndex, std::string_view name) {
  return MpqSectorReader::read(*file_, header_, existingBlock(blockIndex, name), name);
}

std::uint32_t MpqArchive::fileSize(std::string_view name) {
  ensureOpen();
  return existingBlock(hashTable_.lookup(name), name).fileSize;
}

void MpqArchive::close() {
  if (closed_) return;
  // Set before the source is closed, so the archive counts as closed even if that call throws.
  closed_ = true;
  if (file_) file_->close();
}

// Works on a closed archive too, since header and tables stay in memory.
std::string MpqArchive::toString() const {
  return "MpqArchive(" + path_ + ", v" + std::to_string(header_.formatVersion) +
         ", hash: " + std::to_string(hashTable_.entries().size()) +
         ", block: " + std::to_string(blockTable_.size()) + ")";
}

}  // namespace gravik
