// Records of zelk.dbc_talent_tab, the client's talent tabs: the full row, the
// picker's list row and its filter.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Sixteen locale names and eight plain entries make 24 columns. backgroundFile is the one Text
// entry outside the locale run and defaults to an empty string.
#define ZELK_TALENT_TAB_FIELDS(F)              \
  F(id, "ID", Int, 0)                          \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang") \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)  \
  F(spellIconId, "SpellIconID", Int, 0)        \
  F(raceMask, "RaceMask", Int, 0)              \
  F(classMask, "ClassMask", Int, 0)            \
  F(categoryEnumId, "CategoryEnumID", Int, 0)  \
  F(orderIndex, "OrderIndex", Int, 0)          \
  F(backgroundFile, "BackgroundFile", Text, "")

// Carries the zhCN name alone out of the 16, and classMask but not raceMask, so code that needs
// the race restriction must read the full row.
#define ZELK_BRIEF_TALENT_TAB_FIELDS(F)       \
  F(id, "ID", Int, 0)                         \
  F(nameLangZhCN, "Name_lang_zhCN", Text, "") \
  F(classMask, "ClassMask", Int, 0)           \
  F(categoryEnumId, "CategoryEnumID", Int, 0) \
  F(orderIndex, "OrderIndex", Int, 0)

// Here name is a search text and not a column; the row's matching member is nameLangZhCN.
#define ZELK_TALENT_TAB_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct TalentTabEntity {
  ZELK_RECORD_FIELDS(TalentTabEntity, ZELK_TALENT_TAB_FIELDS)
};

struct BriefTalentTabEntity {
  ZELK_LIST_ROW_FIELDS(BriefTalentTabEntity, ZELK_BRIEF_TALENT_TAB_FIELDS)
};

struct TalentTabFilter {
  ZELK_FILTER_FIELDS(TalentTabFilter, ZELK_TALENT_TAB_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_TALENT_TAB_FIELDS
#undef ZELK_BRIEF_TALENT_TAB_FIELDS
#undef ZELK_TALENT_TAB_FILTER_FIELDS
