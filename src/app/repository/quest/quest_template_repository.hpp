// quest_template, key ID: get, store, update and destroy by ID, the list and picker reads (count and pages
// of 50 with the zhCN title and details while the locale switch is on), copy and the defaults of a new
// quest. A store whose ID is taken is stored once more under the largest ID plus one and returns that ID.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <vector>

#include "entity/quest/quest_template_entity.hpp"
#include "repository/table_list_repository.hpp"

namespace zelk {

class QuestTemplateRepository
    : public TableListRepository<QuestTemplateEntity, std::int64_t, BriefQuestTemplateEntity, QuestTemplateFilter> {
 public:
  QuestTemplateRepository();

  ZELK_TABLE_OPERATIONS(getQuestTemplate, storeQuestTemplate, updateQuestTemplate, destroyQuestTemplate)
  ZELK_LOOKUP_COUNT(countQuestTemplates)
  ZELK_LOOKUP_PAGE(getBriefQuestTemplates)

  // Stores the row under the next free ID and returns the ID it was stored under.
  std::int64_t copyQuestTemplate(std::int64_t id, WriteContext& write) const;
  // Unstored: the next free ID, QuestType 2, QuestLevel 1, empty texts, every other number 0.
  QuestTemplateEntity createQuestTemplate() const;

  static const TableSpec& tableSpecOf();
  static const LookupSpec<QuestTemplateFilter>& listSpecOf();
};

}  // namespace zelk
