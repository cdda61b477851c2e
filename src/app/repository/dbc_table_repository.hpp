// The repository shape of every editable DBC mirror table of the zelk schema
// (one integer key column ID), written once over TableListRepository: count, page
// and load-all over the table's lookup description, get / store / update /
// destroy by key, and the next key, the new record and the copy. A table's
// repository derives from it, names the operations after its table
// (ZELK_DBC_READS, ZELK_DBC_WRITES) and adds only what is its own: the key
// limit and its message, the defaults of a new record, a check before a write.
//
// A store that meets a duplicate key is stored once more under the next key
// and returns that key; the next key respects the table's own limit, so a
// retry never hands out a key that create and copy would refuse.
// Synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/query_builder/quib.hpp"
#include "repository/lookup_query.hpp"
#include "repository/lookup_spec.hpp"
#include "repository/table_list_repository.hpp"

namespace zelk {

template <class Filter>
struct DbcTableSpec {
  std::string_view table{};  // with its schema: "zelk.dbc_quest_sort"
  // The count, the page of list rows and the load-all read, with all their
  // conditions and orders, so that the inherited reads apply every one.
  LookupSpec<Filter> list{};
  // The largest key that create, copy and the store's retry hand out; 0 when
  // only the int32 bound of nextMaxPlusOne applies. limitMessage is the text
  // of the IdExhaustedException past it.
  std::int64_t keyLimit = 0;
  std::string_view limitMessage{};
  // A copy of a missing row names the table ("<table> record not found")
  // instead of the plain "record not found".
  bool copyMissingNamesTable = false;
};

template <class Entity, class Brief, class Filter>
class DbcTableRepository : public TableListRepository<Entity, std::int64_t, Brief, Filter> {
  using Base = TableListRepository<Entity, std::int64_t, Brief, Filter>;

 public:
  const DbcTableSpec<Filter>& dbcTableSpec() const { return spec_; }

  std::vector<Entity> allRows() const {
    return recordsFromRows<Entity>(lookupAllQuery(this->quib(), this->listSpec()).get());
  }

 protected:
  explicit DbcTableRepository(DbcTableSpec<Filter> spec)
      : Base(TableSpec{.table = spec.table, .keyColumn = "ID", .requirePositiveKey = true}, spec.list),
        spec_(std::move(spec)) {}

  // Run before the first insert of a store and before an update; a failure
  // ends the write before anything is sent.
  virtual void beforeStore(const Entity&) const {}
  virtual void beforeUpdate(std::int64_t, const Entity&) const {}

  // A new or copied record's keys: the next ID (a table with a second
  // allocated column sets that too).
  virtual Entity withNewKeys(Entity record) const {
    record.id = nextId();
    return record;
  }

  std::int64_t nextId() const {
    const std::int64_t next = this->nextMaxPlusOne(std::string(spec_.table), "ID");
    if (spec_.keyLimit > 0 && next > spec_.keyLimit) throw IdExhaustedException(std::string(spec_.limitMessage));
    return next;
  }

  // Returns the key the row was stored under.
  std::int64_t storeDbcRecord(const Entity& record, WriteContext& write) const {
    if (record.id <= 0) throw InvalidPrimaryKeyException();
    beforeStore(record);
    try {
      return this->storeRecord(record, write);
    } catch (const DuplicateKeyException&) {
      // taken: once more under the next key
    }
    Entity moved = record;
    moved.id = nextId();
    return this->storeRecord(moved, write);
  }

  void updateDbcRecord(std::int64_t key, const Entity& record, WriteContext& write) const {
    beforeUpdate(key, record);
    this->updateRecord(key, record, write);
  }

  Entity createDbcRecord() const { return withNewKeys(Entity{}); }

  // Returns the key the copy was stored under.
  std::int64_t copyDbcRecord(std::int64_t key, WriteContext& write) const {
    const auto source = this->getByKey(key);
    if (!source) {
      if (spec_.copyMissingNamesTable) throw RecordNotFoundException::forTable(std::string(spec_.table));
      throw RecordNotFoundException();
    }
    const CopyContext<Entity> copying(write, *source);
    return storeDbcRecord(withNewKeys(*source), copying.write());
  }

 private:
  DbcTableSpec<Filter> spec_;
};

}  // namespace zelk

// The reads under a table's own names, e.g.
//   ZELK_DBC_READS(countQuestSorts, getBriefQuestSorts, getQuestSort, getQuestSorts)
#define ZELK_DBC_READS(countName, pageName, getName, allName)                                         \
  std::int64_t countName(const std::optional<FilterType>& filter = std::nullopt, AbsentClientTables* noted = nullptr) const {              \
    return countRows(filter, nullptr, noted);                                                                      \
  }                                                                                                   \
  std::vector<BriefType> pageName(const std::optional<FilterType>& filter, std::int64_t page, AbsentClientTables* noted = nullptr) const { \
    return pageRows(filter, page, nullptr, noted);                                                                 \
  }                                                                                                   \
  std::optional<EntityType> getName(std::int64_t id) const { return getByKey(id); }                   \
  std::vector<EntityType> allName() const { return allRows(); }

// The three writes under a table's own names.
#define ZELK_DBC_STORE_UPDATE_DESTROY(storeName, updateName, destroyName)                              \
  std::int64_t storeName(const EntityType& record, WriteContext& write) const {                       \
    return storeDbcRecord(record, write);                                                             \
  }                                                                                                   \
  void updateName(std::int64_t id, const EntityType& record, WriteContext& write) const {             \
    updateDbcRecord(id, record, write);                                                               \
  }                                                                                                   \
  void destroyName(std::int64_t id, WriteContext& write) const { destroyRecord(id, write); }

// The writes, the new record and the copy under a table's own names.
#define ZELK_DBC_WRITES(storeName, updateName, destroyName, createName, copyName) \
  ZELK_DBC_STORE_UPDATE_DESTROY(storeName, updateName, destroyName)               \
  EntityType createName() const { return createDbcRecord(); }                     \
  std::int64_t copyName(std::int64_t id, WriteContext& write) const { return copyDbcRecord(id, write); }
