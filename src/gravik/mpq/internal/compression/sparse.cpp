/*
 * Expands zero-run data in one pass: a four-byte big-endian size, then control bytes that either
 * carry literals or stand for zeros. The declared size is held against the caller's limit before
 * the buffer is sized, and the bytes written must equal it at the end. The vector-returning form
 * wraps the one that fills a caller's vector.
 */
#include "gravik/mpq/internal/compression/sparse.hpp"

#include <cstring>
#include <string>

#include "gravik/mpq/exception.hpp"
#include "gravik/mpq/internal/compression/decoder.hpp"

namespace gravik {

// One control byte yields at most 130 bytes.
constexpr std::size_t kSparseMaxRatio = 130;

void Sparse::decompressInto(std::span<const std::uint8_t> data, std::size_t expected, std::vector<std::uint8_t>& out) {
  // Four size bytes and at least one control byte, required even when the declared size is 0.
  if (data.size() < 5) throw MpqCompressionException("sparse 数据过短：" + std::to_string(data.size()) + " 字节");
  const std::uint32_t size = static_cast<std::uint32_t>(data[0]) << 24 | static_cast<std::uint32_t>(data[1]) << 16 |
                             static_cast<std::uint32_t>(data[2]) << 8 | data[3];
  if (size > expected) {
    throw MpqCompressionException("sparse 声明解压后 " + std::to_string(size) + " 字节，超过预期的 " +
                                  std::to_string(expected) + " 字节");
  }
  out.clear();
  if (size == 0) return;
  // Sized only as far as the input can reach; a short result is reported below.
  out.resize(mpqPlausibleOutput(size, data.size() - 4, kSparseMaxRatio, 0));
  const std::size_t room = out.size();
  std::size_t in = 4;
  std::size_t written = 0;
  while (in < data.size() && written < room) {
    const std::uint8_t control = data[in++];
    // High bit set: 0x80 copies 1 literal and 0xFF copies 128. High bit clear: 0x00 writes 3 zeros
    // and 0x7F writes 130, the source of kSparseMaxRatio.
    if (control & 0x80) {
      const std::size_t count = (control & 0x7Fu) + 1;
      // The whole run must be present in the input, even when less room is left.
      if (data.size() - in < count) throw MpqCompressionException("sparse 原样段越过输入末尾");
      const std::size_t take = std::min(count, room - written);
      std::memcpy(out.data() + written, data.data() + in, take);
      in += count;
      written += take;
    } else {
      const std::size_t take = std::min<std::size_t>((control & 0x7Fu) + 3, room - written);
      std::memset(out.data() + written, 0, take);
      written += take;
    }
  }
  if (written != size) {
    throw MpqCompressionException("sparse 解压长度不符：期望 " + std::to_string(size) + "，实际 " +
                                  std::to_string(written));
  }
  out.resize(written);
}

std::vector<std::uint8_t> Sparse::decompress(std::span<const std::uint8_t> data, std::size_t expected) {
  std::vector<std::uint8_t> out;
  decompressInto(data, expected, out);
  return out;
}

}  // namespace gravik
