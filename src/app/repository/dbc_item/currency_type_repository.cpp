// The description of zelk.dbc_currency_types: the list reads the item's names
// from the world tables (no schema prefix) and searches them with the name box.
#include "repository/dbc_item/currency_type_repository.hpp"

namespace zelk {

DbcTableSpec<CurrencyTypeFilter> CurrencyTypeRepository::spec() {
  return {
      .table = "zelk.dbc_currency_types",
      .list =
          {
              .table = "zelk.dbc_currency_types",
              .alias = "ct",
              .plainCountKeepsAlias = true,
              .briefColumns = {"ct.ID", "ct.ItemID", "ct.CategoryID", "ct.BitIndex", "it.name as itemName"},
              .joins = {{.table = "item_template as it", .left = "ct.ItemID", .right = "it.entry"}},
              .conditions = {idCondition(&CurrencyTypeFilter::id, "ct.ID"),
                             likeAnyCondition(&CurrencyTypeFilter::name, {"it.name"}, true, {"itl.Name"})},
              .pageOrder = "ct.ID",
              .localeJoin = LocaleJoin{.table = "item_template_locale as itl",
                                       .on = {{.left = "it.entry", .right = "itl.ID"}},
                                       .localeColumn = "itl.locale"},
              .localeJoinAfter = 1,
              .localeColumns = {"itl.Name as localeItemName"},
          },
  };
}

CurrencyTypeRepository::CurrencyTypeRepository() : DbcTableRepository(spec()) {}

}  // namespace zelk
