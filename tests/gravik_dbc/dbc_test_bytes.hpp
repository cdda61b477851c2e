// A tiny DBC packer for the tests, independent of the library's writer: it
// lays bytes out by hand so the reader is checked against the format itself.
#pragma once

#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace gravik::test {

class Bytes {
 public:
  Bytes& u8(std::uint8_t v) {
    data.push_back(v);
    return *this;
  }
  Bytes& u16(std::uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
  Bytes& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  Bytes& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
  Bytes& u64(std::uint64_t v) { return u32(static_cast<std::uint32_t>(v)).u32(static_cast<std::uint32_t>(v >> 32)); }
  Bytes& f32(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return u32(bits);
  }
  Bytes& text(const std::string& s) {
    data.insert(data.end(), s.begin(), s.end());
    return *this;
  }
  Bytes& cstr(const std::string& s) { return text(s).u8(0); }
  Bytes& raw(const std::vector<std::uint8_t>& b) {
    data.insert(data.end(), b.begin(), b.end());
    return *this;
  }
  std::vector<std::uint8_t> data;
};

// "WDBC" and the four counts.
inline Bytes header(std::int32_t records, std::int32_t fields, std::int32_t recordSize, std::int32_t block) {
  Bytes b;
  b.text("WDBC").i32(records).i32(fields).i32(recordSize).i32(block);
  return b;
}

inline std::vector<std::uint8_t> pack(std::int32_t fields, std::int32_t recordSize, std::int32_t recordCount,
                                      const std::vector<std::uint8_t>& records,
                                      const std::vector<std::uint8_t>& block) {
  return header(recordCount, fields, recordSize, static_cast<std::int32_t>(block.size())).raw(records).raw(block).data;
}

// What f throws: the message of an E, else a note of what came instead.
template <class E, class F>
std::string failure(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.what();
  } catch (const std::exception& e) {
    return std::string("wrong exception: ") + e.what();
  }
  return "no exception";
}

// Files in a fresh temporary directory, removed with the object; paths as
// the loader and writer take them.
class TempDir {
 public:
  std::string file(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    zelk::test::writeBytes(dir_.path() / name, bytes);
    return path(name);
  }
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }
  static std::vector<std::uint8_t> read(const std::string& path) { return zelk::test::readBytes(path); }

 private:
  zelk::test::TempDir dir_{"gravik-dbc"};
};

}  // namespace gravik::test
