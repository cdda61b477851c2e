// The description of zelk.dbc_quest_sort; new keys stop at 32768.
#include "repository/dbc_quest_stat/quest_sort_repository.hpp"

namespace zelk {

DbcTableSpec<QuestSortFilter> QuestSortRepository::spec() {
  // The limit is 32768, not 32767: a signed 16-bit field can hold that magnitude only as -32768.
  // Keep it apart from the 32767 used for scaling stat distributions. The table name is repeated
  // in dbcLocaleTableName() and must match.
  return {
      .table = "zelk.dbc_quest_sort",
      .list =
          {
              .table = "zelk.dbc_quest_sort",
              .briefColumns = {"`ID`", "`SortName_lang_zhCN`"},
              .conditions = {idCondition(&QuestSortFilter::id, "ID"),
                             likeCondition(&QuestSortFilter::name, "SortName_lang_zhCN")},
              .pageOrder = "`ID`",
              .loadAllOrder = "`ID`",
          },
      .keyLimit = 32768,
      .limitMessage = "quest sort ID exceeds the QuestSortID referenceable range",
  };
}

QuestSortRepository::QuestSortRepository() : DbcTableRepository(spec()) {}

}  // namespace zelk
