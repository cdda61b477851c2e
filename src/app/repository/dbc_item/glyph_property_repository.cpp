// The description of zelk.dbc_glyph_properties; the ID box is compared as typed.
#include "repository/dbc_item/glyph_property_repository.hpp"

namespace zelk {

DbcTableSpec<GlyphPropertyFilter> GlyphPropertyRepository::spec() {
  // The designated initializers must follow the member order of DbcTableSpec, or this does not
  // compile. kKeyLimit is 65535, so a new key of 65535 still fits and 65536 does not.
  return {
      .table = "zelk.dbc_glyph_properties",
      .list =
          {
              .table = "zelk.dbc_glyph_properties",
              .briefColumns = {"`ID`", "`SpellID`", "`GlyphSlotFlags`", "`SpellIconID`"},
              .conditions = {asTypedCondition(&GlyphPropertyFilter::id, "`ID`")},
              .pageOrder = "`ID`",
              .loadAllOrder = "`ID`",
          },
      .keyLimit = kKeyLimit,
      .limitMessage = "GlyphProperties ID exceeds the uint16 range of character data and client protocol",
  };
}

// spec() is static, so it can run before the base is constructed.
GlyphPropertyRepository::GlyphPropertyRepository() : DbcTableRepository(spec()) {}

}  // namespace zelk
