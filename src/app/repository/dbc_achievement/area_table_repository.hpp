// Access to zelk.dbc_area_table: list and picker reads, writes by ID, new record and copy (each with a fresh
// exploration bit), the bit check of a save and the DBC export's load-all. Stateless; runs on the caller's (worker)
// thread.
#pragma once

#include <string>

#include "entity/dbc_achievement/area_table_entity.hpp"
#include "repository/dbc_locale_repository_mixin.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class AreaTableRepository
    : public DbcTableRepository<AreaTableEntity, BriefAreaTableEntity, AreaTableFilter>,
      public DbcLocaleRepositoryMixin {
 public:
  AreaTableRepository();

  ZELK_DBC_READS(countAreaTables, getBriefAreaTables, getAreaTable, getAreaTables)
  ZELK_DBC_WRITES(storeAreaTable, updateAreaTable, destroyAreaTable, createAreaTable, copyAreaTable)
  std::string dbcLocaleTableName() const override { return "zelk.dbc_area_table"; }

  // Whether no row (but the one left out) uses the exploration bit.
  bool isAreaBitAvailable(std::int64_t areaBit, std::optional<std::int64_t> excludeId = std::nullopt) const;

 protected:
  AreaTableEntity withNewKeys(AreaTableEntity record) const override;

 public:
  static DbcTableSpec<AreaTableFilter> spec();
};

}  // namespace zelk
