// The store of spell_area: the areas of one spell, by area, start quest,
// aura, race mask and gender. Keyed by six columns; a duplicate fails at once.
// Synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>

#include "entity/spell_server/spell_area_entity.hpp"
#include "repository/linked_table_repository.hpp"

namespace zelk {

class SpellAreaRepository : public LinkedTableRepository<SpellAreaEntity, SpellAreaKey, BriefSpellAreaEntity> {
 public:
  SpellAreaRepository();

  ZELK_TABLE_OPERATIONS(getSpellArea, storeSpellArea, updateSpellArea, destroySpellArea)
  ZELK_LINKED_TABLE_READS(SpellArea)

  // Not stored: the spell, every id 0, gender 2 (any), no autocast, start
  // status 64 and end status 11.
  SpellAreaEntity createSpellArea(std::int64_t spellId) const;
};

}  // namespace zelk
