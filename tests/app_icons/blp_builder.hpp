// Builds BLP2 files in tests: the header and palette packed by hand, DXT mip
// data compressed with libsquish (an independent encoder), so decoder tests
// never depend on our own code to produce their inputs.
#pragma once

#include <squish.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace zelk::test {

struct BlpHeaderFields {
  std::uint32_t type = 1;
  std::uint8_t encoding = 2;
  std::uint8_t alphaDepth = 8;
  std::uint8_t alphaEncoding = 7;
  std::uint32_t width = 4;
  std::uint32_t height = 4;
  // 0 means "right behind the palette" and "the size of the data".
  std::uint32_t mipOffset = 0;
  std::uint32_t mipSize = 0;
  bool mipSizeGiven = false;
};

inline void putU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = std::uint8_t(v >> (8 * i));
}

// A complete file: 1,172 header bytes (palette included) followed by the mip data.
inline std::vector<std::uint8_t> makeBlp(const BlpHeaderFields& h, const std::vector<std::uint8_t>& mip,
                                         const std::array<std::uint8_t, 1024>* paletteBgra = nullptr) {
  std::vector<std::uint8_t> out(1172 + mip.size(), 0);
  out[0] = 'B';
  out[1] = 'L';
  out[2] = 'P';
  out[3] = '2';
  putU32(out, 4, h.type);
  out[8] = h.encoding;
  out[9] = h.alphaDepth;
  out[10] = h.alphaEncoding;
  out[11] = 0;
  putU32(out, 12, h.width);
  putU32(out, 16, h.height);
  putU32(out, 20, h.mipOffset ? h.mipOffset : 1172);
  putU32(out, 84, h.mipSizeGiven ? h.mipSize : std::uint32_t(mip.size()));
  if (paletteBgra) std::copy(paletteBgra->begin(), paletteBgra->end(), out.begin() + 148);
  for (std::size_t i = 0; i < mip.size(); ++i) out[1172 + i] = mip[i];
  return out;
}

inline int squishFlags(int dxt) { return dxt == 1 ? squish::kDxt1 : dxt == 3 ? squish::kDxt3 : squish::kDxt5; }

inline std::vector<std::uint8_t> squishCompress(const std::vector<std::uint8_t>& rgba, int w, int h, int dxt) {
  std::vector<std::uint8_t> blocks(std::size_t(squish::GetStorageRequirements(w, h, squishFlags(dxt))));
  squish::CompressImage(rgba.data(), w, h, blocks.data(), squishFlags(dxt) | squish::kColourRangeFit);
  return blocks;
}

inline std::vector<std::uint8_t> squishDecompress(const std::vector<std::uint8_t>& blocks, int w, int h, int dxt) {
  std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4, 0);
  squish::DecompressImage(rgba.data(), w, h, blocks.data(), squishFlags(dxt));
  return rgba;
}

inline std::vector<std::uint8_t> randomBytes(std::size_t n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> out(n);
  for (auto& b : out) b = std::uint8_t(rng());
  return out;
}

// A smooth picture with a few hard alpha edges, closer to an icon than noise.
inline std::vector<std::uint8_t> icon(int w, int h, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
  const int base = int(rng() % 200);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &rgba[(std::size_t(y) * w + x) * 4];
      p[0] = std::uint8_t(base + x * 3);
      p[1] = std::uint8_t(255 - y * 3);
      p[2] = std::uint8_t((x * y) & 0xFF);
      p[3] = std::uint8_t((x + y) % 7 == 0 ? 0 : 255 - ((x * 5) & 0x7F));
    }
  }
  return rgba;
}

// A 64x64 palette icon with 8-bit alpha, packed by hand.
inline std::vector<std::uint8_t> paletteIcon(int w, int h, std::uint32_t seed) {
  std::array<std::uint8_t, 1024> palette{};
  for (int i = 0; i < 256; ++i) {
    palette[i * 4] = std::uint8_t(i);
    palette[i * 4 + 1] = std::uint8_t(255 - i);
    palette[i * 4 + 2] = std::uint8_t(i * 7);
    palette[i * 4 + 3] = 0;
  }
  std::vector<std::uint8_t> mip = randomBytes(std::size_t(w) * h * 2, seed);
  BlpHeaderFields header;
  header.encoding = 1;
  header.alphaDepth = 8;
  header.alphaEncoding = 8;
  header.width = std::uint32_t(w);
  header.height = std::uint32_t(h);
  return makeBlp(header, mip, &palette);
}

inline std::vector<std::uint8_t> dxtIcon(int w, int h, int dxt, std::uint32_t seed) {
  BlpHeaderFields header;
  header.encoding = 2;
  header.alphaDepth = dxt == 1 ? 1 : 8;
  header.alphaEncoding = dxt == 5 ? 7 : 1;
  header.width = std::uint32_t(w);
  header.height = std::uint32_t(h);
  return makeBlp(header, squishCompress(icon(w, h, seed), w, h, dxt));
}

}  // namespace zelk::test
