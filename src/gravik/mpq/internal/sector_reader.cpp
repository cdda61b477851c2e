/*
 * Reads one file of an archive and returns its plain bytes. The block's flags choose between a
 * single stored unit and a run of sectors; both paths fetch, then decrypt, then decompress, and
 * that order is required because compression was applied beneath the encryption. Sectors are
 * located through an offset table when the file is compressed, or by plain arithmetic when it is
 * not. Stored data are fetched in windows covering several sectors, and buffers are bounded by
 * what the archive can actually supply. Incomplete or inconsistent sector data raise
 * MpqCorruptException.
 */
#include "gravik/mpq/internal/sector_reader.hpp"

#include <algorithm>
#include <cstdio>

#include "gravik/mpq/exception.hpp"
#include "gravik/mpq/internal/byte_reader.hpp"
#include "gravik/mpq/internal/compression/compressor.hpp"
#include "gravik/mpq/internal/compression/pkware.hpp"
#include "gravik/mpq/internal/crypto.hpp"

namespace gravik {

namespace {

std::string hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", value);
  return text;
}

// Sectors are fetched from the file in runs of about this many stored bytes.
constexpr std::uint64_t kReadWindow = std::uint64_t{1} << 20;

// Output capacity taken up front: the file size when the stored bytes can
// plausibly yield it, otherwise a multiple of them; the rest grows as decoded.
constexpr std::uint64_t kReserveRatio = 16;

// Number of bytes from position that lie inside the file, 0 when position is at or past its end.
// The comparison comes first because the unsigned subtraction would wrap.
std::size_t available(MpqSource& file, std::uint64_t position, std::uint64_t length) {
  const std::uint64_t fileLength = file.length();
  const std::uint64_t rest = position < fileLength ? fileLength - position : 0;
  return static_cast<std::size_t>(std::min(length, rest));
}

}  // namespace

// Returns exactly length bytes or throws; the label names the item in the message.
std::vector<std::uint8_t> MpqSectorReader::readAt(MpqSource& file, std::uint64_t position, std::uint64_t length,
                                                  std::string_view label) {
  std::vector<std::uint8_t> bytes(available(file, position, length));
  const std::size_t got = bytes.empty() ? 0 : file.readAt(position, bytes);
  if (got < length) {
    throw MpqCorruptException(std::string(label) + " 读取不完整：偏移 " + std::to_string(position) + " 期望 " +
                              std::to_string(length) + " 字节，实际 " + std::to_string(got));
  }
  return bytes;
}

std::vector<std::uint8_t> MpqSectorReader::read(MpqSource& file, const MpqHeader& header, const MpqBlockEntry& block,
                                                std::string_view name) {
  if (block.has(MpqBlockFlag::deleteMarker)) {
    throw MpqFileNotFoundException("文件是补丁删除标记: " + std::string(name));
  }
  if (block.has(MpqBlockFlag::patchFile)) {
    throw MpqReadException("不支持补丁文件（本实现不处理补丁归档链）: " + std::string(name));
  }
  // Returning here also protects readSectors, whose sector count subtracts 1 from the file size.
  if (block.fileSize == 0) return {};
  // The key depends on the name, so an encrypted file must be requested by its real name; the
  // folder part does not matter.
  const std::uint32_t key = block.has(MpqBlockFlag::encrypted)
                                ? MpqCrypto::fileKey(name, block.offset, block.fileSize,
                                                     block.has(MpqBlockFlag::keyAdjusted))
                                : 0;
  // archiveOffset is a file position and offset has at most 48 bits: no overflow.
  const std::uint64_t position = static_cast<std::uint64_t>(header.archiveOffset) + block.offset;
  if (block.has(MpqBlockFlag::singleUnit)) return readSingleUnit(file, block, position, key);
  return readSectors(file, header, block, position, key);
}

std::vector<std::uint8_t> MpqSectorReader::readSingleUnit(MpqSource& file, const MpqBlockEntry& block,
                                                          std::uint64_t position, std::uint32_t key) {
  std::vector<std::uint8_t> bytes = readAt(file, position, block.compressedSize, "SINGLE_UNIT 数据");
  if (block.has(MpqBlockFlag::encrypted)) MpqCrypto::decryptBlock(bytes, key);
  // Equal or larger stored size means the unit was kept uncompressed despite the flag.
  if (block.has(MpqBlockFlag::compressionMask) && block.compressedSize < block.fileSize) {
    std::vector<std::uint8_t> out;
    decompress(bytes, block.fileSize, block, out);
    return out;
  }
  // Stored bytes beyond the file size are not part of the content.
  if (bytes.size() > block.fileSize) bytes.resize(block.fileSize);
  return bytes;
}

std::vector<std::uint32_t> MpqSectorReader::sectorOffsets(MpqSource& file, const MpqBlockEntry& block,
                                                          std::uint64_t position, std::uint32_t key,
                                                          std::uint64_t sectorCount, std::uint64_t sectorSize) {
  if (!block.has(MpqBlockFlag::compressionMask)) return {};
  // One offset per sector plus the end of the last one. The checksum flag adds a further entry,
  // which is read and decrypted with the rest but not kept.
  const std::uint64_t entries = sectorCount + 1 + (block.has(MpqBlockFlag::sectorCrc) ? 1 : 0);
  // Bounded by the file: a forged file size can't make this allocate more.
  std::vector<std::uint8_t> raw = readAt(file, position, entries * 4, "扇区偏移表");
  // The table uses the file key minus 1, while sector i uses the key plus i. Unsigned arithmetic
  // wraps, so key 0 gives 0xFFFFFFFF.
  if (block.has(MpqBlockFlag::encrypted)) MpqCrypto::decryptBlock(raw, key - 1);
  std::vector<std::uint32_t> offsets(static_cast<std::size_t>(sectorCount + 1));
  MpqByteReader reader(raw);
  for (auto& value : offsets) value = reader.u32();
  // Rising order makes every later difference of neighbouring offsets a true length instead of a
  // wrapped one. Equal neighbours pass here and are refused when the sector is read.
  for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
    if (offsets[i + 1] < offsets[i]) {
      throw MpqCorruptException("扇区偏移表非单调递增：第 " + std::to_string(i) + " 项 " + std::to_string(offsets[i]) +
                                " > 第 " + std::to_string(i + 1) + " 项 " + std::to_string(offsets[i + 1]));
    }
    const std::uint64_t stored = offsets[i + 1] - offsets[i];
    // No sector may be stored longer than its plain size, which also limits how large a window can
    // become.
    if (stored > sectorSize) {
      throw MpqCorruptException("扇区 " + std::to_string(i) + " 的存储长度 " + std::to_string(stored) +
                                " 超过扇区大小 " + std::to_string(sectorSize));
    }
  }
  return offsets;
}

std::vector<std::uint8_t> MpqSectorReader::readSectors(MpqSource& file, const MpqHeader& header,
                                                       const MpqBlockEntry& block, std::uint64_t position,
                                                       std::uint32_t key) {
  const std::uint64_t sectorSize = header.sectorSize();  // up to 2^32: 64-bit arithmetic throughout
  const std::uint64_t fileSize = block.fileSize;
  // Rounds up: 10000 bytes in 4096-byte sectors give 9999 / 4096 + 1 = 3, the last one holding
  // 1808 bytes.
  const std::uint64_t sectorCount = (fileSize - 1) / sectorSize + 1;
  const std::vector<std::uint32_t> table = sectorOffsets(file, block, position, key, sectorCount, sectorSize);
  // Without a table the sectors lie back to back, cut at compressedSize.
  auto offset = [&](std::uint64_t i) -> std::uint64_t {
    if (!table.empty()) return table[static_cast<std::size_t>(i)];
    // With 4096-byte sectors and compressedSize 10000 the offsets are 0, 4096, 8192 and 10000.
    return std::min<std::uint64_t>(i * sectorSize, block.compressedSize);
  };
  const bool encrypted = block.has(MpqBlockFlag::encrypted);

  // The output grows with what is decoded rather than being sized from the
  // stored file size up front.
  std::vector<std::uint8_t> out;
  const std::uint64_t storedTotal = available(file, position + offset(0), offset(sectorCount) - offset(0));
  // With 100 stored bytes and a large file size this reserves 100 * 16 + 4096 = 5696 bytes.
  out.reserve(static_cast<std::size_t>(std::min(fileSize, storedTotal * kReserveRatio + 4096)));

  std::vector<std::uint8_t> window;
  std::vector<std::uint8_t> unpacked;
  std::uint64_t i = 0;
  while (i < sectorCount) {
    const std::uint64_t windowStart = offset(i);
    // A window holds at least sector i, however long, and takes further sectors while the total
    // stays within 1 MiB. For 4096-byte sectors stored whole that is 256 sectors.
    std::uint64_t j = i + 1;
    while (j < sectorCount && offset(j + 1) - windowStart <= kReadWindow) ++j;
    window.resize(available(file, position + windowStart, offset(j) - windowStart));
    const std::size_t got = window.empty() ? 0 : file.readAt(position + windowStart, window);

    for (; i < j; ++i) {
      const std::uint64_t expected = std::min(sectorSize, fileSize - i * sectorSize);
      const std::uint64_t start = offset(i);
      const std::uint64_t stored = offset(i + 1) - start;
      // Also reached without a table, when compressedSize ends before this sector begins.
      if (stored < 1) {
        throw MpqCorruptException("扇区 " + std::to_string(i) + " 长度非法: " + std::to_string(stored));
      }
      const std::uint64_t local = start - windowStart;
      // Checked per sector, so after a short read the sectors that did arrive are still processed
      // and the message names the first incomplete one.
      if (local + stored > got) {
        const std::uint64_t partial = got > local ? got - local : 0;
        throw MpqCorruptException("扇区 " + std::to_string(i) + " 读取不完整：偏移 " + std::to_string(position + start) +
                                  " 期望 " + std::to_string(stored) + " 字节，实际 " + std::to_string(partial));
      }
      const std::span<std::uint8_t> sector(window.data() + local, static_cast<std::size_t>(stored));
      // Works in place inside the window. Each sector restarts the cipher with its own key, so
      // sectors decrypt independently of one another.
      if (encrypted) MpqCrypto::decryptBlock(sector, key + static_cast<std::uint32_t>(i));
      std::span<const std::uint8_t> result = sector;
      // A sector stored at full length is raw even in a compressed file, so the lengths decide and
      // not the flags.
      if (stored < expected) {
        decompress(sector, static_cast<std::size_t>(expected), block, unpacked);
        // A view into unpacked, valid only until the next sector is decompressed.
        result = unpacked;
      }
      if (result.size() < expected) {
        throw MpqCorruptException("扇区 " + std::to_string(i) + " 解压后长度不足：期望 " + std::to_string(expected) +
                                  "，实际 " + std::to_string(result.size()));
      }
      // Copies just the expected bytes; a last sector stored longer than its content loses the
      // surplus.
      out.insert(out.end(), result.begin(), result.begin() + static_cast<std::ptrdiff_t>(expected));
    }
  }
  return out;
}

void MpqSectorReader::decompress(std::span<const std::uint8_t> bytes, std::size_t expected, const MpqBlockEntry& block,
                                 std::vector<std::uint8_t>& out) {
  // The imploded flag is tested first and wins if both are set. Imploded data have no leading
  // method byte to interpret here; they go straight to the PKWARE decoder.
  if (block.has(MpqBlockFlag::imploded)) {
    PkwareExplode::decompressInto(bytes, expected, out);
    return;
  }
  if (block.has(MpqBlockFlag::compressed)) {
    MpqCompressor::decompressInto(bytes, expected, out);
    // PkwareExplode caps its own output at expected, so the size is tested on this branch alone.
    if (out.size() > expected) {
      throw MpqCorruptException("扇区解压出 " + std::to_string(out.size()) + " 字节，超过预期的 " +
                                std::to_string(expected) + " 字节");
    }
    return;
  }
  // Reached when a sector is shorter than its content but neither flag is set, such as a raw file
  // whose compressedSize cuts a sector short.
  throw MpqCorruptException("扇区数据短于解压后长度，但文件标志 0x" + hex(block.flags) + " 未声明任何压缩方式");
}

}  // namespace gravik
