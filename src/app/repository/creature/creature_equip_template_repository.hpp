// The store of creature_equip_template: get, store (a taken set number is
// retried once under the next free number of the creature), update and
// destroy by (CreatureID, ID); the creature's sets with each weapon's name,
// zhCN name (while locales are on), quality and icon, 50 a page by ID; the next
// free set number, the default row and copy.
#pragma once

#include <cstdint>
#include <vector>

#include "entity/creature/creature_equip_template_entity.hpp"
#include "repository/linked_table_repository.hpp"

namespace zelk {

class CreatureEquipTemplateRepository
    : public LinkedTableRepository<CreatureEquipTemplateEntity, CreatureEquipTemplateKey,
                                   BriefCreatureEquipTemplateEntity> {
 public:
  CreatureEquipTemplateRepository();

  ZELK_TABLE_OPERATIONS(getCreatureEquipTemplate, storeCreatureEquipTemplate, updateCreatureEquipTemplate,
                        destroyCreatureEquipTemplate)
  ZELK_LINKED_TABLE_READS(CreatureEquipTemplate)

  // Three weapon slots, each joined to its own item, zhCN row and display:
  // more than one list description says, so the page is its own.
  std::vector<BriefCreatureEquipTemplateEntity> pageOfLink(std::int64_t creatureID, std::int64_t page, AbsentClientTables* noted = nullptr) const;
  // Max ID + 1 of the creature, 1 when it has none.
  std::int64_t getNextId(std::int64_t creatureID) const { return nextNumberOfLink("ID", creatureID, 1); }
  // The next free set number, no weapons; nothing is written.
  CreatureEquipTemplateEntity createCreatureEquipTemplate(std::int64_t creatureID) const {
    return {.creatureID = creatureID,
            .id = getNextId(creatureID),
            .itemID1 = 0,
            .itemID2 = 0,
            .itemID3 = 0,
            .verifiedBuild = 0};
  }
  CreatureEquipTemplateKey copyCreatureEquipTemplate(const CreatureEquipTemplateKey& key, WriteContext& write) const;
};

}  // namespace zelk
