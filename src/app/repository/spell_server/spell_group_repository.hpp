// The store of spell_group: the groups one spell belongs to, by group number.
// A new row and a copy take the next group number of the whole table; a
// duplicate (group, spell) fails at once.
// Synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>

#include "entity/spell_server/spell_group_entity.hpp"
#include "repository/linked_table_repository.hpp"

namespace zelk {

class SpellGroupRepository
    : public LinkedTableRepository<SpellGroupEntity, SpellGroupKey, BriefSpellGroupEntity> {
 public:
  SpellGroupRepository();

  ZELK_TABLE_OPERATIONS(getSpellGroup, storeSpellGroup, updateSpellGroup, destroySpellGroup)
  ZELK_LINKED_TABLE_READS(SpellGroup)

  // Not stored: the table's highest group number plus one (1 when empty).
  SpellGroupEntity createSpellGroup(std::int64_t spellId) const;
  // Stores the spell of the row as the only member of a new group; the new key.
  SpellGroupKey copySpellGroup(const SpellGroupKey& key, WriteContext& write) const;
};

}  // namespace zelk
