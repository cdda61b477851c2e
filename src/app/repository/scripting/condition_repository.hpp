// The store of conditions: get, store, update and destroy by the ten key
// columns, the list's count and page, copy under the next free ElseGroup, and
// the defaults of a new condition. Stateless and synchronous: view models
// call it from a worker thread.
#pragma once

#include <string>

#include "entity/scripting/condition_entity.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/table_list_repository.hpp"

namespace zelk {

// A filter text of an integer column that is no whole number. Its text is
// the user's: it names the field and the text.
class ConditionFilterException : public ValidationException {
 public:
  using ValidationException::ValidationException;
};

class ConditionRepository
    : public TableListRepository<ConditionEntity, ConditionKey, BriefConditionEntity, ConditionFilter> {
 public:
  ConditionRepository();

  ZELK_TABLE_OPERATIONS(getCondition, storeCondition, updateCondition, destroyCondition)

  // The filter texts are read as whole numbers (decimal or 0x hexadecimal,
  // blanks around ignored); a text that is none fails with
  // ConditionFilterException and nothing is sent.
  std::int64_t countConditions(const ConditionFilter& filter, AbsentClientTables* noted = nullptr) const;
  std::vector<BriefConditionEntity> getBriefConditions(const ConditionFilter& filter, std::int64_t page, AbsentClientTables* noted = nullptr) const;

  // Stores a copy under the first free ElseGroup above the row's and returns
  // its key; a missing row fails with RecordNotFoundException.
  ConditionKey copyCondition(const ConditionKey& key, WriteContext& write) const;

  // Every number 0, both texts empty; sends nothing.
  ConditionEntity createCondition() const { return {}; }
};

}  // namespace zelk
