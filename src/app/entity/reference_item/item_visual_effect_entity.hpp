// Records of zelk.dbc_item_visual_effects, the client's item visual effects (one model per row):
// the full row. Read-only values built from result rows.
#pragma once

#include "entity/zelk_record.hpp"

#define ZELK_ITEM_VISUAL_EFFECT_FIELDS(F) \
  F(id, "ID", Int, 0)         \
  F(model, "Model", Text, "")

namespace zelk {

struct ItemVisualEffectEntity {
  ZELK_RECORD_FIELDS(ItemVisualEffectEntity, ZELK_ITEM_VISUAL_EFFECT_FIELDS)
};

}  // namespace zelk

#undef ZELK_ITEM_VISUAL_EFFECT_FIELDS
