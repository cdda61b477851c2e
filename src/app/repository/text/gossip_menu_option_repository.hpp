// gossip_menu_option, key (MenuID, OptionID): get, store, update (every column, so an option can move to
// another key) and destroy by key; a menu's options with the zhCN option text (while locales are on), 50
// a page by OptionID; the next free option number from 0 to 31, a new option and copy. A store whose
// number was taken meanwhile is stored once more under the next free number of the menu. Stateless; runs
// on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <vector>

#include "entity/text/gossip_menu_option_entity.hpp"
#include "repository/linked_table_repository.hpp"

namespace zelk {

class GossipMenuOptionRepository
    : public LinkedTableRepository<GossipMenuOptionEntity, GossipMenuOptionKey, BriefGossipMenuOptionEntity> {
 public:
  // A menu holds at most this many options; a new one takes a number below it.
  static constexpr std::int64_t kMaxOptions = 32;
  // The refusal of a 33rd option.
  static RefusedInputException fullMenu();

  GossipMenuOptionRepository();

  std::optional<GossipMenuOptionEntity> getGossipMenuOption(const GossipMenuOptionKey& key) const {
    return getByKey(key);
  }
  // The key stored under: a taken number is retried once under the next free one (never past 31).
  GossipMenuOptionKey storeGossipMenuOption(const GossipMenuOptionEntity& record, WriteContext& write) const;
  void updateGossipMenuOption(const GossipMenuOptionKey& key, const GossipMenuOptionEntity& record, WriteContext& write) const {
    updateRecord(key, record, write);
  }
  void destroyGossipMenuOption(const GossipMenuOptionKey& key, WriteContext& write) const { destroyRecord(key, write); }
  ZELK_LINKED_TABLE_READS(GossipMenuOption)

  // The first of 0 .. 31 the menu does not use; all used fails with ValidationException.
  std::int64_t getNextOptionId(std::int64_t menuId) const { return nextFreeOptionId(valuesOfLink("OptionID", menuId)); }
  static std::int64_t nextFreeOptionId(const std::vector<std::int64_t>& used);
  // The next free number, every other number 0 and both texts empty; nothing is written.
  GossipMenuOptionEntity createGossipMenuOption(std::int64_t menuId) const;
  // The row again under the next free number of its menu; its locale rows are not copied.
  GossipMenuOptionKey copyGossipMenuOption(const GossipMenuOptionKey& key, WriteContext& write) const;
};

}  // namespace zelk
