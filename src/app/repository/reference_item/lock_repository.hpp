// Reads of zelk.dbc_lock: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_item/lock_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class LockRepository : public LookupRepository<LockEntity, BriefLockEntity, LockFilter> {
 public:
  LockRepository();

  ZELK_LOOKUP_READS(countLocks, getBriefLocks, getLocks)

  static const LookupSpec<LockFilter>& spec();
};

}  // namespace zelk
