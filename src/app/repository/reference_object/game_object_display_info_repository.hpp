// Reads of zelk.dbc_game_object_display_info: the picker's count and page of 50 list rows and the DBC export's
// load-all. Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_object/game_object_display_info_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class GameObjectDisplayInfoRepository
    : public LookupRepository<GameObjectDisplayInfoEntity, BriefGameObjectDisplayInfoEntity,
                              GameObjectDisplayInfoFilter> {
 public:
  GameObjectDisplayInfoRepository();

  ZELK_LOOKUP_READS(countGameObjectDisplayInfos, getBriefGameObjectDisplayInfos, getGameObjectDisplayInfos)

  static const LookupSpec<GameObjectDisplayInfoFilter>& spec();
};

}  // namespace zelk
