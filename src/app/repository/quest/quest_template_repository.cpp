#include "repository/quest/quest_template_repository.hpp"

namespace zelk {

const TableSpec& QuestTemplateRepository::tableSpecOf() {
  static const TableSpec kSpec{.table = "quest_template",
                               .keyColumn = "ID",
                               .storePolicy = StorePolicy::RetryNextWithinParent,
                               .requirePositiveKey = true};
  return kSpec;
}

QuestTemplateRepository::QuestTemplateRepository() : TableRepository(tableSpecOf()) {}

std::int64_t QuestTemplateRepository::copyQuestTemplate(std::int64_t id) const {
  auto source = getQuestTemplate(id);
  if (!source) throw RecordNotFoundException();
  source->id = nextMaxPlusOne("quest_template", "ID");
  return storeQuestTemplate(*source);
}

QuestTemplateEntity QuestTemplateRepository::createQuestTemplate() const {
  QuestTemplateEntity record;
  record.id = nextMaxPlusOne("quest_template", "ID");
  return record;
}

}  // namespace zelk
