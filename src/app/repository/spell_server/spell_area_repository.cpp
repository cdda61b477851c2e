/*
 * Lists the spell_area rows that share one spell through the linked-table base class, and starts
 * unsaved rows already tied to their spell.
 */
#include "repository/spell_server/spell_area_repository.hpp"

namespace zelk {

namespace {

LinkedListSpec areaList() {
  LinkedListSpec spec;
  spec.list.table = "spell_area";
  spec.list.briefColumns = {"spell",      "area",   "quest_start",        "quest_end",       "aura_spell",
                            "racemask",   "gender", "quest_start_status", "quest_end_status"};
  spec.list.pageOrder = "area";
  // These break ties between rows of the same area, so that their order does not shift from one
  // page to the next.
  spec.list.thenOrderBy = {"quest_start", "aura_spell", "racemask", "gender"};
  spec.linkColumn = "spell";
  return spec;
}

}  // namespace

SpellAreaRepository::SpellAreaRepository() : LinkedTableRepository({.table = "spell_area"}, areaList()) {}

SpellAreaEntity SpellAreaRepository::createSpellArea(std::int64_t spellId) const {
  SpellAreaEntity row;
  row.spell = spellId;
  return row;
}

}  // namespace zelk
