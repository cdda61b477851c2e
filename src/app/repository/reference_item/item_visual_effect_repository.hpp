// Reads of zelk.dbc_item_visual_effects: the count and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_item/item_visual_effect_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class ItemVisualEffectRepository : public LookupRepository<ItemVisualEffectEntity, NoRecord, NoFilter> {
 public:
  ItemVisualEffectRepository();

  ZELK_LOOKUP_COUNT_ALL(countItemVisualEffects, getItemVisualEffects)

  static const LookupSpec<NoFilter>& spec();
};

}  // namespace zelk
