// Collects the strings of a file being written: each distinct string once, in
// order of first addition, after the leading NUL that stands for "".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gravik {

class StringBlockWriter {
 public:
  StringBlockWriter();

  // The string's offset; a new string is appended at the current size.
  std::uint32_t add(std::string_view text);
  std::vector<std::uint8_t> build() const;

  std::size_t count() const { return offsets_.size(); }
  std::uint64_t size() const { return size_; }
  // "StringTable(count: <n>, size: <n>)".
  std::string toString() const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> offsets_;
  std::vector<const std::string*> order_;
  std::uint64_t size_ = 1;
};

}  // namespace gravik
