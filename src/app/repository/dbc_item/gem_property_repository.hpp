// Access to zelk.dbc_gem_properties: list and picker reads, writes by ID, new record, copy and the DBC export's
// load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include <string_view>

#include "entity/dbc_item/gem_property_entity.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class GemPropertyRepository : public DbcTableRepository<GemPropertyEntity, BriefGemPropertyEntity, GemPropertyFilter> {
 public:
  GemPropertyRepository();

  ZELK_DBC_READS(countGemProperties, getBriefGemProperties, getGemProperty, getGemProperties)
  ZELK_DBC_WRITES(storeGemProperty, updateGemProperty, destroyGemProperty, createGemProperty, copyGemProperty)

  static DbcTableSpec<GemPropertyFilter> spec();
};

}  // namespace zelk
