// The spells of a creature's eight slots, listed with the spell's zhCN name
// and subtext. A new row takes the first free slot from 0 to 7; a duplicate
// key never moves the slot the user chose.
#pragma once

#include <cstdint>
#include <vector>

#include "entity/creature/creature_template_spell_entity.hpp"
#include "repository/linked_table_repository.hpp"

namespace zelk {

class CreatureTemplateSpellRepository
    : public LinkedTableRepository<CreatureTemplateSpellEntity, CreatureTemplateSpellKey,
                                   BriefCreatureTemplateSpellEntity> {
 public:
  CreatureTemplateSpellRepository();

  ZELK_TABLE_OPERATIONS(getCreatureTemplateSpell, storeCreatureTemplateSpell, updateCreatureTemplateSpell,
                        destroyCreatureTemplateSpell)
  ZELK_LINKED_TABLE_READS(CreatureTemplateSpell)

  std::int64_t getNextIndex(std::int64_t creatureID) const;
  // The first of 0..7 not used; ValidationException when all eight are.
  static std::int64_t nextAvailableIndex(const std::vector<std::int64_t>& used);
  CreatureTemplateSpellEntity createCreatureTemplateSpell(std::int64_t creatureID) const;
  CreatureTemplateSpellKey copyCreatureTemplateSpell(const CreatureTemplateSpellKey& key, WriteContext& write) const;
};

}  // namespace zelk
