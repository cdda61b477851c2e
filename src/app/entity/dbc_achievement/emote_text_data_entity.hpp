// Records of zelk.dbc_emotes_text_data, the client's localised emote lines:
// the full row, the picker's list row and its filter.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_EMOTE_TEXT_DATA_FIELDS(F)         \
  F(id, "ID", Int, 0)                          \
  ZELK_LOCALE_FIELDS(F, textLang, "Text_lang") \
  F(textLangFlags, "Text_lang_Flags", Int, 0)

#define ZELK_BRIEF_EMOTE_TEXT_DATA_FIELDS(F) \
  F(id, "ID", Int, 0)                        \
  F(textLangZhCN, "Text_lang_zhCN", Text, "")

#define ZELK_EMOTE_TEXT_DATA_FILTER_FIELDS(F) F(id, Text) F(text, Text)

namespace zelk {

struct EmoteTextDataEntity {
  ZELK_RECORD_FIELDS(EmoteTextDataEntity, ZELK_EMOTE_TEXT_DATA_FIELDS)
};

struct BriefEmoteTextDataEntity {
  ZELK_LIST_ROW_FIELDS(BriefEmoteTextDataEntity, ZELK_BRIEF_EMOTE_TEXT_DATA_FIELDS)
};

struct EmoteTextDataFilter {
  ZELK_FILTER_FIELDS(EmoteTextDataFilter, ZELK_EMOTE_TEXT_DATA_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_EMOTE_TEXT_DATA_FIELDS
#undef ZELK_BRIEF_EMOTE_TEXT_DATA_FIELDS
#undef ZELK_EMOTE_TEXT_DATA_FILTER_FIELDS
