// The row of gameobject_template_addon: at most one per game object, keyed by
// the game object's entry (faction, flags, gold range and four art kits).
#pragma once

#include "entity/zelk_record.hpp"

#define ZELK_GAME_OBJECT_TEMPLATE_ADDON_FIELDS(F) \
  F(entry, "entry", Int, 0)                       \
  F(faction, "faction", Int, 0)                   \
  F(flags, "flags", Int, 0)                       \
  F(minGold, "mingold", Int, 0)                   \
  F(maxGold, "maxgold", Int, 0)                   \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 3, artkit, "artkit", Int, 0)

namespace zelk {

struct GameObjectTemplateAddonEntity {
  ZELK_RECORD_FIELDS(GameObjectTemplateAddonEntity, ZELK_GAME_OBJECT_TEMPLATE_ADDON_FIELDS)
};

}  // namespace zelk

#undef ZELK_GAME_OBJECT_TEMPLATE_ADDON_FIELDS
