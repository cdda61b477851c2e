// Records of zelk.dbc_gem_properties, the client's gem properties: the full
// row, the list row (every column) and the list filter (the ID box).
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_GEM_PROPERTY_FIELDS(F)        \
  F(id, "ID", Int, 0)                      \
  F(enchantId, "Enchant_ID", Int, 0)       \
  F(maxCountInv, "Maxcount_inv", Int, 0)   \
  F(maxCountItem, "Maxcount_item", Int, 0) \
  F(type, "Type", Int, 0)

namespace zelk {

struct GemPropertyEntity {
  ZELK_RECORD_FIELDS(GemPropertyEntity, ZELK_GEM_PROPERTY_FIELDS)
};

struct BriefGemPropertyEntity {
  ZELK_LIST_ROW_FIELDS(BriefGemPropertyEntity, ZELK_GEM_PROPERTY_FIELDS)
};

// The ID text as typed; the server compares it (no parsing here).
struct GemPropertyFilter {
  ZELK_FILTER_FIELDS(GemPropertyFilter, ZELK_ID_ONLY_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_GEM_PROPERTY_FIELDS
