// What the stores of a creature's satellite tables share. One-row tables
// (addon, on-kill reputation) are keyed by the creature's entry: a store of an
// entry of 0 or less is refused and a taken entry fails at once, never
// re-keyed. Many-row tables (equipment, quest items) are keyed by (creature,
// own number): the next free number counts from 1 within the creature (gaps
// are not reused), a taken number on store is retried once under the next free
// one, and a copy stores the row under that number. Synchronous; runs on the
// caller's (worker) thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "infrastructure/errors/zelk_exception.hpp"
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

// Key: a record of two columns, the creature's and the row's own number.
template <class Entity, class Key>
class CreatureManyRowRepository : public TableRepository<Entity, Key> {
 protected:
  using Base = TableRepository<Entity, Key>;

  CreatureManyRowRepository(std::string_view table, std::string_view parentColumn, std::string_view numberColumn)
      : Base(TableSpec{.table = table, .storePolicy = StorePolicy::RetryNextWithinParent}),
        parentColumn_(parentColumn),
        numberColumn_(numberColumn) {}

  // The rows of one creature.
  std::int64_t countOf(std::int64_t creature) const {
    return this->quib().table(this->quotedTable()).where(parentColumn_, creature).count();
  }

  // max(number) + 1 within the creature, 1 when it has none.
  std::int64_t nextNumberOf(std::int64_t creature) const {
    return this->nextMaxPlusOne(std::string(this->tableSpec().table), numberColumn_, 1,
                                {{parentColumn_, quib::Value{creature}}});
  }

  // Stores a copy of the row of `key` (of `creature`) as renumber(row, the
  // next free number), with the store's retry; the key it was stored under.
  template <class Renumber>
  Key copyRow(const Key& key, std::int64_t creature, Renumber renumber) const {
    const auto row = this->getByKey(key);
    if (!row) throw RecordNotFoundException();
    return this->storeRecord(renumber(*row, nextNumberOf(creature)));
  }

 private:
  std::string parentColumn_;
  std::string numberColumn_;
};

}  // namespace zelk
