#include "repository/creature/creature_quest_item_repository.hpp"

#include "repository/lookup_query.hpp"
#include "repository/lookup_spec.hpp"

namespace zelk {
namespace {

const LookupSpec<NoFilter>& questItemList() {
  static const LookupSpec<NoFilter> spec = [] {
    LookupSpec<NoFilter> s{.table = "creature_questitem",
                           .alias = "cq",
                           .briefColumns = {"cq.CreatureEntry", "cq.Idx", "cq.ItemId", "cq.VerifiedBuild",
                                            "it.name as itemName", "it.Quality as itemQuality",
                                            "didi.InventoryIcon0 as itemIcon"},
                           .joins = {{.table = "item_template as it", .left = "cq.ItemId", .right = "it.entry"},
                                     {.table = "zelk.dbc_item_display_info as didi",
                                      .left = "it.displayid",
                                      .right = "didi.ID"}},
                           .pageOrder = "cq.CreatureEntry",
                           .thenOrderBy = {"cq.Idx"},
                           .localeJoin = LocaleJoin{.table = "item_template_locale as itl",
                                                    .on = {{"cq.ItemId", "itl.ID"}},
                                                    .localeColumn = "itl.locale"},
                           .localeJoinAfter = 1,
                           .localeColumns = {"itl.Name as itemLocaleName"},
                           .localeColumnsAt = 5};
    checkLookupSpec(s);
    return s;
  }();
  return spec;
}

}  // namespace

std::vector<BriefCreatureQuestItemEntity> CreatureQuestItemRepository::getBriefCreatureQuestItems(
    std::int64_t creatureEntry, std::int64_t page) const {
  return pageListRows<BriefCreatureQuestItemEntity, NoFilter>(
      *this, questItemList(), std::nullopt, page,
      [&](quib::QueryBuilder& query) { query.where("cq.CreatureEntry", creatureEntry); });
}

CreatureQuestItemKey CreatureQuestItemRepository::copyCreatureQuestItem(const CreatureQuestItemKey& key) const {
  return copyRow(key, key.creatureEntry, [](CreatureQuestItemEntity row, std::int64_t next) {
    row.idx = next;
    return row;
  });
}

}  // namespace zelk
