// Records of zelk.dbc_quest_info, the client's quest types (a name in 16
// locales): the full row, the list and picker row, and the list filter.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_QUEST_INFO_FIELDS(F)                      \
  F(id, "ID", Int, 0)                                  \
  ZELK_LOCALE_FIELDS(F, infoNameLang, "InfoName_lang") \
  F(infoNameLangFlags, "InfoName_lang_Flags", Int, 0)

#define ZELK_BRIEF_QUEST_INFO_FIELDS(F) \
  F(id, "ID", Int, 0)                   \
  F(infoNameLangZhCN, "InfoName_lang_zhCN", Text, "")

#define ZELK_QUEST_INFO_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct QuestInfoEntity {
  ZELK_RECORD_FIELDS(QuestInfoEntity, ZELK_QUEST_INFO_FIELDS)
};

struct BriefQuestInfoEntity {
  ZELK_LIST_ROW_FIELDS(BriefQuestInfoEntity, ZELK_BRIEF_QUEST_INFO_FIELDS)
};

struct QuestInfoFilter {
  ZELK_FILTER_FIELDS(QuestInfoFilter, ZELK_QUEST_INFO_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_QUEST_INFO_FIELDS
#undef ZELK_BRIEF_QUEST_INFO_FIELDS
#undef ZELK_QUEST_INFO_FILTER_FIELDS
