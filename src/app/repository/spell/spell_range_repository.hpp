// Reads of zelk.dbc_spell_range: the range picker's count and page of 50 rows
// and the DBC export's load-all. Stateless; runs on the caller's (worker)
// thread. The table's names are edited nowhere, so it has no locale editor.
#pragma once

#include "entity/spell/spell_range_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class SpellRangeRepository : public LookupRepository<SpellRangeEntity, BriefSpellRangeEntity, SpellRangeFilter> {
 public:
  SpellRangeRepository();

  ZELK_LOOKUP_READS(countSpellRanges, getBriefSpellRanges, getSpellRanges)

  static const LookupSpec<SpellRangeFilter>& spec();
};

}  // namespace zelk
