// Records of zelk.dbc_item_display_info, the client's item display info (models, textures, icons):
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Describes display-info rows as macro field lists whose entries name a member, its column, a type
// tag and a literal that fits the tag. The structs hand these lists by name to the record,
// list-row and filter macros, so the members come from the lists and not from the struct bodies. A
// list has to stay defined until the struct that uses it has been expanded; the #undef lines at
// the end then keep the names away from files that include this one.
#define ZELK_ITEM_DISPLAY_INFO_FIELDS(F) \
  F(id, "ID", Int, 0)                                 \
  F(modelName0, "ModelName0", Text, "")               \
  F(modelName1, "ModelName1", Text, "")               \
  F(modelTexture0, "ModelTexture0", Text, "")         \
  F(modelTexture1, "ModelTexture1", Text, "")         \
  F(inventoryIcon0, "InventoryIcon0", Text, "")       \
  F(inventoryIcon1, "InventoryIcon1", Text, "")       \
  F(geosetGroup0, "GeosetGroup0", Int, 0)             \
  F(geosetGroup1, "GeosetGroup1", Int, 0)             \
  F(geosetGroup2, "GeosetGroup2", Int, 0)             \
  F(flags, "Flags", Int, 0)                           \
  F(spellVisualId, "SpellVisualID", Int, 0)           \
  F(groupSoundIndex, "GroupSoundIndex", Int, 0)       \
  F(helmetGeosetVisId0, "HelmetGeosetVisID0", Int, 0) \
  F(helmetGeosetVisId1, "HelmetGeosetVisID1", Int, 0) \
  F(texture0, "Texture0", Text, "")                   \
  F(texture1, "Texture1", Text, "")                   \
  F(texture2, "Texture2", Text, "")                   \
  F(texture3, "Texture3", Text, "")                   \
  F(texture4, "Texture4", Text, "")                   \
  F(texture5, "Texture5", Text, "")                   \
  F(texture6, "Texture6", Text, "")                   \
  F(texture7, "Texture7", Text, "")                   \
  F(itemVisual, "ItemVisual", Int, 0)                 \
  F(particleColorId, "ParticleColorID", Int, 0)

// Takes slot 0 of the model and icon pairs, so a row with only ModelName1 or InventoryIcon1 filled
// has both texts empty here. These entries repeat ones in the full list, so a renamed column must
// be changed in both.
#define ZELK_BRIEF_ITEM_DISPLAY_INFO_FIELDS(F) \
  F(id, "ID", Int, 0)                           \
  F(modelName0, "ModelName0", Text, "")         \
  F(inventoryIcon0, "InventoryIcon0", Text, "")

// Filter entries have no column. id is Text here but Int in the rows, and name is no column of
// either list.
#define ZELK_ITEM_DISPLAY_INFO_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct ItemDisplayInfoEntity {
  ZELK_RECORD_FIELDS(ItemDisplayInfoEntity, ZELK_ITEM_DISPLAY_INFO_FIELDS)
};

struct BriefItemDisplayInfoEntity {
  ZELK_LIST_ROW_FIELDS(BriefItemDisplayInfoEntity, ZELK_BRIEF_ITEM_DISPLAY_INFO_FIELDS)
};

struct ItemDisplayInfoFilter {
  ZELK_FILTER_FIELDS(ItemDisplayInfoFilter, ZELK_ITEM_DISPLAY_INFO_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_ITEM_DISPLAY_INFO_FIELDS
#undef ZELK_BRIEF_ITEM_DISPLAY_INFO_FIELDS
#undef ZELK_ITEM_DISPLAY_INFO_FILTER_FIELDS
