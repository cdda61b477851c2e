// The store of smart_scripts: get, store, update and destroy by the four key
// columns, the list's count and page, copy as the script's next line, and
// the defaults of a new line. Stateless and synchronous: view models call it
// from a worker thread.
#pragma once

#include <cstdint>

#include "entity/scripting/smart_script_entity.hpp"
#include "repository/table_list_repository.hpp"

namespace zelk {

class SmartScriptRepository
    : public TableListRepository<SmartScriptEntity, SmartScriptKey, BriefSmartScriptEntity, SmartScriptFilter> {
 public:
  SmartScriptRepository();

  // A store whose key exists fails with DuplicateKeyException; an update
  // writes every column, so it can move the row to a new key.
  ZELK_TABLE_OPERATIONS(getSmartScript, storeSmartScript, updateSmartScript, destroySmartScript)
  ZELK_LOOKUP_COUNT(countSmartScripts)
  ZELK_LOOKUP_PAGE(getBriefSmartScripts)

  // Stores the row as the next line (id) of its script and returns the new
  // key; a missing row fails with RecordNotFoundException("record not found").
  SmartScriptKey copySmartScript(const SmartScriptKey& key, WriteContext& write) const;

  // The next free id of the script of that entry and source type (1 for a
  // script without lines).
  std::int64_t nextSmartScriptId(std::int64_t entryOrGuid, std::int64_t sourceType) const;

  // An unsaved line of that script, with its next id, chance 100 and
  // everything else 0 or empty.
  SmartScriptEntity createSmartScript(std::int64_t entryOrGuid = 0, std::int64_t sourceType = 0) const;
};

}  // namespace zelk
