// The store of a *_locale table, the translations of one owner row per locale
// (key: the owner column and `locale`): get, store, update and destroy by key
// (TableRepository; a duplicate key always fails), the owner's count and first
// page of list rows in locale order, and one apply of a whole set of edits in
// one transaction. The texts of a row are its nullable text members. A
// table's locale repository derives from it and names the operations as its
// table's names. Synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "database/database_transaction.hpp"
#include "entity/zelk_record.hpp"
#include "repository/sql_identifier.hpp"
#include "repository/table_repository.hpp"

namespace zelk {

// A row to update, by the key it has now. With the row as it was read (the
// one `record` was made from) only the columns that differ from it are
// written, so a text another user stored meanwhile, or stored bytes that do
// not read as UTF-8, stay as they are; without it every column is written.
// dropWhenEmpty (a text was removed): after the update the row is deleted
// when none of its texts holds anything, judged on the row as stored then, so
// a text another user wrote meanwhile keeps it.
template <class Key, class Entity>
struct LocaleUpdate {
  LocaleUpdate(Key k, Entity r, std::optional<Entity> l = std::nullopt, bool drop = false)
      : key(std::move(k)), record(std::move(r)), loaded(std::move(l)), dropWhenEmpty(drop) {}
  Key key;
  Entity record;
  std::optional<Entity> loaded;
  bool dropWhenEmpty = false;
};

// Rows to update, in the caller's order.
template <class Key, class Entity>
using LocaleUpdates = std::vector<LocaleUpdate<Key, Entity>>;

template <class Entity, class Key, class Brief>
class LocaleTableRepository : public TableRepository<Entity, Key> {
 public:
  using BriefType = Brief;

 protected:
  // ownerColumn: the key column naming the owner row ("entry", "ID"); the
  // list rows select the columns of Brief.
  LocaleTableRepository(std::string_view table, std::string_view ownerColumn)
      : TableRepository<Entity, Key>({.table = table}), ownerColumn_(quoteIdentifier(ownerColumn)) {
    for (const auto& info : Brief::schema()) briefColumns_.push_back(quoteIdentifier(info.column));
    for (const auto& info : Entity::schema()) {
      if (std::holds_alternative<std::optional<std::string> Entity::*>(info.member)) {
        textColumns_.push_back(quoteIdentifier(info.column));
      }
    }
  }

  std::int64_t countOwnerRows(std::int64_t owner) const {
    return this->quib().table(this->quotedTable()).where(ownerColumn_, owner).count();
  }

  // The owner's first page, in locale order; a caller that needs every row
  // compares its length with the count.
  std::vector<Brief> ownerRows(std::int64_t owner) const {
    auto query = this->quib().table(this->quotedTable());
    query.select(briefColumns_).where(ownerColumn_, owner).orderBy("`locale`");
    query.limit(RepositoryMixin::pageSize);
    query.offset(0);
    return recordsFromRows<Brief>(query.get());
  }

  // Deletes, then updates, then inserts, each in the caller's order, all in
  // one transaction: a locale a delete frees can be taken by an update or an
  // insert. The first failing step ends the call and rolls all of it back.
  // `write` carries each update's baseline.
  void applyChanges(const std::vector<Entity>& inserts, const std::vector<Key>& deletes,
                    const LocaleUpdates<Key, Entity>& updates, WriteContext& write) const {
    DatabaseTransaction().execute([&] {
      for (const auto& key : deletes) this->destroyRecord(key, write);
      for (const auto& update : updates) {
        write.setBaseline(update.loaded);
        this->updateRecord(update.key, update.record, write);
        if (update.dropWhenEmpty) dropIfNoText(this->keyOf(update.record), write);
      }
      for (const auto& record : inserts) this->storeRecord(record, write);
    });
  }

 private:
  // Deletes the row of key when every text is NULL or empty (by its bytes,
  // so a text of blanks is still a text).
  void dropIfNoText(const Key& key, WriteContext& write) const {
    auto query = this->quib(write).table(this->quotedTable());
    this->whereKey(query, key);
    for (const auto& column : textColumns_) query.whereRaw("(" + column + " IS NULL OR LENGTH(" + column + ") = 0)");
    query.delete_();
  }

  std::string ownerColumn_;
  std::vector<std::string> briefColumns_;
  std::vector<std::string> textColumns_;
};

}  // namespace zelk
