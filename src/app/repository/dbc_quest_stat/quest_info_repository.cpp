// The description of zelk.dbc_quest_info; new keys stop at 65535.
#include "repository/dbc_quest_stat/quest_info_repository.hpp"

namespace zelk {

DbcTableSpec<QuestInfoFilter> QuestInfoRepository::spec() {
  // The limit is the largest unsigned 16-bit value: 65535 is in range, 65536 is not. The name box
  // searches the zhCN column alone. The table name is repeated in dbcLocaleTableName(), so a
  // rename must change that as well.
  return {
      .table = "zelk.dbc_quest_info",
      .list =
          {
              .table = "zelk.dbc_quest_info",
              .briefColumns = {"`ID`", "`InfoName_lang_zhCN`"},
              .conditions = {idCondition(&QuestInfoFilter::id, "ID"),
                             likeCondition(&QuestInfoFilter::name, "InfoName_lang_zhCN")},
              .pageOrder = "`ID`",
              .loadAllOrder = "`ID`",
          },
      .keyLimit = 65535,
      .limitMessage = "quest info ID exceeds the QuestInfoID referenceable range",
  };
}

QuestInfoRepository::QuestInfoRepository() : DbcTableRepository(spec()) {}

}  // namespace zelk
