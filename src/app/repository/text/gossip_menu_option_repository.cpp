/*
 * Reads and writes the options of a gossip menu, numbering each within its menu from 0 to 31. New,
 * copied and renumbered options all get their number from getNextOptionId, which passes the menu's
 * used numbers to nextFreeOptionId. Nothing reserves that number before the insert, so
 * storeGossipMenuOption handles one taken in between.
 */
#include "repository/text/gossip_menu_option_repository.hpp"

#include <algorithm>

namespace zelk {
namespace {

LinkedListSpec optionList() {
  return {.list = {.table = "gossip_menu_option",
                   .alias = "gmo",
                   .briefColumns = {"gmo.MenuID", "gmo.OptionID", "gmo.OptionIcon", "gmo.OptionText",
                                    "gmo.OptionType", "gmo.OptionNpcFlag", "gmo.ActionMenuID"},
                   .pageOrder = "gmo.MenuID",
                   .thenOrderBy = {"gmo.OptionID"},
                   .localeJoin = LocaleJoin{.table = "gossip_menu_option_locale as gmol",
                                            .on = {{"gmo.MenuID", "gmol.MenuID"}, {"gmo.OptionID", "gmol.OptionID"}},
                                            .localeColumn = "gmol.Locale"},
                   .localeColumns = {"gmol.OptionText as localeOptionText"}},
          .linkColumn = "MenuID",
          .pageLinkColumn = "gmo.MenuID"};
}

}  // namespace

GossipMenuOptionRepository::GossipMenuOptionRepository()
    : LinkedTableRepository({.table = "gossip_menu_option"}, optionList()) {}

// Fills gaps: used numbers 0, 1 and 3 give 2, and an empty list gives 0. Order, repeats and
// numbers outside the range do not matter.
std::int64_t GossipMenuOptionRepository::nextFreeOptionId(const std::vector<std::int64_t>& used) {
  for (std::int64_t n = 0; n < kMaxOptions; ++n) {
    if (std::find(used.begin(), used.end(), n) == used.end()) return n;
  }
  throw fullMenu();
}

RefusedInputException GossipMenuOptionRepository::fullMenu() {
  return RefusedInputException("a gossip menu supports at most 32 options",
                        "每个对话菜单最多只能有 32 个选项，该菜单已满，请先删除不用的选项");
}

GossipMenuOptionKey GossipMenuOptionRepository::storeGossipMenuOption(const GossipMenuOptionEntity& record, WriteContext& write) const {
  try {
    return storeRecord(record, write);
  } catch (const DuplicateKeyException&) {
  }
  // Reached only after a duplicate key. The used numbers are read again, so a taken 31 in a menu
  // holding 0 and 31 moves to 1. A full menu throws here, and a second duplicate goes to the
  // caller.
  GossipMenuOptionEntity moved = record;
  moved.optionId = getNextOptionId(record.menuId);
  return storeRecord(moved, write);
}

GossipMenuOptionEntity GossipMenuOptionRepository::createGossipMenuOption(std::int64_t menuId) const {
  GossipMenuOptionEntity record;
  record.menuId = menuId;
  record.optionId = getNextOptionId(menuId);
  return record;
}

GossipMenuOptionKey GossipMenuOptionRepository::copyGossipMenuOption(const GossipMenuOptionKey& key, WriteContext& write) const {
  auto record = getGossipMenuOption(key);
  if (!record) throw RecordNotFoundException();
  // Set up while the record is still as read; the number changes afterwards, because
  // insertFromSource binds only the columns that differ from the copy source.
  const CopyContext<GossipMenuOptionEntity> copying(write, *record);
  record->optionId = createGossipMenuOption(record->menuId).optionId;
  return storeGossipMenuOption(*record, copying.write());
}

}  // namespace zelk
