// The stores of a quest's one-row satellites (quest_template_addon,
// quest_offer_reward, quest_request_items), keyed by the quest's ID: get,
// store and update by ID and the default row of a quest without one. A store
// of an ID of 0 or less is refused before any statement; a taken ID fails with
// DuplicateKeyException and is never re-keyed. No delete. Stateless and
// synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "entity/quest/quest_satellite_entity.hpp"
#include "repository/table_repository.hpp"

namespace zelk {

template <class Entity>
class QuestSatelliteRepository : public TableRepository<Entity, std::int64_t> {
 public:
  using Base = TableRepository<Entity, std::int64_t>;
  // The generated operations by their generic names, for the tab machine.
  using Base::getByKey;
  using Base::storeRecord;
  using Base::updateRecord;

  // The default row: ID = the quest's, every number 0, every text empty.
  Entity createDefault(std::int64_t questId) const {
    Entity row;
    row.id = questId;
    return row;
  }

 protected:
  explicit QuestSatelliteRepository(std::string_view table)
      : TableRepository<Entity, std::int64_t>(TableSpec{.table = table,
                                                        .keyColumn = "ID",
                                                        .storePolicy = StorePolicy::FailOnDuplicate,
                                                        .requirePositiveKey = true}) {}
};

// One table's repository under its own names.
#define ZELK_QUEST_SATELLITE_REPOSITORY_(Word, table)                                                     \
  class Word##Repository : public QuestSatelliteRepository<Word##Entity> {                                 \
   public:                                                                                                 \
    Word##Repository() : QuestSatelliteRepository(table) {}                                                \
    Word##Entity create##Word(std::int64_t questId) const { return createDefault(questId); }              \
    std::optional<Word##Entity> get##Word(std::int64_t id) const { return this->getByKey(id); }            \
    std::int64_t store##Word(const Word##Entity& row, WriteContext& write) const { return this->storeRecord(row, write); }             \
    /* Keyed by the stored ID; the row's own ID may move it. */                                            \
    void update##Word(std::int64_t id, const Word##Entity& row, WriteContext& write) const { this->updateRecord(id, row, write); }     \
  };

ZELK_QUEST_SATELLITE_REPOSITORY_(QuestTemplateAddon, "quest_template_addon")
ZELK_QUEST_SATELLITE_REPOSITORY_(QuestOfferReward, "quest_offer_reward")
ZELK_QUEST_SATELLITE_REPOSITORY_(QuestRequestItems, "quest_request_items")

}  // namespace zelk

#undef ZELK_QUEST_SATELLITE_REPOSITORY_
