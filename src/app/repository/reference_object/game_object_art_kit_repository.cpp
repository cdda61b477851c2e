// The description of zelk.dbc_game_object_art_kit that the generic lookup queries are built from.
#include "repository/reference_object/game_object_art_kit_repository.hpp"

namespace zelk {

const LookupSpec<GameObjectArtKitFilter>& GameObjectArtKitRepository::spec() {
  static const LookupSpec<GameObjectArtKitFilter> kSpec{
      .table = "zelk.dbc_game_object_art_kit",
      .briefColumns = {"ID", "TextureVariation0", "AttachModel0"},
      .conditions = {idCondition(&GameObjectArtKitFilter::id, "ID"),
                     likeAnyCondition(&GameObjectArtKitFilter::path, {"TextureVariation0", "AttachModel0"})},
  };
  return kSpec;
}

GameObjectArtKitRepository::GameObjectArtKitRepository() : LookupRepository(spec()) {}

}  // namespace zelk
