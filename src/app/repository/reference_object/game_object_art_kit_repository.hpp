// Reads of zelk.dbc_game_object_art_kit: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_object/game_object_art_kit_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class GameObjectArtKitRepository
    : public LookupRepository<GameObjectArtKitEntity, BriefGameObjectArtKitEntity, GameObjectArtKitFilter> {
 public:
  GameObjectArtKitRepository();

  ZELK_LOOKUP_READS(countGameObjectArtKits, getBriefGameObjectArtKits, getGameObjectArtKits)

  static const LookupSpec<GameObjectArtKitFilter>& spec();
};

}  // namespace zelk
