/*
 * Finds the archive header by testing each 512-byte boundary for a signature, then decodes it into
 * an MpqHeader. A user data block met on the way redirects to the header it points at, and the
 * scan does not resume after that. Parsing reads the fields strictly in stored order and rejects
 * values that the table and sector code could not work with. Failures are reported as
 * MpqOpenException.
 */
#include "gravik/mpq/internal/header.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "gravik/mpq/exception.hpp"
#include "gravik/mpq/internal/byte_reader.hpp"

namespace gravik {

namespace {

// On-disk layout of the version 2 header; version 1 ends before hiBlockTablePosLow.
struct StoredHeader {
  std::uint32_t signature;
  std::uint32_t headerSize;
  std::uint32_t archiveSize;
  std::uint16_t formatVersion;
  std::uint16_t sectorSizeShift;
  std::uint32_t hashTablePos;
  std::uint32_t blockTablePos;
  std::uint32_t hashTableSize;
  std::uint32_t blockTableSize;
  std::uint32_t hiBlockTablePosLow;
  std::uint32_t hiBlockTablePosHigh;
  std::uint16_t hashTablePosHi;
  std::uint16_t blockTablePosHi;
};
// Parsing uses this size as the full version 2 length, so padding would shift the test for the
// extended fields.
static_assert(sizeof(StoredHeader) == 44);
constexpr std::size_t kVersion1HeaderSize = 32;
constexpr std::size_t kSearchChunk = 64 * 1024;

// Reports a short read through complete; the bytes not read stay zero in the returned value.
std::uint32_t readU32At(MpqSource& file, std::uint64_t position, bool& complete) {
  std::array<std::uint8_t, 4> word{};
  complete = file.readAt(position, word) == word.size();
  return loadLe32(word.data());
}

}  // namespace

MpqHeader MpqHeader::locate(MpqSource& file) {
  const std::uint64_t length = file.length();
  // Read in chunks of whole 512-byte steps: one read per step would make a
  // large foreign file slow to refuse.
  std::vector<std::uint8_t> chunk(kSearchChunk);
  for (std::uint64_t chunkStart = 0; chunkStart + kVersion1HeaderSize <= length; chunkStart += kSearchChunk) {
    const std::size_t got = file.readAt(chunkStart, chunk);
    for (std::size_t at = 0; at < kSearchChunk; at += 512) {
      const std::uint64_t p = chunkStart + at;
      // Positions only grow, so the first one without room for a 32-byte header ends the whole
      // search, as does a chunk that was read short.
      if (p + kVersion1HeaderSize > length || at + 4 > got) {
        throw MpqOpenException("未找到 MPQ 归档头（已按 512 字节边界扫描整个文件）");
      }
      const std::uint32_t signature = loadLe32(chunk.data() + at);
      if (signature == kMpqArchiveSignature) return parse(file, p, length);
      if (signature != kMpqUserDataSignature) continue;
      bool complete = false;
      const std::uint32_t distance = readU32At(file, p + 8, complete);
      if (!complete) break;
      // The distance counts from the user data block, not from the file start: a block at 512 with
      // distance 1024 puts the header at 1536.
      const std::uint64_t headerPosition = p + distance;
      if (headerPosition + kVersion1HeaderSize > length) {
        throw MpqOpenException("用户数据块指向的归档头越界: 偏移 " + std::to_string(headerPosition) + "，文件长度 " +
                               std::to_string(length));
      }
      return parse(file, headerPosition, length);
    }
  }
  throw MpqOpenException("未找到 MPQ 归档头（已按 512 字节边界扫描整个文件）");
}

MpqHeader MpqHeader::parse(MpqSource& file, std::uint64_t position, std::uint64_t fileLength) {
  std::array<std::uint8_t, sizeof(StoredHeader)> raw{};
  // Clamped to the file's end, so a version 1 archive shorter than 44 bytes can still be parsed.
  const std::size_t want =
      static_cast<std::size_t>(std::min<std::uint64_t>(raw.size(), fileLength > position ? fileLength - position : 0));
  const std::size_t got = file.readAt(position, std::span(raw.data(), want));

  MpqByteReader reader(std::span<const std::uint8_t>(raw.data(), got));
  if (got < 4 || reader.u32() != kMpqArchiveSignature) {
    throw MpqOpenException("归档头签名不符，偏移 " + std::to_string(position));
  }
  if (got < kVersion1HeaderSize) {
    throw MpqOpenException("归档头签名不符，偏移 " + std::to_string(position));
  }
  reader.u32();  // header size
  reader.u32();  // archive size
  const std::uint16_t version = reader.u16();
  // The stored version counts from zero: 0 is v1 and 1 is v2.
  if (version > 1) {
    throw MpqOpenException("不支持的 MPQ 格式版本 " + std::to_string(version + 1) + "（本实现支持 v1 与 v2）");
  }
  const std::uint16_t shift = reader.u16();

  MpqHeader header;
  header.archiveOffset = static_cast<std::int64_t>(position);
  header.formatVersion = version + 1;
  header.hashTableOffset = reader.u32();
  header.blockTableOffset = reader.u32();
  header.hashTableSize = reader.u32();
  header.blockTableSize = reader.u32();
  // The extended fields are taken only when all 44 bytes arrived; otherwise the high parts stay
  // zero. A high half of 1 with a low half of 0x200 gives 0x100000200.
  if (version == 1 && got == sizeof(StoredHeader)) {
    header.hiBlockTableOffset = reader.i64();
    header.hashTableOffset |= static_cast<std::int64_t>(reader.u16()) << 32;
    header.blockTableOffset |= static_cast<std::int64_t>(reader.u16()) << 32;
  }
  const std::uint32_t count = header.hashTableSize;
  // MpqHashTable::lookup masks with count - 1. For 8, 8 & 7 is 0 and passes; for 6, 6 & 5 is 4 and
  // fails. Zero would pass the bit test, so it is tested separately.
  if (count == 0 || (count & (count - 1)) != 0) {
    throw MpqOpenException("哈希表容量必须是 2 的幂，实际为 " + std::to_string(count));
  }
  if (shift > 23) throw MpqOpenException("扇区移位量异常: " + std::to_string(shift));
  header.sectorSizeShift = shift;
  return header;
}

std::string MpqHeader::toString() const {
  return "MpqHeader(v" + std::to_string(formatVersion) + ", sector: " + std::to_string(sectorSize()) +
         ", hash: " + std::to_string(hashTableSize) + ", block: " + std::to_string(blockTableSize) + ")";
}

}  // namespace gravik
