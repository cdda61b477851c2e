// The byte codec of the MySQL protocol: one bounds-checked little-endian
// reader and one growable writer. Every read checks the remaining length and
// refuses with MysqlProtocolException; nothing outside the span is read.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quib_mysql/client/exceptions.hpp"

namespace quib {

using ByteSpan = std::span<const std::uint8_t>;

[[noreturn]] void throwOutOfRange(std::size_t offset, std::size_t want, std::size_t size);

// Strict UTF-8 check (no overlongs, surrogates or code points above U+10FFFF).
bool isValidUtf8(const std::uint8_t* p, std::size_t n);
// The bytes as text; malformed UTF-8 raises MysqlProtocolException.
std::string utf8Text(ByteSpan bytes);
// The same check without building the text.
void checkUtf8(ByteSpan bytes);
// The bytes as text, each ill-formed part (a stray byte, an encoded surrogate,
// a cut sequence) replaced by U+FFFD as Unicode recommends: a stored value
// that an old import left malformed still reads, and valid text is unchanged.
std::string lossyUtf8Text(ByteSpan bytes);
// "[1, 2, 3]": how packets are shown in error texts.
std::string bytesToList(ByteSpan bytes);

class ByteReader {
 public:
  explicit ByteReader(ByteSpan data, std::size_t offset = 0) : data_(data), pos_(offset) {
    if (offset > data.size()) throwOutOfRange(offset, 0, data.size());
  }

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return data_.size() - pos_; }
  bool atEnd() const { return pos_ == data_.size(); }
  ByteSpan data() const { return data_; }

  void need(std::size_t n) const {
    if (n > data_.size() - pos_) throwOutOfRange(pos_, n, data_.size());
  }
  void skip(std::size_t n) {
    need(n);
    pos_ += n;
  }
  std::uint8_t peek() const {
    need(1);
    return data_[pos_];
  }
  std::uint8_t u8() {
    need(1);
    return data_[pos_++];
  }
  std::uint16_t u16() { return static_cast<std::uint16_t>(uintN(2)); }
  std::uint32_t u24() { return static_cast<std::uint32_t>(uintN(3)); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(uintN(4)); }
  std::uint64_t u64() { return uintN(8); }
  std::uint64_t uintN(std::size_t n) {
    need(n);
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t(data_[pos_ + i]) << (8 * i);
    pos_ += n;
    return v;
  }
  ByteSpan bytes(std::size_t n) {
    need(n);
    ByteSpan out = data_.subspan(pos_, n);
    pos_ += n;
    return out;
  }
  // Length-encoded integer; 0xFB and 0xFF are refused.
  std::uint64_t lenencInt() {
    if (pos_ < data_.size() && data_[pos_] < 0xFB) return data_[pos_++];  // the common one-byte form
    return lenencIntSlow();
  }
  // A length-encoded string as a view of its bytes.
  ByteSpan lenencBytes() {
    std::uint64_t n = lenencInt();
    if (n > remaining()) throwOutOfRange(pos_, n > SIZE_MAX ? SIZE_MAX : std::size_t(n), data_.size());
    return bytes(std::size_t(n));
  }
  std::string lenencString() { return utf8Text(lenencBytes()); }
  // Bytes up to the first 0x00 (consumed with it); without one, to the end.
  ByteSpan nulBytes();
  std::string nulString() { return utf8Text(nulBytes()); }
  ByteSpan rest() { return bytes(remaining()); }
  std::string restString() { return utf8Text(rest()); }

 private:
  std::uint64_t lenencIntSlow();

  ByteSpan data_;
  std::size_t pos_;
};

// Reads a length-encoded integer at offset: (consumed, value).
struct LenencInt {
  std::size_t consumed;
  std::uint64_t value;
};
LenencInt getVariableEncInt(ByteSpan data, std::size_t offset);

class ByteWriter {
 public:
  explicit ByteWriter(std::size_t reserve = 128) { buf_.reserve(reserve); }
  // Writes on at the end of buffer, keeping its memory.
  explicit ByteWriter(std::vector<std::uint8_t>&& buffer) : buf_(std::move(buffer)) {}

  void u8(std::uint8_t v) { buf_.push_back(v); }
  void u16(std::uint16_t v) { uintN(v, 2); }
  void u24(std::uint32_t v) { uintN(v, 3); }
  void u32(std::uint32_t v) { uintN(v, 4); }
  void u64(std::uint64_t v) { uintN(v, 8); }
  void uintN(std::uint64_t v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) buf_.push_back(std::uint8_t(v >> (8 * i)));
  }
  void zeros(std::size_t n) { buf_.insert(buf_.end(), n, 0); }
  void bytes(ByteSpan b) { buf_.insert(buf_.end(), b.begin(), b.end()); }
  void text(std::string_view s) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
    buf_.insert(buf_.end(), p, p + s.size());
  }
  void nulText(std::string_view s) {
    text(s);
    u8(0);
  }
  void writeVariableEncInt(std::uint64_t v);
  void lenencBytes(ByteSpan b) {
    writeVariableEncInt(b.size());
    bytes(b);
  }
  void lenencText(std::string_view s) {
    writeVariableEncInt(s.size());
    text(s);
  }

  std::size_t size() const { return buf_.size(); }
  std::vector<std::uint8_t>& buffer() { return buf_; }
  std::vector<std::uint8_t> take() { return std::move(buf_); }

 private:
  std::vector<std::uint8_t> buf_;
};

inline ByteSpan asBytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace quib
