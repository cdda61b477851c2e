// Access to zelk.dbc_quest_sort: list and picker reads, writes by ID, new record, copy and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include <string>

#include "entity/dbc_quest_stat/quest_sort_entity.hpp"
#include "repository/dbc_locale_repository_mixin.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class QuestSortRepository
    : public DbcTableRepository<QuestSortEntity, BriefQuestSortEntity, QuestSortFilter>,
      public DbcLocaleRepositoryMixin {
 public:
  QuestSortRepository();

  ZELK_DBC_READS(countQuestSorts, getBriefQuestSorts, getQuestSort, getQuestSorts)
  ZELK_DBC_WRITES(storeQuestSort, updateQuestSort, destroyQuestSort, createQuestSort, copyQuestSort)
  std::string dbcLocaleTableName() const override { return "zelk.dbc_quest_sort"; }

  static DbcTableSpec<QuestSortFilter> spec();
};

}  // namespace zelk
