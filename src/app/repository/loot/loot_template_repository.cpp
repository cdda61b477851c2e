/*
 * Builds the LookupSpec behind a loot table's counts and pages. The shape decides alias, select
 * list and entry condition; the item joins, the optional name condition and the order follow. The
 * select list must be filled before addItemJoins runs, because that function searches it for the
 * place of the locale name. The repository constructor calls lootListSpec twice, once for the tab
 * and once for the rows of every loot id.
 */
#include "repository/loot/loot_template_repository.hpp"

#include <cstddef>

namespace zelk {

namespace {

// The zhCN row of the joined item, between the item join and the display join; its name is selected
// right after the item's own.
void addItemJoins(LookupSpec<LootTemplateFilter>& spec, std::string_view itemColumn) {
  // Neither join is matchedOnly, so a loot row whose item does not exist is still listed. The
  // display join reads it.displayid and must follow the item join; it only supplies the icon, so
  // counts go without it.
  spec.joins = {{"item_template as it", itemColumn, "it.entry"},
                {.table = "zelk.dbc_item_display_info as didi", .left = "it.displayid", .right = "didi.ID",
                 .listOnly = true}};
  spec.localeJoin =
      LocaleJoin{.table = "item_template_locale as itl", .on = {{"it.entry", "itl.ID"}}, .localeColumn = "itl.locale"};
  // One join, the item's, comes first because the locale join is keyed on it.entry.
  spec.localeJoinAfter = 1;
  // In the standard list it.name is at index 8, so the locale name goes in at 9; in the spell list
  // it is 10 and 11.
  for (std::size_t at = 0; at < spec.briefColumns.size(); ++at) {
    if (spec.briefColumns[at] == "it.name as itemName") spec.localeColumnsAt = at + 1;
  }
}

}  // namespace

LookupSpec<LootTemplateFilter> lootListSpec(std::string_view table, LootListShape shape, bool byEntry,
                                            bool nameFilter) {
  LookupSpec<LootTemplateFilter> spec;
  // Kept as a view, so the text behind table must outlive the spec.
  spec.table = table;
  if (shape == LootListShape::Spell) {
    spec.alias = "slt";
    spec.briefColumns = {"slt.Entry",
                         "slt.Item",
                         "slt.Reference",
                         "slt.Chance",
                         "slt.QuestRequired",
                         "slt.LootMode",
                         "slt.GroupId",
                         "slt.MinCount",
                         "slt.MaxCount",
                         "slt.Comment",
                         "it.name as itemName",
                         "it.Quality as quality",
                         "didi.InventoryIcon0 as icon"};
    spec.localeColumns = {"itl.Name as localeName"};
    addItemJoins(spec, "slt.Item");
    spec.conditions = {idCondition(&LootTemplateFilter::entry, "slt.Entry", "Entry")};
  } else {
    spec.alias = "lt";
    spec.briefColumns = {"lt.Entry",
                         "lt.Item",
                         "lt.Reference",
                         "lt.Chance",
                         "lt.QuestRequired",
                         "lt.GroupId",
                         "lt.MinCount",
                         "lt.MaxCount",
                         "it.name as itemName",
                         "it.Quality as itemQuality",
                         "didi.InventoryIcon0 as itemIcon"};
    spec.localeColumns = {"itl.Name as itemLocaleName"};
    addItemJoins(spec, "lt.Item");
    spec.conditions = {idCondition(&LootTemplateFilter::entry, "lt.Entry", "Entry")};
  }
  if (nameFilter) {
    auto name = localeLikeCondition(&LootTemplateFilter::name, "it.name", "itl.Name", {});
    // it.name is not a column of the loot table, so a count with this condition must carry the
    // item join.
    name.needsJoin = true;
    spec.conditions.push_back(name);
  }
  const bool spell = shape == LootListShape::Spell;
  const std::string_view entry = spell ? "slt.Entry" : "lt.Entry";
  const std::string_view item = spell ? "slt.Item" : "lt.Item";
  spec.pageOrder = byEntry ? entry : item;
  // Item breaks ties within an Entry: (5, 20), (5, 30), (6, 10). A tab shows a single Entry, so
  // Item alone orders it.
  if (byEntry) spec.thenOrderBy = {item};
  return spec;
}

}  // namespace zelk
