// The store of creature_questitem: get, store (a taken index is retried once
// under the next free index of the creature), update and destroy by
// (CreatureEntry, Idx); the creature's rows with the item's name, zhCN name
// (while locales are on), quality and icon, 50 a page by Idx; the next free
// index, the default row and copy.
#pragma once

#include <cstdint>

#include "entity/creature/creature_quest_item_entity.hpp"
#include "repository/linked_table_repository.hpp"

namespace zelk {

class CreatureQuestItemRepository
    : public LinkedTableRepository<CreatureQuestItemEntity, CreatureQuestItemKey, BriefCreatureQuestItemEntity> {
 public:
  CreatureQuestItemRepository();

  ZELK_TABLE_OPERATIONS(getCreatureQuestItem, storeCreatureQuestItem, updateCreatureQuestItem,
                        destroyCreatureQuestItem)
  ZELK_LINKED_TABLE_READS(CreatureQuestItem)

  // Max Idx + 1 of the creature, 1 when it has none.
  std::int64_t getNextIdx(std::int64_t creatureEntry) const { return nextNumberOfLink("Idx", creatureEntry, 1); }
  // The next free index, no item; nothing is written.
  CreatureQuestItemEntity createCreatureQuestItem(std::int64_t creatureEntry) const {
    return {.creatureEntry = creatureEntry, .idx = getNextIdx(creatureEntry), .itemId = 0, .verifiedBuild = 0};
  }
  CreatureQuestItemKey copyCreatureQuestItem(const CreatureQuestItemKey& key, WriteContext& write) const {
    return copyUnderDefaultKey(key, [this](std::int64_t link) { return createCreatureQuestItem(link); }, write);
  }
};

}  // namespace zelk
