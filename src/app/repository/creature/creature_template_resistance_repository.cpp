#include "repository/creature/creature_template_resistance_repository.hpp"

#include <algorithm>

namespace zelk {

namespace {

LinkedListSpec resistanceList() {
  LinkedListSpec spec;
  spec.list.table = "creature_template_resistance";
  spec.list.briefColumns = {"CreatureID", "School", "Resistance", "VerifiedBuild"};
  spec.list.pageOrder = "CreatureID";
  spec.list.thenOrderBy = {"School"};
  spec.linkColumn = "CreatureID";
  return spec;
}

}  // namespace

CreatureTemplateResistanceRepository::CreatureTemplateResistanceRepository()
    : LinkedTableRepository({.table = "creature_template_resistance"}, resistanceList()) {}

std::int64_t CreatureTemplateResistanceRepository::getNextSchool(std::int64_t creatureID) const {
  return nextAvailableSchool(valuesOfLink("School", creatureID));
}

std::int64_t CreatureTemplateResistanceRepository::nextAvailableSchool(const std::vector<std::int64_t>& used) {
  for (std::int64_t school = 1; school <= 6; ++school) {
    if (std::find(used.begin(), used.end(), school) == used.end()) return school;
  }
  throw RefusedInputException("creature resistance schools are full; only 1-6 are allowed",
                       "该生物的 6 种抗性类型（1-6）已全部添加，请修改已有的抗性记录");
}

CreatureTemplateResistanceEntity CreatureTemplateResistanceRepository::createCreatureTemplateResistance(
    std::int64_t creatureID) const {
  CreatureTemplateResistanceEntity row;
  row.creatureID = creatureID;
  row.school = getNextSchool(creatureID);
  return row;
}

CreatureTemplateResistanceKey CreatureTemplateResistanceRepository::copyCreatureTemplateResistance(
    const CreatureTemplateResistanceKey& key, WriteContext& write) const {
  return copyUnderDefaultKey(key, [this](std::int64_t link) { return createCreatureTemplateResistance(link); }, write);
}

}  // namespace zelk
