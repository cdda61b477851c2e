// BLP2 decoding: header checks, then one of the palette, DXT1/3/5 or raw BGRA
// paths over the mip 0 bytes. Every size is computed in 64 bits and compared
// with what the file holds before the output is allocated.
#include "infrastructure/game_asset/blp_decoder.hpp"

#include <array>
#include <cstddef>
#include <utility>

namespace zelk {

// Turns the bytes of one image file into RGBA pixels. decodeBlp reads the header, narrows the
// input to the mip 0 span, settles the encoding and compares the span's length with what that
// encoding needs. After that it allocates the output and passes a raw pointer to decodeDxt or
// decodePalette, or runs its own BGRA loop. The palette and BGRA loops index without bounds
// checks, so they depend on that order. No state is kept between calls, and malformed input leaves
// as a BlpFormatException.
BlpFormatException::BlpFormatException(std::string message)
    : message_(std::move(message)), text_("BlpFormatException: " + message_) {}

namespace {

// Header layout (little-endian).
constexpr std::size_t kSignatureOffset = 0;
constexpr std::size_t kTypeOffset = 4;
constexpr std::size_t kEncodingOffset = 8;
constexpr std::size_t kAlphaDepthOffset = 9;
constexpr std::size_t kAlphaEncodingOffset = 10;
constexpr std::size_t kWidthOffset = 12;
constexpr std::size_t kHeightOffset = 16;
// Start of a table of 16 four-byte offsets (20 + 16 * 4 = 84), followed by 16 sizes (84 + 16 * 4 =
// 148). Entry 0 of each is what decodeBlp reads.
constexpr std::size_t kMipOffsetsOffset = 20;
constexpr std::size_t kMipSizesOffset = 84;
constexpr std::size_t kPaletteOffset = 148;
constexpr std::size_t kPaletteSize = 256 * 4;
// Enough to read the mip 0 size, the last field that every encoding needs.
constexpr std::size_t kMinimumSize = kMipSizesOffset + 4;
static_assert(kMinimumSize == 88);
static_assert(kPaletteOffset + kPaletteSize == 1172);

constexpr std::uint8_t kEncodingPalette = 1;
constexpr std::uint8_t kEncodingDxt = 2;
constexpr std::uint8_t kEncodingBgra = 3;
constexpr std::uint8_t kAlphaEncodingDxt5 = 7;

enum class DxtVariant { dxt1, dxt3, dxt5 };

// The caller guarantees that at + 3 is inside the span. Each byte is widened before its shift,
// since a promoted signed int would overflow for a high byte of 128 or more. Assembling by shifts
// also makes host byte order and alignment irrelevant.
std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t(bytes[at]) | (std::uint32_t(bytes[at + 1]) << 8) | (std::uint32_t(bytes[at + 2]) << 16) |
         (std::uint32_t(bytes[at + 3]) << 24);
}

std::uint16_t readU16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

using Colour = std::array<std::uint8_t, 4>;

// Adding the top bits back stretches each channel to the full range: 31 gives 248 + 7 = 255, green
// 63 gives 252 + 3 = 255, and 0 stays 0.
Colour expand565(std::uint16_t c) {
  const unsigned r = (c >> 11) & 0x1F;
  const unsigned g = (c >> 5) & 0x3F;
  const unsigned b = c & 0x1F;
  return {std::uint8_t(r * 8 + r / 4), std::uint8_t(g * 4 + g / 16), std::uint8_t(b * 8 + b / 4), 255};
}

// The eight alpha values a DXT5 block's 3-bit codes select from.
std::array<std::uint8_t, 8> dxt5AlphaTable(const std::uint8_t* block) {
  const unsigned a0 = block[0];
  const unsigned a1 = block[1];
  std::array<std::uint8_t, 8> table{std::uint8_t(a0), std::uint8_t(a1)};
  // The order of the two end points selects the mode. With 200 and 60, entry 2 is (6 * 200 + 60) /
  // 7 = 180 and entry 7 is (200 + 6 * 60) / 7 = 80.
  if (a0 > a1) {
    for (unsigned k = 2; k < 8; ++k) table[k] = std::uint8_t(((8 - k) * a0 + (k - 1) * a1) / 7);
  } else {
    // Equal end points land here too. With 50 and 100, entries 2 to 5 are 60, 70, 80 and 90,
    // leaving the last two codes for fully transparent and fully opaque.
    for (unsigned k = 2; k < 6; ++k) table[k] = std::uint8_t(((6 - k) * a0 + (k - 1) * a1) / 5);
    table[6] = 0;
    table[7] = 255;
  }
  return table;
}

void decodeDxt(std::span<const std::uint8_t> data, std::uint32_t width, std::uint32_t height, DxtVariant variant,
               std::uint8_t* out) {
  const std::size_t blockSize = variant == DxtVariant::dxt1 ? 8 : 16;
  // Rounded up, because a partly covered block is stored whole: a width of 5 takes 2 blocks.
  const std::size_t blocksX = (std::size_t(width) + 3) / 4;
  const std::size_t blocksY = (std::size_t(height) + 3) / 4;
  std::size_t at = 0;
  for (std::size_t by = 0; by < blocksY; ++by) {
    for (std::size_t bx = 0; bx < blocksX; ++bx, at += blockSize) {
      if (at + blockSize > data.size()) throw BlpFormatException("insufficient DXT data");
      const std::uint8_t* block = data.data() + at;
      // DXT3 and DXT5 blocks put 8 bytes of alpha before the colour half.
      const std::uint8_t* colourPart = variant == DxtVariant::dxt1 ? block : block + 8;
      const std::uint16_t c0 = readU16(colourPart);
      const std::uint16_t c1 = readU16(colourPart + 2);
      std::array<Colour, 4> colours{expand565(c0), expand565(c1), Colour{}, Colour{}};
      // The packed 565 values are compared, not the expanded colours. DXT1 alone has this
      // three-colour mode, where index 3 means transparent black; the other variants interpolate
      // two colours whatever the order.
      if (c0 <= c1 && variant == DxtVariant::dxt1) {
        for (int ch = 0; ch < 3; ++ch) colours[2][ch] = std::uint8_t((colours[0][ch] + colours[1][ch]) / 2);
        colours[2][3] = 255;
        colours[3] = {0, 0, 0, 0};
      } else {
        for (int ch = 0; ch < 3; ++ch) {
          colours[2][ch] = std::uint8_t((2 * colours[0][ch] + colours[1][ch]) / 3);
          colours[3][ch] = std::uint8_t((colours[0][ch] + 2 * colours[1][ch]) / 3);
        }
        colours[2][3] = 255;
        colours[3][3] = 255;
      }
      const std::uint32_t indices = std::uint32_t(colourPart[4]) | (std::uint32_t(colourPart[5]) << 8) |
                                    (std::uint32_t(colourPart[6]) << 16) | (std::uint32_t(colourPart[7]) << 24);
      std::array<std::uint8_t, 8> alphaTable{};
      std::uint64_t alphaCodes = 0;
      if (variant == DxtVariant::dxt5) {
        alphaTable = dxt5AlphaTable(block);
        // Sixteen 3-bit codes fill 48 bits, and a code may straddle two bytes, so they are
        // gathered into one integer first.
        for (int i = 0; i < 6; ++i) alphaCodes |= std::uint64_t(block[2 + i]) << (8 * i);
      }
      for (unsigned r = 0; r < 4; ++r) {
        const std::size_t y = by * 4 + r;
        // Pixels of an edge block outside the image are dropped. Without the two breaks, a column
        // past the width would overwrite the next row and a row past the height would run off the
        // buffer.
        if (y >= height) break;
        for (unsigned c = 0; c < 4; ++c) {
          const std::size_t x = bx * 4 + c;
          if (x >= width) break;
          const unsigned i = 4 * r + c;
          const Colour& colour = colours[(indices >> (2 * i)) & 3];
          std::uint8_t* px = out + (y * width + x) * 4;
          px[0] = colour[0];
          px[1] = colour[1];
          px[2] = colour[2];
          switch (variant) {
            case DxtVariant::dxt1:
              px[3] = colour[3];
              break;
            case DxtVariant::dxt3: {
              const std::uint8_t nibbles = block[i / 2];
              // Multiplying by 17 spreads 0..15 over 0..255. Pixel 5 takes the high nibble of byte
              // 2.
              px[3] = std::uint8_t(((i & 1) ? (nibbles >> 4) : (nibbles & 0x0F)) * 17);
              break;
            }
            case DxtVariant::dxt5:
              px[3] = alphaTable[(alphaCodes >> (3 * i)) & 7];
              break;
          }
        }
      }
    }
  }
}

// Bytes of the alpha plane that follows the palette indices.
std::size_t paletteAlphaBytes(unsigned alphaDepth, std::size_t pixels) {
  switch (alphaDepth) {
    case 0: return 0;
    // A last partial byte counts whole: 10 pixels need 2 bytes here, and 5 pixels need 3 at depth
    // 4.
    case 1: return (pixels + 7) / 8;
    case 4: return (pixels + 1) / 2;
    case 8: return pixels;
    // This also guards decodePalette, whose default case treats any remaining depth as 8.
    default: throw BlpFormatException("unsupported alpha depth (" + std::to_string(alphaDepth) + ")");
  }
}

// The caller has checked that the palette and data.size() >= pixels + alpha plane.
void decodePalette(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> data, std::size_t pixels,
                   unsigned alphaDepth, std::uint8_t* out) {
  // The palette sits at a fixed place in the whole file, outside the mip span. An index byte of
  // 255 ends at byte 1023 of its 1024, so no index needs a check.
  const std::uint8_t* palette = bytes.data() + kPaletteOffset;
  const std::uint8_t* alpha = data.data() + pixels;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* entry = palette + std::size_t(data[i]) * 4;
    std::uint8_t* px = out + i * 4;
    px[0] = entry[2];
    px[1] = entry[1];
    px[2] = entry[0];
    switch (alphaDepth) {
      case 0: px[3] = 255; break;
      // Bits run on across rows without padding, lowest first: pixel 10 is bit 2 of byte 1.
      case 1: px[3] = ((alpha[i / 8] >> (i % 8)) & 1) ? 255 : 0; break;
      case 4: px[3] = std::uint8_t((((i & 1) ? (alpha[i / 2] >> 4) : (alpha[i / 2] & 0x0F))) * 17); break;
      default: px[3] = alpha[i]; break;
    }
  }
}

}  // namespace

BlpImage decodeBlp(std::span<const std::uint8_t> bytes) {
  // The size test comes first so that the signature and the header reads below stay in bounds.
  if (bytes.size() < kMinimumSize || bytes[kSignatureOffset] != 'B' || bytes[kSignatureOffset + 1] != 'L' ||
      bytes[kSignatureOffset + 2] != 'P' || bytes[kSignatureOffset + 3] != '2') {
    throw BlpFormatException("not a valid BLP2 file");
  }
  const std::uint32_t type = readU32(bytes, kTypeOffset);
  const std::uint8_t encoding = bytes[kEncodingOffset];
  const std::uint8_t alphaDepth = bytes[kAlphaDepthOffset];
  const std::uint8_t alphaEncoding = bytes[kAlphaEncodingOffset];
  const std::uint32_t width = readU32(bytes, kWidthOffset);
  const std::uint32_t height = readU32(bytes, kHeightOffset);
  // Held in 64 bits so the sum below cannot wrap; in 32 bits, 4294967295 + 2 would become 1 and
  // pass.
  const std::uint64_t mipOffset = readU32(bytes, kMipOffsetsOffset);
  const std::uint64_t mipSize = readU32(bytes, kMipSizesOffset);

  if (type != 1) throw BlpFormatException("unsupported BLP type (" + std::to_string(type) + ", JPEG variant)");
  if (width == 0 || height == 0) throw BlpFormatException("invalid image dimensions");
  // The limit also keeps the later casts to int lossless.
  if (width > kBlpMaxDimension || height > kBlpMaxDimension) throw BlpFormatException("image dimensions out of range");
  // Must precede subspan, which does not check its arguments.
  if (mipOffset + mipSize > bytes.size()) throw BlpFormatException("mip0 data out of bounds");

  const std::span<const std::uint8_t> data = bytes.subspan(std::size_t(mipOffset), std::size_t(mipSize));
  const std::size_t pixels = std::size_t(width) * height;

  // Refuse short data before allocating up to 64 MiB of output for it.
  DxtVariant variant = DxtVariant::dxt1;
  switch (encoding) {
    case kEncodingDxt: {
      // A depth of 0 or 1 means DXT1 whatever the alpha encoding; above that, any alpha encoding
      // other than 7 is read as DXT3.
      variant = alphaDepth <= 1 ? DxtVariant::dxt1 : (alphaEncoding == kAlphaEncodingDxt5 ? DxtVariant::dxt5 : DxtVariant::dxt3);
      const std::size_t blockSize = variant == DxtVariant::dxt1 ? 8 : 16;
      if (data.size() < ((std::size_t(width) + 3) / 4) * ((std::size_t(height) + 3) / 4) * blockSize) {
        throw BlpFormatException("insufficient DXT data");
      }
      break;
    }
    case kEncodingBgra:
      if (data.size() < pixels * 4) throw BlpFormatException("insufficient uncompressed data");
      break;
    case kEncodingPalette:
      // Compared with the whole file, because the mip span does not include the palette.
      if (bytes.size() < kPaletteOffset + kPaletteSize) throw BlpFormatException("palette data out of bounds");
      if (data.size() < pixels + paletteAlphaBytes(alphaDepth, pixels)) {
        throw BlpFormatException("insufficient palette data");
      }
      break;
    default:
      throw BlpFormatException("unsupported encoding (" + std::to_string(encoding) + ")");
  }

  BlpImage image;
  image.width = int(width);
  image.height = int(height);
  image.rgba.resize(pixels * 4);
  std::uint8_t* out = image.rgba.data();
  switch (encoding) {
    case kEncodingDxt:
      decodeDxt(data, width, height, variant, out);
      break;
    case kEncodingBgra:
      for (std::size_t i = 0; i < pixels; ++i) {
        // Swaps blue and red; the stored alpha is copied without consulting alphaDepth.
        const std::uint8_t* in = data.data() + i * 4;
        out[i * 4] = in[2];
        out[i * 4 + 1] = in[1];
        out[i * 4 + 2] = in[0];
        out[i * 4 + 3] = in[3];
      }
      break;
    // Only the palette encoding gets here, as the first switch threw on unknown ones.
    default:
      decodePalette(bytes, data, pixels, alphaDepth, out);
      break;
  }
  return image;
}

}  // namespace zelk
