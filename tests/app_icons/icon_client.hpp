// A small, clean game client for workflow tests: Data/common.MPQ and
// Data/zhCN/locale-zhCN.MPQ holding `count` icons in all, DXT and palette
// BLPs, zlib and bzip2 sectors, written by StormLib.
#pragma once

#include <filesystem>
#include <string>

#include "blp_builder.hpp"
#include "mpq_builder.hpp"

namespace zelk::test {

inline std::string iconName(int i) { return "Interface\\Icons\\Icon_" + std::to_string(i) + ".blp"; }

inline void writeIconClient(const std::filesystem::path& root, int count) {
  std::vector<MpqEntry> common;
  std::vector<MpqEntry> locale;
  for (int i = 0; i < count; ++i) {
    MpqEntry e{iconName(i), i % 2 ? paletteIcon(16, 16, std::uint32_t(i)) : dxtIcon(16, 16, 5, std::uint32_t(i)),
               i % 3 ? MpqPacking::zlib : MpqPacking::bzip2};
    (i % 2 ? locale : common).push_back(std::move(e));
  }
  writeMpq(root / "Data" / "common.MPQ", common);
  writeMpq(root / "Data" / "zhCN" / "locale-zhCN.MPQ", locale);
}

}  // namespace zelk::test
