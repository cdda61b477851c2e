// GravikMpqSource: the client archives read through gravik's MPQ reader.
#include "infrastructure/game_asset/game_mpq_source.hpp"

#include <stdexcept>

#include "infrastructure/game_asset/game_icon_extractor.hpp"

namespace zelk {

// TEMPORARY until the MPQ reader lands.
GameMpqOpener gravikMpqOpener() {
  return [](const std::string& path) -> std::unique_ptr<GameMpqSource> {
    throw std::runtime_error("MPQ reader not available: " + path);
  };
}

void throwIconSizeCap(const std::string& innerPath) {
  throw std::runtime_error("MpqCorruptException: " + GameIconExtractor::sizeCapMessage(innerPath));
}

}  // namespace zelk
