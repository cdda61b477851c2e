/*
 * Lists the groups of one spell through the linked-table base class and gives new rows and copies
 * a fresh group number. Both take it from the whole table, not from the spell's own rows, so they
 * do not join an existing group.
 */
#include "repository/spell_server/spell_group_repository.hpp"

namespace zelk {

namespace {

LinkedListSpec groupList() {
  LinkedListSpec spec;
  spec.list.table = "spell_group";
  spec.list.briefColumns = {"id", "spell_id"};
  spec.list.pageOrder = "id";
  spec.list.thenOrderBy = {"spell_id"};
  spec.linkColumn = "spell_id";
  return spec;
}

}  // namespace

SpellGroupRepository::SpellGroupRepository() : LinkedTableRepository({.table = "spell_group"}, groupList()) {}

SpellGroupEntity SpellGroupRepository::createSpellGroup(std::int64_t spellId) const {
  return {.id = nextMaxPlusOne("spell_group", "id"), .spellId = spellId};
}

SpellGroupKey SpellGroupRepository::copySpellGroup(const SpellGroupKey& key, WriteContext& write) const {
  const auto row = getSpellGroup(key);
  if (!row) throw RecordNotFoundException();
  const CopyContext<SpellGroupEntity> copying(write, *row);
  // With 7 as the table's highest id the copy gets 8, and the row that was read stays unchanged.
  const SpellGroupEntity copy = copyWith(*row, [&](SpellGroupEntity& r) { r.id = nextMaxPlusOne("spell_group", "id"); });
  return storeSpellGroup(copy, copying.write());
}

}  // namespace zelk
