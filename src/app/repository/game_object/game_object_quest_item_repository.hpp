// The store of gameobject_questitem, the quest items of a game object in the
// slots 0 to 5: get, update and destroy by (GameObjectEntry, Idx); the object's
// rows with the item's name, zhCN name (while locales are on), quality and
// icon, 50 a page by Idx; the first free slot, the default row and copy.
// A new row's slot is checked before the write, and a store that meets a taken
// slot is stored once more under the first free one, never outside 0 to 5.
// Synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "entity/game_object/game_object_quest_item_entity.hpp"
#include "repository/linked_table_repository.hpp"

namespace zelk {

// A slot refused before the write (outside 0 to 5, or all six taken). Unlike
// its base, its own text is what the user reads: it says which limit was met.
class QuestItemSlotException : public ValidationException {
 public:
  using ValidationException::ValidationException;
};

class GameObjectQuestItemRepository
    : public LinkedTableRepository<GameObjectQuestItemEntity, GameObjectQuestItemKey, BriefGameObjectQuestItemEntity> {
 public:
  static constexpr std::int64_t kSlotCount = 6;

  GameObjectQuestItemRepository();

  ZELK_LINKED_TABLE_READS(GameObjectQuestItem)

  std::optional<GameObjectQuestItemEntity> getGameObjectQuestItem(const GameObjectQuestItemKey& key) const {
    return getByKey(key);
  }
  // The key stored under: the row's own, or the first free slot when its slot was taken.
  GameObjectQuestItemKey storeGameObjectQuestItem(const GameObjectQuestItemEntity& row, WriteContext& write) const;
  // A row moved to another slot must land within 0 to 5; a stored row kept in
  // its slot saves as it is.
  void updateGameObjectQuestItem(const GameObjectQuestItemKey& key, const GameObjectQuestItemEntity& row, WriteContext& write) const;
  void destroyGameObjectQuestItem(const GameObjectQuestItemKey& key, WriteContext& write) const { destroyRecord(key, write); }

  // The first of 0..5 not used; QuestItemSlotException when all six are.
  std::int64_t getNextIdx(std::int64_t gameObjectEntry) const;
  static std::int64_t firstFreeSlot(const std::vector<std::int64_t>& used);
  // The first free slot, no item, build 0; nothing is written.
  GameObjectQuestItemEntity createGameObjectQuestItem(std::int64_t gameObjectEntry) const;
  // The source row again in the first free slot of its game object; the new key.
  GameObjectQuestItemKey copyGameObjectQuestItem(const GameObjectQuestItemKey& key, WriteContext& write) const;
};

}  // namespace zelk
