// Reads of zelk.dbc_spell_icon: the icon picker's count and page of 50 rows
// and the DBC export's load-all. Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/spell/spell_icon_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class SpellIconRepository : public LookupRepository<SpellIconEntity, BriefSpellIconEntity, SpellIconFilter> {
 public:
  SpellIconRepository();

  ZELK_LOOKUP_READS(countSpellIcons, getBriefSpellIcons, getSpellIcons)

  static const LookupSpec<SpellIconFilter>& spec();
};

}  // namespace zelk
