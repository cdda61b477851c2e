// Icon keys come from archive listfiles and database columns, both outside
// input; isSafeIconKey keeps such a key from naming anything but a plain file
// inside the cache directory on any platform the editor runs on.
#include "infrastructure/game_asset/game_icon_paths.hpp"

#include "infrastructure/util/ascii_text.hpp"

#include <algorithm>
#include <array>
#include <filesystem>

namespace zelk {

namespace {

// Reserved device names of Windows; they name a device whatever extension follows.
bool isDeviceName(std::string_view key) {
  std::string stem = lowerAscii(key.substr(0, key.find('.')));
  while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.')) stem.pop_back();
  static constexpr std::array<std::string_view, 7> kFixed = {"con", "prn", "aux", "nul", "conin$", "conout$", "clock$"};
  if (std::find(kFixed.begin(), kFixed.end(), stem) != kFixed.end()) return true;
  if (stem.size() >= 4 && (stem.starts_with("com") || stem.starts_with("lpt"))) {
    std::string_view rest = std::string_view(stem).substr(3);
    if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9') return true;
    // Superscript digits one, two and three in UTF-8.
    if (rest == "\xC2\xB9" || rest == "\xC2\xB2" || rest == "\xC2\xB3") return true;
  }
  return false;
}

}  // namespace

std::string GameIconPaths::normalizeIconName(std::string_view name) {
  std::string lower = lowerAscii(name);
  std::replace(lower.begin(), lower.end(), '\\', '/');
  const std::size_t slash = lower.rfind('/');
  std::string rest = slash == std::string::npos ? lower : lower.substr(slash + 1);
  const std::size_t dot = rest.rfind('.');
  if (dot != std::string::npos && dot >= 1) rest.resize(dot);
  return rest;
}

bool GameIconPaths::isSafeIconKey(std::string_view key) {
  if (key.empty() || key == "." || key == "..") return false;
  if (key.find("..") != std::string_view::npos) return false;
  for (unsigned char c : key) {
    if (c < 0x20 || c == 0x7F) return false;
    switch (c) {
      case '/': case '\\': case ':': case '<': case '>': case '"': case '|': case '?': case '*':
        return false;
      default:
        break;
    }
  }
  return !isDeviceName(key);
}

std::string GameIconPaths::iconDirectory() {
  return (std::filesystem::current_path() / "data" / "icon").string();
}

std::string GameIconPaths::blpPath(std::string_view key) {
  return (std::filesystem::current_path() / "data" / "icon" / (std::string(key) + ".blp")).string();
}

}  // namespace zelk
