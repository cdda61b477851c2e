// The description of zelk.dbc_game_object_display_info that the generic lookup queries are built from.
#include "repository/reference_object/game_object_display_info_repository.hpp"

namespace zelk {

const LookupSpec<GameObjectDisplayInfoFilter>& GameObjectDisplayInfoRepository::spec() {
  static const LookupSpec<GameObjectDisplayInfoFilter> kSpec{
      .table = "zelk.dbc_game_object_display_info",
      .briefColumns = {"ID", "ModelName"},
      .conditions = {idCondition(&GameObjectDisplayInfoFilter::id, "ID"),
                     likeCondition(&GameObjectDisplayInfoFilter::modelName, "ModelName")},
  };
  return kSpec;
}

GameObjectDisplayInfoRepository::GameObjectDisplayInfoRepository() : LookupRepository(spec()) {}

}  // namespace zelk
