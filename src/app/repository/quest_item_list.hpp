// The list of a quest-item table (creature_questitem, gameobject_questitem),
// declared once: the owner, Idx, ItemId and VerifiedBuild columns under the
// table's alias, the item's name and quality, its zhCN name while locales are
// on and its icon. The caller names the link and the order.
#pragma once

#include <array>
#include <string_view>

#include "repository/linked_table_repository.hpp"

namespace zelk {

struct QuestItemListNames {
  std::string_view table;  // "creature_questitem"
  std::string_view alias;  // "cq"
  // Under the alias, in this order: the owner, Idx, ItemId and VerifiedBuild.
  std::array<std::string_view, 4> columns;
  std::string_view itemKey;  // what the item's zhCN row is matched on: "cq.ItemId"
};

LinkedListSpec questItemList(const QuestItemListNames& names);

}  // namespace zelk
