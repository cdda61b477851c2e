// Reads of zelk.dbc_spell_focus_object: the focus-object picker's count and
// page of 50 rows and the DBC export's load-all. Stateless; runs on the
// caller's (worker) thread.
#pragma once

#include <string_view>

#include "entity/spell/spell_focus_object_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class SpellFocusObjectRepository
    : public LookupRepository<SpellFocusObjectEntity, BriefSpellFocusObjectEntity, SpellFocusObjectFilter> {
 public:
  SpellFocusObjectRepository();

  ZELK_LOOKUP_READS(countSpellFocusObjects, getBriefSpellFocusObjects, getSpellFocusObjects)

  static const LookupSpec<SpellFocusObjectFilter>& spec();
};

}  // namespace zelk
