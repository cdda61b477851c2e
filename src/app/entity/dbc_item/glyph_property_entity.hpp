// Records of zelk.dbc_glyph_properties, the client's glyphs (spell, slot kind
// and icon): the full row, the list row (every column) and the list filter
// (the ID box).
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_GLYPH_PROPERTY_FIELDS(F)          \
  F(id, "ID", Int, 0)                          \
  F(spellId, "SpellID", Int, 0)                \
  F(glyphSlotFlags, "GlyphSlotFlags", Int, 0)  \
  F(spellIconId, "SpellIconID", Int, 0)

namespace zelk {

struct GlyphPropertyEntity {
  ZELK_RECORD_FIELDS(GlyphPropertyEntity, ZELK_GLYPH_PROPERTY_FIELDS)
};

struct BriefGlyphPropertyEntity {
  ZELK_LIST_ROW_FIELDS(BriefGlyphPropertyEntity, ZELK_GLYPH_PROPERTY_FIELDS)
};

// The ID text as typed; the server compares it (no parsing here).
struct GlyphPropertyFilter {
  ZELK_FILTER_FIELDS(GlyphPropertyFilter, ZELK_ID_ONLY_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_GLYPH_PROPERTY_FIELDS
