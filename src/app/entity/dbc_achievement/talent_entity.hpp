// Records of zelk.dbc_talent, the client's talents (tab, grid place, nine
// rank spells, three prerequisites): the full row, the list and picker row,
// and the list filter (ID box and a spell box searched over every rank).
#pragma once

#include "entity/zelk_record.hpp"
#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_TALENT_FIELDS(F)                              \
  F(id, "ID", Int, 0)                                      \
  F(tabId, "TabID", Int, 0)                                \
  F(tierId, "TierID", Int, 0)                              \
  F(columnIndex, "ColumnIndex", Int, 0)                    \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 8, spellRank, "SpellRank", Int, 0)       \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, prereqTalent, "PrereqTalent", Int, 0) \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, prereqRank, "PrereqRank", Int, 0)     \
  F(flags, "Flags", Int, 0)                                \
  F(requiredSpellId, "RequiredSpellID", Int, 0)            \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 1, categoryMask, "CategoryMask", Int, 0)

#define ZELK_BRIEF_TALENT_FIELDS(F)     \
  F(id, "ID", Int, 0)                   \
  F(tabId, "TabID", Int, 0)             \
  F(tierId, "TierID", Int, 0)           \
  F(columnIndex, "ColumnIndex", Int, 0) \
  F(spellRank0, "SpellRank0", Int, 0)

#define ZELK_TALENT_FILTER_FIELDS(F) F(id, Text) F(spell, Text)

namespace zelk {

struct TalentEntity {
  ZELK_RECORD_FIELDS(TalentEntity, ZELK_TALENT_FIELDS)
};

struct BriefTalentEntity {
  ZELK_LIST_ROW_FIELDS(BriefTalentEntity, ZELK_BRIEF_TALENT_FIELDS)
};

struct TalentFilter {
  ZELK_FILTER_FIELDS(TalentFilter, ZELK_TALENT_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_TALENT_FIELDS
#undef ZELK_BRIEF_TALENT_FIELDS
#undef ZELK_TALENT_FILTER_FIELDS
