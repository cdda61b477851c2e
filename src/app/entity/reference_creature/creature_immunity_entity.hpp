// Records of creature_immunities, the world table of creature immunity sets:
// the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_BRIEF_CREATURE_IMMUNITY_FIELDS(F) \
  F(id, "ID", Int, 0)                       \
  F(schoolMask, "SchoolMask", Int, 0)       \
  F(mechanicsMask, "MechanicsMask", Int, 0) \
  F(immuneAoE, "ImmuneAoE", Int, 0)         \
  F(immuneChain, "ImmuneChain", Int, 0)     \
  F(comment, "Comment", Text, "")

#define ZELK_CREATURE_IMMUNITY_FILTER_FIELDS(F) F(id, Text) F(comment, Text)

namespace zelk {

struct BriefCreatureImmunityEntity {
  ZELK_LIST_ROW_FIELDS(BriefCreatureImmunityEntity, ZELK_BRIEF_CREATURE_IMMUNITY_FIELDS)
};

struct CreatureImmunityFilter {
  ZELK_FILTER_FIELDS(CreatureImmunityFilter, ZELK_CREATURE_IMMUNITY_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_BRIEF_CREATURE_IMMUNITY_FIELDS
#undef ZELK_CREATURE_IMMUNITY_FILTER_FIELDS
