// Records of gossip_menu: the row (a menu number and the NPC text it shows), its key, the list and picker
// row with the texts of the NPC text's entry 0 (and their zhCN translations) joined in, and the filter.
#pragma once

#include <string>

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_GOSSIP_MENU_FIELDS(F) F(menuId, "MenuID", Int, 0) F(textId, "TextID", Int, 0)

#define ZELK_BRIEF_GOSSIP_MENU_FIELDS(F)    \
  F(menuId, "MenuID", Int, 0)               \
  F(textId, "TextID", Int, 0)               \
  F(text00, "text00", Text, "")             \
  F(text01, "text01", Text, "")             \
  F(textLocale00, "textLocale00", Text, "") \
  F(textLocale01, "textLocale01", Text, "")

#define ZELK_GOSSIP_MENU_FILTER_FIELDS(F) F(menuId, Text) F(text, Text)

namespace zelk {

struct GossipMenuEntity {
  ZELK_RECORD_FIELDS(GossipMenuEntity, ZELK_GOSSIP_MENU_FIELDS)
};

struct GossipMenuKey {
  ZELK_RECORD_FIELDS(GossipMenuKey, ZELK_GOSSIP_MENU_FIELDS)

  template <class Row>
  static GossipMenuKey fromEntity(const Row& row) {
    return GossipMenuKey{row.menuId, row.textId};
  }
};

struct BriefGossipMenuEntity {
  ZELK_LIST_ROW_FIELDS(BriefGossipMenuEntity, ZELK_BRIEF_GOSSIP_MENU_FIELDS)

  GossipMenuKey key() const { return GossipMenuKey::fromEntity(*this); }
  // The first text that is not empty: the zhCN ones, then the NPC text's own.
  const std::string& text() const;
};

struct GossipMenuFilter {
  ZELK_FILTER_FIELDS(GossipMenuFilter, ZELK_GOSSIP_MENU_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_GOSSIP_MENU_FIELDS
#undef ZELK_BRIEF_GOSSIP_MENU_FIELDS
#undef ZELK_GOSSIP_MENU_FILTER_FIELDS
