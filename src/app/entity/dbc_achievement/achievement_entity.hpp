// Records of zelk.dbc_achievement, the client's achievements (title,
// description and reward in 16 locales each): the full row, the list and
// picker row, and the list filter. A missing Faction or Instance_ID reads as -1.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Three runs of 16 locale texts and 14 plain entries make 62 columns. The default of -1 on faction
// and instanceId keeps a missing value apart from a stored 0, which the other Int entries cannot
// do.
#define ZELK_ACHIEVEMENT_FIELDS(F)                           \
  F(id, "ID", Int, 0)                                        \
  F(faction, "Faction", Int, -1)                             \
  F(instanceId, "Instance_ID", Int, -1)                      \
  F(supercedes, "Supercedes", Int, 0)                        \
  ZELK_LOCALE_FIELDS(F, titleLang, "Title_lang")             \
  F(titleLangFlags, "Title_lang_Flags", Int, 0)              \
  ZELK_LOCALE_FIELDS(F, descriptionLang, "Description_lang") \
  F(descriptionLangFlags, "Description_lang_Flags", Int, 0)  \
  F(category, "Category", Int, 0)                            \
  F(points, "Points", Int, 0)                                \
  F(uiOrder, "Ui_order", Int, 0)                             \
  F(flags, "Flags", Int, 0)                                  \
  F(iconId, "IconID", Int, 0)                                \
  ZELK_LOCALE_FIELDS(F, rewardLang, "Reward_lang")           \
  F(rewardLangFlags, "Reward_lang_Flags", Int, 0)            \
  F(minimumCriteria, "Minimum_criteria", Int, 0)             \
  F(sharesCriteria, "Shares_criteria", Int, 0)

// Of the 48 locale texts this row carries just the three zhCN ones, each named as a single column.
// Names, kinds and defaults are repeated by hand, so a column renamed in the full list must be
// renamed here as well.
#define ZELK_BRIEF_ACHIEVEMENT_FIELDS(F)                    \
  F(id, "ID", Int, 0)                                       \
  F(titleLangZhCN, "Title_lang_zhCN", Text, "")             \
  F(descriptionLangZhCN, "Description_lang_zhCN", Text, "") \
  F(rewardLangZhCN, "Reward_lang_zhCN", Text, "")

// The id is Text here though the column is Int, so the box can hold an empty or half-typed value.
#define ZELK_ACHIEVEMENT_FILTER_FIELDS(F) F(id, Text) F(title, Text)

namespace zelk {

struct AchievementEntity {
  ZELK_RECORD_FIELDS(AchievementEntity, ZELK_ACHIEVEMENT_FIELDS)
};

struct BriefAchievementEntity {
  ZELK_LIST_ROW_FIELDS(BriefAchievementEntity, ZELK_BRIEF_ACHIEVEMENT_FIELDS)
};

// The entries name no column, so the code that reads the filter decides which columns the title is
// searched in.
struct AchievementFilter {
  ZELK_FILTER_FIELDS(AchievementFilter, ZELK_ACHIEVEMENT_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_ACHIEVEMENT_FIELDS
#undef ZELK_BRIEF_ACHIEVEMENT_FIELDS
#undef ZELK_ACHIEVEMENT_FILTER_FIELDS
