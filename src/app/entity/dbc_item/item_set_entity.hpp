// Records of zelk.dbc_item_set, the client's item sets (17 pieces, 8 set
// bonuses, a required skill and the name in 16 locales): the full row, the
// list and picker row, and the list filter.
#pragma once

#include "entity/zelk_record.hpp"
#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_ITEM_SET_FIELDS(F)                            \
  F(id, "ID", Int, 0)                                      \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang")             \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)              \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 16, itemId, "ItemID", Int, 0)            \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 7, setSpellId, "SetSpellID", Int, 0)     \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 7, setThreshold, "SetThreshold", Int, 0) \
  F(requiredSkill, "RequiredSkill", Int, 0)                \
  F(requiredSkillRank, "RequiredSkillRank", Int, 0)

#define ZELK_BRIEF_ITEM_SET_FIELDS(F)         \
  F(id, "ID", Int, 0)                         \
  F(nameLangZhCN, "Name_lang_zhCN", Text, "") \
  F(requiredSkill, "RequiredSkill", Int, 0)   \
  F(requiredSkillRank, "RequiredSkillRank", Int, 0)

#define ZELK_ITEM_SET_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct ItemSetEntity {
  ZELK_RECORD_FIELDS(ItemSetEntity, ZELK_ITEM_SET_FIELDS)
};

struct BriefItemSetEntity {
  ZELK_LIST_ROW_FIELDS(BriefItemSetEntity, ZELK_BRIEF_ITEM_SET_FIELDS)
};

struct ItemSetFilter {
  ZELK_FILTER_FIELDS(ItemSetFilter, ZELK_ITEM_SET_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_ITEM_SET_FIELDS
#undef ZELK_BRIEF_ITEM_SET_FIELDS
#undef ZELK_ITEM_SET_FILTER_FIELDS
