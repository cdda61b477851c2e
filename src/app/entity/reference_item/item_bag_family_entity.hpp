// Records of zelk.dbc_item_bag_family, the client's bag families:
// the full row. Read-only values built from result rows.
#pragma once

#include "entity/zelk_record.hpp"

#define ZELK_ITEM_BAG_FAMILY_FIELDS(F) \
  F(id, "ID", Int, 0)                          \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang") \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)

namespace zelk {

struct ItemBagFamilyEntity {
  ZELK_RECORD_FIELDS(ItemBagFamilyEntity, ZELK_ITEM_BAG_FAMILY_FIELDS)
};

}  // namespace zelk

#undef ZELK_ITEM_BAG_FAMILY_FIELDS
