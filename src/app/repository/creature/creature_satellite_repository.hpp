// What the stores of a creature's one-row satellite tables (addon, on-kill
// reputation) share: keyed by the creature's entry, a store of an entry of 0
// or less is refused and a taken entry fails at once, never re-keyed. (The
// many-row tables are LinkedTableRepository.) Synchronous; runs on the
// caller's (worker) thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "repository/table_repository.hpp"

namespace zelk {

template <class Entity>
class CreatureOneRowRepository : public TableRepository<Entity, std::int64_t> {
 protected:
  CreatureOneRowRepository(std::string_view table, std::string_view keyColumn)
      : TableRepository<Entity, std::int64_t>(TableSpec{.table = table,
                                                        .keyColumn = keyColumn,
                                                        .storePolicy = StorePolicy::FailOnDuplicate,
                                                        .requirePositiveKey = true}) {}
};

}  // namespace zelk
