/*
 * Turns the bytes of a list file into unique names in order of first appearance. Bytes are decoded
 * to code points, gathered into a segment, and at each separator the segment is trimmed and
 * encoded back to UTF-8. Comparing the re-encoded text means that names differing only in
 * malformed bytes can collapse into one.
 */
#include "gravik/mpq/internal/listfile.hpp"

#include <string_view>
#include <unordered_set>

namespace gravik {

namespace {

// Decodes one code point at bytes[i], advancing i; a malformed sequence gives
// U+FFFD and advances over its longest valid prefix (at least one byte).
char32_t decodeOne(std::span<const std::uint8_t> bytes, std::size_t& i) {
  const std::uint8_t b0 = bytes[i];
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int need = 0;
  char32_t cp = 0;
  std::uint8_t lo = 0x80;
  std::uint8_t hi = 0xBF;
  // 0xC0 and 0xC1 could only start overlong forms, and bytes above 0xF4 would exceed U+10FFFF, so
  // neither is accepted as a lead byte.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    // Only the first continuation byte has a narrower range: 0xE0 and 0xF0 exclude overlong forms,
    // 0xED surrogates, and 0xF4 values above U+10FFFF.
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    ++i;
    return 0xFFFD;
  }
  ++i;
  for (int k = 0; k < need; ++k) {
    // The offending byte is not consumed and gets decoded next, so 0xE2 0x0A gives U+FFFD and the
    // line feed still separates names.
    if (i >= bytes.size() || bytes[i] < lo || bytes[i] > hi) return 0xFFFD;
    // For E4 BD A0, cp goes from 0x4 to 0x13D to 0x4F60.
    cp = cp << 6 | (bytes[i] & 0x3F);
    ++i;
    lo = 0x80;
    hi = 0xBF;
  }
  return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | cp >> 6);
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | cp >> 12);
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | cp >> 18);
    out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool isSeparator(char32_t cp) { return cp == U'\r' || cp == U'\n' || cp == U';'; }

bool isWhiteSpace(char32_t cp) {
  switch (cp) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0x85: case 0xA0:
    case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
      return true;
    default:
      return cp >= 0x2000 && cp <= 0x200A;
  }
}

}  // namespace

std::vector<std::string> MpqListFile::parse(std::span<const std::uint8_t> bytes) {
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;
  std::u32string segment;
  auto flush = [&] {
    std::size_t begin = 0;
    std::size_t end = segment.size();
    while (begin < end && isWhiteSpace(segment[begin])) ++begin;
    while (end > begin && isWhiteSpace(segment[end - 1])) --end;
    if (begin < end) {
      std::string name;
      name.reserve(end - begin);
      for (std::size_t k = begin; k < end; ++k) appendUtf8(name, segment[k]);
      // The set stores its own copy, which leaves name free to be moved into the result.
      if (seen.insert(name).second) names.push_back(std::move(name));
    }
    segment.clear();
  };
  std::size_t i = 0;
  while (i < bytes.size()) {
    const char32_t cp = decodeOne(bytes, i);
    if (isSeparator(cp)) {
      flush();
    } else {
      segment += cp;
    }
  }
  // The last name may have no separator after it.
  flush();
  return names;
}

}  // namespace gravik
