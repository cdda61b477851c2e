// bzip2 streams made by libbz2 decode byte for byte; damaged ones are refused
// with the decoder's own messages.
#include <bzlib.h>
#include <gtest/gtest.h>

#include "gravik/mpq/exception.hpp"
#include "gravik/mpq/internal/compression/bzip2.hpp"
#include "storm_writer.hpp"

namespace gravik::test {
namespace {

// libbz2 acts as the reference encoder: bzip2() packs the generated data, and BZip2::decompress
// must return the same bytes. The refusal tests start from a stream made the same way and cut it
// or change single bits, so each one reaches a chosen point in the decoder. messageOf() returns
// the bare message or a fixed text when nothing was thrown. The byte positions used rest on the
// format's fixed start: 4 header bytes, 6 magic bytes and 4 checksum bytes.
std::vector<std::uint8_t> bzip2(const std::vector<std::uint8_t>& data, int level) {
  // libbz2 asks for 1% more than the input plus 600 bytes, so that data it cannot shrink still
  // fits.
  std::vector<std::uint8_t> out(data.size() + data.size() / 100 + 600);
  unsigned int size = static_cast<unsigned int>(out.size());
  const int rc = BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &size,
                                          const_cast<char*>(reinterpret_cast<const char*>(data.data())),
                                          static_cast<unsigned int>(data.size()), level, 0, 30);
  EXPECT_EQ(rc, BZ_OK);
  out.resize(size);
  return out;
}

// An expected size of 0 switches the output limit off, which lets a case test the stream's format
// alone.
std::string messageOf(const std::vector<std::uint8_t>& stream, std::size_t expected) {
  try {
    BZip2::decompress(stream, expected);
  } catch (const MpqCompressionException& e) {
    return e.what();
  }
  return "(no failure)";
}

std::vector<std::uint8_t> runs() {
  // Runs of every length around the 4-byte run coding, including 255 repeats and more.
  std::vector<std::uint8_t> bytes;
  // The byte is the run's length modulo 256. Neighbouring lengths differ by 7, so the bytes differ
  // too and runs do not merge: 253 is followed by 260, stored as 4.
  for (int length = 1; length < 600; length += 7) bytes.insert(bytes.end(), static_cast<std::size_t>(length), static_cast<std::uint8_t>(length));
  return bytes;
}

TEST(BZip2Test, DecodesLibbz2StreamsOfSeveralBlockSizes) {
  const struct {
    const char* label;
    std::vector<std::uint8_t> data;
  } inputs[] = {
      {"one byte", {0x41}},
      {"text", textBytes(50000, 1)},
      {"random", randomBytes(30000, 2)},
      {"runs", runs()},
      {"all zero", std::vector<std::uint8_t>(400000, 0)},
      {"two blocks at level 1", textBytes(250000, 3)},
      {"every byte value", [] {
         std::vector<std::uint8_t> v;
         // The XOR reorders the 256 values in each of the 50 rounds, so the whole alphabet is in
         // use without a plain repeating pattern.
         for (int r = 0; r < 50; ++r)
           for (int b = 0; b < 256; ++b) v.push_back(static_cast<std::uint8_t>(b ^ r));
         return v;
       }()},
  };
  for (const auto& input : inputs) {
    // The level sets the block size in units of 100,000 bytes, so the 250,000-byte text is split
    // at level 1 and fits one block at level 5.
    for (int level : {1, 5, 9}) {
      SCOPED_TRACE(std::string(input.label) + " level " + std::to_string(level));
      const auto stream = bzip2(input.data, level);
      EXPECT_TRUE(BZip2::decompress(stream, input.data.size()) == input.data);
      EXPECT_TRUE(BZip2::decompress(stream, 0) == input.data);  // 0: no limit
    }
  }
}

TEST(BZip2Test, TwoBlocksJoinAndTheStreamChecksumIsNotCompared) {
  const auto data = textBytes(250000, 4);
  auto stream = bzip2(data, 1);  // three blocks of at most 100,000 bytes
  // The stream ends with a 32-bit checksum and up to 7 padding bits. The last byte may hold
  // padding, but the one before it lies wholly inside the checksum.
  stream[stream.size() - 2] ^= 0xFF;   // the stream checksum's bits
  EXPECT_TRUE(BZip2::decompress(stream, 0) == data);
}

TEST(BZip2Test, AWrongBlockChecksumIsRefused) {
  const auto data = textBytes(5000, 5);
  auto stream = bzip2(data, 9);
  // "BZh9", the 48-bit block magic, then the block's CRC, most significant byte first.
  const std::uint32_t stored = std::uint32_t{stream[10]} << 24 | std::uint32_t{stream[11]} << 16 |
                               std::uint32_t{stream[12]} << 8 | stream[13];
  // Flipping the lowest bit changes the stored value and leaves the data intact. The message must
  // therefore name the altered value as expected and the original one as computed.
  stream[13] ^= 0x01;
  char expected[128];
  std::snprintf(expected, sizeof expected, "bzip2 块 CRC 不符：期望 0x%x，实际 0x%x", stored ^ 1u, stored);
  EXPECT_EQ(messageOf(stream, data.size()), expected);
}

TEST(BZip2Test, RefusesMalformedStreams) {
  const auto good = bzip2(textBytes(3000, 6), 9);
  auto withByte = [&](std::size_t at, std::uint8_t value) {
    auto copy = good;
    copy[at] = value;
    return copy;
  };
  auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(good.begin(), good.begin() + size); };
  // The level is reported as the character less '0', so 'a' gives 97 - 48 = 49. The block magic
  // prints without leading zeros, which is why a zeroed first byte leaves ten digits. The end of
  // the stream takes 80 bits plus padding, so dropping 10 bytes keeps the block whole and loses
  // the end mark.
  const struct {
    const char* label;
    std::vector<std::uint8_t> stream;
    std::size_t expected;
    std::string message;
  } cases[] = {
      {"empty", {}, 0, "bzip2 数据在解码完成前耗尽"},
      {"cut magic", {'B', 'Z'}, 0, "bzip2 数据在解码完成前耗尽"},
      {"no magic", {'B', 'Z', 'x', '9'}, 0, "bzip2 流缺少 BZh 标识"},
      {"level 0", withByte(3, '0'), 0, "bzip2 压缩级别非法: 0"},
      {"level letter", withByte(3, 'a'), 0, "bzip2 压缩级别非法: 49"},
      {"header only", cut(4), 0, "bzip2 数据在解码完成前耗尽"},
      {"bad block magic", withByte(4, 0x00), 0, "bzip2 块魔数非法: 0x4159265359"},
      {"truncated block", cut(good.size() / 2), 0, "bzip2 数据在解码完成前耗尽"},
      {"no end of stream", cut(good.size() - 10), 0, "bzip2 数据在解码完成前耗尽"},
      {"over the expected size", good, 2999, "bzip2 输出累计 3000 字节，超过预期的 2999 字节"},
  };
  for (const auto& c : cases) EXPECT_EQ(messageOf(c.stream, c.expected), c.message) << c.label;
}

TEST(BZip2Test, RefusesRandomisedBlocks) {
  auto stream = bzip2(textBytes(1000, 7), 9);
  // Bits are read from the most significant one down, so 0x80 in byte 14 is the first bit after
  // the checksum in bytes 10 to 13.
  stream[14] |= 0x80;  // the bit right after the block CRC
  EXPECT_EQ(messageOf(stream, 0), "不支持 randomised 块（该特性早已废弃）");
}

}  // namespace
}  // namespace gravik::test
