// The multi-method unit decoder, sparse runs, the list file parser and the
// hash/cipher primitives.
#include <bzlib.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include "archive_builder.hpp"
#include "gravik/mpq/exception.hpp"
#include "gravik/mpq/internal/compression/compressor.hpp"
#include "gravik/mpq/internal/compression/sparse.hpp"
#include "gravik/mpq/internal/crypto.hpp"
#include "gravik/mpq/internal/listfile.hpp"
#include "storm_writer.hpp"

namespace gravik::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A packed unit is one mask byte followed by data, where the bits of the mask name the methods to
// undo. The helpers make real zlib and bzip2 streams, and unit() puts the mask in front, so the
// tests can combine methods and compare the result with the input. Sparse data, list files and the
// hash and cipher functions are tested directly on short hand-written bytes. compressorFailure()
// yields the message without a class name and lets other exception types through.
Bytes zlibBytes(const Bytes& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size);
  EXPECT_EQ(compress(out.data(), &size, data.data(), static_cast<uLong>(data.size())), Z_OK);
  out.resize(size);
  return out;
}

Bytes bzip2Bytes(const Bytes& data) {
  // The 1000 spare bytes cover libbz2's margin of 1% plus 600 for inputs up to 40,000 bytes.
  // Larger data would need more.
  Bytes out(data.size() + 1000);
  unsigned int size = static_cast<unsigned int>(out.size());
  EXPECT_EQ(BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &size,
                                     const_cast<char*>(reinterpret_cast<const char*>(data.data())),
                                     static_cast<unsigned int>(data.size()), 9, 0, 30),
            BZ_OK);
  out.resize(size);
  return out;
}

Bytes unit(std::uint8_t mask, const Bytes& data) {
  // The vector is filled with the mask, and the copy then overwrites all but the first byte.
  Bytes out(data.size() + 1, mask);
  std::copy(data.begin(), data.end(), out.begin() + 1);
  return out;
}

template <typename Fn>
std::string compressorFailure(Fn&& fn) {
  try {
    fn();
  } catch (const MpqCompressionException& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST(MpqCompressorTest, RefusesBadMasksWithTheirMessages) {
  const std::string audio = "不支持 Huffman / ADPCM 压缩——它们只用于 WAVE 音频，与本库处理的数据文件无关";
  // For 0x06 the message names just the unknown bit 0x04 and adds the full mask, so the known bit
  // 0x02 must not hide it. A unit of only a mask byte passes on empty data, and the method's own
  // error comes back. In the bad zlib stream 0x78 0x9C is a valid header, and the 0xFF after it
  // selects the reserved block type.
  const struct {
    const char* label;
    Bytes unit;
    std::string message;
  } cases[] = {
      {"empty unit", {}, "压缩扇区为空"},
      {"mask 0", {0, 1, 2}, "压缩掩码为 0，但扇区被标记为已压缩"},
      {"mask 0x04", {0x04, 1, 2}, "未知的压缩方法掩码 0x4（完整掩码 0x4）"},
      {"mask 0x06", {0x06, 1, 2}, "未知的压缩方法掩码 0x4（完整掩码 0x6）"},
      {"Huffman", {0x01, 1, 2}, audio},
      {"ADPCM and Huffman", {0x41, 1, 2}, audio},
      {"ADPCM stereo", {0x80, 1, 2}, audio},
      {"mask only, bzip2", {0x10}, "bzip2 数据在解码完成前耗尽"},
      {"mask only, sparse", {0x20}, "sparse 数据过短：0 字节"},
      {"mask only, explode", {0x08}, "PKWARE 数据过短: 0 字节"},
      {"bad zlib", {0x02, 0x78, 0x9C, 0xFF, 0xFF, 0xFF}, "zlib 解压失败: invalid block type"},
      {"cut zlib", [] { auto z = zlibBytes(textBytes(3000, 1)); z.resize(z.size() / 2); return unit(0x02, z); }(),
       "zlib 解压失败: unexpected end of stream"},
  };
  for (const auto& c : cases) EXPECT_EQ(compressorFailure([&] { MpqCompressor::decompress(c.unit, 4096); }), c.message) << c.label;
}

TEST(MpqCompressorTest, ZlibOutputLongerThanExpectedIsRefused) {
  const Bytes data = textBytes(5000, 2);
  // Too much output is an error and is not cut to size. The same unit with a limit of 5000 passes,
  // so the limit itself is allowed.
  EXPECT_EQ(compressorFailure([&] { MpqCompressor::decompress(unit(0x02, zlibBytes(data)), 4096); }),
            "zlib 解压出 5000 字节，超过预期的 4096 字节");
  EXPECT_TRUE(MpqCompressor::decompress(unit(0x02, zlibBytes(data)), 5000) == data);
}

TEST(MpqCompressorTest, Mask0x12RunsBzip2ThenZlib) {
  // Not LZMA: bit 0x10 (bzip2) is undone first, then bit 0x02 (zlib).
  const Bytes data = textBytes(4096, 3);
  // Packing runs in the opposite order, with zlib applied first and bzip2 around it.
  EXPECT_TRUE(MpqCompressor::decompress(unit(0x12, bzip2Bytes(zlibBytes(data))), data.size()) == data);
}

TEST(MpqCompressorTest, Mask0x22InflatesThenExpandsSparseRuns) {
  // Every method gets the unit's expected size, the inner sparse stream included.
  const Bytes sparse{0, 0, 0, 20, 0x89, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0x07};
  Bytes expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  expected.resize(20, 0);
  EXPECT_EQ(MpqCompressor::decompress(unit(0x22, zlibBytes(sparse)), 20), expected);
}

TEST(SparseTest, CopiesLiteralRunsAndInsertsZeroRuns) {
  EXPECT_EQ(Sparse::decompress(Bytes{0, 0, 0, 10, 0x89, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10),
            (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(Sparse::decompress(Bytes{0, 0, 0, 10, 0x07}, 10), Bytes(10, 0));
  EXPECT_EQ(Sparse::decompress(Bytes{0, 0, 0, 0, 0x07}, 10), Bytes{});
  // Runs are cut to the room left; input after a full output is ignored.
  EXPECT_EQ(Sparse::decompress(Bytes{0, 0, 0, 4, 0x01, 0x81, 9, 9, 0x7F}, 10), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(Sparse::decompress(Bytes{0, 0, 0, 3, 0x83, 1, 2, 3, 4}, 10), (Bytes{1, 2, 3}));
}

TEST(SparseTest, RefusesMalformedData) {
  const struct {
    const char* label;
    Bytes data;
    std::string message;
  } cases[] = {
      {"four bytes", {0, 0, 0, 1}, "sparse 数据过短：4 字节"},
      {"over expected", {0, 0, 0, 11, 0x07}, "sparse 声明解压后 11 字节，超过预期的 10 字节"},
      {"literal past the end", {0, 0, 0, 10, 0x89, 1, 2}, "sparse 原样段越过输入末尾"},
      {"delivers too little", {0, 0, 0, 10, 0x00}, "sparse 解压长度不符：期望 10，实际 3"},
      {"forged size", {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, "sparse 解压长度不符：期望 4294967295，实际 130"},
  };
  for (const auto& c : cases) {
    // Labels beginning with 'f' get the largest limit. "forged size" needs it to get past the
    // check of the declared size and reach its single run of 127 + 3 = 130 zeros. "four bytes"
    // gets it as well, but fails earlier on its length. Mind the first letter when adding a case.
    EXPECT_EQ(compressorFailure([&] { Sparse::decompress(c.data, c.label[0] == 'f' ? 0xFFFFFFFFu : 10); }), c.message) << c.label;
  }
}

TEST(MpqListFileTest, SplitsTrimsAndDropsRepeats) {
  const std::string text = "a.txt;b.txt\r\n\r\nA.TXT\na.txt";
  // Repeats are compared exactly: the second a.txt is dropped, while A.TXT stays as a name of its
  // own.
  EXPECT_EQ(MpqListFile::parse(Bytes(text.begin(), text.end())), (std::vector<std::string>{"a.txt", "b.txt", "A.TXT"}));
  // The leading byte order mark is removed, names are trimmed of blanks and tabs, and lines left
  // empty disappear.
  const std::string spaced = "\xEF\xBB\xBF  Dir\\x.blp \t\n;;\n   \n\xE5\x9B\xBE.blp\n";
  EXPECT_EQ(MpqListFile::parse(Bytes(spaced.begin(), spaced.end())),
            (std::vector<std::string>{"Dir\\x.blp", "\xE5\x9B\xBE.blp"}));
  const Bytes malformed{'a', 0xFF, 'b', '\n', 0xE5, 0x9B};
  // An invalid byte becomes U+FFFD, and so does the character cut off at the end, as one mark for
  // its two bytes. The literal is split before "b" because the hex escape would otherwise take it
  // as another digit.
  EXPECT_EQ(MpqListFile::parse(malformed), (std::vector<std::string>{"a\xEF\xBF\xBD" "b", "\xEF\xBF\xBD"}));
  EXPECT_TRUE(MpqListFile::parse({}).empty());
}

TEST(MpqCryptoTest, HashesKeysAndCipher) {
  EXPECT_EQ(MpqCrypto::stormBuffer[0], 0x55C636E2u);
  EXPECT_EQ(MpqCrypto::hashTableKey, 0xC3AF3770u);
  EXPECT_EQ(MpqCrypto::blockTableKey, 0xEC83B3A3u);
  for (std::uint32_t type : {0u, 0x100u, 0x200u, 0x300u}) {
    // Upper and lower case, and both kinds of slash, must hash alike for all four types, or a
    // lookup would depend on how a name is written.
    EXPECT_EQ(MpqCrypto::hashString("Interface/Icons/X.blp", type), MpqCrypto::hashString("INTERFACE\\ICONS\\x.BLP", type));
  }
  EXPECT_EQ(MpqCrypto::plainName("Interface\\Icons/X.blp"), "X.blp");
  EXPECT_EQ(MpqCrypto::plainName("X.blp"), "X.blp");
  const std::uint32_t key = MpqCrypto::hashString("X.blp", 0x300);
  EXPECT_EQ(MpqCrypto::fileKey("a\\X.blp", 0x1'0000'0010ull, 77, false), key);
  // The key comes from the plain name without its folder. With the last argument true, the low 32
  // bits of the offset are added, here 0x10, and the sum is XORed with the size. With false,
  // neither has an effect.
  EXPECT_EQ(MpqCrypto::fileKey("a\\X.blp", 0x1'0000'0010ull, 77, true), (key + 0x10) ^ 77u);

  // The cipher works on whole 4-byte words, so 23 bytes give 5 words and a tail of 3 bytes that
  // both directions must leave alone.
  Bytes data = textBytes(23, 4);
  const Bytes original = data;
  encryptWords(data, 0x1234);
  EXPECT_TRUE(std::equal(data.begin() + 20, data.end(), original.begin() + 20));  // the tail stays
  MpqCrypto::decryptBlock(data, 0x1234);
  EXPECT_EQ(data, original);
}

TEST(MpqExceptionTest, TextFormIsClassNameAndMessage) {
  EXPECT_EQ(MpqCorruptException("x").toString(), "MpqCorruptException: x");
  EXPECT_EQ(MpqCompressionException("y").toString(), "MpqCompressionException: y");
  EXPECT_STREQ(MpqOpenException("z").what(), "z");
  // Called through the base class, toString() must still give the name of the derived one.
  // failure() in the archive tests relies on this.
  const MpqException& base = MpqReadException("w");
  EXPECT_EQ(base.toString(), "MpqReadException: w");
}

}  // namespace
}  // namespace gravik::test
