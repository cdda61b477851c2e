// Reads of zelk.dbc_gem_properties: the list and picker count and page, the row by ID and the DBC export's load-all.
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

  static DbcTableSpec<GemPropertyFilter> spec();
};

}  // namespace zelk
