#include "repository/loot/loot_template_repository.hpp"

namespace zelk {

namespace {

LocaleJoin itemLocaleJoin(std::string_view itemColumn) {
  // Keyed on the loot row's Item (equal to it.entry wherever the item exists), since the locale join
  // is placed before the item join.
  return LocaleJoin{
      .table = "item_template_locale as itl", .on = {{itemColumn, "itl.ID"}}, .localeColumn = "itl.locale"};
}

}  // namespace

LookupSpec<LootTemplateFilter> lootListSpec(std::string_view table, LootListShape shape, bool byEntry,
                                            bool nameFilter) {
  LookupSpec<LootTemplateFilter> spec;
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
    spec.joins = {{"item_template as it", "slt.Item", "it.entry"},
                  {"zelk.dbc_item_display_info as didi", "it.displayid", "didi.ID"}};
    spec.localeJoin = itemLocaleJoin("slt.Item");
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
    spec.joins = {{"item_template as it", "lt.Item", "it.entry"},
                  {"zelk.dbc_item_display_info as didi", "it.displayid", "didi.ID"}};
    spec.localeJoin = itemLocaleJoin("lt.Item");
    spec.conditions = {idCondition(&LootTemplateFilter::entry, "lt.Entry", "Entry")};
  }
  if (nameFilter) {
    auto name = localeLikeCondition(&LootTemplateFilter::name, "it.name", "itl.Name", {});
    name.needsJoin = true;
    spec.conditions.push_back(name);
  }
  const bool spell = shape == LootListShape::Spell;
  spec.pageOrder = byEntry ? (spell ? "slt.Entry" : "lt.Entry") : (spell ? "slt.Item" : "lt.Item");
  return spec;
}

}  // namespace zelk
