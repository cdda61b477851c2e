// Records of zelk.dbc_char_titles, the client's character titles:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_CHAR_TITLE_FIELDS(F) \
  F(id, "ID", Int, 0)                            \
  F(conditionId, "Condition_ID", Int, 0)         \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang")   \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)    \
  ZELK_LOCALE_FIELDS(F, name1Lang, "Name1_lang") \
  F(name1LangFlags, "Name1_lang_Flags", Int, 0)  \
  F(maskId, "Mask_ID", Int, 0)

#define ZELK_BRIEF_CHAR_TITLE_FIELDS(F) \
  F(id, "ID", Int, 0)                         \
  F(nameLangZhCN, "Name_lang_zhCN", Text, "")

#define ZELK_CHAR_TITLE_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct CharTitleEntity {
  ZELK_RECORD_FIELDS(CharTitleEntity, ZELK_CHAR_TITLE_FIELDS)
};

struct BriefCharTitleEntity {
  ZELK_LIST_ROW_FIELDS(BriefCharTitleEntity, ZELK_BRIEF_CHAR_TITLE_FIELDS)
};

struct CharTitleFilter {
  ZELK_FILTER_FIELDS(CharTitleFilter, ZELK_CHAR_TITLE_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_CHAR_TITLE_FIELDS
#undef ZELK_BRIEF_CHAR_TITLE_FIELDS
#undef ZELK_CHAR_TITLE_FILTER_FIELDS
