// Records of zelk.dbc_spell_range, the client's spell ranges (minimum and
// maximum distances, flags and two localised names): the full row, the range
// picker's list row and its filter.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_SPELL_RANGE_FIELDS(F)                                 \
  F(id, "ID", Int, 0)                                              \
  F(rangeMin0, "RangeMin0", Float, 0.0)                            \
  F(rangeMin1, "RangeMin1", Float, 0.0)                            \
  F(rangeMax0, "RangeMax0", Float, 0.0)                            \
  F(rangeMax1, "RangeMax1", Float, 0.0)                            \
  F(flags, "Flags", Int, 0)                                        \
  ZELK_LOCALE_FIELDS(F, displayNameLang, "DisplayName_lang")       \
  F(displayNameLangFlags, "DisplayName_lang_Flags", Int, 0)        \
  ZELK_LOCALE_FIELDS(F, displayNameShortLang, "DisplayNameShort_lang") \
  F(displayNameShortLangFlags, "DisplayNameShort_lang_Flags", Int, 0)

#define ZELK_BRIEF_SPELL_RANGE_FIELDS(F)     \
  F(id, "ID", Int, 0)                        \
  F(rangeMin0, "RangeMin0", Float, 0.0)      \
  F(rangeMax0, "RangeMax0", Float, 0.0)      \
  F(displayNameLangZhCN, "DisplayName_lang_zhCN", Text, "")

#define ZELK_SPELL_RANGE_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct SpellRangeEntity {
  ZELK_RECORD_FIELDS(SpellRangeEntity, ZELK_SPELL_RANGE_FIELDS)
};

struct BriefSpellRangeEntity {
  ZELK_LIST_ROW_FIELDS(BriefSpellRangeEntity, ZELK_BRIEF_SPELL_RANGE_FIELDS)
};

// name is matched against the zhCN display name only.
struct SpellRangeFilter {
  ZELK_FILTER_FIELDS(SpellRangeFilter, ZELK_SPELL_RANGE_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_SPELL_RANGE_FIELDS
#undef ZELK_BRIEF_SPELL_RANGE_FIELDS
#undef ZELK_SPELL_RANGE_FILTER_FIELDS
