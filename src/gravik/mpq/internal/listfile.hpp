// Parses "(listfile)": names separated by runs of CR, LF and ';'.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace gravik {

class MpqListFile {
 public:
  // Malformed UTF-8 is replaced with U+FFFD, segments are trimmed of white space
  // (U+FEFF included), empty segments and later exact repeats are dropped.
  static std::vector<std::string> parse(std::span<const std::uint8_t> bytes);
};

}  // namespace gravik
