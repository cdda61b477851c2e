// Records of zelk.dbc_game_object_art_kit, the client's game object art kits (texture variations and attached models):
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_GAME_OBJECT_ART_KIT_FIELDS(F) \
  F(id, "ID", Int, 0)                                 \
  F(textureVariation0, "TextureVariation0", Text, "") \
  F(textureVariation1, "TextureVariation1", Text, "") \
  F(textureVariation2, "TextureVariation2", Text, "") \
  F(attachModel0, "AttachModel0", Text, "")           \
  F(attachModel1, "AttachModel1", Text, "")           \
  F(attachModel2, "AttachModel2", Text, "")           \
  F(attachModel3, "AttachModel3", Text, "")

#define ZELK_BRIEF_GAME_OBJECT_ART_KIT_FIELDS(F) \
  F(id, "ID", Int, 0)                                 \
  F(textureVariation0, "TextureVariation0", Text, "") \
  F(attachModel0, "AttachModel0", Text, "")

#define ZELK_GAME_OBJECT_ART_KIT_FILTER_FIELDS(F) F(id, Text) F(path, Text)

namespace zelk {

struct GameObjectArtKitEntity {
  ZELK_RECORD_FIELDS(GameObjectArtKitEntity, ZELK_GAME_OBJECT_ART_KIT_FIELDS)
};

struct BriefGameObjectArtKitEntity {
  ZELK_LIST_ROW_FIELDS(BriefGameObjectArtKitEntity, ZELK_BRIEF_GAME_OBJECT_ART_KIT_FIELDS)
};

struct GameObjectArtKitFilter {
  ZELK_FILTER_FIELDS(GameObjectArtKitFilter, ZELK_GAME_OBJECT_ART_KIT_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_GAME_OBJECT_ART_KIT_FIELDS
#undef ZELK_BRIEF_GAME_OBJECT_ART_KIT_FIELDS
#undef ZELK_GAME_OBJECT_ART_KIT_FILTER_FIELDS
