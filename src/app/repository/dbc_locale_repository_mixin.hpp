// Loads and stores the 16 texts of one localised field of one client-data
// record, apart from the record's own save. A repository over a table with
// localised strings carries it and names its table with the schema.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entity/dbc_locale.hpp"
#include "quib/value.hpp"
#include "repository/write_context.hpp"

namespace zelk {

class DbcLocaleRepositoryMixin {
 public:
  // The repository's table with its schema, e.g. "zelk.dbc_spell".
  virtual std::string dbcLocaleTableName() const = 0;

  // Throws std::invalid_argument for a field of another table (before any
  // query), DatabaseNotConnectedException, RecordNotFoundException when no row
  // has that ID.
  std::vector<DbcLocaleFieldValue> loadDbcLocaleField(std::int64_t id, const DbcLocaleFieldDefinition& definition) const;

  // One UPDATE of exactly the 16 text columns; the flags column and every
  // other column stay. Fails as the load does, and with std::invalid_argument
  // when the values are not 16 in slot order (nothing is written then). A row
  // deleted between the check and the UPDATE is a RecordNotFoundException too.
  void storeDbcLocaleField(std::int64_t id, const DbcLocaleFieldDefinition& definition,
                           const std::vector<DbcLocaleFieldValue>& values, WriteContext& write) const;

  // One UPDATE of the slots the values name (each at most once, in slot
  // order), so a slot another user stored meanwhile, or one whose stored
  // bytes do not read as UTF-8, stays as it is; none writes nothing but still
  // fails for a row that is gone. Fails as storeDbcLocaleField does.
  void storeDbcLocaleSlots(std::int64_t id, const DbcLocaleFieldDefinition& definition,
                           const std::vector<DbcLocaleFieldValue>& values, WriteContext& write) const;

 protected:
  DbcLocaleRepositoryMixin() = default;
  ~DbcLocaleRepositoryMixin() = default;

 private:
  std::string unqualifiedDbcTableName() const;
  void ensureFieldBelongsToTable(const DbcLocaleFieldDefinition& definition) const;
  void ensureRecordExists(std::int64_t id) const;
  void writeDbcLocaleColumns(std::int64_t id, const quib::ValueMap& columns, WriteContext& write) const;
};

}  // namespace zelk
