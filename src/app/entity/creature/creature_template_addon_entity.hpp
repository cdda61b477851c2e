// The row of creature_template_addon: at most one per creature, keyed by the
// creature's entry. `auras` holds spell ids separated by blanks, as typed; the
// column may be NULL, which stays NULL when the row is saved unchanged.
#pragma once

#include "entity/zelk_record.hpp"

#define ZELK_CREATURE_TEMPLATE_ADDON_FIELDS(F)                       \
  F(entry, "entry", Int, 0)                                          \
  F(pathId, "path_id", Int, 0)                                       \
  F(mount, "mount", Int, 0)                                          \
  F(emote, "emote", Int, 0)                                          \
  F(bytes1, "bytes1", Int, 0)                                        \
  F(bytes2, "bytes2", Int, 0)                                        \
  F(visibilityDistanceType, "visibilityDistanceType", Int, 0)        \
  F(auras, "auras", NullableText, "")

namespace zelk {

struct CreatureTemplateAddonEntity {
  ZELK_RECORD_FIELDS(CreatureTemplateAddonEntity, ZELK_CREATURE_TEMPLATE_ADDON_FIELDS)
};

}  // namespace zelk

#undef ZELK_CREATURE_TEMPLATE_ADDON_FIELDS
