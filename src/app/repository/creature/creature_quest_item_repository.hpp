// The store of creature_questitem: get, store (a taken index is retried once
// under the next free index of the creature), update and destroy by
// (CreatureEntry, Idx); the creature's rows with the item's name, zhCN name
// (while locales are on), quality and icon, 50 a page by Idx; the next free
// index, the default row and copy.
#pragma once

#include <cstdint>
#include <vector>

#include "entity/creature/creature_quest_item_entity.hpp"
#include "repository/creature/creature_satellite_repository.hpp"

namespace zelk {

class CreatureQuestItemRepository : public CreatureManyRowRepository<CreatureQuestItemEntity, CreatureQuestItemKey> {
 public:
  CreatureQuestItemRepository() : CreatureManyRowRepository("creature_questitem", "CreatureEntry", "Idx") {}

  ZELK_TABLE_OPERATIONS(getCreatureQuestItem, storeCreatureQuestItem, updateCreatureQuestItem,
                        destroyCreatureQuestItem)

  std::int64_t countCreatureQuestItems(std::int64_t creatureEntry) const { return countOf(creatureEntry); }
  std::vector<BriefCreatureQuestItemEntity> getBriefCreatureQuestItems(std::int64_t creatureEntry,
                                                                       std::int64_t page) const;
  // Max Idx + 1 of the creature, 1 when it has none.
  std::int64_t getNextIdx(std::int64_t creatureEntry) const { return nextNumberOf(creatureEntry); }
  // The next free index, no item; nothing is written.
  CreatureQuestItemEntity createCreatureQuestItem(std::int64_t creatureEntry) const {
    return {.creatureEntry = creatureEntry, .idx = getNextIdx(creatureEntry), .itemId = 0, .verifiedBuild = 0};
  }
  CreatureQuestItemKey copyCreatureQuestItem(const CreatureQuestItemKey& key) const;
};

}  // namespace zelk
