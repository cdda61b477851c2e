// Records of zelk.dbc_quest_sort, the client's quest sorts (a name in 16
// locales): the full row, the list and picker row, and the list filter.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_QUEST_SORT_FIELDS(F)                      \
  F(id, "ID", Int, 0)                                  \
  ZELK_LOCALE_FIELDS(F, sortNameLang, "SortName_lang") \
  F(sortNameLangFlags, "SortName_lang_Flags", Int, 0)

#define ZELK_BRIEF_QUEST_SORT_FIELDS(F) \
  F(id, "ID", Int, 0)                   \
  F(sortNameLangZhCN, "SortName_lang_zhCN", Text, "")

#define ZELK_QUEST_SORT_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct QuestSortEntity {
  ZELK_RECORD_FIELDS(QuestSortEntity, ZELK_QUEST_SORT_FIELDS)
};

struct BriefQuestSortEntity {
  ZELK_LIST_ROW_FIELDS(BriefQuestSortEntity, ZELK_BRIEF_QUEST_SORT_FIELDS)
};

struct QuestSortFilter {
  ZELK_FILTER_FIELDS(QuestSortFilter, ZELK_QUEST_SORT_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_QUEST_SORT_FIELDS
#undef ZELK_BRIEF_QUEST_SORT_FIELDS
#undef ZELK_QUEST_SORT_FILTER_FIELDS
