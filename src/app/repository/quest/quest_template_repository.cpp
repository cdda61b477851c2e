/*
 * Describes quest_template to the generic table and lookup code, and adds copying and new-row
 * defaults on top. The constructor hands both descriptions to the base, which the reads and writes
 * here go through. Copy and create take their ID from the same largest-plus-one query, but only
 * copy stores a row.
 */
#include "repository/quest/quest_template_repository.hpp"

namespace zelk {

const TableSpec& QuestTemplateRepository::tableSpecOf() {
  static const TableSpec kSpec{.table = "quest_template",
                               .keyColumn = "ID",
                               .storePolicy = StorePolicy::RetryNextWithinParent,
                               .requirePositiveKey = true};
  return kSpec;
}

// The zhCN Title and Details (the translation of QuestDescription) while locales are on; a title filter
// also searches the zhCN title then.
const LookupSpec<QuestTemplateFilter>& QuestTemplateRepository::listSpecOf() {
  static const LookupSpec<QuestTemplateFilter> kSpec{
      .table = "quest_template",
      .alias = "qt",
      .briefColumns = {"qt.ID", "qt.LogTitle", "qt.QuestDescription", "qt.QuestType", "qt.QuestLevel", "qt.MinLevel"},
      .conditions = {idCondition(&QuestTemplateFilter::id, "qt.ID", "ID"),
                     localeLikeCondition(&QuestTemplateFilter::title, "qt.LogTitle", "qtl.Title", "LogTitle")},
      .pageOrder = "qt.ID",
      .localeJoin =
          LocaleJoin{
              .table = "quest_template_locale as qtl", .on = {{"qt.ID", "qtl.ID"}}, .localeColumn = "qtl.locale"},
      .localeColumns = {"qtl.Title as localeTitle", "qtl.Details as localeDetails"},
  };
  return kSpec;
}

QuestTemplateRepository::QuestTemplateRepository() : TableListRepository(tableSpecOf(), listSpecOf()) {}

// Throws RecordNotFoundException when the source quest is missing, before an ID is computed or
// anything is stored.
std::int64_t QuestTemplateRepository::copyQuestTemplate(std::int64_t id, WriteContext& write) const {
  auto source = getQuestTemplate(id);
  if (!source) throw RecordNotFoundException();
  // Built while source still carries the ID it was read under; the next line overwrites that ID.
  const CopyContext<QuestTemplateEntity> copying(write, *source);
  // With 500 as the largest ID the copy asks for 501. Nothing here reserves that number, so
  // callers must use the returned ID.
  source->id = nextMaxPlusOne("quest_template", "ID");
  return storeQuestTemplate(*source, copying.write());
}

QuestTemplateEntity QuestTemplateRepository::createQuestTemplate() const {
  QuestTemplateEntity record;
  record.id = nextMaxPlusOne("quest_template", "ID");
  return record;
}

}  // namespace zelk
