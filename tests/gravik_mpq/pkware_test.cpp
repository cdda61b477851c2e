// Explode checked against StormLib's implode (binary and ASCII modes, every
// dictionary size), plus hand-made streams for the corners of the format.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "gravik/mpq/exception.hpp"
#include "gravik/mpq/internal/compression/pkware.hpp"
#include "storm_writer.hpp"

// The implode entry point that libstorm exports (its own copy of the DCL).
extern "C" unsigned int implode(unsigned int (*readBuf)(char*, unsigned int*, void*),
                                void (*writeBuf)(char*, unsigned int*, void*), char* workBuf, void* param,
                                unsigned int* type, unsigned int* dsize);

namespace gravik::test {
namespace {

// implodeBytes() packs data with StormLib's implode, which pulls its input and pushes its output
// through the two callbacks, and ImplodeIo carries the state between them.
// PkwareExplode::decompress must then restore the input. Bits builds streams by hand for cases the
// encoder gives no control over, such as an exact distance or an absent end marker. A stream
// starts with two plain bytes, the literal mode and the dictionary bits, which hand-made data must
// put in front of the packed bits.
struct ImplodeIo {
  const std::vector<std::uint8_t>* in = nullptr;
  std::size_t at = 0;
  std::vector<std::uint8_t> out;
};

unsigned int readBuf(char* buf, unsigned int* size, void* param) {
  auto* io = static_cast<ImplodeIo*>(param);
  // Copies no more than what is left, and the 0 returned at the end tells implode that the input
  // is finished.
  const std::size_t count = std::min<std::size_t>(*size, io->in->size() - io->at);
  std::memcpy(buf, io->in->data() + io->at, count);
  io->at += count;
  return static_cast<unsigned int>(count);
}

void writeBuf(char* buf, unsigned int* size, void* param) {
  auto* io = static_cast<ImplodeIo*>(param);
  io->out.insert(io->out.end(), buf, buf + *size);
}

std::vector<std::uint8_t> implodeBytes(const std::vector<std::uint8_t>& data, unsigned int type, unsigned int dict) {
  ImplodeIo io;
  // The struct keeps only a pointer, so data must outlive the implode call.
  io.in = &data;
  std::vector<char> work(65536);
  EXPECT_EQ(implode(readBuf, writeBuf, work.data(), &io, &type, &dict), 0u);
  return io.out;
}

std::string pkwareMessageOf(const std::vector<std::uint8_t>& data, std::size_t expected) {
  try {
    PkwareExplode::decompress(data, expected);
  } catch (const MpqCompressionException& e) {
    return e.what();
  }
  return "(no failure)";
}

// LSB-first bit writer for hand-made streams.
struct Bits {
  std::vector<std::uint8_t> bytes;
  // Starting at 8 makes the first put() open a new byte.
  int used = 8;
  void put(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
      if (used == 8) {
        bytes.push_back(0);
        used = 0;
      }
      bytes.back() |= static_cast<std::uint8_t>(((value >> i) & 1) << used++);
    }
  }
  // The flag bit 0 and 8 raw bits are the literal form of binary mode, mode byte 0. ASCII mode
  // codes its literals differently.
  void literal(std::uint8_t b) {
    put(0, 1);
    put(b, 8);
  }
};

TEST(PkwareExplodeTest, DecodesStormLibImplodeInBothModesAndAllDictionarySizes) {
  // Besides text there are random bytes, which hardly repeat, and 5000 equal bytes, which are
  // almost a single repetition.
  const std::vector<std::vector<std::uint8_t>> inputs = {
      textBytes(5, 1), textBytes(4096, 2), textBytes(60000, 3), randomBytes(9000, 4), std::vector<std::uint8_t>(5000, 0x20)};
  for (unsigned int type : {0u, 1u}) {
    for (unsigned int dict : {1024u, 2048u, 4096u}) {
      for (const auto& input : inputs) {
        SCOPED_TRACE("type " + std::to_string(type) + " dict " + std::to_string(dict) + " size " +
                     std::to_string(input.size()));
        const auto packed = implodeBytes(input, type, dict);
        ASSERT_GT(packed.size(), 2u);
        EXPECT_EQ(packed[0], type);
        EXPECT_TRUE(PkwareExplode::decompress(packed, input.size()) == input);
      }
    }
  }
}

TEST(PkwareExplodeTest, LengthTwoRepetitionReadsTwoLowDistanceBits) {
  // Binary mode, 4 KiB dictionary: "ab", then length 2 at distance 2.
  Bits bits;
  bits.literal('a');
  bits.literal('b');
  bits.put(1, 1);
  bits.put(0x05, 3);  // length code 0: length 2
  bits.put(0x03, 2);  // distance code 0
  bits.put(1, 2);     // two low bits: distance (0 << 2 | 1) + 1 = 2
  bits.put(1, 1);
  bits.put(0x00, 7);  // length code 15
  bits.put(0xFF, 8);  // + 255: the end marker
  // Mode 0 is binary, and 6 dictionary bits mean 64 << 6 = 4096 bytes. Lengths other than 2 would
  // read 6 low distance bits here.
  std::vector<std::uint8_t> data{0, 6};
  data.insert(data.end(), bits.bytes.begin(), bits.bytes.end());
  EXPECT_EQ(PkwareExplode::decompress(data, 100), (std::vector<std::uint8_t>{'a', 'b', 'a', 'b'}));
}

TEST(PkwareExplodeTest, DistanceOneRepeatsTheLastByte) {
  Bits bits;
  bits.literal('x');
  bits.put(1, 1);
  bits.put(0x01, 3);  // length code 2: length 4
  bits.put(0x03, 2);  // distance code 0
  bits.put(0, 4);     // four low bits (dictionary of 1 KiB): distance 1
  // The 19 bits fill 3 bytes, and with these two the data has 5 bytes, just above the refused
  // length of 4. The copy overlaps its own output, so it has to go byte by byte.
  std::vector<std::uint8_t> data{0, 4};
  data.insert(data.end(), bits.bytes.begin(), bits.bytes.end());
  // No end marker: what was decoded comes back.
  EXPECT_EQ(PkwareExplode::decompress(data, 5), (std::vector<std::uint8_t>{'x', 'x', 'x', 'x', 'x'}));
}

TEST(PkwareExplodeTest, DataEndingEarlyGiveWhatWasDecoded) {
  const auto input = textBytes(3000, 5);
  auto packed = implodeBytes(input, 0, 4096);
  packed.resize(packed.size() / 2);
  const auto out = PkwareExplode::decompress(packed, input.size());
  // The output must be shorter than the input, which also keeps the comparison below within the
  // input. That comparison covers the first nine tenths.
  ASSERT_LT(out.size(), input.size());
  EXPECT_TRUE(std::equal(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(out.size() * 9 / 10), input.begin()));
}

TEST(PkwareExplodeTest, RefusesMalformedData) {
  Bits far;
  far.literal('a');
  far.put(1, 1);
  far.put(0x05, 3);
  far.put(0x03, 2);
  far.put(3, 2);  // distance 4 with one byte written
  std::vector<std::uint8_t> farData{0, 4};
  farData.insert(farData.end(), far.bytes.begin(), far.bytes.end());
  // Keeps the data at 5 bytes or more, so that the length check cannot fire before the distance
  // check.
  farData.resize(std::max<std::size_t>(farData.size(), 5));

  // Dictionary bits 3 and 7 are the nearest values outside the valid range of 4 to 6.
  const struct {
    const char* label;
    std::vector<std::uint8_t> data;
    std::size_t expected;
    std::string message;
  } cases[] = {
      {"four bytes", {0, 4, 0, 0}, 10, "PKWARE 数据过短: 4 字节"},
      {"mode 2", {2, 4, 0, 0, 0}, 10, "PKWARE 压缩模式非法: 2"},
      {"dictionary 3", {0, 3, 0, 0, 0}, 10, "PKWARE 字典位数非法: 3"},
      {"dictionary 7", {1, 7, 0, 0, 0}, 10, "PKWARE 字典位数非法: 7"},
      {"distance too far", farData, 10, "PKWARE 回溯距离 4 超出已解出的 1 字节"},
  };
  for (const auto& c : cases) EXPECT_EQ(pkwareMessageOf(c.data, c.expected), c.message) << c.label;

  const auto packed = implodeBytes(std::vector<std::uint8_t>(100, 'z'), 0, 1024);
  // Output beyond the expected size is refused and not cut to 50 bytes.
  EXPECT_EQ(pkwareMessageOf(packed, 50), "PKWARE 输出超出预期长度 50");
}

}  // namespace
}  // namespace gravik::test
