// decodeBlp against libsquish's decompression (DXT) and hand-packed pixels
// (palette, BGRA), plus the malformed headers with their exact messages.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "blp_builder.hpp"
#include "infrastructure/game_asset/blp_decoder.hpp"

namespace zelk {
namespace {

using test::BlpHeaderFields;
using test::makeBlp;
using test::putU32;

// Gives the refusal's message, or "(decoded)" when nothing was thrown, so success and failure can
// both be compared as text. Another exception type is not caught and fails the test.
std::string decodeError(const std::vector<std::uint8_t>& bytes) {
  try {
    decodeBlp(bytes);
  } catch (const BlpFormatException& e) {
    EXPECT_EQ(std::string(e.what()), "BlpFormatException: " + e.message());
    return e.message();
  }
  return "(decoded)";
}

// DXT1 and DXT3 share alpha encoding 1 and differ only in alpha depth, so the depth argument
// counts for DXT1 alone and the others are fixed at 8. The mip fields stay 0 for makeBlp to fill
// in.
BlpHeaderFields dxtHeader(int dxt, std::uint32_t w, std::uint32_t h, std::uint8_t alphaDepth = 1) {
  BlpHeaderFields header;
  header.encoding = 2;
  header.alphaDepth = dxt == 1 ? alphaDepth : 8;
  header.alphaEncoding = dxt == 5 ? 7 : 1;
  header.width = w;
  header.height = h;
  return header;
}

// The name becomes the suffix of the generated test name, so it must be unique and made of
// letters, digits and underscores. The alpha depth has an effect only where dxt is 1.
struct DxtCase {
  const char* name;
  int dxt;
  int width;
  int height;
  std::uint8_t alphaDepth;
};

class DxtMatchesSquish : public ::testing::TestWithParam<DxtCase> {};

TEST_P(DxtMatchesSquish, CompressedIconsDecodeToSquishPixels) {
  const DxtCase c = GetParam();
  // Compression loses detail, so the expected pixels are squish's decompression of these same
  // blocks, not the source icon.
  const auto blocks = test::squishCompress(test::icon(c.width, c.height, 7), c.width, c.height, c.dxt);
  const BlpImage image = decodeBlp(makeBlp(dxtHeader(c.dxt, c.width, c.height, c.alphaDepth), blocks));
  EXPECT_EQ(image.width, c.width);
  EXPECT_EQ(image.height, c.height);
  EXPECT_EQ(image.rgba, test::squishDecompress(blocks, c.width, c.height, c.dxt));
}

// Random block bytes reach the modes an encoder rarely emits (c0 <= c1 in DXT3/5,
// the six-value DXT5 alpha ramp), and must still match.
TEST_P(DxtMatchesSquish, RandomBlocksDecodeToSquishPixels) {
  const DxtCase c = GetParam();
  const std::size_t blockBytes = c.dxt == 1 ? 8 : 16;
  // Sizes round up to whole 4 x 4 blocks: 5 x 3 in DXT1 is 2 * 1 * 8 = 16 bytes, and 13 x 2 in
  // DXT5 is 4 * 1 * 16 = 64.
  const auto blocks = test::randomBytes(((c.width + 3) / 4) * ((c.height + 3) / 4) * blockBytes, 99);
  const BlpImage image = decodeBlp(makeBlp(dxtHeader(c.dxt, c.width, c.height, c.alphaDepth), blocks));
  EXPECT_EQ(image.rgba, test::squishDecompress(blocks, c.width, c.height, c.dxt));
}

// The odd sizes end in partly used blocks, where a decoder could write past a row or misplace the
// pixels after it.
INSTANTIATE_TEST_SUITE_P(Variants, DxtMatchesSquish,
                         ::testing::Values(DxtCase{"dxt1_alpha1", 1, 64, 64, 1}, DxtCase{"dxt1_alpha0", 1, 32, 16, 0},
                                           DxtCase{"dxt1_odd", 1, 5, 3, 1}, DxtCase{"dxt3", 3, 64, 64, 8},
                                           DxtCase{"dxt3_odd", 3, 7, 9, 8}, DxtCase{"dxt5", 5, 64, 64, 8},
                                           DxtCase{"dxt5_odd", 5, 13, 2, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlpDecoder, Dxt1WithAlphaDepthZeroStillMakesColourThreeTransparent) {
  // c0 = c1 = 0xFFFF (so c0 <= c1), every pixel index 3.
  const std::vector<std::uint8_t> block = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  // The header says there is no alpha, yet the block's own colour order decides. Red is checked as
  // well, because index 3 means transparent black here, not the white of c0 with its alpha
  // cleared.
  const BlpImage image = decodeBlp(makeBlp(dxtHeader(1, 4, 4, 0), block));
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(image.rgba[i * 4 + 3], 0) << i;
    EXPECT_EQ(image.rgba[i * 4], 0) << i;
  }
}

TEST(BlpDecoder, FiveByThreeDxt1ReadsTwoBlocksAndFillsOnlyRealPixels) {
  std::vector<std::uint8_t> blocks = test::randomBytes(16, 3);
  EXPECT_EQ(decodeBlp(makeBlp(dxtHeader(1, 5, 3), blocks)).rgba.size(), 5u * 3 * 4);
  // makeBlp writes the real data size into the header, so 15 bytes pass the file bounds check and
  // it is the block count that refuses them.
  blocks.pop_back();
  EXPECT_EQ(decodeError(makeBlp(dxtHeader(1, 5, 3), blocks)), "insufficient DXT data");
}

TEST(BlpDecoder, Dxt3AlphaNibbles) {
  std::vector<std::uint8_t> block(16, 0);
  // The low nibble is the first pixel: 3 widens to 0x33 (3 * 17) and F to 0xFF.
  block[0] = 0xF3;
  const BlpImage image = decodeBlp(makeBlp(dxtHeader(3, 4, 4), block));
  EXPECT_EQ(image.rgba[3], 0x33);
  EXPECT_EQ(image.rgba[7], 0xFF);
}

TEST(BlpDecoder, Dxt5AlphaRamp) {
  // a0 = 200, a1 = 100; pixel 0 code 0, pixel 1 code 2, pixel 2 code 1.
  std::vector<std::uint8_t> block(16, 0);
  // a0 > a1 selects the ramp with six steps in between. Code 2 is (6 * 200 + 100) / 7 = 185.7, cut
  // to 185, so a decoder that rounds to nearest would fail.
  block[0] = 200;
  block[1] = 100;
  // Three bits per pixel, lowest bits first: 16 + 64 = 80, stored little-endian in the six bytes
  // after the two end points.
  const std::uint64_t codes = (0u << 0) | (2u << 3) | (1u << 6);
  for (int i = 0; i < 6; ++i) block[2 + i] = std::uint8_t(codes >> (8 * i));
  const BlpImage image = decodeBlp(makeBlp(dxtHeader(5, 4, 4), block));
  EXPECT_EQ(image.rgba[3], 200);
  EXPECT_EQ(image.rgba[7], 185);
  EXPECT_EQ(image.rgba[11], 100);
}

TEST(BlpDecoder, RawBgraSwapsToRgbaAndKeepsStoredAlpha) {
  BlpHeaderFields header;
  header.encoding = 3;
  header.alphaDepth = 0;  // ignored: the stored alpha byte is taken
  header.width = 2;
  header.height = 1;
  const BlpImage image = decodeBlp(makeBlp(header, {10, 20, 30, 40, 1, 2, 3, 4}));
  EXPECT_EQ(image.rgba, (std::vector<std::uint8_t>{30, 20, 10, 40, 3, 2, 1, 4}));
  // Three pixels need 12 bytes and only 8 are there.
  header.width = 3;
  EXPECT_EQ(decodeError(makeBlp(header, {10, 20, 30, 40, 1, 2, 3, 4})), "insufficient uncompressed data");
}

// The alpha plane follows the indices in the mip data and is packed to whole bytes: five pixels
// take 0, 1, 3 or 5 bytes at depths 0, 1, 4 and 8.
struct PaletteCase {
  std::uint8_t alphaDepth;
  std::vector<std::uint8_t> alphaPlane;
  std::vector<std::uint8_t> expectedAlpha;
};

TEST(BlpDecoder, PaletteImagesWithEveryAlphaDepth) {
  std::array<std::uint8_t, 1024> palette{};
  // Entry 1: B=10 G=20 R=30 (stored alpha ignored); entry 255: B=1 G=2 R=3.
  palette[4] = 10, palette[5] = 20, palette[6] = 30, palette[7] = 99;
  palette[1020] = 1, palette[1021] = 2, palette[1022] = 3;
  const std::vector<std::uint8_t> indices = {1, 255, 0, 1, 255};  // a 5 x 1 image
  // Pixels are packed from the low bits up. At depth 4, 0x2F gives F then 2, 0x05 gives 5 then 0,
  // and 0x0A gives A, with its high nibble unused.
  const std::vector<PaletteCase> cases = {
      {0, {}, {255, 255, 255, 255, 255}},
      {1, {0b00010101}, {255, 0, 255, 0, 255}},
      {4, {0x2F, 0x05, 0x0A}, {0xFF, 0x22, 0x55, 0x00, 0xAA}},
      {8, {7, 8, 9, 10, 11}, {7, 8, 9, 10, 11}},
  };
  for (const PaletteCase& c : cases) {
    BlpHeaderFields header;
    header.encoding = 1;
    header.alphaDepth = c.alphaDepth;
    header.width = 5;
    header.height = 1;
    std::vector<std::uint8_t> mip = indices;
    mip.insert(mip.end(), c.alphaPlane.begin(), c.alphaPlane.end());
    const BlpImage image = decodeBlp(makeBlp(header, mip, &palette));
    const std::vector<std::array<std::uint8_t, 3>> rgb = {{30, 20, 10}, {3, 2, 1}, {0, 0, 0}, {30, 20, 10}, {3, 2, 1}};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(image.rgba[i * 4], rgb[i][0]) << int(c.alphaDepth) << " pixel " << i;
      EXPECT_EQ(image.rgba[i * 4 + 1], rgb[i][1]);
      EXPECT_EQ(image.rgba[i * 4 + 2], rgb[i][2]);
      EXPECT_EQ(image.rgba[i * 4 + 3], c.expectedAlpha[i]) << int(c.alphaDepth) << " pixel " << i;
    }
    // Losing the last alpha byte must be refused even though every index is still present. Depth 0
    // has no plane to shorten.
    if (!c.alphaPlane.empty()) {
      mip.pop_back();
      EXPECT_EQ(decodeError(makeBlp(header, mip, &palette)), "insufficient palette data") << int(c.alphaDepth);
    }
  }
}

TEST(BlpDecoder, PaletteRefusals) {
  BlpHeaderFields header;
  header.encoding = 1;
  header.alphaDepth = 2;
  header.width = 1;
  header.height = 1;
  EXPECT_EQ(decodeError(makeBlp(header, {0, 0})), "unsupported alpha depth (2)");
  // Mip data right behind the mip table, file too short to hold the palette.
  std::vector<std::uint8_t> shortFile = makeBlp(header, {});
  // The palette would span bytes 148 to 1171, so a 200-byte file cuts it off. The two mip bytes at
  // 148 still lie inside the file and pass their own bounds check.
  shortFile.resize(200);
  putU32(shortFile, 20, 148);
  putU32(shortFile, 84, 2);
  // Replaces the unsupported depth 2, which would otherwise be a second reason for refusal. At
  // depth 8 one pixel needs exactly the two bytes claimed.
  shortFile[9] = 8;
  EXPECT_EQ(decodeError(shortFile), "palette data out of bounds");
}

TEST(BlpDecoder, MalformedHeadersGiveTheirMessages) {
  // One full DXT1 block that decodes as it stands, so each refusal below comes from the mutation
  // alone.
  const std::vector<std::uint8_t> good = makeBlp(dxtHeader(1, 4, 4), std::vector<std::uint8_t>(8, 0));
  struct Case {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> mutate;
    const char* message;
  };
  // The mip size field ends at byte 88, so 87 bytes is one short of it. In the wrapping case
  // 0xFFFFFFF8 + 0x10 is 8 in 32 bits, which would look in bounds unless the sum is made wider.
  const std::vector<Case> cases = {
      {"87 bytes", [](auto& b) { b.resize(87); }, "not a valid BLP2 file"},
      {"signature", [](auto& b) { b[3] = '1'; }, "not a valid BLP2 file"},
      {"type 0", [](auto& b) { putU32(b, 4, 0); }, "unsupported BLP type (0, JPEG variant)"},
      {"type 2", [](auto& b) { putU32(b, 4, 2); }, "unsupported BLP type (2, JPEG variant)"},
      {"width 0", [](auto& b) { putU32(b, 12, 0); }, "invalid image dimensions"},
      {"height 0", [](auto& b) { putU32(b, 16, 0); }, "invalid image dimensions"},
      {"width 4097", [](auto& b) { putU32(b, 12, 4097); }, "image dimensions out of range"},
      {"height huge", [](auto& b) { putU32(b, 16, 0xFFFFFFFF); }, "image dimensions out of range"},
      {"mip past end", [](auto& b) { putU32(b, 84, 9); }, "mip0 data out of bounds"},
      {"mip sum wraps 32 bits", [](auto& b) { putU32(b, 20, 0xFFFFFFF8), putU32(b, 84, 0x10); }, "mip0 data out of bounds"},
      {"encoding 0", [](auto& b) { b[8] = 0; }, "unsupported encoding (0)"},
      {"encoding 4", [](auto& b) { b[8] = 4; }, "unsupported encoding (4)"},
      // A 4096 x 4096 claim over eight bytes is refused before any output exists.
      {"large claim, tiny data", [](auto& b) { putU32(b, 12, 4096), putU32(b, 16, 4096); }, "insufficient DXT data"},
  };
  EXPECT_EQ(decodeError(good), "(decoded)");
  for (const Case& c : cases) {
    // A fresh copy for each case, so mutations do not add up.
    std::vector<std::uint8_t> bytes = good;
    c.mutate(bytes);
    EXPECT_EQ(decodeError(bytes), c.message) << c.name;
  }
}

// The upper edge of the range whose first refused width is 4097. The 1024 x 1024 blocks of 8 bytes
// make 8 MiB of input and 64 MiB of pixels.
TEST(BlpDecoder, LargestImageIsAccepted) {
  const BlpImage image =
      decodeBlp(makeBlp(dxtHeader(1, 4096, 4096), std::vector<std::uint8_t>(1024 * 1024 * 8, 0)));
  EXPECT_EQ(image.width, 4096);
  EXPECT_EQ(image.rgba.size(), 4096u * 4096 * 4);
}

}  // namespace
}  // namespace zelk
