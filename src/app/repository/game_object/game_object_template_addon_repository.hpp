// The store of gameobject_template_addon: get, store and update by the game
// object's entry (a store of entry 0 or less is refused; a taken entry fails
// with DuplicateKeyException, never re-keyed), and the default row of a game
// object without one. No delete. Synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>

#include "entity/game_object/game_object_template_addon_entity.hpp"
#include "repository/table_repository.hpp"

namespace zelk {

class GameObjectTemplateAddonRepository : public TableRepository<GameObjectTemplateAddonEntity, std::int64_t> {
 public:
  GameObjectTemplateAddonRepository()
      : TableRepository({.table = "gameobject_template_addon",
                         .keyColumn = "entry",
                         .storePolicy = StorePolicy::FailOnDuplicate,
                         .requirePositiveKey = true}) {}

  std::optional<GameObjectTemplateAddonEntity> getGameObjectTemplateAddon(std::int64_t entry) const {
    return getByKey(entry);
  }
  std::int64_t storeGameObjectTemplateAddon(const GameObjectTemplateAddonEntity& record, WriteContext& write) const {
    return storeRecord(record, write);
  }
  // Keyed by the stored entry; the record's own entry may move the row.
  void updateGameObjectTemplateAddon(std::int64_t entry, const GameObjectTemplateAddonEntity& record, WriteContext& write) const {
    updateRecord(entry, record, write);
  }

  // The given entry, every other field 0; nothing is written.
  static GameObjectTemplateAddonEntity createGameObjectTemplateAddon(std::int64_t entry) {
    GameObjectTemplateAddonEntity row;
    row.entry = entry;
    return row;
  }
};

}  // namespace zelk
