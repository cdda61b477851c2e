/*
 * Builds the text that lists the required items of an extended price, slot by slot.
 */
#include "entity/dbc_item/item_extended_cost_entity.hpp"

namespace zelk {

namespace {

// Only the item decides whether a slot is skipped; its count is not tested. Items 45x2, 0x0 and
// 50x1 give "45x2, 50x1".
void appendDisplayItem(std::string& text, std::int64_t item, std::int64_t count) {
  if (item == 0) return;
  if (!text.empty()) text += ", ";
  text += std::to_string(item) + "x" + std::to_string(count);
}

}  // namespace

std::string BriefItemExtendedCostEntity::displayItems() const {
  std::string text;
  appendDisplayItem(text, itemID0, itemCount0);
  appendDisplayItem(text, itemID1, itemCount1);
  appendDisplayItem(text, itemID2, itemCount2);
  appendDisplayItem(text, itemID3, itemCount3);
  appendDisplayItem(text, itemID4, itemCount4);
  return text.empty() ? "-" : text;
}

}  // namespace zelk
