#include "repository/creature/creature_template_spell_repository.hpp"

#include <algorithm>

namespace zelk {

namespace {

LinkedListSpec spellList() {
  LinkedListSpec spec;
  spec.list.table = "creature_template_spell";
  spec.list.alias = "cts";
  spec.list.briefColumns = {"cts.CreatureID",
                            "cts.`Index`",
                            "cts.Spell",
                            "cts.VerifiedBuild",
                            "ds.Name_lang_zhCN as spellName",
                            "ds.NameSubtext_lang_zhCN as spellSubtext"};
  spec.list.joins = {{.table = "zelk.dbc_spell as ds", .left = "cts.Spell", .right = "ds.ID", .listOnly = true}};
  spec.list.pageOrder = "cts.CreatureID";
  spec.list.thenOrderBy = {"cts.`Index`"};
  spec.linkColumn = "CreatureID";
  spec.pageLinkColumn = "cts.CreatureID";
  return spec;
}

}  // namespace

CreatureTemplateSpellRepository::CreatureTemplateSpellRepository()
    : LinkedTableRepository({.table = "creature_template_spell"}, spellList()) {}

std::int64_t CreatureTemplateSpellRepository::getNextIndex(std::int64_t creatureID) const {
  return nextAvailableIndex(valuesOfLink("`Index`", creatureID));
}

std::int64_t CreatureTemplateSpellRepository::nextAvailableIndex(const std::vector<std::int64_t>& used) {
  for (std::int64_t index = 0; index <= 7; ++index) {
    if (std::find(used.begin(), used.end(), index) == used.end()) return index;
  }
  throw RefusedInputException("creature skill slots are full; only 0-7 are allowed",
                       "该生物的 8 个技能槽位（0-7）已全部占用，请修改已有的技能记录");
}

CreatureTemplateSpellEntity CreatureTemplateSpellRepository::createCreatureTemplateSpell(
    std::int64_t creatureID) const {
  CreatureTemplateSpellEntity row;
  row.creatureID = creatureID;
  row.index = getNextIndex(creatureID);
  return row;
}

CreatureTemplateSpellKey CreatureTemplateSpellRepository::copyCreatureTemplateSpell(
    const CreatureTemplateSpellKey& key, WriteContext& write) const {
  return copyUnderDefaultKey(key, [this](std::int64_t link) { return createCreatureTemplateSpell(link); }, write);
}

}  // namespace zelk
