// Records of zelk.dbc_spell_icon, the client's spell icons (an id and the
// icon's texture path): the full row, the picker's list row and its filter.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_SPELL_ICON_FIELDS(F) \
  F(id, "ID", Int, 0)             \
  F(textureFilename, "TextureFilename", Text, "")

#define ZELK_SPELL_ICON_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct SpellIconEntity {
  ZELK_RECORD_FIELDS(SpellIconEntity, ZELK_SPELL_ICON_FIELDS)
};

struct BriefSpellIconEntity {
  ZELK_LIST_ROW_FIELDS(BriefSpellIconEntity, ZELK_SPELL_ICON_FIELDS)
};

// name is matched against the texture path.
struct SpellIconFilter {
  ZELK_FILTER_FIELDS(SpellIconFilter, ZELK_SPELL_ICON_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_SPELL_ICON_FIELDS
#undef ZELK_SPELL_ICON_FILTER_FIELDS
