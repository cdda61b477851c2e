// gossip_menu, key (MenuID, TextID): the read by key and the list and picker reads (count and pages of 50
// with the texts of the NPC text's entry 0, and their zhCN translations while the locale switch is on).
// Stateless; runs on the caller's (worker) thread.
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

  std::optional<GossipMenuEntity> getGossipMenu(const GossipMenuKey& key) const { return getByKey(key); }

  // A text filter searches the two texts of the NPC text's entry 0, and their zhCN translations too
  // while locales are on; the count joins the texts only for a text filter.
  std::int64_t countGossipMenus(const GossipMenuFilter& filter) const;
  std::vector<BriefGossipMenuEntity> getBriefGossipMenus(const GossipMenuFilter& filter, std::int64_t page) const;

  static const TableSpec& tableSpecOf();
  static const LookupSpec<GossipMenuFilter>& listSpecOf();
};

}  // namespace zelk
