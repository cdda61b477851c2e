// The description of zelk.dbc_item_set; the list and the item set picker share its filter.
#include "repository/dbc_item/item_set_repository.hpp"

namespace zelk {

DbcTableSpec<ItemSetFilter> ItemSetRepository::spec() {
  return {
      .table = "zelk.dbc_item_set",
      .list =
          {
              .table = "zelk.dbc_item_set",
              .briefColumns = {"`ID`", "`Name_lang_zhCN`", "`RequiredSkill`", "`RequiredSkillRank`"},
              .conditions = {idCondition(&ItemSetFilter::id, "ID"),
                             likeCondition(&ItemSetFilter::name, "Name_lang_zhCN")},
              .pageOrder = "`ID`",
              .loadAllOrder = "`ID`",
          },
  };
}

ItemSetRepository::ItemSetRepository() : DbcTableRepository(spec()) {}

}  // namespace zelk
