/*
 * Unpacks one stored unit whose first byte is a mask of the methods used on it. decompressInto
 * walks kDecompressOrder and runs the decoder of each set bit, the output of one being the input
 * of the next. zlibInto is one of these decoders and can also be called by itself; it drives a
 * per-thread zlib stream and grows its output up to the expected size. The audio methods have
 * entries that only throw, so they are refused by name and not as unknown bits.
 */
#include "gravik/mpq/internal/compression/compressor.hpp"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "gravik/mpq/exception.hpp"
#include "gravik/mpq/internal/compression/bzip2.hpp"
#include "gravik/mpq/internal/compression/decoder.hpp"
#include "gravik/mpq/internal/compression/pkware.hpp"
#include "gravik/mpq/internal/compression/sparse.hpp"

namespace gravik {

namespace {

std::string hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", value);
  return text;
}

[[noreturn]] void audioOnly(std::span<const std::uint8_t>, std::size_t, std::vector<std::uint8_t>&) {
  throw MpqCompressionException("不支持 Huffman / ADPCM 压缩——它们只用于 WAVE 音频，与本库处理的数据文件无关");
}

struct Method {
  std::uint8_t bit;
  MpqDecodeFn decode;
};

// The order in which a unit's methods are undone.
constexpr std::array<Method, 7> kDecompressOrder{{
    {0x10, &BZip2::decompressInto},
    {0x08, &PkwareExplode::decompressInto},
    {0x02, &MpqCompressor::zlibInto},
    {0x01, &audioOnly},  // Huffman
    {0x80, &audioOnly},  // ADPCM, stereo
    {0x40, &audioOnly},  // ADPCM, mono
    {0x20, &Sparse::decompressInto},
}};

// The seven bits add up to 0xFB, so 0x04 is the only bit decompressInto calls unknown: a mask of
// 0x06 is refused with unknown = 0x04.
constexpr std::uint8_t knownBits() {
  std::uint8_t bits = 0;
  for (const auto& method : kDecompressOrder) bits |= method.bit;
  return bits;
}

// zlib's streams are reused per thread: setting one up per sector costs more
// than inflating a small sector.
struct Inflater {
  z_stream stream{};
  bool ready = false;
  Inflater() = default;
  // A copy would share zlib's internal state, and both destructors would free it.
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  ~Inflater() {
    if (ready) inflateEnd(&stream);
  }
  z_stream& begin() {
    if (!ready) {
      if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
      ready = true;
    } else {
      // Keeps the allocated memory but drops the stream state, which matters after a unit that
      // threw in mid-stream.
      inflateReset(&stream);
    }
    return stream;
  }
};

std::string zlibErrorText(const z_stream& stream, int code) {
  if (stream.msg != nullptr) return stream.msg;
  if (code == Z_BUF_ERROR || code == Z_OK) return "unexpected end of stream";
  return zError(code);
}

// zlib can't expand data by more than about 1032 to 1.
constexpr std::size_t kZlibMaxRatio = 1040;

}  // namespace

// unit must not lie inside out, since a decoder resizes out while it still has input to read.
void MpqCompressor::decompressInto(std::span<const std::uint8_t> unit, std::size_t expected,
                                   std::vector<std::uint8_t>& out) {
  if (unit.empty()) throw MpqCompressionException("压缩扇区为空");
  const std::uint8_t mask = unit[0];
  if (mask == 0) throw MpqCompressionException("压缩掩码为 0，但扇区被标记为已压缩");
  const std::uint8_t unknown = mask & static_cast<std::uint8_t>(~knownBits());
  if (unknown != 0) {
    throw MpqCompressionException("未知的压缩方法掩码 0x" + hex(unknown) + "（完整掩码 0x" + hex(mask) + "）");
  }
  int remaining = 0;
  for (const auto& method : kDecompressOrder) remaining += (mask & method.bit) ? 1 : 0;

  std::span<const std::uint8_t> data = unit.subspan(1);
  std::array<std::vector<std::uint8_t>, 2> scratch;
  int turn = 0;
  for (const auto& method : kDecompressOrder) {
    if ((mask & method.bit) == 0) continue;
    // The last method writes straight to out; the others alternate between two buffers, so that
    // none reads and writes the same one. Mask 0x1A runs bzip2 into scratch[0], PKWARE into
    // scratch[1] and zlib into out.
    std::vector<std::uint8_t>& target = --remaining == 0 ? out : scratch[turn++ % 2];
    method.decode(data, expected, target);
    data = target;
  }
}

std::vector<std::uint8_t> MpqCompressor::decompress(std::span<const std::uint8_t> unit, std::size_t expected) {
  std::vector<std::uint8_t> out;
  decompressInto(unit, expected, out);
  return out;
}

void MpqCompressor::zlibInto(std::span<const std::uint8_t> data, std::size_t expected,
                             std::vector<std::uint8_t>& out) {
  thread_local Inflater inflater;
  z_stream& stream = inflater.begin();
  // 100 input bytes allow at most 100 * 1040 + 64 = 104,064 bytes here.
  out.resize(mpqPlausibleOutput(expected, data.size(), kZlibMaxRatio, 64));

  // zlib counts in 32-bit units; a stored unit never comes near that.
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(std::min<std::size_t>(data.size(), UINT32_MAX));
  std::size_t produced = 0;
  for (;;) {
    stream.next_out = out.data() + produced;
    stream.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - produced, UINT32_MAX));
    const int code = inflate(&stream, Z_NO_FLUSH);
    produced = static_cast<std::size_t>(stream.next_out - out.data());
    if (code == Z_STREAM_END) break;
    // Z_BUF_ERROR only means that no progress was possible; the room left in the output tells
    // below whether input or space ran out.
    if (code != Z_OK && code != Z_BUF_ERROR) {
      throw MpqCompressionException("zlib 解压失败: " + zlibErrorText(stream, code));
    }
    if (stream.avail_out != 0) {
      // Room left for output, so the input ran out before the stream's end.
      throw MpqCompressionException("zlib 解压失败: " + zlibErrorText(stream, Z_BUF_ERROR));
    }
    if (out.size() < expected) {
      out.resize(std::min(expected, std::max<std::size_t>(out.size() * 2, 4096)));
      continue;
    }
    // The expected size is reached: count whatever follows without keeping it.
    std::array<std::uint8_t, 16384> sink;
    // A stream can fill out exactly and still owe its end mark: the sink then takes nothing, and
    // produced == expected lets it pass. With expected = 4096 and a stream of 5000 bytes, the sink
    // takes 904 and the total of 5000 is reported.
    for (;;) {
      stream.next_out = sink.data();
      stream.avail_out = sink.size();
      const int more = inflate(&stream, Z_NO_FLUSH);
      produced += sink.size() - stream.avail_out;
      if (more == Z_STREAM_END) break;
      if (more != Z_OK && more != Z_BUF_ERROR) {
        throw MpqCompressionException("zlib 解压失败: " + zlibErrorText(stream, more));
      }
      if (stream.avail_out != 0) {
        throw MpqCompressionException("zlib 解压失败: " + zlibErrorText(stream, Z_BUF_ERROR));
      }
    }
    if (produced == expected) break;
    throw MpqCompressionException("zlib 解压出 " + std::to_string(produced) + " 字节，超过预期的 " +
                                  std::to_string(expected) + " 字节");
  }
  // A stream that ends early leaves out shorter than expected, without an error here.
  out.resize(produced);
}

std::vector<std::uint8_t> MpqCompressor::zlib(std::span<const std::uint8_t> data, std::size_t expected) {
  std::vector<std::uint8_t> out;
  zlibInto(data, expected, out);
  return out;
}

}  // namespace gravik
