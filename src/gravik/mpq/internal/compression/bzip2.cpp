/*
 * Unpacks a bzip2 stream held in memory into a byte vector. decompressInto checks the stream head,
 * then reads 48-bit marks that either open a block or end the stream. decodeBlock takes a block
 * through its stages: Huffman tables, move-to-front and run symbols, the inverse Burrows-Wheeler
 * transform, the first run-length coding and the CRC. One BitReader runs through the whole stream,
 * as blocks need not start on a byte edge, and one OutputWriter gathers the output of all blocks.
 * The large tables live in a Workspace that later blocks and calls reuse.
 */
#include "gravik/mpq/internal/compression/bzip2.hpp"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "gravik/mpq/exception.hpp"

namespace gravik {

namespace {

// An entry is the CRC register after one byte has been shifted through it, top bit first. For i =
// 1 the set bit reaches the top after seven shifts, and the eighth gives table[1] = 0x04C11DB7.
constexpr std::array<std::uint32_t, 256> buildCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i << 24;
    for (int k = 0; k < 8; ++k) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
    table[i] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = buildCrcTable();

constexpr int kMaxCodeLength = 20;
constexpr int kMaxAlphabet = 258;
constexpr int kMaxGroups = 6;
constexpr int kGroupSize = 50;
constexpr int kFastBits = 10;

std::string hex(std::uint32_t value, int width = 0) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*x", width, value);
  return text;
}

// Most significant bit first. Bits past the end read as zero; consumed() tells
// whether any of them were used, which is checked before any result is trusted.
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}

  // position_ counts loaded bytes and count_ the loaded bits not yet used, so the difference is
  // the number of bits consumed. Zero bits that were loaded past the end but not used don't count.
  bool exhausted() const { return position_ * 8 - static_cast<std::size_t>(count_) > data_.size() * 8; }

  // bits must be 1 to 32: a shift by 64 is undefined, and the result holds 32 bits.
  std::uint32_t peek(int bits) {
    if (count_ < bits) fill();
    return static_cast<std::uint32_t>(buffer_ >> (64 - bits));
  }
  void skip(int bits) {
    buffer_ <<= bits;
    count_ -= bits;
  }
  std::uint32_t read(int bits) {
    const std::uint32_t value = peek(bits);
    skip(bits);
    return value;
  }
  std::uint32_t bit() { return read(1); }

 private:
  // The fast path ORs in eight bytes at once but counts only the whole bytes that fit: with count_
  // = 10 it advances (63 - 10) >> 3 = 6 bytes, and count_ becomes 10 | 56 = 58. Bits of the next
  // byte may already lie below the counted ones; the next fill ORs the same bits over them, which
  // changes nothing.
  void fill() {
    if (position_ + 8 <= data_.size()) {
      std::uint64_t word = 0;
      for (int k = 0; k < 8; ++k) word = word << 8 | data_[position_ + k];
      buffer_ |= word >> count_;
      position_ += static_cast<std::size_t>(63 - count_) >> 3;
      count_ |= 56;
      return;
    }
    while (count_ <= 56) {
      const std::uint64_t byte = position_ < data_.size() ? data_[position_] : 0;
      ++position_;
      buffer_ |= byte << (56 - count_);
      count_ += 8;
    }
  }

  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
  std::uint64_t buffer_ = 0;
  int count_ = 0;
};

[[noreturn]] void exhaustedError() { throw MpqCompressionException("bzip2 数据在解码完成前耗尽"); }

// Running out of input takes precedence: the other failure may only stem from
// the zero bits read past the end.
[[noreturn]] void fail(const BitReader& bits, const std::string& message) {
  if (bits.exhausted()) exhaustedError();
  throw MpqCompressionException(message);
}

// Canonical Huffman decoding: limit and base per length, the symbols ordered by
// length, and a direct table for codes of up to kFastBits bits.
struct HuffmanTable {
  int minLength = 0;
  int maxLength = 0;
  int alphabetSize = 0;
  std::array<std::int32_t, kMaxCodeLength + 2> limit{};
  std::array<std::int32_t, kMaxCodeLength + 2> base{};
  std::array<std::uint16_t, kMaxAlphabet> perm{};
  std::array<std::uint16_t, 1 << kFastBits> fast{};  // symbol << 5 | length; 0 = walk the code

  // Codes are numbered by length, then by symbol. For lengths {1, 2, 2}, length 1 gets base 0 and
  // limit 0; code then becomes (0 + 1) << 1 = 2, so length 2 gets base 2 - 1 = 1 and limit 3. Code
  // 10 thus has index 2 - 1 = 1 in perm, and code 11 index 2.
  void build(const std::uint8_t* lengths, int alphabet) {
    alphabetSize = alphabet;
    minLength = kMaxCodeLength;
    maxLength = 0;
    std::array<int, kMaxCodeLength + 2> count{};
    for (int s = 0; s < alphabet; ++s) {
      ++count[lengths[s]];
      minLength = std::min<int>(minLength, lengths[s]);
      maxLength = std::max<int>(maxLength, lengths[s]);
    }
    int index = 0;
    for (int length = minLength; length <= maxLength; ++length) {
      for (int s = 0; s < alphabet; ++s) {
        if (lengths[s] == length) perm[index++] = static_cast<std::uint16_t>(s);
      }
    }
    fast.fill(0);
    std::int32_t code = 0;
    int first = 0;
    for (int length = minLength; length <= maxLength; ++length) {
      base[length] = code - first;
      limit[length] = code + count[length] - 1;
      if (length <= kFastBits) {
        for (int k = 0; k < count[length]; ++k) {
          const std::int32_t c = code + k;
          if (c >= (1 << length)) break;  // an over-full code: leave it to the walk
          const std::uint16_t entry = static_cast<std::uint16_t>(perm[first + k] << 5 | length);
          const int shift = kFastBits - length;
          // A short code owns all 10-bit values that begin with it: code 10 of length 2 fills
          // fast[512] to fast[767].
          for (std::int32_t v = c << shift; v < (c + 1) << shift; ++v) fast[v] = entry;
        }
      }
      first += count[length];
      code = (code + count[length]) << 1;
    }
  }

  int decode(BitReader& bits) const {
    const std::uint16_t entry = fast[bits.peek(kFastBits)];
    if (entry != 0) {
      bits.skip(entry & 31);
      return entry >> 5;
    }
    // No direct entry, so the code is longer than kFastBits or not a valid one. A length without
    // codes has a limit one below its first code, so the walk passes it by.
    int length = minLength;
    std::int32_t code = static_cast<std::int32_t>(bits.read(length));
    while (code > limit[length]) {
      if (++length > maxLength) fail(bits, "bzip2 Huffman 码字无法解析");
      code = code << 1 | static_cast<std::int32_t>(bits.bit());
    }
    const std::int32_t index = code - base[length];
    if (index < 0 || index >= alphabetSize) fail(bits, "bzip2 Huffman 符号索引越界: " + std::to_string(index));
    return perm[index];
  }
};

// Per-thread work space of the block decoder; it only grows to the largest
// block size seen (at most 900,000 entries).
struct Workspace {
  // The low 8 bits hold a byte and the upper 24 an index; 900,000 is below 2^24 = 16,777,216, so
  // every index fits.
  std::vector<std::uint32_t> tt;
  std::array<std::uint8_t, 32768> selectors{};
  std::array<HuffmanTable, kMaxGroups> tables{};
  std::array<std::array<std::uint8_t, kMaxAlphabet>, kMaxGroups> lengths{};
};

// Keeps at most `cap` bytes (the expected size); bytes past it are only
// counted, so a small unit whose block expands enormously costs no memory
// before its size is refused.
class OutputWriter {
 public:
  OutputWriter(std::vector<std::uint8_t>& out, std::size_t cap) : out_(out), cap_(cap) {}
  std::size_t size() const { return written_ + dropped_; }
  // Makes room for more bytes, or up to cap_ if that is nearer; the comparison is arranged so that
  // written_ + more can't overflow. A resize can move the buffer, so written_ must be up to date
  // before the call, and pointers from at() and limit() must be taken again after it.
  void ensure(std::size_t more) {
    const std::size_t want = more > cap_ - written_ ? cap_ : written_ + more;
    if (out_.size() < want) out_.resize(std::min(cap_, std::max(out_.size() * 2, want)));
  }
  std::uint8_t* at() { return out_.data() + written_; }
  std::uint8_t* limit() { return out_.data() + out_.size(); }
  void advance(std::size_t count) { written_ += count; }
  void drop(std::size_t count) { dropped_ += count; }
  void finish() { out_.resize(written_); }

 private:
  std::vector<std::uint8_t>& out_;
  std::size_t cap_;
  std::size_t written_ = 0;
  std::size_t dropped_ = 0;
};

// Decodes one block, starting just after its mark, and appends it to out. maxBlock limits the data
// before the first run-length coding is undone; the unpacked bytes can be more.
void decodeBlock(BitReader& bits, std::size_t maxBlock, Workspace& ws, OutputWriter& out) {
  const std::uint32_t storedCrc = bits.read(16) << 16 | bits.read(16);
  if (bits.bit() != 0) fail(bits, "不支持 randomised 块（该特性早已废弃）");
  const std::uint32_t origPtr = bits.read(24);

  // Symbol map.
  std::array<std::uint8_t, 256> symbols{};
  int symbolCount = 0;
  const std::uint32_t ranges = bits.read(16);
  for (int r = 0; r < 16; ++r) {
    if ((ranges >> (15 - r) & 1) == 0) continue;
    const std::uint32_t used = bits.read(16);
    for (int k = 0; k < 16; ++k) {
      if (used >> (15 - k) & 1) symbols[symbolCount++] = static_cast<std::uint8_t>(r * 16 + k);
    }
  }
  if (symbolCount == 0) fail(bits, "bzip2 块的符号映射表为空");
  // Two run symbols, one symbol for each list position from 1 up, and the end mark. With 3 used
  // bytes that makes 5: 0 and 1 for runs, 2 and 3 for positions 1 and 2, 4 for the end. Position 0
  // needs no symbol because runs stand for it.
  const int alphabet = symbolCount + 2;

  const int groups = static_cast<int>(bits.read(3));
  if (groups < 2 || groups > kMaxGroups) fail(bits, "bzip2 Huffman 组数非法: " + std::to_string(groups));
  const int selectorCount = static_cast<int>(bits.read(15));

  // Selectors, move-to-front coded.
  std::array<std::uint8_t, kMaxGroups> groupOrder{0, 1, 2, 3, 4, 5};
  for (int i = 0; i < selectorCount; ++i) {
    int j = 0;
    while (bits.bit() != 0) {
      if (++j >= groups) fail(bits, "bzip2 选择器 MTF 索引越界");
    }
    const std::uint8_t group = groupOrder[j];
    for (; j > 0; --j) groupOrder[j] = groupOrder[j - 1];
    groupOrder[0] = group;
    ws.selectors[i] = group;
  }
  if (bits.exhausted()) exhaustedError();

  // Code lengths, delta coded.
  for (int t = 0; t < groups; ++t) {
    int length = static_cast<int>(bits.read(5));
    for (int s = 0; s < alphabet; ++s) {
      for (;;) {
        // Checked before each step, so that length stays within the arrays build() indexes by it.
        // From 5, the bits 1 0 0 give 6: step, up, stop. The value carries over to the next
        // symbol.
        if (length < 1 || length > kMaxCodeLength) fail(bits, "bzip2 Huffman 码长越界: " + std::to_string(length));
        if (bits.bit() == 0) break;
        length += bits.bit() ? -1 : 1;
      }
      ws.lengths[t][s] = static_cast<std::uint8_t>(length);
    }
    ws.tables[t].build(ws.lengths[t].data(), alphabet);
  }
  if (bits.exhausted()) exhaustedError();

  // Huffman symbols -> move-to-front -> run lengths: the block before the BWT.
  if (ws.tt.size() < maxBlock) ws.tt.resize(maxBlock);
  std::uint32_t* const tt = ws.tt.data();
  std::array<std::uint32_t, 256> byteCount{};
  std::array<std::uint8_t, 256> mtf = symbols;
  const int endOfBlock = alphabet - 1;
  std::size_t length = 0;
  std::size_t run = 0;
  std::size_t runWeight = 1;
  int selector = 0;
  int groupLeft = 0;
  const HuffmanTable* table = nullptr;
  for (;;) {
    if (groupLeft == 0) {
      if (bits.exhausted()) exhaustedError();
      if (selector >= selectorCount) fail(bits, "bzip2 选择器用尽但块未结束");
      table = &ws.tables[ws.selectors[selector++]];
      groupLeft = kGroupSize;
    }
    --groupLeft;
    const int symbol = table->decode(bits);
    // Run lengths come lowest digit first: RUNB then RUNA is 2 + 2 = 4, RUNA then RUNB is 1 + 4 =
    // 5. The run is stored only when another symbol arrives.
    if (symbol <= 1) {
      // RUNA adds the run's current power of two, RUNB twice it. Saturating
      // just past the block size keeps a forged run from overflowing.
      run += runWeight << symbol;
      if (run > maxBlock) run = maxBlock + 1;
      if (runWeight <= maxBlock) runWeight <<= 1;
      continue;
    }
    if (run > 0) {
      if (run > maxBlock - length) fail(bits, "bzip2 块超出声明的最大长度");
      const std::uint8_t byte = mtf[0];
      byteCount[byte] += static_cast<std::uint32_t>(run);
      std::fill(tt + length, tt + length + run, byte);
      length += run;
      run = 0;
      runWeight = 1;
    }
    if (symbol == endOfBlock) break;
    const int position = symbol - 1;
    const std::uint8_t byte = mtf[position];
    std::memmove(mtf.data() + 1, mtf.data(), static_cast<std::size_t>(position));
    mtf[0] = byte;
    if (length >= maxBlock) fail(bits, "bzip2 块超出声明的最大长度");
    ++byteCount[byte];
    tt[length++] = byte;
  }
  if (bits.exhausted()) exhaustedError();
  // The block length is known only now, so origPtr could not be checked when it was read. An empty
  // block is refused here too.
  if (origPtr >= length) {
    throw MpqCompressionException("bzip2 origPtr " + std::to_string(origPtr) + " 超出块长度 " +
                                  std::to_string(length));
  }

  // Inverse BWT: each entry keeps its byte in the low 8 bits and gets the index
  // of its successor in the upper 24.
  std::array<std::uint32_t, 256> start{};
  std::uint32_t sum = 0;
  for (int b = 0; b < 256; ++b) {
    start[b] = sum;
    sum += byteCount[b];
  }
  // For the last column nnbaaa with origPtr 3, start is a = 0, b = 3, n = 4. The links in tt[0] to
  // tt[5] become 3, 4, 5, 2, 0, 1, and the walk beginning at tt[3] visits entries 2, 5, 1, 4, 0,
  // 3, which spell banana.
  for (std::size_t i = 0; i < length; ++i) {
    const std::uint8_t b = static_cast<std::uint8_t>(tt[i]);
    tt[start[b]++] |= static_cast<std::uint32_t>(i) << 8;
  }

  // Walk it, undoing the initial run-length coding and taking the CRC on the way.
  std::uint32_t crc = 0xFFFFFFFFu;
  std::uint32_t pos = tt[origPtr] >> 8;
  int previous = -1;
  int same = 0;
  out.ensure(length);
  std::uint8_t* dst = out.at();
  std::uint8_t* end = out.limit();
  for (std::size_t k = 0; k < length; ++k) {
    pos = tt[pos];
    const std::uint8_t byte = static_cast<std::uint8_t>(pos);
    pos >>= 8;
    // After four equal bytes the next one is a count, which may be 0: AAAA and then 3 means seven
    // As.
    if (same == 4) {
      // A count of further copies of the byte just repeated four times.
      same = 0;
      if (static_cast<std::size_t>(end - dst) < byte) {
        // written_ is brought up to dst first, since ensure may move the buffer. Once cap_ is
        // reached nothing grows; fit then clips the copy and the rest is only counted.
        out.advance(static_cast<std::size_t>(dst - out.at()));
        out.ensure(byte + (length - k));
        dst = out.at();
        end = out.limit();
      }
      const std::uint8_t repeated = static_cast<std::uint8_t>(previous);
      const std::size_t fit = std::min<std::size_t>(byte, static_cast<std::size_t>(end - dst));
      std::memset(dst, repeated, fit);
      dst += fit;
      out.drop(byte - fit);
      // The CRC covers dropped bytes too, so the comparison at the end holds whatever cap_ is.
      for (int r = 0; r < byte; ++r) crc = crc << 8 ^ kCrcTable[(crc >> 24) ^ repeated];
      continue;
    }
    if (byte == previous) {
      ++same;
    } else {
      previous = byte;
      same = 1;
    }
    if (dst == end) {
      out.advance(static_cast<std::size_t>(dst - out.at()));
      out.ensure(length - k);
      dst = out.at();
      end = out.limit();
    }
    if (dst != end) {
      *dst++ = byte;
    } else {
      out.drop(1);
    }
    crc = crc << 8 ^ kCrcTable[(crc >> 24) ^ byte];
  }
  out.advance(static_cast<std::size_t>(dst - out.at()));
  crc = ~crc;
  if (crc != storedCrc) {
    throw MpqCompressionException("bzip2 块 CRC 不符：期望 0x" + hex(storedCrc) + "，实际 0x" + hex(crc));
  }
}

}  // namespace

// A nonzero expected is an upper limit: longer output is refused after the block that exceeds it,
// shorter output is returned at its real size.
void BZip2::decompressInto(std::span<const std::uint8_t> stream, std::size_t expected,
                           std::vector<std::uint8_t>& out) {
  for (std::size_t i = 0; i < 3; ++i) {
    if (i >= stream.size()) exhaustedError();
    if (stream[i] != "BZh"[i]) throw MpqCompressionException("bzip2 流缺少 BZh 标识");
  }
  if (stream.size() < 4) exhaustedError();
  const int level = static_cast<int>(stream[3]) - 0x30;
  if (level < 1 || level > 9) throw MpqCompressionException("bzip2 压缩级别非法: " + std::to_string(level));
  const std::size_t maxBlock = static_cast<std::size_t>(level) * 100000;

  // Contents left by earlier calls don't matter: a block writes the selectors, lengths and tables
  // it uses before it reads them.
  thread_local Workspace workspace;
  BitReader bits(stream.subspan(4));
  // A first guess; the writer grows the output as blocks decode.
  out.resize(std::min<std::size_t>(expected != 0 ? expected : SIZE_MAX, std::min(maxBlock, stream.size() * 8 + 4096)));
  OutputWriter writer(out, expected != 0 ? expected : SIZE_MAX);
  for (;;) {
    const std::uint32_t magicHigh = bits.read(24);
    const std::uint32_t magicLow = bits.read(24);
    if (bits.exhausted()) exhaustedError();
    if (magicHigh == 0x314159 && magicLow == 0x265359) {
      decodeBlock(bits, maxBlock, workspace, writer);
      if (expected != 0 && writer.size() > expected) {
        throw MpqCompressionException("bzip2 输出累计 " + std::to_string(writer.size()) + " 字节，超过预期的 " +
                                      std::to_string(expected) + " 字节");
      }
    } else if (magicHigh == 0x177245 && magicLow == 0x385090) {
      bits.read(16);
      bits.read(16);  // the stream checksum is not compared
      if (bits.exhausted()) exhaustedError();
      writer.finish();
      return;
    } else {
      throw MpqCompressionException("bzip2 块魔数非法: 0x" + hex(magicHigh) + hex(magicLow, 6));
    }
  }
}

std::vector<std::uint8_t> BZip2::decompress(std::span<const std::uint8_t> stream, std::size_t expected) {
  std::vector<std::uint8_t> out;
  decompressInto(stream, expected, out);
  return out;
}

}  // namespace gravik
