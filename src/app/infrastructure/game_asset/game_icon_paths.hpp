// Names of icon files in the icon cache. The extraction writes and the display
// reads under exactly these names, so both go through this one place. Qt-free.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

class GameIconPaths {
 public:
  // Lower-case base name without its extension: Interface\Icons\INV_Sword_01.blp -> inv_sword_01.
  static std::string normalizeIconName(std::string_view name);

  // Whether a key may become a file name in the cache directory: one path segment, not "." or "..",
  // no ':' or NUL or other characters a file system gives a meaning, and not a device name.
  static bool isSafeIconKey(std::string_view key);

  // The working directory joined with "data" and "icon".
  static std::string iconDirectory();

  // The cache file of a key: iconDirectory() joined with key + ".blp".
  static std::string blpPath(std::string_view key);
};

}  // namespace zelk
