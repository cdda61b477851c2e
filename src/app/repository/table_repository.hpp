// The generated part of an editable table's repository, written once: get,
// store, update and destroy by key over a TableSpec (table, the column of an
// integer key, what a store does on a duplicate key), with the fixed error
// texts. A table's repository derives from it, names the four operations as its
// table's names (ZELK_TABLE_OPERATIONS) and adds its list reads
// (table_list_repository.hpp), copy and new-record defaults.
//
// Key is std::int64_t for a one-column key (TableSpec::keyColumn names it), or
// a record declared with ZELK_RECORD_FIELDS whose own columns are the key
// columns. Every key column must be a column of Entity, spelt alike; that is
// checked when the repository is built. Key values go to SQL by column name,
// never by position. Synchronous; runs on the caller's (worker) thread.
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
#include "infrastructure/database/check_constraint.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/refused_column_value.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/query_builder/quib.hpp"
#include "repository/copy_context.hpp"
#include "repository/repository_mixin.hpp"
#include "repository/write_context.hpp"

namespace zelk {

enum class StorePolicy {
  // A duplicate key fails with DuplicateKeyException; nothing is stored.
  FailOnDuplicate,
  // A duplicate key is stored once more under the next free number of the
  // last key column within the other key columns (a child row's own number).
  RetryNextWithinParent,
};

struct TableSpec {
  std::string_view table{};      // "creature_equip_template"
  std::string_view keyColumn{};  // the column of an integer key: "entry"; unused with a key record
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
  // The key columns, bare, in the key record's order.
  const std::vector<std::string>& keyColumns() const { return keyColumns_; }

  // The key of a record: its key columns' values, taken by name.
  Key keyOf(const Entity& record) const {
    if constexpr (std::is_integral_v<Key>) {
      for (const auto& [name, value] : record.toJson()) {
        if (name == keyColumns_.front()) return quib::isNull(value) ? 0 : coerceInt(value, name);
      }
      return 0;
    } else {
      return Key::fromJson(record.toJson());
    }
  }

 protected:
  explicit TableRepository(TableSpec spec) : spec_(spec), quotedTable_(quoteIdentifier(spec.table)) {
    if constexpr (std::is_integral_v<Key>) {
      keyColumns_.emplace_back(spec_.keyColumn);
    } else {
      for (const auto& info : Key::schema()) keyColumns_.emplace_back(info.column);
    }
    if (keyColumns_.empty()) throw std::invalid_argument("table " + table() + " has no key column");
    for (const auto& column : keyColumns_) {
      bool known = false;
      for (const auto& info : Entity::schema()) known = known || info.column == column;
      if (!known) throw std::invalid_argument("key column " + column + " is not a column of table " + table());
      quoteIdentifier(column);
    }
  }

  // Adds `column` = value for each key column (is null for a NULL key value,
  // which a nullable key column may hold).
  quib::QueryBuilder& whereKey(quib::QueryBuilder& query, const Key& key) const {
    for (const auto& [column, value] : keyMap(key)) {
      if (quib::isNull(value)) {
        query.whereNull(quoteIdentifier(column));
      } else {
        query.where(quoteIdentifier(column), value);
      }
    }
    return query;
  }

  std::optional<Entity> getByKey(const Key& key) const {
    auto query = quib().table(quotedTable_);
    whereKey(query, key).limit(1);
    const auto rows = query.get();
    if (rows.empty()) return std::nullopt;
    return Entity::fromJson(rows.front());
  }

  // Returns the key the row was stored under (after a retry: the new one).
  // With a copy source in `write` the row is copied from it on the server,
  // with only the changed columns bound; `write` is told each INSERT's key.
  Key storeRecord(const Entity& record, WriteContext& write) const {
    if constexpr (std::is_integral_v<Key>) {
      if (spec_.requirePositiveKey && keyOf(record) <= 0) throw InvalidPrimaryKeyException();
    }
    checkTableConstraints(spec_.table, record.toJson());
    try {
      write.noteSent(keyOf(record));
      insert(record, write);
      return keyOf(record);
    } catch (const std::exception& error) {
      if (!MysqlErrorUtil::isDuplicateEntry(error)) throw;
      if (spec_.storePolicy == StorePolicy::FailOnDuplicate) throwDuplicate(error);
    }
    const Entity moved = withNextNumber(record);
    try {
      write.noteSent(keyOf(moved));
      insert(moved, write);
    } catch (const std::exception& error) {
      if (MysqlErrorUtil::isDuplicateEntry(error)) throwDuplicate(error);
      throw;
    }
    return keyOf(moved);
  }

  // Writes every column, the key columns included, into the row of the given
  // key; with a baseline in `write` only the columns that differ from it.
  void updateRecord(const Key& key, const Entity& record, WriteContext& write) const {
    checkTableConstraints(spec_.table, record.toJson());
    if (const std::optional<Entity> loaded = write.takeBaseline<Entity>()) {
      updateChangedColumns(key, *loaded, record, write);
      return;
    }
    writeUpdate(key, prepareWriteJson(record.toJson()), write);
  }

  // Writes the columns in which `record` differs from `loaded`, the row as it
  // was read (a changed key column re-keys the row); nothing when none differ,
  // though a row deleted meanwhile still fails the save rather than passing
  // for a stored one.
  void updateChangedColumns(const Key& key, const Entity& loaded, const Entity& record,
                            WriteContext& write) const {
    const RowMap before = loaded.toJson();
    RowMap after = record.toJson();
    quib::ValueMap changed;
    for (std::size_t i = 0; i < after.size(); ++i) {
      // Reals by their bits: a zero whose sign the user changed is written.
      if (i < before.size() && before[i].first == after[i].first && quib::sameStored(before[i].second, after[i].second)) {
        continue;
      }
      changed.push_back(std::move(after[i]));
    }
    if (changed.empty()) {
      auto query = quib().table(quotedTable_);
      if (whereKey(query, key).count() == 0) throw RecordNotFoundException::forTable(table());
      return;
    }
    writeUpdate(key, prepareWriteJson(changed), write);
  }

  void destroyRecord(const Key& key, WriteContext& write) const {
    auto query = quib(write).table(quotedTable_);
    whereKey(query, key);
    if (query.delete_() == 0) throw RecordNotFoundException::forTable(table());
  }

  const std::string& quotedTable() const { return quotedTable_; }

 private:
  std::string table() const { return std::string(spec_.table); }

  // A taken primary key names its columns; another unique index's duplicate
  // names only the table.
  [[noreturn]] void throwDuplicate(const std::exception& error) const {
    const auto server = MysqlErrorUtil::serverError(error);
    if (server && server->text.ends_with("PRIMARY'")) throw TakenKeyException(table(), keyColumns_);
    throw DuplicateKeyException::forTable(table());
  }

  void writeUpdate(const Key& key, const quib::ValueMap& columns, WriteContext& write) const {
    auto query = quib(write).table(quotedTable_);
    whereKey(query, key);
    std::int64_t matched = 0;
    try {
      matched = query.update(columns);
    } catch (const std::exception& error) {
      if (MysqlErrorUtil::isDuplicateEntry(error)) throwDuplicate(error);
      throw;
    }
    if (matched == 0) throw RecordNotFoundException::forTable(table());
  }

  void insert(const Entity& record, WriteContext& write) const {
    if (const Entity* source = write.copySource<Entity>()) {
      insertFromSource(*source, record, write);
      return;
    }
    quib(write).table(quotedTable_).insert({prepareWriteJson(record.toJson())});
  }

  // INSERT … SELECT from the source row: a column the copy left as it was read
  // is the server's own stored value, the others are bound. The columns are
  // the record's own, quoted; a source row gone meanwhile inserts nothing and
  // fails as a copy of a missing row.
  void insertFromSource(const Entity& source, const Entity& record, WriteContext& write) const {
    const RowMap read = source.toJson();
    const RowMap written = record.toJson();
    std::string columns;
    std::string values;
    std::vector<quib::Value> bindings;
    for (std::size_t i = 0; i < written.size(); ++i) {
      const std::string column = quoteIdentifier(written[i].first);
      const bool kept = i < read.size() && read[i] == written[i];
      columns += (i ? ", " : "") + column;
      values += (i ? ", " : "") + (kept ? column : std::string("?"));
      if (!kept) bindings.push_back(written[i].second);
    }
    std::string where;
    for (const auto& [column, value] : keyMap(keyOf(source))) {
      where += (where.empty() ? "" : " and ") + quoteIdentifier(column) + (quib::isNull(value) ? " is null" : " = ?");
      if (!quib::isNull(value)) bindings.push_back(value);
    }
    const std::string sql = "insert into " + quotedTable_ + " (" + columns + ") select " + values + " from " +
                            quotedTable_ + " where " + where + " limit 1";
    // The copy shows as a row under its own key.
    const quib::WriteTarget target{quotedTable_, [&] {
                                     quib::ReadBack back;
                                     std::string key;
                                     for (const auto& [column, value] : keyMap(keyOf(record))) {
                                       key += (key.empty() ? "" : " and ") + quoteIdentifier(column) + " <=> ?";
                                       back.bindings.push_back(value);
                                     }
                                     back.sql = "select count(*) as n from " + quotedTable_ + " where " + key;
                                     return back;
                                   }};
    if (quib(write).affectingStatement(sql, bindings, target) == 0) throw RecordNotFoundException();
  }

  // Key column -> value.
  RowMap keyMap(const Key& key) const {
    if constexpr (std::is_integral_v<Key>) {
      return {{keyColumns_.front(), quib::Value{static_cast<std::int64_t>(key)}}};
    } else {
      return key.toJson();
    }
  }

  // The record under the next free number of its last key column, counted
  // within its other key columns.
  Entity withNextNumber(const Entity& record) const {
    const std::string& number = keyColumns_.back();
    quib::ValueMap parent;
    for (auto& entry : keyMap(keyOf(record))) {
      if (entry.first != number) parent.push_back(std::move(entry));
    }
    const std::int64_t next = nextMaxPlusOne(table(), number, 1, parent);
    RowMap json = record.toJson();
    for (auto& [name, value] : json) {
      if (name == number) value = quib::Value{next};
    }
    return Entity::fromJson(json);
  }

  TableSpec spec_;
  std::string quotedTable_;
  std::vector<std::string> keyColumns_;
};

}  // namespace zelk

// The four generated operations under a table's own names, e.g.
//   ZELK_TABLE_OPERATIONS(getCreatureEquipTemplate, storeCreatureEquipTemplate,
//                         updateCreatureEquipTemplate, destroyCreatureEquipTemplate)
#define ZELK_TABLE_OPERATIONS(getName, storeName, updateName, destroyName)                             \
  std::optional<EntityType> getName(const KeyType& key) const { return getByKey(key); }                \
  KeyType storeName(const EntityType& record, ::zelk::WriteContext& write) const {                     \
    return storeRecord(record, write);                                                                 \
  }                                                                                                    \
  void updateName(const KeyType& key, const EntityType& record, ::zelk::WriteContext& write)           \
      const {                                                                                          \
    updateRecord(key, record, write);                                                                  \
  }                                                                                                    \
  void destroyName(const KeyType& key, ::zelk::WriteContext& write) const { destroyRecord(key, write); }
