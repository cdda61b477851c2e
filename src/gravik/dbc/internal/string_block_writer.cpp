/*
 * Builds a string block in two steps: add() hands out offsets and counts bytes, then build() lays
 * the strings out in the same order, so each lands at its promised offset.
 */
#include "gravik/dbc/internal/string_block_writer.hpp"

#include <cstring>

namespace gravik {

StringBlockWriter::StringBlockWriter() { offsets_.emplace(std::string(), 0); }

std::uint32_t StringBlockWriter::add(std::string_view text) {
  if (text.empty()) return 0;
  if (const auto found = offsets_.find(text); found != offsets_.end()) return found->second;
  const auto it = offsets_.emplace(std::string(text), static_cast<std::uint32_t>(size_)).first;
  order_.push_back(&it->first);  // node keys keep their address across rehashes
  // One more for the terminating NUL: after "abc" at offset 1, the next new string gets 5.
  size_ += text.size() + 1;
  return it->second;
}

std::vector<std::uint8_t> StringBlockWriter::build() const {
  // The zero fill supplies the leading NUL and the terminators.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(size_), 0);
  std::size_t at = 1;
  for (const std::string* s : order_) {
    std::memcpy(out.data() + at, s->data(), s->size());
    at += s->size() + 1;
  }
  return out;
}

std::string StringBlockWriter::toString() const {
  return "StringTable(count: " + std::to_string(count()) + ", size: " + std::to_string(size_) + ")";
}

}  // namespace gravik
