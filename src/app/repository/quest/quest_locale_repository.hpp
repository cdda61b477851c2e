// The stores of the three quest translation tables (quest_template_locale,
// quest_offer_reward_locale, quest_request_items_locale), owner column ID, for
// the locale editors of the quest forms: get, store, update and destroy by
// (ID, locale), the quest's count and first page in locale order, and one
// change set in one transaction. Stateless and synchronous: the editors call
// them from a worker thread.
#pragma once

#include <cstdint>
#include <vector>

#include "entity/quest/quest_locale_entity.hpp"
#include "repository/locale_table_repository.hpp"

// One table's repository under its own names.
#define ZELK_QUEST_LOCALE_REPOSITORY_(Word, table)                                                              \
  class Word##Repository : public LocaleTableRepository<Word##Entity, Word##Key, Brief##Word##Entity> {         \
   public:                                                                                                      \
    using Updates = LocaleUpdates<Word##Key, Word##Entity>;                                                     \
    Word##Repository() : LocaleTableRepository(table, "ID") {}                                                  \
    ZELK_TABLE_OPERATIONS(get##Word, store##Word, update##Word, destroy##Word)                                  \
    std::int64_t count##Word##s(std::int64_t questId) const { return countOwnerRows(questId); }                \
    std::vector<Brief##Word##Entity> getBrief##Word##s(std::int64_t questId) const { return ownerRows(questId); } \
    void apply##Word##Changes(const std::vector<Word##Entity>& inserts, const std::vector<Word##Key>& deleteKeys, \
                              const Updates& updates, WriteContext& write) const {                               \
      applyChanges(inserts, deleteKeys, updates, write);                                                        \
    }                                                                                                            \
  };

namespace zelk {

ZELK_QUEST_LOCALE_REPOSITORY_(QuestTemplateLocale, "quest_template_locale")
ZELK_QUEST_LOCALE_REPOSITORY_(QuestOfferRewardLocale, "quest_offer_reward_locale")
ZELK_QUEST_LOCALE_REPOSITORY_(QuestRequestItemsLocale, "quest_request_items_locale")

}  // namespace zelk

#undef ZELK_QUEST_LOCALE_REPOSITORY_
