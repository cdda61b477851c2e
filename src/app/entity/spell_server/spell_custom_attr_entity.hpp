// The row of spell_custom_attr: at most one per spell, keyed by spell_id,
// with one 32-bit mask of custom attributes (bit 31 included: the column is
// unsigned, so the value reaches 4294967295).
#pragma once

#include "entity/zelk_record.hpp"

#define ZELK_SPELL_CUSTOM_ATTR_FIELDS(F) \
  F(spellId, "spell_id", Int, 0)         \
  F(attributes, "attributes", Int, 0)

namespace zelk {

struct SpellCustomAttrEntity {
  ZELK_RECORD_FIELDS(SpellCustomAttrEntity, ZELK_SPELL_CUSTOM_ATTR_FIELDS)
};

}  // namespace zelk

#undef ZELK_SPELL_CUSTOM_ATTR_FIELDS
