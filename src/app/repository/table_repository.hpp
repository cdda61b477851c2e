// The generated part of an editable table's repository, written once: get,
// store, update and destroy by key over a TableSpec (table, key columns, what a
// store does on a duplicate key), with the fixed error texts. A table's
// repository derives from it, names the four operations as its table's names
// (ZELK_TABLE_OPERATIONS) and adds by hand its list, count, filters, copy and
// new-record defaults.
//
// Key is std::int64_t for a one-column key, or a record declared with
// ZELK_RECORD_FIELDS whose columns are the key columns, in order. Synchronous;
// runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "entity/zelk_record.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/query_builder/quib.hpp"
#include "repository/repository_mixin.hpp"

namespace zelk {

enum class StorePolicy {
  // A duplicate key fails with DuplicateKeyException; nothing is stored.
  FailOnDuplicate,
  // A duplicate key is stored once more under the next free number of the
  // last key column within the other key columns (a child row's own number).
  RetryNextWithinParent,
};

struct TableSpec {
  std::string_view table{};                    // "creature_equip_template"
  std::vector<std::string_view> keyColumns{};  // bare names: {"CreatureID", "ID"}
  StorePolicy storePolicy = StorePolicy::FailOnDuplicate;
  // A store with a one-column key of 0 or less fails with InvalidPrimaryKeyException.
  bool requirePositiveKey = false;
};

template <class Entity, class Key>
class TableRepository : public RepositoryMixin {
 public:
  using EntityType = Entity;
  using KeyType = Key;

  const TableSpec& tableSpec() const { return spec_; }

  // The key of a record: its key columns' values.
  Key keyOf(const Entity& record) const { return keyFromMap(record.toJson()); }

 protected:
  explicit TableRepository(const TableSpec& spec) : spec_(spec) {
    assertIdentifier(std::string(spec_.table));
    for (auto column : spec_.keyColumns) assertIdentifier(std::string(column));
    if constexpr (std::is_integral_v<Key>) {
      if (spec_.keyColumns.size() != 1) throw std::invalid_argument("an integer key has one key column");
    } else if (Key::schema().size() != spec_.keyColumns.size()) {
      throw std::invalid_argument("key record and key columns differ");
    }
  }

  // Adds `column` = value for each key column, in order (names in backticks).
  quib::QueryBuilder& whereKey(quib::QueryBuilder& query, const Key& key) const {
    const auto values = keyValues(key);
    for (std::size_t i = 0; i < spec_.keyColumns.size(); ++i) {
      query.where("`" + std::string(spec_.keyColumns[i]) + "`", values[i]);
    }
    return query;
  }

  std::optional<Entity> getByKey(const Key& key) const {
    auto query = quib().table(std::string(spec_.table));
    whereKey(query, key).limit(1);
    const auto rows = query.get();
    if (rows.empty()) return std::nullopt;
    return Entity::fromJson(rows.front());
  }

  // Returns the key the row was stored under (after a retry: the new one).
  Key storeRecord(const Entity& record) const {
    if constexpr (std::is_integral_v<Key>) {
      if (spec_.requirePositiveKey && keyOf(record) <= 0) throw InvalidPrimaryKeyException();
    }
    try {
      insert(record);
      return keyOf(record);
    } catch (const std::exception& error) {
      if (!MysqlErrorUtil::isDuplicateEntry(error)) throw;
      if (spec_.storePolicy == StorePolicy::FailOnDuplicate) throw DuplicateKeyException::forTable(table());
    }
    const Entity moved = withNextNumber(record);
    try {
      insert(moved);
    } catch (const std::exception& error) {
      if (MysqlErrorUtil::isDuplicateEntry(error)) throw DuplicateKeyException::forTable(table());
      throw;
    }
    return keyOf(moved);
  }

  // Writes every column, the key columns included, into the row of the given key.
  void updateRecord(const Key& key, const Entity& record) const {
    auto query = quib().table(table());
    whereKey(query, key);
    std::int64_t matched = 0;
    try {
      matched = query.update(prepareWriteJson(record.toJson()));
    } catch (const std::exception& error) {
      if (MysqlErrorUtil::isDuplicateEntry(error)) throw DuplicateKeyException::forTable(table());
      throw;
    }
    if (matched == 0) throw RecordNotFoundException::forTable(table());
  }

  void destroyRecord(const Key& key) const {
    auto query = quib().table(table());
    whereKey(query, key);
    if (query.delete_() == 0) throw RecordNotFoundException::forTable(table());
  }

 private:
  std::string table() const { return std::string(spec_.table); }

  void insert(const Entity& record) const { quib().table(table()).insert({prepareWriteJson(record.toJson())}); }

  std::vector<quib::Value> keyValues(const Key& key) const {
    if constexpr (std::is_integral_v<Key>) {
      return {quib::Value{static_cast<std::int64_t>(key)}};
    } else {
      std::vector<quib::Value> out;
      for (auto& [column, value] : key.toJson()) out.push_back(std::move(value));
      return out;
    }
  }

  Key keyFromMap(const RowMap& map) const {
    RowMap keyMap;
    for (auto column : spec_.keyColumns) {
      for (const auto& [name, value] : map) {
        if (name == column) keyMap.emplace_back(name, value);
      }
    }
    if constexpr (std::is_integral_v<Key>) {
      return keyMap.empty() || quib::isNull(keyMap.front().second)
                 ? 0
                 : coerceInt(keyMap.front().second, spec_.keyColumns[0]);
    } else {
      return Key::fromJson(keyMap);
    }
  }

  // The record under the next free number of its last key column, counted
  // within its other key columns.
  Entity withNextNumber(const Entity& record) const {
    const std::string number(spec_.keyColumns.back());
    RowMap json = record.toJson();
    quib::ValueMap parent;
    for (std::size_t i = 0; i + 1 < spec_.keyColumns.size(); ++i) {
      for (const auto& [name, value] : json) {
        if (name == spec_.keyColumns[i]) parent.emplace_back(name, value);
      }
    }
    const std::int64_t next = nextMaxPlusOne(table(), number, 1, parent);
    for (auto& [name, value] : json) {
      if (name == number) value = quib::Value{next};
    }
    return Entity::fromJson(json);
  }

  const TableSpec& spec_;
};

}  // namespace zelk

// The four generated operations under a table's own names, e.g.
//   ZELK_TABLE_OPERATIONS(getCreatureEquipTemplate, storeCreatureEquipTemplate,
//                         updateCreatureEquipTemplate, destroyCreatureEquipTemplate)
#define ZELK_TABLE_OPERATIONS(getName, storeName, updateName, destroyName)                           \
  std::optional<EntityType> getName(const KeyType& key) const { return getByKey(key); }              \
  KeyType storeName(const EntityType& record) const { return storeRecord(record); }                  \
  void updateName(const KeyType& key, const EntityType& record) const { updateRecord(key, record); } \
  void destroyName(const KeyType& key) const { destroyRecord(key); }
