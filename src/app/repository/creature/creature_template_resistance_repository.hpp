// The resistance rows of a creature: one per magic school. A new row takes the
// creature's first free school from 1 to 6; a duplicate key never moves the
// school the user chose.
#pragma once

#include <cstdint>
#include <vector>

#include "entity/creature/creature_template_resistance_entity.hpp"
#include "repository/linked_table_repository.hpp"

namespace zelk {

class CreatureTemplateResistanceRepository
    : public LinkedTableRepository<CreatureTemplateResistanceEntity, CreatureTemplateResistanceKey,
                                   BriefCreatureTemplateResistanceEntity> {
 public:
  CreatureTemplateResistanceRepository();

  ZELK_TABLE_OPERATIONS(getCreatureTemplateResistance, storeCreatureTemplateResistance,
                        updateCreatureTemplateResistance, destroyCreatureTemplateResistance)
  ZELK_LINKED_TABLE_READS(CreatureTemplateResistance)

  std::int64_t getNextSchool(std::int64_t creatureID) const;
  // The first of 1..6 not used; ValidationException when all six are.
  static std::int64_t nextAvailableSchool(const std::vector<std::int64_t>& used);
  CreatureTemplateResistanceEntity createCreatureTemplateResistance(std::int64_t creatureID) const;
  CreatureTemplateResistanceKey copyCreatureTemplateResistance(const CreatureTemplateResistanceKey& key, WriteContext& write) const;
};

}  // namespace zelk
