// Access to zelk.dbc_quest_info: list and picker reads, writes by ID, new record, copy and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include <string>

#include "entity/dbc_quest_stat/quest_info_entity.hpp"
#include "repository/dbc_locale_repository_mixin.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class QuestInfoRepository
    : public DbcTableRepository<QuestInfoEntity, BriefQuestInfoEntity, QuestInfoFilter>,
      public DbcLocaleRepositoryMixin {
 public:
  QuestInfoRepository();

  ZELK_DBC_READS(countQuestInfos, getBriefQuestInfos, getQuestInfo, getQuestInfos)
  ZELK_DBC_WRITES(storeQuestInfo, updateQuestInfo, destroyQuestInfo, createQuestInfo, copyQuestInfo)
  std::string dbcLocaleTableName() const override { return "zelk.dbc_quest_info"; }

  static DbcTableSpec<QuestInfoFilter> spec();
};

}  // namespace zelk
