// Records of zelk.dbc_achievement_category, the client's achievement
// categories: the full row, the picker's list row and its filter. A missing
// Parent reads as -1 (no parent).
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_ACHIEVEMENT_CATEGORY_FIELDS(F)    \
  F(id, "ID", Int, 0)                          \
  F(parent, "Parent", Int, -1)                 \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang") \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)  \
  F(uiOrder, "Ui_order", Int, 0)

#define ZELK_BRIEF_ACHIEVEMENT_CATEGORY_FIELDS(F) \
  F(id, "ID", Int, 0)                             \
  F(parent, "Parent", Int, -1)                    \
  F(nameLangZhCN, "Name_lang_zhCN", Text, "")     \
  F(uiOrder, "Ui_order", Int, 0)

#define ZELK_ACHIEVEMENT_CATEGORY_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct AchievementCategoryEntity {
  ZELK_RECORD_FIELDS(AchievementCategoryEntity, ZELK_ACHIEVEMENT_CATEGORY_FIELDS)
};

struct BriefAchievementCategoryEntity {
  ZELK_LIST_ROW_FIELDS(BriefAchievementCategoryEntity, ZELK_BRIEF_ACHIEVEMENT_CATEGORY_FIELDS)
};

struct AchievementCategoryFilter {
  ZELK_FILTER_FIELDS(AchievementCategoryFilter, ZELK_ACHIEVEMENT_CATEGORY_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_ACHIEVEMENT_CATEGORY_FIELDS
#undef ZELK_BRIEF_ACHIEVEMENT_CATEGORY_FIELDS
#undef ZELK_ACHIEVEMENT_CATEGORY_FILTER_FIELDS
