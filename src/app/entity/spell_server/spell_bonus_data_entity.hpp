// The row of spell_bonus_data: at most one per spell, keyed by the spell's
// entry, with its four power coefficients. A NULL comment stays NULL while its
// text stays empty.
#pragma once

#include "entity/zelk_record.hpp"

#define ZELK_SPELL_BONUS_DATA_FIELDS(F)        \
  F(entry, "entry", Int, 0)                    \
  F(directBonus, "direct_bonus", Float, 0.0)   \
  F(dotBonus, "dot_bonus", Float, 0.0)         \
  F(apBonus, "ap_bonus", Float, 0.0)           \
  F(apDotBonus, "ap_dot_bonus", Float, 0.0)    \
  F(comments, "comments", NullableText, "")

namespace zelk {

struct SpellBonusDataEntity {
  ZELK_RECORD_FIELDS(SpellBonusDataEntity, ZELK_SPELL_BONUS_DATA_FIELDS)
};

}  // namespace zelk

#undef ZELK_SPELL_BONUS_DATA_FIELDS
