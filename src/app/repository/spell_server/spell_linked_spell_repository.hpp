// The store of spell_linked_spell: the rows whose trigger is a spell or its
// negative (the spell's removal), both listed together. A copy takes the
// lowest link type still free between the same trigger and effect.
// Synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <vector>

#include "entity/spell_server/spell_linked_spell_entity.hpp"
#include "repository/linked_table_repository.hpp"

namespace zelk {

class SpellLinkedSpellRepository
    : public LinkedTableRepository<SpellLinkedSpellEntity, SpellLinkedSpellKey, BriefSpellLinkedSpellEntity> {
 public:
  SpellLinkedSpellRepository();

  ZELK_TABLE_OPERATIONS(getSpellLinkedSpell, storeSpellLinkedSpell, updateSpellLinkedSpell, destroySpellLinkedSpell)

  // The rows whose trigger is the spell or its negative.
  std::int64_t countSpellLinkedSpells(std::int64_t spellId, AbsentClientTables* noted = nullptr) const;
  std::vector<BriefSpellLinkedSpellEntity> getBriefSpellLinkedSpells(std::int64_t spellId, std::int64_t page, AbsentClientTables* noted = nullptr) const;

  // Not stored: the spell as trigger, effect 0, type 0, no comment.
  SpellLinkedSpellEntity createSpellLinkedSpell(std::int64_t spellId) const;
  // The row again under the lowest free type of 0..2 (its own excluded);
  // ValidationException when all are taken, nothing written.
  SpellLinkedSpellKey copySpellLinkedSpell(const SpellLinkedSpellKey& key, WriteContext& write) const;
};

}  // namespace zelk
