/*
 * Describes the smart_scripts list to the shared repository and numbers new lines within their
 * script. A script is the pair of entryorguid and source_type; the copy and the new line both take
 * their id from the same next-id read, limited to that pair.
 */
#include "repository/scripting/smart_script_repository.hpp"

#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {
namespace {

constexpr const char* kTable = "smart_scripts";

LookupSpec<SmartScriptFilter> smartScriptList() {
  using Filter = SmartScriptFilter;
  return {
      .table = "smart_scripts",
      .briefColumns = {"`entryorguid`", "`source_type`", "`id`", "`link`", "`event_type`", "`action_type`",
                       "`target_type`", "`comment`"},
      .conditions = {idCondition(&Filter::entryOrGuid, "entryorguid"), likeCondition(&Filter::comment, "comment")},
      .pageOrder = "`entryorguid`",
      .thenOrderBy = {"`source_type`", "`id`", "`link`"},
  };
}

}  // namespace

SmartScriptRepository::SmartScriptRepository() : TableListRepository({.table = kTable}, smartScriptList()) {}

SmartScriptKey SmartScriptRepository::copySmartScript(const SmartScriptKey& key, WriteContext& write) const {
  auto record = getSmartScript(key);
  if (!record) throw RecordNotFoundException();
  const CopyContext<SmartScriptEntity> copying(write, *record);
  // Only the id changes, so the copy stays in the same script: with a highest id of 4 it is stored
  // as 5.
  record->id = nextSmartScriptId(record->entryOrGuid, record->sourceType);
  return storeSmartScript(*record, copying.write());
}

std::int64_t SmartScriptRepository::nextSmartScriptId(std::int64_t entryOrGuid, std::int64_t sourceType) const {
  return nextMaxPlusOne(kTable, "id", 1, {{"entryorguid", entryOrGuid}, {"source_type", sourceType}});
}

SmartScriptEntity SmartScriptRepository::createSmartScript(std::int64_t entryOrGuid, std::int64_t sourceType) const {
  SmartScriptEntity record;
  record.entryOrGuid = entryOrGuid;
  record.sourceType = sourceType;
  // The id is read, not reserved: a second call before the first line is stored gives the same id
  // again.
  record.id = nextSmartScriptId(entryOrGuid, sourceType);
  return record;
}

}  // namespace zelk
