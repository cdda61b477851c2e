// The description of zelk.dbc_item_visual_effects that the generic lookup queries are built from.
#include "repository/reference_item/item_visual_effect_repository.hpp"

namespace zelk {

const LookupSpec<NoFilter>& ItemVisualEffectRepository::spec() {
  static const LookupSpec<NoFilter> kSpec{
      .table = "zelk.dbc_item_visual_effects",
  };
  return kSpec;
}

ItemVisualEffectRepository::ItemVisualEffectRepository() : LookupRepository(spec()) {}

}  // namespace zelk
