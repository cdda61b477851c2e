#include "repository/creature/creature_quest_item_repository.hpp"

#include "repository/quest_item_list.hpp"

namespace zelk {
namespace {

LinkedListSpec creatureQuestItemList() {
  LinkedListSpec spec = questItemList({.table = "creature_questitem",
                                       .alias = "cq",
                                       .columns = {"cq.CreatureEntry", "cq.Idx", "cq.ItemId", "cq.VerifiedBuild"},
                                       .itemKey = "cq.ItemId"});
  spec.list.pageOrder = "cq.CreatureEntry";
  spec.list.thenOrderBy = {"cq.Idx"};
  spec.linkColumn = "CreatureEntry";
  return spec;
}

}  // namespace

CreatureQuestItemRepository::CreatureQuestItemRepository()
    : LinkedTableRepository({.table = "creature_questitem", .storePolicy = StorePolicy::RetryNextWithinParent},
                            creatureQuestItemList()) {}

}  // namespace zelk
