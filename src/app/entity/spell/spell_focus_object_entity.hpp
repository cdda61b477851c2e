// Records of zelk.dbc_spell_focus_object, the client's spell focus objects
// (an id and its name in the 16 client locales): the full row, the picker's
// list row with its display name, and its filter.
#pragma once

#include <string>

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_SPELL_FOCUS_OBJECT_FIELDS(F)      \
  F(id, "ID", Int, 0)                          \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang") \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)

#define ZELK_BRIEF_SPELL_FOCUS_OBJECT_FIELDS(F) \
  F(id, "ID", Int, 0)                           \
  F(nameLangEnUS, "Name_lang_enUS", Text, "")   \
  F(nameLangZhCN, "Name_lang_zhCN", Text, "")

#define ZELK_SPELL_FOCUS_OBJECT_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct SpellFocusObjectEntity {
  ZELK_RECORD_FIELDS(SpellFocusObjectEntity, ZELK_SPELL_FOCUS_OBJECT_FIELDS)
};

struct BriefSpellFocusObjectEntity {
  ZELK_LIST_ROW_FIELDS(BriefSpellFocusObjectEntity, ZELK_BRIEF_SPELL_FOCUS_OBJECT_FIELDS)

  const std::string& displayName() const { return nameLangZhCN.empty() ? nameLangEnUS : nameLangZhCN; }
};

// name is matched against the zhCN and enUS names.
struct SpellFocusObjectFilter {
  ZELK_FILTER_FIELDS(SpellFocusObjectFilter, ZELK_SPELL_FOCUS_OBJECT_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_SPELL_FOCUS_OBJECT_FIELDS
#undef ZELK_BRIEF_SPELL_FOCUS_OBJECT_FIELDS
#undef ZELK_SPELL_FOCUS_OBJECT_FILTER_FIELDS
