/*
 * Describes the conditions table to the shared list repository, then adds a check of the filter
 * texts and a copy that moves a row to an unused ElseGroup. Count and page run the same check
 * before they hand the same filter to the base class, so a text refused by one is refused by the
 * other.
 */
#include "repository/scripting/condition_repository.hpp"

#include <QString>

namespace zelk {
namespace {

LookupSpec<ConditionFilter> conditionList() {
  using Filter = ConditionFilter;
  return {
      .table = "conditions",
      .briefColumns = {"`SourceTypeOrReferenceId`", "`SourceGroup`", "`SourceEntry`", "`SourceId`", "`ElseGroup`",
                       "`ConditionTypeOrReference`", "`ConditionTarget`", "`ConditionValue1`", "`ConditionValue2`",
                       "`ConditionValue3`", "`Comment`"},
      .conditions = {idCondition(&Filter::sourceTypeOrReferenceId, "`SourceTypeOrReferenceId`"),
                     idCondition(&Filter::sourceEntry, "`SourceEntry`")},
      .pageOrder = "`SourceTypeOrReferenceId`",
      .thenOrderBy = {"`SourceGroup`", "`SourceEntry`", "`SourceId`", "`ElseGroup`", "`ConditionTypeOrReference`",
                      "`ConditionTarget`", "`ConditionValue1`", "`ConditionValue2`", "`ConditionValue3`"},
  };
}

// The server would coerce a text that is no number ("abc" = 0); the user
// is told instead.
void requireNumber(const std::string& text, const char* column) {
  // An empty text passes unchecked; "abc" throws here, before the caller reaches its query.
  if (text.empty() || parseStrictIdText(text)) return;
  throw ConditionFilterException(QStringLiteral("筛选条件 %1 必须是整数：“%2”")
                                     .arg(QString::fromLatin1(column), QString::fromStdString(text))
                                     .toStdString());
}

void requireNumbers(const ConditionFilter& filter) {
  // Checked in this order, so when both texts are bad the message names SourceTypeOrReferenceId.
  requireNumber(filter.sourceTypeOrReferenceId, "SourceTypeOrReferenceId");
  requireNumber(filter.sourceEntry, "SourceEntry");
}

}  // namespace

ConditionRepository::ConditionRepository() : TableListRepository({.table = "conditions"}, conditionList()) {}

std::int64_t ConditionRepository::countConditions(const ConditionFilter& filter, AbsentClientTables* noted) const {
  requireNumbers(filter);
  return countRows(filter, nullptr, noted);
}

std::vector<BriefConditionEntity> ConditionRepository::getBriefConditions(const ConditionFilter& filter,
                                                                          std::int64_t page, AbsentClientTables* noted) const {
  requireNumbers(filter);
  return pageRows(filter, page, nullptr, noted);
}

ConditionKey ConditionRepository::copyCondition(const ConditionKey& key, WriteContext& write) const {
  auto record = getCondition(key);
  if (!record) throw RecordNotFoundException();
  const CopyContext<ConditionEntity> copying(write, *record);
  // Probe upward from the next ElseGroup; each probe is one read.
  ConditionKey probe = ConditionKey::fromEntity(*record);
  // The increment comes before the first read, so the row's own group is never tried. With groups
  // 0 and 1 taken, copying group 0 reads 1, finds it, reads 2, finds nothing and stops. The other
  // nine key columns stay as they are, so only rows equal in all of them count as taken.
  do {
    ++probe.elseGroup;
  } while (getCondition(probe));
  record->elseGroup = probe.elseGroup;
  return storeCondition(*record, copying.write());
}

}  // namespace zelk
