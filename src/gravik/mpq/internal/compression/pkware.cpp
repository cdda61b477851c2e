/*
 * Unpacks PKWARE-imploded data: a two-byte head, then a bit stream of literals and back
 * references. decompressInto takes one token at a time from a BitReader that starts behind the
 * head, and either stores a byte or repeats bytes already written, so out itself serves as the
 * dictionary. It stops at the expected size, at the end code or when the input is used up. The
 * output is sized once in advance and does not grow while decoding.
 */
#include "gravik/mpq/internal/compression/pkware.hpp"

#include <string>

#include "gravik/mpq/exception.hpp"
#include "gravik/mpq/internal/compression/decoder.hpp"
#include "gravik/mpq/internal/compression/pkware_tables.hpp"

namespace gravik {

namespace {

static_assert(pkware::lenCode[0] == 0x05 && pkware::lenCode[1] == 0x03 && pkware::lenCode[15] == 0x00);
static_assert(pkware::distCode[0] == 0x03 && pkware::distCode[1] == 0x0D && pkware::distCode[2] == 0x05);

// Least significant bit first. Peeking past the end sees zero bits; skipping
// past the end leaves the reader empty.
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> data) : data_(data), position_(2) {}

  bool holdsAnything() const { return count_ > 0 || position_ < data_.size(); }

  std::uint32_t peek(int bits) {
    if (count_ < bits) fill();
    return static_cast<std::uint32_t>(buffer_ & ((std::uint64_t{1} << bits) - 1));
  }

  void skip(int bits) {
    if (count_ < bits) fill();
    if (count_ < bits) {
      buffer_ = 0;
      count_ = 0;
      return;
    }
    buffer_ >>= bits;
    count_ -= bits;
  }

  std::uint32_t read(int bits) {
    const std::uint32_t value = peek(bits);
    skip(bits);
    return value;
  }

 private:
  // New bytes go above the bits still held, so the oldest bit stays lowest; with at most 56 bits
  // held there is room for a full byte.
  void fill() {
    while (count_ <= 56 && position_ < data_.size()) {
      buffer_ |= static_cast<std::uint64_t>(data_[position_++]) << count_;
      count_ += 8;
    }
  }

  std::span<const std::uint8_t> data_;
  std::size_t position_;
  std::uint64_t buffer_ = 0;
  int count_ = 0;
};

// A token takes at least 5 bits and yields at most 518 bytes; one more token
// may complete from the zero bits past the end.
std::size_t plausibleOutput(std::size_t expected, std::size_t inputSize) {
  // The ratio is 8 * 518 / 5 + 1 = 829, so 100 input bytes allow 82,900 + 1,036 = 83,936.
  return mpqPlausibleOutput(expected, inputSize, 8 * 518 / 5 + 1, 2 * 518);
}

}  // namespace

void PkwareExplode::decompressInto(std::span<const std::uint8_t> data, std::size_t expected,
                                   std::vector<std::uint8_t>& out) {
  if (data.size() <= 4) throw MpqCompressionException("PKWARE 数据过短: " + std::to_string(data.size()) + " 字节");
  const std::uint8_t mode = data[0];
  if (mode > 1) throw MpqCompressionException("PKWARE 压缩模式非法: " + std::to_string(mode));
  const int dictBits = data[1];
  if (dictBits < 4 || dictBits > 6) throw MpqCompressionException("PKWARE 字典位数非法: " + std::to_string(dictBits));
  const bool ascii = mode == 1;

  out.resize(plausibleOutput(expected, data.size()));
  // Stays valid for the whole loop because out is not resized again until the end.
  std::uint8_t* const base = out.data();
  std::size_t written = 0;
  BitReader bits(data);
  while (written < expected && bits.holdsAnything()) {
    std::uint32_t value;
    if (bits.read(1) != 0) {
      const std::uint8_t code = pkware::lengthCodes[bits.peek(8)];
      bits.skip(pkware::lenBits[code]);
      std::uint32_t length = pkware::lenBase[code];
      if (pkware::exLenBits[code] != 0) length += bits.read(pkware::exLenBits[code]);
      value = length + 256;
    } else if (ascii) {
      // The lookup takes 13 bits whatever the code's length; only the symbol's own bits are then
      // used up.
      const std::uint8_t symbol = pkware::asciiSymbols[bits.peek(13)];
      bits.skip(pkware::chBitsAsc[symbol]);
      value = symbol;
    } else {
      value = bits.read(8);
    }
    // Length values run from 256 (2 bytes) to 0x304 = 772 (518 bytes); 0x305 is the end code.
    if (value >= 0x305) break;
    if (value < 256) {
      // The buffer holds every byte the input can produce, so this is in range.
      if (written == out.size()) break;
      base[written++] = static_cast<std::uint8_t>(value);
      continue;
    }
    const std::size_t length = value - 254;
    const std::uint8_t high = pkware::distanceCodes[bits.peek(8)];
    bits.skip(pkware::distBits[high]);
    // A 2-byte copy has just 2 low distance bits. With dictBits = 6, a longer copy, high = 3 and
    // low bits of 5, the distance is (3 << 6 | 5) + 1 = 198.
    const int lowBits = length == 2 ? 2 : dictBits;
    const std::size_t distance = ((static_cast<std::size_t>(high) << lowBits) | bits.read(lowBits)) + 1;
    // Keeps src from pointing before the start of out.
    if (distance > written) {
      throw MpqCompressionException("PKWARE 回溯距离 " + std::to_string(distance) + " 超出已解出的 " +
                                    std::to_string(written) + " 字节");
    }
    if (written + length > expected) {
      throw MpqCompressionException("PKWARE 输出超出预期长度 " + std::to_string(expected));
    }
    if (written + length > out.size()) break;  // unreachable: see plausibleOutput
    // Byte by byte: an overlapping copy repeats what it has just written.
    std::uint8_t* dst = base + written;
    const std::uint8_t* src = dst - distance;
    // With distance 1 and length 4 after an A, each step copies the A written just before; memmove
    // would copy the buffer's old bytes instead.
    for (std::size_t k = 0; k < length; ++k) dst[k] = src[k];
    written += length;
  }
  out.resize(written);
}

std::vector<std::uint8_t> PkwareExplode::decompress(std::span<const std::uint8_t> data, std::size_t expected) {
  std::vector<std::uint8_t> out;
  decompressInto(data, expected, out);
  return out;
}

}  // namespace gravik
