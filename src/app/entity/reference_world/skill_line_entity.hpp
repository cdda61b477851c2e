// Records of zelk.dbc_skill_line, the client's skill lines:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Defines the skill line records, with three translated texts in the full one and a single Chinese
// name in the list row. Eight single entries and three locale groups of 16 give the full record 56
// columns.
#define ZELK_SKILL_LINE_FIELDS(F) \
  F(id, "ID", Int, 0)                                            \
  F(categoryId, "CategoryID", Int, 0)                            \
  F(skillCostsId, "SkillCostsID", Int, 0)                        \
  ZELK_LOCALE_FIELDS(F, displayNameLang, "DisplayName_lang")     \
  F(displayNameLangFlags, "DisplayName_lang_Flags", Int, 0)      \
  ZELK_LOCALE_FIELDS(F, descriptionLang, "Description_lang")     \
  F(descriptionLangFlags, "Description_lang_Flags", Int, 0)      \
  F(spellIconId, "SpellIconID", Int, 0)                          \
  ZELK_LOCALE_FIELDS(F, alternateVerbLang, "AlternateVerb_lang") \
  F(alternateVerbLangFlags, "AlternateVerb_lang_Flags", Int, 0)  \
  F(canLink, "CanLink", Int, 0)

// displayNameZhCN is also the quoted column name, unlike the DisplayName_lang prefix of the full
// list. The list query therefore has to return the text under this name, as an alias; selecting
// the table column unchanged would not supply it.
#define ZELK_BRIEF_SKILL_LINE_FIELDS(F) \
  F(id, "ID", Int, 0)                             \
  F(categoryId, "CategoryID", Int, 0)             \
  F(displayNameZhCN, "displayNameZhCN", Text, "")

// One search text stands for the name; which language it is compared with is not settled here.
#define ZELK_SKILL_LINE_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct SkillLineEntity {
  ZELK_RECORD_FIELDS(SkillLineEntity, ZELK_SKILL_LINE_FIELDS)
};

struct BriefSkillLineEntity {
  ZELK_LIST_ROW_FIELDS(BriefSkillLineEntity, ZELK_BRIEF_SKILL_LINE_FIELDS)
};

struct SkillLineFilter {
  ZELK_FILTER_FIELDS(SkillLineFilter, ZELK_SKILL_LINE_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_SKILL_LINE_FIELDS
#undef ZELK_BRIEF_SKILL_LINE_FIELDS
#undef ZELK_SKILL_LINE_FILTER_FIELDS
