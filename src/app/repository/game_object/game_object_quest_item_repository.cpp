#include "repository/game_object/game_object_quest_item_repository.hpp"

#include <algorithm>

#include "repository/quest_item_list.hpp"

namespace zelk {

namespace {

LinkedListSpec gameObjectQuestItemList() {
  LinkedListSpec spec =
      questItemList({.table = "gameobject_questitem",
                     .alias = "gq",
                     .columns = {"gq.GameObjectEntry", "gq.Idx", "gq.ItemId", "gq.VerifiedBuild"},
                     .itemKey = "it.entry"});
  spec.list.pageOrder = "gq.Idx";
  spec.linkColumn = "GameObjectEntry";
  return spec;
}

void checkSlot(std::int64_t idx) {
  if (idx < 0 || idx >= GameObjectQuestItemRepository::kSlotCount) {
    throw QuestItemSlotException("任务物品索引必须在 0 到 5 之间");
  }
}

}  // namespace

GameObjectQuestItemRepository::GameObjectQuestItemRepository()
    : LinkedTableRepository({.table = "gameobject_questitem"}, gameObjectQuestItemList()) {}

GameObjectQuestItemKey GameObjectQuestItemRepository::storeGameObjectQuestItem(
    const GameObjectQuestItemEntity& row, WriteContext& write) const {
  checkSlot(row.idx);
  try {
    return storeRecord(row, write);
  } catch (const DuplicateKeyException&) {
  }
  GameObjectQuestItemEntity moved = row;
  moved.idx = getNextIdx(row.gameObjectEntry);
  return storeRecord(moved, write);
}

void GameObjectQuestItemRepository::updateGameObjectQuestItem(const GameObjectQuestItemKey& key,
                                                              const GameObjectQuestItemEntity& row, WriteContext& write) const {
  if (row.idx != key.idx) checkSlot(row.idx);
  updateRecord(key, row, write);
}

std::int64_t GameObjectQuestItemRepository::firstFreeSlot(const std::vector<std::int64_t>& used) {
  for (std::int64_t idx = 0; idx < kSlotCount; ++idx) {
    if (std::find(used.begin(), used.end(), idx) == used.end()) return idx;
  }
  throw QuestItemSlotException("该游戏对象的 6 个任务物品槽位（0-5）已全部占用");
}

std::int64_t GameObjectQuestItemRepository::getNextIdx(std::int64_t gameObjectEntry) const {
  return firstFreeSlot(valuesOfLink("Idx", gameObjectEntry));
}

GameObjectQuestItemEntity GameObjectQuestItemRepository::createGameObjectQuestItem(
    std::int64_t gameObjectEntry) const {
  return {.gameObjectEntry = gameObjectEntry, .idx = getNextIdx(gameObjectEntry), .itemId = 0, .verifiedBuild = 0};
}

GameObjectQuestItemKey GameObjectQuestItemRepository::copyGameObjectQuestItem(const GameObjectQuestItemKey& key, WriteContext& write) const {
  const auto source = getByKey(key);
  if (!source) throw RecordNotFoundException();
  const CopyContext<GameObjectQuestItemEntity> copying(write, *source);
  GameObjectQuestItemEntity copy = *source;
  copy.idx = getNextIdx(copy.gameObjectEntry);
  return storeGameObjectQuestItem(copy, copying.write());
}

}  // namespace zelk
