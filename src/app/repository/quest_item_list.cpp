/*
 * Builds the joined item list shared by the quest-item tables from the names the caller supplies.
 */
#include "repository/quest_item_list.hpp"

namespace zelk {

LinkedListSpec questItemList(const QuestItemListNames& names) {
  const std::string_view item = names.columns[2];
  LinkedListSpec spec;
  spec.list.table = names.table;
  spec.list.alias = names.alias;
  spec.list.briefColumns = {names.columns[0],      names.columns[1],           names.columns[2],
                            names.columns[3],      "it.name as itemName",      "it.Quality as itemQuality",
                            "didi.InventoryIcon0 as itemIcon"};
  // Order matters: the icon join reads it.displayid, so item_template must be joined first.
  spec.list.joins = {{.table = "item_template as it", .left = item, .right = "it.entry"},
                     {.table = "zelk.dbc_item_display_info as didi", .left = "it.displayid", .right = "didi.ID"}};
  spec.list.localeJoin = LocaleJoin{
      .table = "item_template_locale as itl", .on = {{names.itemKey, "itl.ID"}}, .localeColumn = "itl.locale"};
  spec.list.localeJoinAfter = 1;
  spec.list.localeColumns = {"itl.Name as itemLocaleName"};
  // Counted from 0 in briefColumns: four table columns, then itemName at 4, so position 5 puts
  // itemLocaleName between itemName and itemQuality. Adding or removing a column before that point
  // means changing this number.
  spec.list.localeColumnsAt = 5;
  spec.pageLinkColumn = names.columns[0];
  return spec;
}

}  // namespace zelk
