// gossip_menu, key (MenuID, TextID): get, store (a taken pair fails at once), update (both columns, so a
// row can move to another key) and destroy by key; the list and picker reads (count and pages of 50 with
// the texts of the NPC text's entry 0, and their zhCN translations while the locale switch is on); the
// next menu number, a new menu and copy. Stateless; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "entity/text/gossip_menu_entity.hpp"
#include "repository/lookup_spec.hpp"
#include "repository/table_list_repository.hpp"

namespace zelk {

class GossipMenuRepository
    : public TableListRepository<GossipMenuEntity, GossipMenuKey, BriefGossipMenuEntity, GossipMenuFilter> {
 public:
  GossipMenuRepository();

  ZELK_TABLE_OPERATIONS(getGossipMenu, storeGossipMenu, updateGossipMenu, destroyGossipMenu)

  // A text filter searches the two texts of the NPC text's entry 0, and their zhCN translations too
  // while locales are on; the count joins the texts only for a text filter.
  std::int64_t countGossipMenus(const GossipMenuFilter& filter, AbsentClientTables* noted = nullptr) const;
  std::vector<BriefGossipMenuEntity> getBriefGossipMenus(const GossipMenuFilter& filter, std::int64_t page, AbsentClientTables* noted = nullptr) const;

  // max(MenuID) + 1, 1 for an empty table.
  std::int64_t getNextMenuId() const { return nextMaxPlusOne("gossip_menu", "MenuID"); }
  // The next menu number with TextID 0; nothing is written.
  GossipMenuEntity createGossipMenu() const { return {.menuId = getNextMenuId(), .textId = 0}; }
  // The row again under the next menu number with the same text; the menu's options are not copied.
  GossipMenuKey copyGossipMenu(const GossipMenuKey& key, WriteContext& write) const;

  static const TableSpec& tableSpecOf();
  static const LookupSpec<GossipMenuFilter>& listSpecOf();
};

}  // namespace zelk
