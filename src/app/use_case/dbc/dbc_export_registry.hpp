// The DBC export's only way into the database: per zelk.dbc_* table, the row
// count and the load-all of the repository that already serves that table,
// with the entity's toJson, so a table's rows come out as column maps keyed by
// the field names of its DBC schema. Fixed at construction; writes nothing.
#pragma once

#include <QFuture>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/dbc/dbc_export_row.hpp"

namespace zelk {

class ServiceLocator;

// The two operations of one table. Both block (repositories run on the
// caller's thread); the registry runs them in the background.
struct DbcExportDelegate {
  std::function<std::int64_t()> countRows;
  std::function<std::vector<DbcExportRow>()> loadRows;  // ordered by ID

  // The count unchanged; the load-all turned into row maps and sorted by ID.
  template <class Entity, class Count, class LoadAll>
  static DbcExportDelegate typed(Count count, LoadAll loadAll) {
    return {std::move(count), [loadAll = std::move(loadAll)] {
              std::vector<DbcExportRow> rows;
              for (const Entity& entity : loadAll()) rows.push_back(entity.toJson());
              sortDbcExportRowsById(rows);
              return rows;
            }};
  }
};

// Exactly one of the two is set.
struct DbcExportCountResult {
  std::optional<std::int64_t> count;
  std::exception_ptr error;
};

class DbcExportRegistry {
 public:
  using Entries = std::vector<std::pair<std::string, DbcExportDelegate>>;

  // The 61 tables, each over its repository from the locator.
  explicit DbcExportRegistry(ServiceLocator& locator);
  explicit DbcExportRegistry(Entries entries);

  // StateError "unregistered DBC export table: <name>" for a name without an
  // entry; the repository's failures pass through unchanged.
  QFuture<std::vector<DbcExportRow>> loadRows(const std::string& tableName) const;
  // Never fails: a failure is carried in the result.
  QFuture<DbcExportCountResult> countRows(const std::string& tableName) const;
  // The same, blocking, on the caller's thread.
  std::vector<DbcExportRow> loadRowsNow(const std::string& tableName) const;
  DbcExportCountResult countRowsNow(const std::string& tableName) const;

  std::vector<std::string> tableNames() const;

 private:
  const DbcExportDelegate* find(const std::string& tableName) const;

  Entries entries_;
};

}  // namespace zelk
