/*
 * Lists the rows tied to a spell by spell_trigger under either sign, and copies a row to another
 * link type. Count and page share one page description and one condition, so the total matches the
 * rows that can be paged through. They put that condition in themselves because a single link
 * value could not match both signs.
 */
#include "repository/spell_server/spell_linked_spell_repository.hpp"

#include <optional>
#include <vector>

namespace zelk {

namespace {

LookupSpec<NoFilter> linkedSpellPage() {
  LookupSpec<NoFilter> spec;
  spec.table = "spell_linked_spell";
  spec.briefColumns = {"spell_trigger", "spell_effect", "type", "comment"};
  spec.pageOrder = "spell_trigger";
  spec.thenOrderBy = {"spell_effect", "type"};
  return spec;
}

LinkedListSpec linkedSpellList() {
  LinkedListSpec spec;
  spec.list = linkedSpellPage();
  spec.linkColumn = "spell_trigger";
  return spec;
}

// A spell's rows: its own trigger and its removal's.
void whereParent(quib::QueryBuilder& query, std::int64_t spellId) {
  // For spell 100 this matches 100 and -100. Count and page pass no filter beside it; a further
  // AND condition would need these two grouped, because AND binds tighter than OR.
  query.where("spell_trigger", spellId).orWhere("spell_trigger", -spellId);
}

}  // namespace

SpellLinkedSpellRepository::SpellLinkedSpellRepository()
    : LinkedTableRepository({.table = "spell_linked_spell"}, linkedSpellList()) {}

std::int64_t SpellLinkedSpellRepository::countSpellLinkedSpells(std::int64_t spellId, AbsentClientTables* noted) const {
  // Built once and reused for every spell: the id is not part of it and comes in through the
  // lambda.
  static const LookupSpec<NoFilter> page = linkedSpellPage();
  return countListRows<NoFilter>(*this, page, std::nullopt,
                                 [&](quib::QueryBuilder& query) { whereParent(query, spellId); }, noted);
}

std::vector<BriefSpellLinkedSpellEntity> SpellLinkedSpellRepository::getBriefSpellLinkedSpells(std::int64_t spellId,
                                                                                              std::int64_t page, AbsentClientTables* noted) const {
  static const LookupSpec<NoFilter> list = linkedSpellPage();
  return pageListRows<BriefSpellLinkedSpellEntity, NoFilter>(
      *this, list, std::nullopt, page, [&](quib::QueryBuilder& query) { whereParent(query, spellId); }, noted);
}

SpellLinkedSpellEntity SpellLinkedSpellRepository::createSpellLinkedSpell(std::int64_t spellId) const {
  return {.spellTrigger = spellId, .spellEffect = 0, .type = 0, .comment = ""};
}

SpellLinkedSpellKey SpellLinkedSpellRepository::copySpellLinkedSpell(const SpellLinkedSpellKey& key, WriteContext& write) const {
  const auto row = getSpellLinkedSpell(key);
  if (!row) throw RecordNotFoundException();
  const CopyContext<SpellLinkedSpellEntity> copying(write, *row);
  // Tried from the lowest up. For a row of type 0 with type 1 taken, 0 is skipped without a read,
  // 1 is found and 2 is stored.
  for (const std::int64_t type : {0, 1, 2}) {
    if (type == key.type) continue;
    if (getSpellLinkedSpell({key.spellTrigger, key.spellEffect, type})) continue;
    return storeSpellLinkedSpell(copyWith(*row, [&](SpellLinkedSpellEntity& r) { r.type = type; }), copying.write());
  }
  // Reached only when no type was free, so nothing has been stored by then.
  throw RefusedInputException("all link types are already used between the trigger and effect spells",
                              "触发法术 " + std::to_string(key.spellTrigger) + " 与效果法术 " +
                                  std::to_string(key.spellEffect) +
                                  " 之间的三种链接类型（type 0、1、2）都已使用，无法再复制，请先删除或修改其中一条");
}

}  // namespace zelk
