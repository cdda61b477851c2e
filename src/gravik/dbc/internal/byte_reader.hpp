// The one bounds-checked little-endian reader of DBC bytes. Every read checks
// the remaining length first and throws std::out_of_range past the end.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>

namespace gravik::internal {

template <class T>
inline T loadLittleEndian(const std::uint8_t* p) {
  T value;
  std::memcpy(&value, p, sizeof value);
  if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) {
    auto* b = reinterpret_cast<std::uint8_t*>(&value);
    for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(b[i], b[sizeof(T) - 1 - i]);
  }
  return value;
}

template <class T>
inline void storeLittleEndian(std::uint8_t* p, T value) {
  if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) {
    auto* b = reinterpret_cast<std::uint8_t*>(&value);
    for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(b[i], b[sizeof(T) - 1 - i]);
  }
  std::memcpy(p, &value, sizeof value);
}

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t remaining() const { return bytes_.size() - position_; }
  std::size_t position() const { return position_; }

  // The value at a fixed position, without moving.
  template <class T>
  T at(std::size_t position) const {
    if (position > bytes_.size() || bytes_.size() - position < sizeof(T)) {
      throw std::out_of_range("read of " + std::to_string(sizeof(T)) + " bytes at " + std::to_string(position) +
                              " past the end of " + std::to_string(bytes_.size()) + " bytes");
    }
    return loadLittleEndian<T>(bytes_.data() + position);
  }

  template <class T>
  T next() {
    T value = at<T>(position_);
    position_ += sizeof(T);
    return value;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace gravik::internal
