// ASCII-only text helpers for names read from files and manifests, where the
// locale must not change what a letter or a digit is.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace zelk {

inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Non-empty and decimal digits only.
inline bool isAsciiDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isAsciiDigit);
}

inline std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return out;
}

}  // namespace zelk
