// Access to zelk.dbc_glyph_properties: list reads, writes by ID, new record,
// copy and the DBC export's load-all. New keys stay within 16 bits.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/dbc_item/glyph_property_entity.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class GlyphPropertyRepository
    : public DbcTableRepository<GlyphPropertyEntity, BriefGlyphPropertyEntity, GlyphPropertyFilter> {
 public:
  static constexpr std::int64_t kKeyLimit = 65535;

  GlyphPropertyRepository();

  ZELK_DBC_READS(countGlyphProperties, getBriefGlyphProperties, getGlyphProperty, getGlyphProperties)
  ZELK_DBC_WRITES(storeGlyphProperty, updateGlyphProperty, destroyGlyphProperty, createGlyphProperty,
                  copyGlyphProperty)

  static DbcTableSpec<GlyphPropertyFilter> spec();
};

}  // namespace zelk
